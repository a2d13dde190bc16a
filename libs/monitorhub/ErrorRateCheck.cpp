/*
 * Draws each screen as a tab of cabinets coloured by their error-rate readings, and lets the user
 * start a new check of the screen in the current tab. A refresh writes the request into the
 * controller's records, shows the wait dialog and starts a timer; the notification or the
 * time-out, whichever comes first, ends the wait through endWait(). A successful answer goes to
 * updateErrorRateData(), which rebuilds the tabs when the screens differ from the stored snapshot
 * and otherwise only updates the existing items. Both ways end in judgeCabinet(), which picks the
 * colours and the pop-up of one cabinet. Hovering then shows that pop-up and hides the others of
 * the view.
 */
#include "ErrorRateCheck.h"

#include "AppointRefreshModel.h"
#include "CabinetBaseItem.h"
#include "CabinetInScreenModelData.h"
#include "CabinetsItemToolTipWidget.h"
#include "Dialog_Processing.h"
#include "ErrorRateCabinetItem.h"
#include "ErrorRateModelData.h"
#include "KvTabBar.h"
#include "KvTabWidget.h"
#include "LineChartWidget.h"
#include "MonitorComparisons.h"
#include "MonitorConfigData.h"
#include "MonitorDataModel.h"
#include "MonitorGraphicsView.h"
#include "MonitorHubStyle.h"
#include "PushButtonEx.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"
#include "ScreenModelData.h"
#include "ScreenMonitorConfig.h"
#include "ScreenUnitModelData.h"
#include "StatusModelController.h"
#include "StatusModelDataSet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcErrorRateCheck, "tessmate.monitorhub")

