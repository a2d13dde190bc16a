/*
 * Shows the monitoring state of one cabinet: a title bar with status icons, a strip of status
 * tiles and a scrollable row of detail widgets. The constructor builds all of them once;
 * afterwards setCabinetData() feeds them a cabinet, and the user's feature switches decide which
 * detail widgets are visible and updated. Icon changes go through setIconClass(), which relies on
 * the style sheet kept since construction. resizeEvent() sizes the scrolled frame by hand, and the
 * destructor takes the widgets down from the inside out.
 */
#include "CabinetMonitorWidget.h"

#include "FanMonitorWidget.h"
#include "LampPanelMonitorWidget.h"
#include "MonitorHubStyle.h"
#include "PowerMonitorWidget.h"
#include "PowerScannerCardWidget.h"
#include "ScrollWidget.h"
#include "ScrollWidgetContent.h"
#include "WindingMonitorWidget.h"

#include <CabinetBaseItem.h>
#include <CabinetInScreenModelData.h>
#include <CabinetMonitorConfig.h>
#include <ConfigureProperty.h>
#include <MonitorCardConfigInfo.h>
#include <MonitorDataModel.h>
#include <ScreenMonitorConfig.h>
#include <StatusModelController.h>
#include <StatusModelDataSet.h>
#include <UserConfigureInfo.h>
#include <VoltageConfigInfo.h>

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariant>

namespace monitorhub {

namespace {

// The tile content inside the strip is made 5 lower than this, so 105.
constexpr int PageStripHeight = 110;
constexpr int PageTileStep = 265;

} // namespace

CabinetMonitorWidget::CabinetMonitorWidget(StatusModelController* controller, QWidget* parent)
    : QFrame(parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("CabinetMonitorWidget"));
    // Kept as a member because setIconClass() applies the same sheet to single labels later.
    m_style = MonitorHubStyle::readSheet();
    initUI();
    // Applied after initUI(), when the object names and class properties that selectors can match
    // have been set.
    setStyleSheet(m_style);
}

// Deletes the content widgets before the containers. Five of them are children of
// m_configurationFrame, so deleting that frame first would destroy them without their
// releaseParts() call.
CabinetMonitorWidget::~CabinetMonitorWidget()
{
    if (m_statusTiles) {
        m_statusTiles->releaseWidgets();
        delete m_statusTiles.data();
    }
    if (m_fanWidget) {
        m_fanWidget->releaseParts();
        delete m_fanWidget.data();
    }
    if (m_powerWidget) {
        m_powerWidget->releaseParts();
        delete m_powerWidget.data();
    }
    if (m_scannerPowerWidget) {
        m_scannerPowerWidget->releaseParts();
        delete m_scannerPowerWidget.data();
    }
    if (m_windingWidget) {
        m_windingWidget->releaseParts();
        delete m_windingWidget.data();
    }
    if (m_lampPanelWidget) {
        m_lampPanelWidget->releaseParts();
        delete m_lampPanelWidget.data();
    }
    // The rest, children first; the guards make each go exactly once.
    for (QWidget* widget : memberWidgets())
        delete widget;
}

// The order matters: the destructor deletes from this list, which is filled before the first
// deletion. The title bar's children therefore precede m_titleBar, and m_configurationFrame
// precedes the scroll area that owns it. With a parent in front, its children would die with it
// and leave dangling pointers further along the list.
QList<QWidget*> CabinetMonitorWidget::memberWidgets() const
{
    return {m_returnButton, m_receivingCardIcon, m_receivingCardText, m_splitLine, m_monitorCardText,
            m_monitorCardIcon, m_titleBar, m_tileStrip, m_configurationFrame, m_scrollArea};
}

// Detaches the widgets without deleting them. The members still point to them, so this object's
// destructor deletes them although they no longer have a parent. QWidget::setParent() also hides a
// widget, so a detached one must be shown again explicitly.
void CabinetMonitorWidget::releaseWidgets()
{
    const QList<QWidget*> details{m_statusTiles, m_fanWidget, m_powerWidget, m_scannerPowerWidget, m_windingWidget,
                                  m_lampPanelWidget};
    for (QWidget* widget : details + memberWidgets()) {
        if (widget)
            widget->setParent(nullptr);
    }
}

