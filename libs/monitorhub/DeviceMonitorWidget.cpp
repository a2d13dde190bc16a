/*
 * Runs the sending-device pane, which shows either the device rows or the detail of one device,
 * with a refresh column on the right. A click on a device arrives as port name and id, is looked
 * up in the model and opens the detail; the return button goes back to the rows. Two flags steer
 * what is visible: m_detailShown says which view is current, m_collapsed whether the pane is
 * shrunk to a strip that shows neither. They are independent, so expanding the pane brings back
 * the view that was current.
 */
#include "DeviceMonitorWidget.h"

#include "DeviceMonitorInfoWidget.h"
#include "DeviceSourceAndPortInfoWidget.h"
#include "MonitorHubStyle.h"
#include "PaintPushButton.h"

#include "DeviceModelData.h"
#include "PushButtonEx.h"
#include "SendCardModelData.h"
#include "SendCardPortModelData.h"
#include "StatusModelController.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

// The design's 70 pixels, wider for a longer caption: the button shows
// its text cut at the width it has.
void setDeviceRefreshText(PushButtonEx* button, const QString& text)
{
    // The font from the sheet must be in force before the text is measured. With 12 pixels of
    // slack, a caption of 50 stays at 70 and one of 90 gives 102.
    button->ensurePolished();
    button->setFixedWidth(qMax(70, button->fontMetrics().horizontalAdvance(text) + 12));
    button->setText(text);
}

} // namespace

