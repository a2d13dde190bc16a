/*
 * Builds the pane from top to bottom and then mostly relays: device lists, language and the update
 * switch go down to the tree, while the tree's current-device signals are emitted again as the
 * pane's own. Key signals run the other way, from the pane into the tree. The pane itself decides
 * what is visible, combining the global online flag with the tree's last report of added devices.
 * Device maps reach the tree through a slot that drops them until updates have been enabled.
 */
#include "BrowseDeviceWidget.h"

#include "BrowseDeviceTreeWidget.h"
#include "DeviceDataAdapterForKrelay.h"
#include "KRelayGlobals.h"
#include "LabelEx.h"
#include "ToolButtonCombine.h"

#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace krelay {

BrowseDeviceWidget::BrowseDeviceWidget(DeviceMap devices, int width, int height, QWidget* parent)
    : QFrame(parent)
    , m_width(width)
    , m_height(height)
    , m_devices(std::move(devices))
{
    // When the resource can't be opened, m_styleSheet stays empty and the pane is left with just
    // its own rule appended below. That rule selects by object name, so the name set here and the
    // one in the selector must change together.
    QFile sheet(QStringLiteral(":/resource/style/global_style.css"));
    if (sheet.open(QIODevice::ReadOnly))
        m_styleSheet = QString::fromUtf8(sheet.readAll());
    setCursor(Qt::ArrowCursor);
    setObjectName(QStringLiteral("BrowseDeviceWidget"));
    // The global sheet once, on the pane: its children (the add button, the
    // scroll bars) take their rules from here instead of parsing it each.
    setStyleSheet(m_styleSheet
                  + QStringLiteral("#BrowseDeviceWidget{background-color:rgb(48,50,56);border-style: solid; "
                                   "border-color:rgb(0,0,0,50);font:SimSun Arial;}"));

    m_titleLabel = new LabelEx(this);
    // At least the design's width, more for a longer caption.
    m_titleLabel->setFixedHeight(m_titleSize.height());
    m_titleLabel->setMinimumWidth(m_titleSize.width());
    m_titleLabel->setText(tr("设备"));
    m_titleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("color:rgb(245,154,69);font:SimSun Arial;"));

    m_addDeviceButton = new ToolButtonCombine(this, ToolButtonCombineType(0));
    m_addDeviceButton->setImageSize(12);
    m_addDeviceButton->setUISpace(10);
    m_addDeviceButton->setUIContentMargin(10, 0, 0, 0);
    // The design's width, more for a longer caption, up to the pane's.
    m_addDeviceButton->setFixedHeight(m_addButtonSize.height());
    m_addDeviceButton->setMinimumWidth(m_addButtonSize.width());
    m_addDeviceButton->setMaximumWidth(m_width - 20);
    m_addDeviceButton->setText(tr("添加设备"));
    m_addDeviceButton->setObjectName(QStringLiteral("AddDeviceToolBtn"));
    // Names are given so that id selectors in the inherited sheet can match these labels; a button
    // without one of them is left as it is.
    if (QLabel* image = m_addDeviceButton->getLeftImageLabel())
        image->setObjectName(QStringLiteral("AddDeviceToolBtnLeftImageLabel"));
    if (QLabel* text = m_addDeviceButton->getRightTextLabel())
        text->setObjectName(QStringLiteral("AddDeviceToolBtnTextLabel"));
    connect(m_addDeviceButton, &ToolButtonCombine::clicked, this, &BrowseDeviceWidget::signal_addDeviceMainForm);

    m_scrollArea = new QScrollArea(this);
    // Both bars get their fixed size before the tree's size is computed: that resizes them at
    // once, so width() and height() below return 15 even though nothing has been shown yet.
    m_scrollArea->verticalScrollBar()->setFixedWidth(15);
    m_scrollArea->horizontalScrollBar()->setFixedHeight(15);
    m_scrollArea->setObjectName(QStringLiteral("DeviceScrollArea"));
    m_scrollArea->setStyleSheet(
        QStringLiteral("#DeviceScrollArea{background:rgb(48,50,56);border:0px;font:SimSun Arial;}"));
    m_scrollArea->setContentsMargins(0, 0, 0, 0);
    // Leaves room beside the tree for the vertical bar and 2 spare pixels: a pane 260 wide gives
    // 260 - 15 - 2 = 243. The separator uses the same width.
    const int treeWidth = m_width - m_scrollArea->verticalScrollBar()->width() - 2;
    // The 100 stands for the spacings, the separator and the notice. A pane 800 high gives 800 -
    // 25 - 35 - 100 - 15 = 625.
    const int treeHeight = m_height - m_titleSize.height() - m_addButtonSize.height() - 100
        - m_scrollArea->horizontalScrollBar()->height();
    m_deviceTree = new BrowseDeviceTreeWidget(treeWidth, treeHeight, this);
    m_deviceTree->setObjectName(QStringLiteral("TreeDevicetree"));
    m_deviceTree->setStyleSheet(QStringLiteral("#TreeDevicetree{background:rgb(48,50,56);font:SimSun Arial;}"));
    connect(m_deviceTree, &BrowseDeviceTreeWidget::sigDeviceHaveAdded, this, &BrowseDeviceWidget::slotDeviceHaveAdded);
    connect(m_deviceTree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange, this,
            &BrowseDeviceWidget::sigCurrentDeviceChange);
    connect(m_deviceTree, &BrowseDeviceTreeWidget::sigCurrentDeviceChangeFailed, this,
            &BrowseDeviceWidget::sigCurrentDeviceChangeFailed);
    // Signal to signal: whoever emits the pane's key signals reaches the tree's listeners without
    // knowing the tree.
    connect(this, &BrowseDeviceWidget::sigKeyPress, m_deviceTree, &BrowseDeviceTreeWidget::sigKeyPress);
    connect(this, &BrowseDeviceWidget::sigKeyRelease, m_deviceTree, &BrowseDeviceTreeWidget::sigKeyRelease);
    // The scroll area takes ownership here, so the tree's parent is no longer the pane but the
    // area's viewport.
    m_scrollArea->setWidget(m_deviceTree);
    // A pane lower than 175 pixels would give a negative height, hence the floor of 0.
    m_scrollArea->setFixedSize(m_width, qMax(0, treeHeight));

    m_separator = new QLabel(this);
    m_separator->setFixedSize(treeWidth, 2);
    m_separator->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));

    m_newDeviceLabel = new QLabel(this);
    // An explicit hide keeps the label from appearing together with the pane when that is first
    // shown.
    m_newDeviceLabel->hide();
    m_newDeviceLabel->setText(tr("发现新设备"));
    m_newDeviceLabel->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font:SimSun Arial;"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // With no default spacing, the gaps are exactly those listed. Together with the title,
    // separator and button they take 152 pixels, which leaves 23 of the 175 held back from the
    // scroll area for the notice.
    layout->setSpacing(0);
    layout->addSpacing(5);
    layout->addWidget(m_titleLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(25);
    layout->addWidget(m_scrollArea, 0, Qt::AlignHCenter);
    layout->addSpacing(15);
    layout->addWidget(m_separator, 0, Qt::AlignHCenter);
    layout->addSpacing(15);
    layout->addWidget(m_addDeviceButton, 0, Qt::AlignHCenter);
    layout->addSpacing(15);
    layout->addWidget(m_newDeviceLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(15);
}

// The widgets go with their Qt parents; the device records in m_devices are plain pointers and are
// not freed here.
BrowseDeviceWidget::~BrowseDeviceWidget() = default;

void BrowseDeviceWidget::updateLanguage(QString language)
{
    // tr() looks the text up at the moment of the call, so the new translator must be installed
    // before this runs. The language argument serves the tree alone.
    m_titleLabel->setText(tr("设备"));
    m_deviceTree->updateLanguage(language);
    m_addDeviceButton->setText(tr("添加设备"));
    m_newDeviceLabel->setText(tr("发现新设备"));
}

void BrowseDeviceWidget::updateWidgetUI()
{
    // Read afresh and not stored: this has to be called again after the online state changes.
    const bool online = KRelayGlobals::isOnline();
    m_separator->setVisible(online);
    m_addDeviceButton->setVisible(online);
    // The notice follows the tree's last report, not the online flag alone.
    m_newDeviceLabel->setVisible(online && m_deviceAdded);
}

void BrowseDeviceWidget::refreshCurrentDevice(DeviceSendCardAssociateBase* handle)
{
    m_deviceTree->refreshCurrentDevice(handle);
}

void BrowseDeviceWidget::setUpdateEnabled(bool enabled)
{
    m_updateEnabled = enabled;
    m_deviceTree->setUpdateEnabled(enabled);
}

void BrowseDeviceWidget::addDevices(QStringList portNames)
{
    m_deviceTree->addDevices(portNames);
}

void BrowseDeviceWidget::updateDeviceList(QList<DeviceBaseInfo> devices)
{
    m_deviceTree->updateDeviceList(devices);
}

void BrowseDeviceWidget::setOfflineDeviceList(QList<DeviceBaseInfo> devices)
{
    m_deviceTree->setOfflineDeviceList(devices);
}

void BrowseDeviceWidget::slotDeviceHaveAdded(bool added)
{
    // Kept even while offline, so a report that arrives then still brings up the notice at the
    // next updateWidgetUI() once online.
    m_deviceAdded = added;
    m_newDeviceLabel->setVisible(added && KRelayGlobals::isOnline());
}

void BrowseDeviceWidget::slotUpdateDeviceChange(QMap<QString, QMap<int, DeviceSendCardParas*>> devices)
{
    // A map that arrives while updates are off is dropped, not queued; enabling them later doesn't
    // replay it.
    if (!m_updateEnabled)
        return;
    // The adapter receives the map before the tree does. The map is this slot's own copy, but the
    // records it points to are shared with the sender.
    DeviceDataAdapterForKrelay::getInstance()->getDeviceSendCardParasMap(devices);
    m_deviceTree->setDeviceMap(devices);
}

} // namespace krelay