void CabinetMonitorWidget::initUI()
{
    m_titleBar = new QFrame(this);
    m_titleBar->setFixedHeight(50);
    initTitleBar();

    m_tileStrip = new ScrollWidget(this);
    m_tileStrip->setFixedHeight(PageStripHeight);
    m_statusTiles = new ScrollWidgetContent(m_controller, this);
    // Fixes the width at the value the content has at this moment; a later change of its width
    // needs another call.
    m_statusTiles->setFixedSize(m_statusTiles->width(), PageStripHeight - 5);
    m_statusTiles->setObjectName(QStringLiteral("ScrollWidgetContent"));
    m_tileStrip->setObjectName(QStringLiteral("ScrollWidget"));
    m_tileStrip->setStep(PageTileStep);
    m_tileStrip->setWidget(m_statusTiles);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setProperty("class", QStringLiteral("NoImageScrollArea"));
    m_scrollArea->horizontalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));
    m_scrollArea->verticalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));
    m_scrollArea->setContentsMargins(0, 0, 0, 0);
    m_configurationFrame = new QFrame(this);
    m_configurationFrame->setObjectName(QStringLiteral("ConfigurationFrame"));
    // Has to run between creating the frame and handing it to the scroll area: the detail widgets
    // take the frame as parent, and QScrollArea expects a widget's layout to be in place before
    // setWidget().
    initMonitorWidgets();
    m_scrollArea->setWidget(m_configurationFrame);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->addWidget(m_titleBar);
    layout->addWidget(m_tileStrip);
    layout->addWidget(m_scrollArea);
}

void CabinetMonitorWidget::initTitleBar()
{
    m_returnButton = new QToolButton(m_titleBar);
    m_returnButton->setFixedSize(16, 16);
    m_returnButton->setProperty("class", QStringLiteral("ReturnBtn"));
    m_returnButton->setToolTip(tr("返回"));
    // Signal connected to signal: the click is passed on, and whoever listens decides what
    // returning means.
    connect(m_returnButton, &QToolButton::clicked, this, &CabinetMonitorWidget::signal_returnToolBtnClicked);
    m_receivingCardText = new QLabel(tr("接收卡状态"), m_titleBar);
    m_receivingCardIcon = new QLabel(m_titleBar);
    m_receivingCardIcon->setFixedSize(40, 40);
    m_receivingCardIcon->setProperty("class", QStringLiteral("NormalCard"));
    m_splitLine = new QLabel(m_titleBar);
    m_splitLine->setFixedSize(1, 40);
    m_splitLine->setProperty("class", QStringLiteral("SplitLine"));
    m_monitorCardText = new QLabel(tr("监控卡状态"), m_titleBar);
    m_monitorCardIcon = new QLabel(m_titleBar);
    m_monitorCardIcon->setFixedSize(40, 40);
    m_monitorCardIcon->setProperty("class", QStringLiteral("NormalMonitorCard"));

    auto* layout = new QHBoxLayout(m_titleBar);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_returnButton);
    layout->addSpacing(50);
    layout->addWidget(m_receivingCardText);
    layout->addWidget(m_receivingCardIcon);
    layout->addWidget(m_splitLine);
    layout->addWidget(m_monitorCardText);
    layout->addSpacing(16);
    layout->addWidget(m_monitorCardIcon);
    layout->addStretch();
    // The receiving card part is laid out but hidden, which leaves the return button and the
    // monitor card visible. setCabinetData() still updates the hidden icon, so it has the current
    // class should it be shown.
    m_receivingCardText->hide();
    m_receivingCardIcon->hide();
    m_splitLine->hide();
}