namespace monitorhub {

namespace devicepane {

// The two tab buttons swap these pairs, so that the chosen tab stands out.
const QColor activeBackground(48, 50, 56);
const QColor inactiveBackground(36, 36, 43);
const QColor activeText(230, 112, 7);
const QColor inactiveText(230, 230, 230);

} // namespace devicepane

DeviceMonitorWidget::DeviceMonitorWidget(StatusModelController* controller, QWidget* parent)
    : QFrame(parent)
    , m_controller(controller)
{
    // Named for the sheet: the pane has the page's background.
    setObjectName(QStringLiteral("DeviceMonitorWidget"));
    m_lockButton = new QToolButton(this);
    m_lockButton->setFixedSize(16, 30);
    m_lockButton->setObjectName(QStringLiteral("LockBtn"));
    connect(m_lockButton, &QToolButton::clicked, this, &DeviceMonitorWidget::slot_lockBtnClicked);

    m_shrinkButton = new QToolButton(this);
    m_shrinkButton->setFixedSize(16, 29);
    m_shrinkButton->setObjectName(QStringLiteral("BottomNoShrinkBtn"));
    connect(m_shrinkButton, &QToolButton::clicked, this, &DeviceMonitorWidget::slot_bottomShrinkBtnClicked);

    m_returnButton = new QToolButton(this);
    MonitorHubStyle::setStyleClass(m_returnButton, QStringLiteral("ReturnBtn"));
    m_returnButton->setToolTip(tr("返回"));
    connect(m_returnButton, &QToolButton::clicked, this, &DeviceMonitorWidget::slot_returnBtnClicked);

    auto* topBar = new QHBoxLayout;
    topBar->setSpacing(0);
    topBar->setContentsMargins(0, 0, 0, 0);
    topBar->addWidget(m_returnButton);
    topBar->addStretch();
    topBar->addWidget(m_lockButton);
    topBar->addWidget(m_shrinkButton);

    m_rowsScrollArea = new QScrollArea(this);
    m_rowsScrollArea->setContentsMargins(0, 0, 0, 0);
    MonitorHubStyle::setStyleClass(m_rowsScrollArea, QStringLiteral("NoImageScrollArea"));
    m_rowsScrollArea->verticalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));
    m_rowsScrollArea->horizontalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));
    m_deviceRows = new DeviceMonitorInfoWidget(controller, this);
    m_deviceRows->setObjectName(QStringLiteral("DeviceMonitorInfoWidget"));
    // The scroll area is left at its default of not resizing its widget, so the rows keep the size
    // they work out for themselves and the bars appear when that is too large.
    m_rowsScrollArea->setWidget(m_deviceRows);

    // Both tabs are made alike: 30 wide, and stretching to share the height of the detail beside
    // them.
    auto makeTabButton = [this](const QString& text) {
        auto* button = new PaintPushButton(this);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        button->setFixedWidth(30);
        button->setButtonText(text);
        button->setPaintEnabled(true);
        button->setClockwise(false);
        return button;
    };
    m_backUpButton = makeTabButton(tr("热备份"));
    m_inputSourceButton = makeTabButton(tr("输入源"));
    m_backUpButton->setBackgroundColor(devicepane::activeBackground);
    m_inputSourceButton->setBackgroundColor(devicepane::inactiveBackground);

    auto* tabColumn = new QVBoxLayout;
    tabColumn->setSpacing(0);
    tabColumn->setContentsMargins(0, 0, 0, 0);
    tabColumn->addWidget(m_backUpButton);
    tabColumn->addWidget(m_inputSourceButton);

    m_detailPages = new DeviceSourceAndPortInfoWidget(controller, this);
    auto* detailRow = new QHBoxLayout;
    detailRow->setSpacing(0);
    detailRow->setContentsMargins(0, 0, 0, 0);
    detailRow->addLayout(tabColumn);
    detailRow->addWidget(m_detailPages);

    auto* leftPart = new QVBoxLayout;
    leftPart->setSpacing(0);
    leftPart->setContentsMargins(0, 0, 0, 0);
    leftPart->addLayout(topBar);
    leftPart->addWidget(m_rowsScrollArea);
    leftPart->addLayout(detailRow);

    auto* splitLine = new QLabel(this);
    splitLine->setFixedWidth(2);
    MonitorHubStyle::setStyleClass(splitLine, QStringLiteral("SplitLine"));

    m_refreshColumn = new QFrame(this);
    m_refreshColumn->setFixedWidth(240);
    m_refreshButton = new PushButtonEx(m_refreshColumn);
    m_refreshButton->setFixedHeight(30);
    // Styled first: the width is measured in the class's font.
    MonitorHubStyle::setStyleClass(m_refreshButton, QStringLiteral("RefreshPushBtnActive"));
    setDeviceRefreshText(m_refreshButton, tr("刷新"));
    // Passed straight on as the pane's own signal; the pane itself fetches nothing.
    connect(m_refreshButton, &PushButtonEx::clicked, this, &DeviceMonitorWidget::signal_refreshRealTimeData);
    auto* refreshLayout = new QVBoxLayout(m_refreshColumn);
    // Kept because applyCollapsed changes its bottom margin.
    m_refreshLayout = refreshLayout;
    refreshLayout->setSpacing(0);
    refreshLayout->setContentsMargins(0, 0, refreshRightMargin, refreshBottomMargin);
    refreshLayout->addStretch();
    auto* refreshRow = new QHBoxLayout;
    refreshRow->setSpacing(0);
    refreshRow->setContentsMargins(0, 0, 0, 0);
    refreshRow->addStretch();
    refreshRow->addWidget(m_refreshButton);
    refreshLayout->addLayout(refreshRow);

    auto* paneLayout = new QHBoxLayout(this);
    paneLayout->setSpacing(0);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->addLayout(leftPart);
    paneLayout->addWidget(splitLine);
    paneLayout->addWidget(m_refreshColumn);

    // Starts on the device rows. The four detail widgets must all exist by now, as this call
    // touches each of them.
    setDetailVisible(false);
    m_lockButton->hide();

    // Each tab click has two receivers: the detail widget here and this pane's own slot, which
    // only recolours the tabs. Code that switches tabs without a click has to call both.
    connect(m_inputSourceButton, &PaintPushButton::clicked, m_detailPages,
            &DeviceSourceAndPortInfoWidget::slot_inputSourceBtnClicked);
    connect(m_backUpButton, &PaintPushButton::clicked, m_detailPages,
            &DeviceSourceAndPortInfoWidget::slot_backUpBtnClicked);
    connect(m_inputSourceButton, &PaintPushButton::clicked, this, &DeviceMonitorWidget::slot_inputSourceBtnClicked);
    connect(m_backUpButton, &PaintPushButton::clicked, this, &DeviceMonitorWidget::slot_backUpBtnClicked);
    // Queued: the detail opens after the row's own click handling is done.
    connect(m_deviceRows, &DeviceMonitorInfoWidget::signal_buttonWithLineClicked, this,
            &DeviceMonitorWidget::slot_buttonWithLineClicked, Qt::QueuedConnection);

    resize(width(), expandedHeight);
    setMinimumHeight(expandedHeight);
    setMaximumHeight(maximumPaneHeight);

    // Not set on the pane (it takes the hub's sheet); set again on the shrink
    // button when its name changes.
    m_styleText = MonitorHubStyle::readSheet();
}

