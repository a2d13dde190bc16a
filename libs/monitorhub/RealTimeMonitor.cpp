#include "RealTimeMonitor.h"

#include "CabinetInScreenModelData.h"
#include "DeviceMonitorWidget.h"
#include "Dialog_Processing.h"
#include "KvTabBar.h"
#include "KvTabWidget.h"
#include "LabelEx.h"
#include "MonitorComparisons.h"
#include "MonitorGraphicsView.h"
#include "ScreenCanvasView.h"
#include "ScreenModelData.h"
#include "ScreenMonitorWidget.h"
#include "ScreenUnitModelData.h"
#include "SendCardModelData.h"
#include "StatusModelController.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPair>
#include <QSignalBlocker>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace monitorhub {

namespace {

const int PaneHeight = 180;
const int CollapsedPaneHeight = 30;

// Counts the layout requests, the repaint requests of widgets just shown and
// the view's own queued calls delivered while it is installed.
class Settling : public QObject
{
public:
    int delivered = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::MetaCall
            || event->type() == QEvent::UpdateLater)
            ++delivered;
        return false;
    }
};

// The new tabs and page change the size hints of every widget up to the
// window. Each one laid out asks its parent in a posted event, which comes in
// the next round of events, after the window's paint of the round before;
// the view's scroll bars follow its new size in queued calls of its own, and
// each widget shown asks for its repaint in an event queued behind the
// window's paint. Left to the event loop, the window is painted at the old
// sizes, and then again. Settled here, up to the window, it is painted once.
// Nothing else is delivered: a notification queued meanwhile still waits.
void settleLayouts(QWidget* view)
{
    Settling settling;
    qApp->installEventFilter(&settling);
    for (int round = 0; round < 16; ++round) {
        settling.delivered = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
        if (view)
            QCoreApplication::sendPostedEvents(view, QEvent::MetaCall);
        if (settling.delivered == 0)
            break;
    }
    qApp->removeEventFilter(&settling);
}

} // namespace

RealTimeMonitor::RealTimeMonitor(StatusModelController* controller, QWidget* parent)
    : QFrame(parent)
    , m_controller(controller)
{
    m_waitDialog = Dialog_Processing::createForWindow(this);
    m_waitTimer = new QTimer(this);
    m_waitTimer->setSingleShot(true);
    connect(m_waitTimer, &QTimer::timeout, this, [this] { endWait(false, tr("实时监控刷新失败!")); });
    if (m_controller)
        connect(m_controller, &StatusModelController::signal_realTimeModelNotifyData, this,
                &RealTimeMonitor::slot_realTimeModelNotifyData);
    buildUI();
}

RealTimeMonitor::~RealTimeMonitor()
{
    for (ScreenMonitorWidget* widget : qAsConst(m_screenWidgets)) {
        widget->releaseCabinetWidget();
        delete widget;
    }
    delete m_rememberedCabinet;
    delete m_lastSendCards;
    delete m_waitDialog;
}

QString RealTimeMonitor::hintText() const
{
    return tr("<a style='color: rgb(245,154,69);font: SimSun Arial;' "
              "href=\"请点击“刷新”获取监控数据\">请点击“刷新”获取监控数据");
}