void CabinetMonitorWidget::initMonitorWidgets()
{
    m_fanWidget = new FanMonitorWidget(m_controller, m_configurationFrame);
    m_powerWidget = new PowerMonitorWidget(m_controller, m_configurationFrame);
    m_scannerPowerWidget = new PowerScannerCardWidget(m_controller, m_configurationFrame);
    m_windingWidget = new WindingMonitorWidget(m_controller, m_configurationFrame);
    m_lampPanelWidget = new LampPanelMonitorWidget(m_configurationFrame);
    // The list order is the order from left to right in the row.
    const QList<QWidget*> widgets{m_fanWidget, m_powerWidget, m_scannerPowerWidget, m_windingWidget,
                                  m_lampPanelWidget};
    auto* layout = new QHBoxLayout(m_configurationFrame);
    layout->setSpacing(30);
    layout->setContentsMargins(20, 20, 20, 20);
    for (QWidget* widget : widgets) {
        widget->setProperty("class", QStringLiteral("MonitorWidget"));
        // The winding widget gets a wider range, 380 to 600, than the 240 to 500 of the others.
        if (widget == m_windingWidget) {
            widget->setMinimumSize(380, 200);
            widget->setMaximumWidth(600);
        } else {
            widget->setMinimumSize(240, 200);
            widget->setMaximumWidth(500);
        }
        layout->addWidget(widget);
    }
    // Takes up the width left over once the widgets reach their maximum, which keeps the row at
    // the left.
    layout->addStretch();
}

// The first entry with the given id decides, and later duplicates are not looked at. Null entries
// are skipped, and a feature without an entry counts as closed, so its widget is hidden.
bool CabinetMonitorWidget::isUserFeatureOpen(int featureId, const QList<ConfigureProperty*>& switches)
{
    for (ConfigureProperty* entry : switches) {
        if (entry && entry->getConfigureType() == featureId)
            return entry->getIsOpen();
    }
    return false;
}

// Changing a dynamic property does not make Qt evaluate the style sheet selectors again. Setting
// the sheet on the label once more forces that; without it the icon would keep the look of its
// former class.
void CabinetMonitorWidget::setIconClass(QLabel* icon, const QString& styleClass, const QString& toolTip)
{
    icon->setProperty("class", styleClass);
    icon->setToolTip(toolTip);
    icon->setStyleSheet(m_style);
}

// Updates from the outside in: receiving card icon, monitor card icon, status tiles, then the
// detail widgets by feature switch. A missing object ends the update at that point, and the parts
// behind it keep what they showed before. The name and item are stored first, so they are already
// the new ones even when a later step returns.
void CabinetMonitorWidget::setCabinetData(QString screenName, CabinetBaseItem* item)
{
    if (!item)
        return;
    m_screenName = screenName;
    m_currentItem = item;
    CabinetInScreenModelData* cabinet = item->getCabinetInfo();
    if (!cabinet)
        return;
    if (cabinet->getIsRedundancyEffect())
        setIconClass(m_receivingCardIcon, QStringLiteral("RedundancyCard"), tr("接收卡冗余生效"));
    else
        setIconClass(m_receivingCardIcon, QStringLiteral("NormalCard"), tr("接收卡正常"));
    if (!m_controller)
        return;

    ScreenMonitorConfig* screen = m_controller->getScreenMonitorConfig(screenName);
    CabinetMonitorConfig* cabinetConfig = m_controller->getCabinetMonitorConfig(cabinet);
    MonitorCardConfigInfo* monitorCards = cabinetConfig ? cabinetConfig->getMonitorCardConfigInfo() : nullptr;
    if (!screen || !monitorCards)
        return;
    // Three outcomes: with collection on and at least one card, the card's online flag picks
    // normal or abnormal; with collection on and a count of 0 the icon is disabled; with
    // collection off it shows normal without reading card data.
    if (screen->getIsCollectMonitorCardInfo() && monitorCards->getMonitorCardCount() != 0) {
        StatusModelDataSet* set = cabinet->getMonitorDataModel();
        MonitorDataModel* card = set ? set->monitorCardMonitorData() : nullptr;
        if (!card)
            return;
        m_monitorCardNormal = card->getIsOnline();
        if (m_monitorCardNormal)
            setIconClass(m_monitorCardIcon, QStringLiteral("NormalMonitorCard"), tr("监控卡正常"));
        else
            setIconClass(m_monitorCardIcon, QStringLiteral("RedundancyMonitorCard"), tr("监控卡异常"));
    } else if (screen->getIsCollectMonitorCardInfo()) {
        setIconClass(m_monitorCardIcon, QStringLiteral("DisableMonitorCard"), QString());
    } else {
        setIconClass(m_monitorCardIcon, QStringLiteral("NormalMonitorCard"), tr("监控卡正常"));
    }

    // Comes before the user settings are read, so the tiles are refreshed even when there are
    // none.
    m_statusTiles->setCabinetData(screenName, item);

    UserConfigureInfo* user = m_controller->getUserConfigureInfo();
    if (!user)
        return;
    const QList<ConfigureProperty*> switches = user->getListConfigureProperty();
    // The same pattern serves each feature: an open one is shown and fed the cabinet, a closed one
    // is just hidden and receives no data. A widget switched on again therefore depends on the
    // update call next to show().
    if (isUserFeatureOpen(userConfigFan, switches)) {
        m_fanWidget->show();
        m_fanWidget->updateMonitorData(screenName, item);
    } else {
        m_fanWidget->hide();
    }
    if (isUserFeatureOpen(userConfigPowerSupply, switches)) {
        // cabinetConfig needs no check here: monitorCards was obtained through it, and a null
        // there has already returned.
        VoltageConfigInfo* supplies = cabinetConfig->getVoltageExConfigInfo();
        if (!supplies)
            return;
        // The named sources show at most one of the two power widgets, so each case also hides the
        // other, which may be visible from the previous cabinet. An unnamed value leaves both as
        // they are.
        switch (supplies->getDataSource()) {
        case sourceMonitorCard:
            m_scannerPowerWidget->hide();
            m_powerWidget->show();
            m_powerWidget->updateMonitorData(screenName, item);
            break;
        case sourceReceivingCard:
            m_scannerPowerWidget->show();
            m_scannerPowerWidget->updateMonitorData(screenName, item);
            m_powerWidget->hide();
            break;
        case sourceNone:
            m_scannerPowerWidget->hide();
            m_powerWidget->hide();
            break;
        default:
            break;
        }
    } else {
        m_scannerPowerWidget->hide();
        m_powerWidget->hide();
    }
    if (isUserFeatureOpen(userConfigCable, switches)) {
        m_windingWidget->show();
        m_windingWidget->updateMonitorData(screenName, item);
    } else {
        m_windingWidget->hide();
    }
    if (isUserFeatureOpen(userConfigSmartModule, switches)) {
        m_lampPanelWidget->show();
        m_lampPanelWidget->updateMonitorData(screenName, item);
    } else {
        m_lampPanelWidget->hide();
    }
}