namespace monitorhub {

namespace {

const QColor CanvasBackground(91, 96, 106);
// Each state has a fill and a lighter shade for the cabinet under the mouse; judgeCabinet() sets
// the two together.
const QColor NormalFill(91, 177, 74);
const QColor NormalHover(110, 220, 90);
const QColor WarningFill(223, 187, 62);
const QColor WarningHover(255, 218, 85);
const QColor OfflineBorder(153, 153, 153);
// A cabinet no check has read yet: neither healthy nor amber.
const QColor NotCheckedFill(153, 153, 153);
const QColor NotCheckedHover(178, 178, 178);

// The type() test makes the static_cast valid: another kind of cabinet item gives null, as does a
// null item.
ErrorRateCabinetItem* errorRateItem(CabinetBaseItem* item)
{
    return item && item->type() == ErrorRateCabinetItem::Type ? static_cast<ErrorRateCabinetItem*>(item) : nullptr;
}

// An error-rate item keeps its pop-up through its own getWidget(), any other item through the base
// class. Readers and writers have to go through this pair of helpers to reach the same slot. The
// item must not be null.
QWidget* popupOf(CabinetBaseItem* item)
{
    ErrorRateCabinetItem* chartItem = errorRateItem(item);
    return chartItem ? chartItem->getWidget() : item->getWidget();
}

// Replaces the pop-up and deletes the one before it. The old pointer is read before the setter
// overwrites it, and setting the same widget again deletes nothing.
void setPopup(CabinetBaseItem* item, QWidget* popup)
{
    ErrorRateCabinetItem* chartItem = errorRateItem(item);
    QWidget* old = popupOf(item);
    if (chartItem)
        chartItem->setWidget(popup);
    else
        item->setWidget(popup);
    if (old && old != popup)
        delete old;
}

// Walks from the cabinet to its data set, to the scanner card and to the error record; a gap at
// either of the first two steps gives null. The cabinet itself must not be null.
ErrorRateModelData* errorRecordOf(CabinetInScreenModelData* cabinet)
{
    StatusModelDataSet* set = cabinet->getMonitorDataModel();
    MonitorDataModel* card = set ? set->scannerMonitorData() : nullptr;
    return card ? card->getErrorRateModelData() : nullptr;
}

} // namespace

ErrorRateCheck::ErrorRateCheck(StatusModelController* controller, QWidget* parent)
    : QFrame(parent)
    , m_controller(controller)
{
    m_waitDialog = Dialog_Processing::createForWindow(this);
    m_waitTimer = new QTimer(this);
    m_waitTimer->setSingleShot(true);
    // The timer is also the flag for a running check: slot_errorRateModelNotifyData() takes an
    // answer only while it is active.
    connect(m_waitTimer, &QTimer::timeout, this, &ErrorRateCheck::slot_waitTimedOut);
    if (m_controller)
        connect(m_controller, &StatusModelController::signal_errorRateModelNotifyData, this,
                &ErrorRateCheck::slot_errorRateModelNotifyData);
    initUI();
}

ErrorRateCheck::ErrorRateCheck(QWidget* parent)
    : ErrorRateCheck(nullptr, parent)
{
}

ErrorRateCheck::~ErrorRateCheck()
{
    // The tab widget is a child and still alive here, since children go after this body has run;
    // clearing the tabs needs it.
    clearScreenViews();
    delete m_storedScreens;
    // The dialog belongs to the top-level window, which may outlive the page.
    delete m_waitDialog;
}

void ErrorRateCheck::initUI()
{
    m_tabWidget = new KvTabWidget(this);
    m_tabWidget->getTabBar()->setObjectName(QStringLiteral("KvTabBar"));
    m_tabWidget->getTabBar()->getTabBar()->setObjectName(QStringLiteral("TabBarRd"));
    connect(m_tabWidget->getTabBar()->getTabBar(), &QTabBar::currentChanged, this, &ErrorRateCheck::slot_currentChanged);

    auto* separator = new QLabel(this);
    separator->setFixedHeight(1);
    MonitorHubStyle::setStyleClass(separator, QStringLiteral("VerSionLineLabel"));

    m_countLabel = new QLabel(tr("刷新次数:"), this);
    m_readCount = new QSpinBox(this);
    m_readCount->setFixedWidth(65);
    // readingsOf() accepts the same range of 2 to 5, five being the number of readings a record is
    // asked for. Widening one without the other would leave cabinets without readings.
    m_readCount->setRange(2, 5);
    m_readCount->setSingleStep(1);
    m_readCount->setValue(2);
    m_readCount->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_readCount, QOverload<int>::of(&QSpinBox::valueChanged), this, &ErrorRateCheck::slot_editingFinished);
    m_refreshBtn = new PushButtonEx(this);
    // At least the design's width, more for a longer caption.
    m_refreshBtn->setMinimumWidth(75);
    m_refreshBtn->setFixedHeight(30);
    m_refreshBtn->setText(tr("刷新"));
    MonitorHubStyle::setStyleClass(m_refreshBtn, QStringLiteral("RefreshPushBtnActive"));
    connect(m_refreshBtn, &QPushButton::clicked, this, &ErrorRateCheck::slot_refreshErrorRate);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    bottom->setContentsMargins(0, 28, 16, 28);
    bottom->addStretch();
    bottom->addWidget(m_countLabel);
    bottom->addSpacing(10);
    bottom->addWidget(m_readCount);
    bottom->addSpacing(40);
    bottom->addWidget(m_refreshBtn);

    auto* page = new QVBoxLayout(this);
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_tabWidget);
    page->addWidget(separator);
    page->addLayout(bottom);
}

void ErrorRateCheck::setWaitTimeout(int milliseconds)
{
    // At least one millisecond, so zero or a negative value still gives a timer that can be
    // started. A wait already running keeps its time; the new value counts from the next refresh.
    m_waitTimeoutMs = qMax(1, milliseconds);
}

// A changed count takes effect with the next refresh, which reads the spin box itself.
void ErrorRateCheck::slot_editingFinished(int) {}