void RealTimeMonitor::buildUI()
{
    m_screenTabs = new KvTabWidget(this);
    m_screenTabs->getTabBar()->setObjectName(QStringLiteral("KvTabBar"));
    m_screenTabs->getTabBar()->getTabBar()->setObjectName(QStringLiteral("TabBarRd"));
    connect(m_screenTabs->getTabBar()->getTabBar(), &QTabBar::currentChanged, this, &RealTimeMonitor::slot_currentChanged);

    m_devicePane = new DeviceMonitorWidget(m_controller, this);

    m_tabStack = m_screenTabs->getStackWidget();
    // The tab widget's page colour rule reaches every widget below the stack
    // and has each of them styled by sheet, a canvas's items included. No page
    // here is a plain widget (the hint's has its own background), and the
    // hub's sheet gives the pages their look.
    m_tabStack->setStyleSheet(QString());
    m_hintLabel = new LabelEx;
    m_hintLabel->setText(hintText());
    m_hintLabel->setFixedWidth(1200);
    m_hintLabel->setCursor(Qt::PointingHandCursor);
    m_hintLabel->setFont(QFont(QStringLiteral("Arial"), 12));
    m_hintLabel->setAlignment(Qt::AlignCenter);
    m_placeholder = new QWidget(this);
    m_placeholder->setStyleSheet(QStringLiteral("background:rgb(48,50,56)"));
    auto* hintLayout = new QVBoxLayout(m_placeholder);
    hintLayout->setAlignment(Qt::AlignCenter);
    hintLayout->addStretch();
    hintLayout->addWidget(m_hintLabel);
    hintLayout->addStretch();
    m_hintLabel->setVisible(true);
    m_tabStack->addWidget(m_placeholder);
    connect(m_hintLabel, &LabelEx::signal_mouseclicked, this, &RealTimeMonitor::slot_refreshRealTimeData);

    m_splitter = new QSplitter(this);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_screenTabs);
    m_splitter->addWidget(m_devicePane);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setOrientation(Qt::Vertical);
    m_splitter->setHandleWidth(2);
    m_splitter->setSizes({qMax(1, height() - PaneHeight), PaneHeight});

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);

    connect(m_devicePane, &DeviceMonitorWidget::signal_shrinkBtnClicked, this, &RealTimeMonitor::slot_shrinkBtnClicked);
    connect(m_devicePane, &DeviceMonitorWidget::signal_refreshRealTimeData, this,
            &RealTimeMonitor::slot_refreshRealTimeData);
}

void RealTimeMonitor::setWaitTimeout(int milliseconds)
{
    m_waitTimeoutMs = qMax(1, milliseconds);
}

void RealTimeMonitor::removeHint()
{
    m_hintLabel->hide();
    disconnect(m_hintLabel, &LabelEx::signal_mouseclicked, this, &RealTimeMonitor::slot_refreshRealTimeData);
    m_tabStack->removeWidget(m_placeholder);
    m_placeholder->hide();
    m_firstRefreshPending = false;
}

void RealTimeMonitor::slot_refreshRealTimeData()
{
    if (!m_controller)
        return;
    if (!m_waitDialog->isVisible())
        m_waitDialog->showNormal();
    m_waitDialog->setTextLabelValue(tr("正在刷新实时监控..."), false);
    // The first wait covers the service's start and the devices' reconnection.
    m_waitTimer->start(m_waitTimeoutMs);
    if (m_firstRefreshPending) {
        removeHint();
        emit signal_startService();
        return;
    }
    m_controller->refreshData(Cmd_ScreenData);
}

void RealTimeMonitor::endWait(bool ok, const QString& message)
{
    m_waitTimer->stop();
    if (m_waitDialog->isVisible())
        m_waitDialog->hide();
    emit signal_refreshNotifyResult(ok, message);
}

void RealTimeMonitor::slot_realTimeModelNotifyData(bool ok, enum_socket_cmd_Type type)
{
    if (!ok) {
        endWait(false, tr("实时监控刷新失败!"));
        return;
    }
    if (type == Cmd_ScreenData) {
        // Only the layout is kept for the next comparison, not a copy of the
        // record with every reading. Nothing below processes events, so the
        // controller's record stays while it is walked.
        ScreenModelData* screens = m_controller ? m_controller->getScreenModeData() : nullptr;
        const bool any = screens && !screens->getListScreenUnitModelData().isEmpty();
        if (screens && !m_busy) {
            m_busy = true;
            const bool changed = MonitorComparisons::keptLayoutChanged(m_lastLayout.get(), screens);
            auto layout = std::make_unique<MonitorScreenLayout>(MonitorComparisons::layoutOf(screens));
            if (changed) {
                rebuildTabs(screens);
                auto* shown = qobject_cast<ScreenMonitorWidget*>(m_tabStack->currentWidget());
                settleLayouts(shown && shown->canvas()->isBuilt() ? shown->canvas()->view() : nullptr);
            } else {
                reloadInPlace();
            }
            m_lastLayout = std::move(layout);
            m_busy = false;
        }
        if (any)
            endWait(true, tr("实时监控刷新成功!"));
        else
            endWait(false, tr("实时监控刷新失败!"));
    } else if (type == Cmd_SendCardRefresh) {
        applySendCardData();
    }
}