DeviceMonitorWidget::~DeviceMonitorWidget() = default;

// Switches the parts of the detail together. The rows' scroll area is not touched, so the caller
// must hide or show it to match.
void DeviceMonitorWidget::setDetailVisible(bool visible)
{
    m_returnButton->setVisible(visible);
    m_inputSourceButton->setVisible(visible);
    m_backUpButton->setVisible(visible);
    m_detailPages->setVisible(visible);
}

// The new state is applied and stored before the signal goes out, so a receiver finds the pane at
// its new height.
void DeviceMonitorWidget::slot_bottomShrinkBtnClicked()
{
    const bool collapsed = !m_collapsed;
    applyCollapsed(collapsed);
    m_collapsed = collapsed;
    emit signal_shrinkBtnClicked(collapsed);
}

// Works from its argument and m_detailShown, not from m_collapsed, which still has the old value
// when the shrink button's slot calls it.
void DeviceMonitorWidget::applyCollapsed(bool collapsed)
{
    if (collapsed) {
        // The minimum first, or it would hold the height at 200.
        setMinimumHeight(collapsedHeight);
        resize(width(), collapsedHeight);
        m_rowsScrollArea->hide();
        // Only hides the detail; m_detailShown stays, and the expanding branch reads it to restore
        // the same view.
        setDetailVisible(false);
        // The refresh button stays whole in the 30-pixel strip.
        m_refreshLayout->setContentsMargins(0, 0, refreshRightMargin, 0);
        m_shrinkButton->setObjectName(QStringLiteral("BottomShrinkBtn"));
    } else {
        setMinimumHeight(expandedHeight);
        resize(width(), expandedHeight);
        // In both cases the old view is hidden before the other is shown, so the two do not claim
        // room in the layout at once.
        if (m_detailShown) {
            m_rowsScrollArea->hide();
            setDetailVisible(true);
        } else {
            setDetailVisible(false);
            m_rowsScrollArea->show();
        }
        m_refreshLayout->setContentsMargins(0, 0, refreshRightMargin, refreshBottomMargin);
        m_shrinkButton->setObjectName(QStringLiteral("BottomNoShrinkBtn"));
    }
    // A changed object name does not by itself make Qt match the sheet's selectors again; setting
    // the sheet does, and the button takes the look of its new name.
    m_shrinkButton->setStyleSheet(m_styleText);
}

// Looks the device up afresh by its key and gives null for a missing model, port or id. The record
// belongs to the model, so do not keep or delete it.
DeviceModelData* DeviceMonitorWidget::findDevice(const QString& commPortName, int deviceId) const
{
    if (!m_controller || !m_controller->getSendCardModelData())
        return nullptr;
    // QMap::value gives a null pointer for an unknown port and adds no entry to the map.
    SendCardPortModelData* port = m_controller->getSendCardModelData()->getMapModelSendCardPort().value(commPortName);
    if (!port)
        return nullptr;
    const QList<DeviceModelData*> devices = port->getListModelSendCardUnit();
    for (DeviceModelData* device : devices) {
        if (device && device->getDeviceId() == deviceId)
            return device;
    }
    return nullptr;
}