// Puts the count kept for the current tab's screen into the spin box. The configuration is looked
// up by tab title, so nothing is done without tabs or while they are being removed.
void ErrorRateCheck::showStoredReadCount()
{
    if (!m_controller || m_clearing || m_tabWidget->count() == 0)
        return;
    ScreenMonitorConfig* config
        = m_controller->getScreenMonitorConfig(m_tabWidget->tabText(m_tabWidget->currentIndex()));
    if (!config)
        return;
    // QSpinBox would clamp a value out of range: a stored 0 would appear as 2, as if it had been
    // chosen. Such a value is passed over and the box keeps what it shows.
    const int stored = config->getCheckErrorRateNum();
    if (stored >= m_readCount->minimum() && stored <= m_readCount->maximum())
        m_readCount->setValue(stored);
}

// Remembers the title of the tab the user is on, so that a rebuild can return to it. Code that
// adds or removes tabs clears m_tracking first; the change this causes then only sets the flag
// again and leaves the remembered title alone.
void ErrorRateCheck::slot_currentChanged(int index)
{
    showStoredReadCount();
    if (!m_tracking) {
        m_tracking = true;
        return;
    }
    m_rememberedTitle = m_tabWidget->tabText(index);
}

// Asks for a check of the current tab's screen. The dialog comes up before the records are looked
// up, so a request that can't be made also ends through endWait() and reports its failure like any
// other.
void ErrorRateCheck::slot_refreshErrorRate()
{
    if (!m_controller)
        return;
    if (!m_waitDialog->isVisible())
        m_waitDialog->showNormal();
    m_waitDialog->setTextLabelValue(tr("正在刷新误码率信息..."), false);
    const QString title = m_tabWidget->count() > 0 ? m_tabWidget->tabText(m_tabWidget->currentIndex()) : QString();
    ScreenUnitModelData* screen = m_tabWidget->count() > 0 ? m_controller->getScreenUnitModelData(title) : nullptr;
    AppointRefreshModel* appoint = m_controller->getAppointRefreshModel();
    ScreenMonitorConfig* config = screen && appoint ? m_controller->getScreenMonitorConfig(title) : nullptr;
    if (!screen || !appoint || !config) {
        // Nothing can be asked: say so instead of ending the wait silently,
        // and tell support which part was missing.
        qCWarning(lcErrorRateCheck).noquote() << "the error-rate check of" << title << "was not asked:"
                                              << (!screen    ? "no such screen"
                                                  : !appoint ? "no appointed-refresh record"
                                                             : "no configuration of the screen");
        // Reached with the screen and the request record present, so it is the configuration that
        // was not found; the names held show whether the title matches one of them.
        if (screen && appoint) {
            // Which screens the live and the kept configurations do hold.
            const auto names = [](MonitorConfigData* data) {
                QStringList out;
                for (ScreenMonitorConfig* config : data ? data->getLsScreenConfigData() : QList<ScreenMonitorConfig*>())
                    out << config->getStrScreenName();
                return out.join(QStringLiteral(", "));
            };
            qCInfo(lcErrorRateCheck).noquote() << "configurations held:" << names(m_controller->getMonitorConfigData())
                                               << "; kept:" << names(m_controller->getTempMonitorConfigData());
        }
        endWait(false, tr("误码率信息刷新失败！"));
        return;
    }
    appoint->setSelectType(appointRefreshScreen);
    // The request names the screen by its key name, while the configuration and m_checkedScreens
    // go by the tab title. The two must not be swapped.
    appoint->setScreenName(screen->getKeyName());
    // The count goes to two places: judgeCabinet() reads it from the appointed-refresh record to
    // know how many readings to draw, and showStoredReadCount() reads it from the configuration
    // when the tab is shown again.
    appoint->setCheckErrorRateNum(m_readCount->value());
    config->setCheckErrorRateNum(m_readCount->value());
    m_controller->setAppointRefreshModel(appoint);
    // The title is kept because the user may switch tabs before the answer comes. Title and timer
    // are set before refreshData(): an answer delivered during that call would otherwise be
    // dropped as belonging to no check.
    m_askedScreen = title;
    m_waitTimer->start(m_waitTimeoutMs);
    m_controller->refreshData(Cmd_ErrorRateData);
}