void RealTimeMonitor::rebuildTabs(ScreenModelData* screens)
{
    // Screens that arrive before the first click (another page asked) take
    // the hint's place: left in the stack it would shift every tab's page.
    if (m_firstRefreshPending)
        removeHint();
    m_cabinetView = false;
    while (m_screenTabs->count() > 0) {
        m_tabTracking = false;
        m_screenTabs->removeTab(0);
    }
    while (!m_screenWidgets.isEmpty()) {
        ScreenMonitorWidget* widget = m_screenWidgets.takeFirst();
        widget->releaseCabinetWidget();
        delete widget;
    }
    // One index of the configurations serves every tab's first update.
    const std::unique_ptr<ScreenMonitorWidget::ConfigIndex> configs = ScreenMonitorWidget::indexConfigs(m_controller);
    // Each tab added becomes the current one, and its page would be shown,
    // styled and laid out in turn: the pages follow the tabs once, below.
    auto pagesFollow = std::make_unique<QSignalBlocker>(m_screenTabs->getTabBar());
    // The first page added to an empty stack is shown at once, and so built,
    // though another may be chosen: an empty page holds the stack meanwhile.
    auto* holder = new QWidget(m_tabStack);
    m_tabStack->addWidget(holder);
    QList<QPair<QString, ScreenMonitorWidget*>> added;
    for (ScreenUnitModelData* unit : screens->getListScreenUnitModelData()) {
        if (!unit)
            continue;
        m_tabTracking = false;
        // Made in the stack it goes to: a page moved in after it was built has
        // every widget of it styled again.
        auto* widget = new ScreenMonitorWidget(m_controller, m_tabStack);
        m_screenTabs->addTab(widget, unit->getStrScreenName());
        m_screenWidgets << widget;
        added << qMakePair(unit->getStrScreenName(), widget);
        connect(widget, &ScreenMonitorWidget::signal_doubleClicked, this, &RealTimeMonitor::slot_doubleClicked);
        connect(widget, &ScreenMonitorWidget::signal_returnToolBtnClicked, this,
                &RealTimeMonitor::slot_returnToolBtnClicked);
        widget->setScreenName(unit->getStrScreenName());
        widget->updateData(unit->getStrScreenName(), configs.get());
        widget->setShrink(true);
    }
    pagesFollow.reset();
    // The holder goes once the chosen page is current: else the stack would
    // bring up the page in its place. The choice is the one made below.
    if (!added.isEmpty()) {
        QWidget* chosen = nullptr;
        for (const auto& page : qAsConst(added)) {
            if (page.first == m_currentScreenName) {
                chosen = page.second;
                break;
            }
        }
        if (!chosen)
            chosen = added.value(m_screenTabs->getTabBar()->currentIndex(), added.last()).second;
        m_tabStack->setCurrentWidget(chosen);
    }
    m_tabStack->removeWidget(holder);
    delete holder;
    for (int i = 0; i < m_screenTabs->count(); ++i) {
        if (m_screenTabs->tabText(i) == m_currentScreenName) {
            m_tabTracking = true;
            m_screenTabs->setCurrentWidget(m_screenTabs->widget(i));
            return;
        }
    }
    // Else the last tab added, as the bar has it.
    if (m_screenTabs->count() > 0)
        m_screenTabs->setCurrentIndex(m_screenTabs->getTabBar()->currentIndex());
}