// tr() translates at the moment of the call, so texts set earlier stay in the old language until
// they are fetched again. The six content widgets get the call passed on.
void CabinetMonitorWidget::updateLanguage()
{
    m_returnButton->setToolTip(tr("返回"));
    m_receivingCardText->setText(tr("接收卡状态"));
    m_monitorCardText->setText(tr("监控卡状态"));
    m_statusTiles->updateLanguage();
    m_fanWidget->updateLanguage();
    m_powerWidget->updateLanguage();
    m_scannerPowerWidget->updateLanguage();
    m_windingWidget->updateLanguage();
    m_lampPanelWidget->updateLanguage();
    m_monitorCardIcon->setToolTip(m_monitorCardNormal ? tr("监控卡正常") : tr("监控卡异常"));
}

void CabinetMonitorWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (!m_scrollArea || !m_configurationFrame)
        return;
    m_neededWidth = m_fanWidget->width() + m_powerWidget->width() + m_windingWidget->width()
                    + m_lampPanelWidget->width() + 120;
    const int areaWidth = m_scrollArea->width();
    const int areaHeight = m_scrollArea->height();
    // The scroll area does not resize its widget by itself, so the frame is stretched here when
    // its content is narrower than the area. With an area 1000 wide, a needed width of 700 becomes
    // 984, while 1200 stays 1200 and is scrolled.
    m_configurationFrame->setFixedWidth(m_neededWidth < areaWidth - 11 ? areaWidth - 16 : m_neededWidth);
    // The 40 matches the layout's top and bottom margins of 20 each. A fan widget 200 high needs
    // 240: in an area 600 high the frame becomes 584, in one 220 high it stays 240.
    const int height = m_fanWidget->height() + 40;
    m_configurationFrame->setFixedHeight(height < areaHeight - 11 ? areaHeight - 16 : height);
}

} // namespace monitorhub