// The common end of a check, whether refused, timed out or answered. The signal goes out last,
// when timer and dialog are already at rest, so a receiver may start the next check from it
// without having that one stopped here.
void ErrorRateCheck::endWait(bool ok, const QString& message)
{
    m_waitTimer->stop();
    if (m_waitDialog->isVisible())
        m_waitDialog->hide();
    emit signal_refreshNotifyResult(ok, message);
}

void ErrorRateCheck::slot_waitTimedOut()
{
    endWait(false, tr("误码率信息刷新失败！"));
}

void ErrorRateCheck::slot_errorRateModelNotifyData(bool ok, enum_socket_cmd_Type)
{
    // Only a check still waiting takes its answer. One arriving after the
    // time-out belongs to a check the user was already told had failed:
    // drawing it, or reporting it as a success, would contradict that.
    if (!m_waitTimer->isActive())
        return;
    if (ok) {
        // Marked before the redraw, because judgeCabinet() consults this set: a cabinet without
        // valid readings turns amber if its screen is in it and grey if not.
        m_checkedScreens.insert(m_askedScreen);
        updateErrorRateData();
        endWait(true, tr("误码率信息刷新成功！"));
    } else {
        endWait(false, tr("误码率信息刷新失败！"));
    }
}

bool ErrorRateCheck::cabinetListDiffers(const QList<CabinetInScreenModelData*>& a, const QList<CabinetInScreenModelData*>& b)
{
    return MonitorComparisons::cabinetListDiffers(a, b);
}

// Compares the screens with the stored snapshot and then makes them the new snapshot. The call
// therefore has an effect: a second one with the same screens compares them with themselves. A
// null argument leaves the snapshot as it was.
bool ErrorRateCheck::checkScreensChanged(ScreenModelData* screens)
{
    const bool changed = MonitorComparisons::errorRateScreensChanged(m_storedScreens, screens);
    if (!screens)
        return changed;
    // The snapshot is a separate object because the caller deletes the screens it passed in.
    auto* copy = new ScreenModelData;
    *copy = *screens;
    delete m_storedScreens;
    m_storedScreens = copy;
    return changed;
}

// Finds the record of the same physical place: connection, device, com name and net port must all
// agree, as one alone may repeat among cabinets. The result still belongs to the list passed in;
// null means no match.
CabinetInScreenModelData* ErrorRateCheck::findCabinetRecord(CabinetInScreenModelData* cabinet,
                                                           const QList<CabinetInScreenModelData*>& cabinets)
{
    if (!cabinet)
        return nullptr;
    for (CabinetInScreenModelData* record : cabinets) {
        if (record && record->getConnnectID() == cabinet->getConnnectID() && record->getDeviceID() == cabinet->getDeviceID()
            && record->getStrComName() == cabinet->getStrComName() && record->getNetPortID() == cabinet->getNetPortID())
            return record;
    }
    return nullptr;
}

QList<int> ErrorRateCheck::readingsOf(const ErrorRateModelData* record, int count)
{
    if (!record || count < 2 || count > 5)
        return {};
    const QList<int> all{record->getFirstErrorCount(), record->getSecondErrorCount(), record->getThirdErrorCount(),
                         record->getFourthErrorCount(), record->getFifthErrorCount()};
    // A read never taken stays negative: it is no reading, and is not drawn.
    QList<int> taken;
    // Stops at the first negative value instead of skipping it. With a count of 4 and values 3, 0,
    // -1, 7 the result is 3, 0: the 7 is left out, so the position in the list stays the number of
    // the read. Zero is a genuine reading.
    for (int i = 0; i < count && all.at(i) >= 0; ++i)
        taken.append(all.at(i));
    return taken;
}

// One reading beyond the threshold is enough, and a plotted value equal to it is not beyond. A
// reading of 300 counts even with a threshold of 255. An empty list gives false.
bool ErrorRateCheck::exceedsThreshold(const QList<int>& readings, int threshold)
{
    for (int reading : readings) {
        // More errors than the scale holds are beyond any threshold.
        if (reading > 255 || LineChartWidget::plottedValue(reading) > threshold)
            return true;
    }
    return false;
}