// Opens the detail of one device. As the call is queued, the device may have left the model since
// the click; then nothing changes and the rows stay.
void DeviceMonitorWidget::slot_buttonWithLineClicked(const QString& commPortName, int deviceId)
{
    DeviceModelData* device = findDevice(commPortName, deviceId);
    if (!device)
        return;
    // Set even while the pane is collapsed, since applyCollapsed decides by it what to show on
    // expanding.
    m_detailShown = true;
    m_rowsScrollArea->hide();
    // A collapsed pane opens the detail when it is expanded again.
    if (!m_collapsed)
        setDetailVisible(true);
    m_detailPages->setDeviceModelData(device);
    m_detailPages->setInputSourcePage(true);
    // No tab was clicked, so both halves of a tab click are called by hand: this one colours the
    // tabs, the one below tells the detail widget. The detail thus opens on the backup tab
    // whichever was used last.
    slot_backUpBtnClicked();
    m_detailPages->slot_backUpBtnClicked();
}

// Changes colours only; the page itself is switched by the detail widget's slot on the same click.
void DeviceMonitorWidget::slot_inputSourceBtnClicked()
{
    m_inputSourceButton->setBackgroundColor(devicepane::activeBackground);
    m_inputSourceButton->setTextColor(devicepane::activeText);
    m_backUpButton->setBackgroundColor(devicepane::inactiveBackground);
    m_backUpButton->setTextColor(devicepane::inactiveText);
}

void DeviceMonitorWidget::slot_backUpBtnClicked()
{
    m_backUpButton->setBackgroundColor(devicepane::activeBackground);
    m_backUpButton->setTextColor(devicepane::activeText);
    m_inputSourceButton->setBackgroundColor(devicepane::inactiveBackground);
    m_inputSourceButton->setTextColor(devicepane::inactiveText);
}

// Goes back to the rows. In a collapsed pane they stay hidden, and the cleared flag makes them
// appear when it is expanded.
void DeviceMonitorWidget::slot_returnBtnClicked()
{
    m_detailShown = false;
    setDetailVisible(false);
    if (!m_collapsed)
        m_rowsScrollArea->show();
    // Builds the rows from the model as it is now, not as it was when the detail was opened.
    m_deviceRows->buildDeviceRows();
}

void DeviceMonitorWidget::slot_lockBtnClicked()
{
}

// For a changed set of ports or devices: the rows are made anew and the detail is updated, even if
// hidden. When no port is left there is nothing to detail, so the pane returns to the rows view.
void DeviceMonitorWidget::rebuild()
{
    m_deviceRows->buildDeviceRows();
    if (!m_controller || !m_controller->getSendCardModelData())
        return;
    if (!m_controller->getSendCardModelData()->getMapModelSendCardPort().isEmpty())
        m_detailPages->updateDeviceInfo();
    else
        slot_returnBtnClicked();
}

// The lighter counterpart of rebuild: the present buttons are kept and repainted, so a port or
// device that is new in the model does not appear through it.
void DeviceMonitorWidget::refreshStatus()
{
    m_deviceRows->updateDeviceStatus();
    m_detailPages->updateDeviceInfo();
}

void DeviceMonitorWidget::updateLanguage()
{
    m_returnButton->setToolTip(tr("返回"));
    m_backUpButton->setButtonText(tr("热备份"));
    m_inputSourceButton->setButtonText(tr("输入源"));
    // Measures again, as the new language's caption may need another width.
    setDeviceRefreshText(m_refreshButton, tr("刷新"));
    m_deviceRows->updateLanguage();
    m_detailPages->updateLanguage();
}

} // namespace monitorhub