void RealTimeMonitor::reloadInPlace()
{
    // The controller has just derived them for the notification being
    // delivered; run again they give the same records at the same cost.
    if (!m_controller->derivedDataCurrent()) {
        m_controller->initMonitorStatisticsModelData();
        m_controller->initMonitorConfigData();
        m_controller->initMonitorCabinetInfo();
    }
    const std::unique_ptr<ScreenMonitorWidget::ConfigIndex> configs = ScreenMonitorWidget::indexConfigs(m_controller);
    for (ScreenMonitorWidget* widget : qAsConst(m_screenWidgets))
        widget->updateData(widget->getScreenName(), configs.get());
    if (!m_cabinetView)
        return;
    if (m_screenTabs->count() == 1)
        m_currentScreenName = m_screenTabs->tabText(0);
    for (int i = 0; i < m_screenTabs->count(); ++i) {
        if (m_screenTabs->tabText(i) != m_currentScreenName)
            continue;
        if (auto* widget = qobject_cast<ScreenMonitorWidget*>(m_screenTabs->widget(i)))
            widget->showCabinetDetail(m_rememberedCabinet);
        return;
    }
}

void RealTimeMonitor::reloadAfterConfiguration()
{
    if (!m_controller || m_busy)
        return;
    m_busy = true;
    reloadInPlace();
    m_controller->initDeviceStatus();
    m_devicePane->refreshStatus();
    m_busy = false;
}

void RealTimeMonitor::applySendCardData()
{
    SendCardModelData* cards = m_controller ? m_controller->getSendCardModelData() : nullptr;
    if (!cards)
        return;
    const bool changed = MonitorComparisons::sendDevicesChanged(m_lastSendCards, cards);
    auto* copy = new SendCardModelData(*cards);
    delete m_lastSendCards;
    m_lastSendCards = copy;
    if (changed) {
        m_devicePane->rebuild();
    } else {
        m_controller->initDeviceStatus();
        m_devicePane->refreshStatus();
    }
}

void RealTimeMonitor::slot_currentChanged(int index)
{
    if (!m_tabTracking) {
        m_tabTracking = true;
        return;
    }
    m_currentScreenName = m_screenTabs->tabText(index);
}

void RealTimeMonitor::slot_doubleClicked(CabinetInScreenModelData* cabinet, bool shown)
{
    m_cabinetView = shown;
    if (!cabinet)
        return;
    // The open cabinet belongs to the sending page's screen. The tab tracking
    // records a screen only when the user changes tabs, so with several
    // screens and no change the refresh found no tab to bring up to date.
    if (auto* page = qobject_cast<ScreenMonitorWidget*>(sender()))
        m_currentScreenName = page->getScreenName();
    if (!m_rememberedCabinet)
        m_rememberedCabinet = new CabinetInScreenModelData(*cabinet);
    else
        *m_rememberedCabinet = *cabinet;
}

void RealTimeMonitor::slot_returnToolBtnClicked(bool shown)
{
    m_cabinetView = shown;
    delete m_rememberedCabinet;
    m_rememberedCabinet = nullptr;
}

void RealTimeMonitor::slot_shrinkBtnClicked(bool shrink)
{
    QSplitterHandle* handle = m_splitter->handle(1);
    if (!handle)
        return;
    QList<int> sizes = m_splitter->sizes();
    if (sizes.size() < 2)
        return;
    const int pane = shrink ? CollapsedPaneHeight : PaneHeight;
    sizes[0] = qMax(1, sizes[0] + sizes[1] - pane);
    sizes[1] = pane;
    m_splitter->setSizes(sizes);
    handle->setEnabled(!shrink);
}

void RealTimeMonitor::updateLanguage()
{
    m_hintLabel->setText(hintText());
    m_devicePane->updateLanguage();
    for (ScreenMonitorWidget* widget : qAsConst(m_screenWidgets))
        widget->updateLanguage();
}

QObject* RealTimeMonitor::processingDialogObject() const
{
    return m_waitDialog;
}

} // namespace monitorhub