// Reduces the general cabinet tool tip to a single line saying the cabinet is at fault: the other
// texts are emptied, the line and the tip hidden, and the height fixed to fit.
void ErrorRateCheck::fillFaultNote(CabinetsItemToolTipWidget* note)
{
    note->setConnectText(tr("故障"));
    note->setTemperatureText(QString());
    note->setHumidityText(QString());
    note->setVoltageText(QString());
    note->setFanText(QString());
    note->setPowerText(QString());
    note->setDoorText(QString());
    note->setSmokeText(QString());
    note->setCableText(QString());
    note->setLineVisible(false);
    note->setTipVisible(false);
    note->setFixedHeight(25);
}

// Qt::UniqueConnection keeps a repeated call for the same item from running the slots twice per
// hover. It works with member functions, not with lambdas, so the slots should stay members.
void ErrorRateCheck::connectHover(CabinetBaseItem* item)
{
    connect(item, &CabinetBaseItem::signal_itemHoverEnter, this, &ErrorRateCheck::slot_itemHoverEnter, Qt::UniqueConnection);
    connect(item, &CabinetBaseItem::signal_itemHoverLeave, this, &ErrorRateCheck::slot_itemHoverLeave, Qt::UniqueConnection);
}

void ErrorRateCheck::showFaultNote(ScreenCanvasView* view, CabinetBaseItem* item, bool rebuilding)
{
    item->setIsDrawOffline(true);
    item->setCabinetOfflineBorderColor(OfflineBorder);
    // Null when the cabinet has no pop-up or has a chart, which is how the branches below tell a
    // note that can be refilled from one that can't.
    auto* note = qobject_cast<CabinetsItemToolTipWidget*>(popupOf(item));
    if (rebuilding) {
        note = new CabinetsItemToolTipWidget(view);
        note->hide();
        setPopup(item, note);
        connectHover(item);
    } else if (!note) {
        // A cabinet gone offline since the tabs were built keeps its pop-up.
        return;
    }
    note->hide();
    fillFaultNote(note);
}

// Decides the look of one cabinet, in this order: offline gets the fault note, no error record
// changes nothing further, an invalid record sets colours only, and a valid one sets colours and
// chart. With rebuilding set, the item is new and gets its pop-up and hover connections; otherwise
// it keeps those it has where they fit.
void ErrorRateCheck::judgeCabinet(ScreenCanvasView* view, CabinetBaseItem* item, ScreenMonitorConfig* config, bool rebuilding)
{
    CabinetInScreenModelData* cabinet = item->getCabinetInfo();
    if (!cabinet)
        return;
    // Cleared first, so a cabinet that has come back online loses its offline border;
    // showFaultNote() sets it again for one still offline.
    item->setIsDrawOffline(false);
    if (!cabinet->getIsOnline()) {
        showFaultNote(view, item, rebuilding);
        return;
    }
    ErrorRateModelData* record = errorRecordOf(cabinet);
    if (!record)
        return;
    if (!record->getIsValid()) {
        // Without readings: amber only when a check of the screen got none.
        const bool checked = m_checkedScreens.contains(config->getStrScreenName());
        item->setCabinetBackGroundColor(checked ? WarningFill : NotCheckedFill);
        item->setCabinetHoverColor(checked ? WarningHover : NotCheckedHover);
        if (rebuilding)
            connectHover(item);
        return;
    }
    AppointRefreshModel* appoint = m_controller->getAppointRefreshModel();
    if (!appoint)
        return;
    const int threshold = config->getThresholdErrorRate();
    const QList<int> readings = readingsOf(record, appoint->getCheckErrorRateNum());
    // Without a single reading there is nothing to judge, and the colours stay as they are rather
    // than turning green.
    if (!readings.isEmpty()) {
        // With collection switched off in the configuration a cabinet stays green however high its
        // readings are; the chart still shows them.
        const bool amber = config->getIsCollectErrorRate() && exceedsThreshold(readings, threshold);
        item->setCabinetBackGroundColor(amber ? WarningFill : NormalFill);
        item->setCabinetHoverColor(amber ? WarningHover : NormalHover);
    }
    // The cast also gives null for a fault note. A cabinet back online thus gets a new chart here,
    // and setPopup() deletes the note.
    auto* chart = qobject_cast<LineChartWidget*>(popupOf(item));
    if (rebuilding || !chart) {
        chart = new LineChartWidget(view);
        setPopup(item, chart);
    }
    chart->hide();
    // The item and its pop-up each hold readings and threshold, so both have to be given the same
    // values.
    if (ErrorRateCabinetItem* chartItem = errorRateItem(item)) {
        chartItem->setListChartData(readings);
        chartItem->setLineValue(threshold);
    }
    chart->setLineValue(threshold);
    chart->setListChartData(readings);
    if (rebuilding)
        connectHover(item);
    item->update();
}

// Removes the tabs first and deletes the views after, so the tab widget never holds a deleted
// page. The flag is cleared before each removal, because removing the current tab makes another
// one current, which would replace the title the rebuild wants to return to.
void ErrorRateCheck::clearScreenViews()
{
    m_clearing = true;
    while (m_tabWidget && m_tabWidget->count() > 0) {
        m_tracking = false;
        m_tabWidget->removeTab(0);
    }
    m_clearing = false;
    qDeleteAll(m_views);
    m_views.clear();
}

// Brings the page up to date with the controller's screens. The list fetched here is this method's
// to delete, on each way out.
void ErrorRateCheck::updateErrorRateData()
{
    if (!m_controller)
        return;
    ScreenModelData* screens = m_controller->getScreenModeDataForClient();
    if (!screens)
        return;
    // Same screens: the tabs, zoom and pop-ups stay, and only the states of the cabinets are read
    // again. updateCabinetStates() fetches a list of its own, so this one can go first.
    if (!checkScreensChanged(screens)) {
        delete screens;
        updateCabinetStates();
        return;
    }
    clearScreenViews();
    for (ScreenUnitModelData* screen : screens->getListScreenUnitModelData()) {
        if (!screen)
            continue;
        auto* view = new ScreenCanvasView(this);
        view->setCurrItemType(ErrorRateCabinetItem::Type);
        // The first tab added becomes current by itself; that change is not the user's choice and
        // must not be remembered.
        m_tracking = false;
        m_tabWidget->addTab(view, screen->getStrScreenName());
        m_views << view;
        view->scene()->setBackgroundBrush(QBrush(CanvasBackground, Qt::SolidPattern));
        view->scene()->addCabinets(MonitorComparisons::sortedByConnectId(screen->getListModelScanCardUnion()),
                                   CabinetType_ErrorRate);
        // A screen without a configuration keeps its tab and cabinets, but they are not judged:
        // threshold and collection switch come from there.
        ScreenMonitorConfig* config = m_controller->getScreenMonitorConfig(screen->getStrScreenName());
        if (!config)
            continue;
        for (CabinetBaseItem* item : view->scene()->cabinetItems())
            judgeCabinet(view, item, config, true);
    }
    // Returns to the tab the user was on, found by title since positions may have shifted. If that
    // screen is gone, the tab widget's own choice stands.
    for (int i = 0; i < m_tabWidget->count(); ++i) {
        if (m_tabWidget->tabText(i) == m_rememberedTitle) {
            m_tracking = true;
            m_tabWidget->setCurrentWidget(m_tabWidget->widget(i));
            break;
        }
    }
    for (ScreenCanvasView* view : qAsConst(m_views))
        view->slot_zoomTofit();
    // Called directly because selecting a tab that is already current sends no change signal.
    showStoredReadCount();
    delete screens;
}

// Updates the existing items in place. Views and screens are paired by index, so m_views has to
// follow the order of the screen list.
void ErrorRateCheck::updateCabinetStates()
{
    if (!m_controller)
        return;
    ScreenModelData* screens = m_controller->getScreenModeDataForClient();
    if (!screens)
        return;
    const QList<ScreenUnitModelData*> units = screens->getListScreenUnitModelData();
    for (int i = 0; i < m_views.size(); ++i) {
        ScreenCanvasView* view = m_views.at(i);
        view->scene()->setBackgroundBrush(QBrush(CanvasBackground, Qt::SolidPattern));
        if (i >= units.size() || !units.at(i))
            continue;
        ScreenMonitorConfig* config = m_controller->getScreenMonitorConfig(units.at(i)->getStrScreenName());
        if (!config)
            continue;
        const QList<CabinetInScreenModelData*> cabinets =
            MonitorComparisons::sortedByConnectId(units.at(i)->getListModelScanCardUnion());
        for (CabinetBaseItem* item : view->scene()->cabinetItems()) {
            // Gives null for an item without a record too, so the copy below has a valid target. A
            // cabinet not found in the new list keeps its last state.
            CabinetInScreenModelData* record = findCabinetRecord(item->getCabinetInfo(), cabinets);
            if (!record)
                continue;
            *item->getCabinetInfo() = *record;
            judgeCabinet(view, item, config, false);
        }
    }
    delete screens;
}

// Shows the pop-up of the item that sent the signal and hides those of the other items, so one is
// open at a time. The item is known through sender() alone, so this has to run from the signal:
// called directly it finds no source and hides them all.
void ErrorRateCheck::slot_itemHoverEnter(QPointF position)
{
    if (m_views.isEmpty())
        return;
    auto* view = qobject_cast<ScreenCanvasView*>(m_tabWidget->currentWidget());
    if (!view)
        return;
    QObject* source = sender();
    // Items without a pop-up (invalid records) are passed over, so that the
    // walk still reaches the items after them.
    for (CabinetBaseItem* item : view->scene()->cabinetItems()) {
        QWidget* popup = popupOf(item);
        if (!popup)
            continue;
        if (item == source) {
            popup->move(view->view()->mapFromScene(position));
            popup->show();
            // The pop-up shares its parent with other widgets of the view and could otherwise open
            // behind them.
            popup->raise();
        } else {
            popup->hide();
        }
    }
}

// Hides every pop-up of the current view, so it needn't know which item the mouse left.
void ErrorRateCheck::slot_itemHoverLeave()
{
    auto* view = m_views.isEmpty() ? nullptr : qobject_cast<ScreenCanvasView*>(m_tabWidget->currentWidget());
    if (!view)
        return;
    for (CabinetBaseItem* item : view->scene()->cabinetItems()) {
        if (QWidget* popup = popupOf(item))
            popup->hide();
    }
}

void ErrorRateCheck::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // A fit made while the page was hidden may rest on a size the views no longer have, so it is
    // repeated once the page is shown.
    for (ScreenCanvasView* view : qAsConst(m_views))
        view->slot_zoomTofit();
}

// Sets the translated texts again on the controls, the views and the fault notes. Tab titles are
// screen names and stay, which the lookups by title depend on.
void ErrorRateCheck::updateLanguage()
{
    m_refreshBtn->setText(tr("刷新"));
    m_countLabel->setText(tr("刷新次数:"));
    for (ScreenCanvasView* view : qAsConst(m_views)) {
        view->updateLanguage();
        view->scene()->setBackgroundBrush(QBrush(CanvasBackground, Qt::SolidPattern));
        for (CabinetBaseItem* item : view->scene()->cabinetItems()) {
            CabinetInScreenModelData* cabinet = item->getCabinetInfo();
            auto* note = qobject_cast<CabinetsItemToolTipWidget*>(popupOf(item));
            // Only an offline cabinet with a fault note has text to redo here; for a chart the
            // cast gives null.
            if (!cabinet || cabinet->getIsOnline() || !note)
                continue;
            note->updateLanguage();
            fillFaultNote(note);
        }
    }
}

QObject* ErrorRateCheck::processingDialogObject() const
{
    return m_waitDialog;
}

} // namespace monitorhub
