/*
 * Builds the browse area out of the device list, the centre view, the information panel and the
 * property tabs, and keeps the caller's device map in step with the list's tree. Once a connect
 * all has completed online, the adapter's devices become records in that map, and the map goes to
 * the list by signal. Offline the list is filled from the devices the caller named. Records that
 * pass through the tree or the map are watched by QPointer, so that entries of dead ones can be
 * dropped and the living ones handed over at the end. A device change in the list is passed on to
 * the other panes and to outside listeners, and a version mismatch swaps those panes for a tip.
 */
#include "MainBrowseWidget.h"
#include "KRelayLater.h"

#include "BrowseDeviceTreeWidget.h"
#include "BrowseDeviceWidget.h"
#include "BrowsePropertyWidget.h"
#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "Loger/Loger.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>

namespace krelay {

namespace {

// Fills one sheet with the three pictures of an arrow: "left" gives the base
// ":/resource/image/shrink/arrow_left_", to which normal.png, hover.png and pressed.png are added.
// A direction therefore needs all three files in the resources.
QString arrowSheet(bool withFont, const QString& direction)
{
    const QString base = QStringLiteral(":/resource/image/shrink/arrow_%1_").arg(direction);
    const QString sheet = withFont
        ? QStringLiteral("QToolButton{background:rgb(48,50,56);border-image:url(%1);font:SimSun Arial;}"
                         "QToolButton:hover{border-image:url(%2);}QToolButton:pressed{border-image:url(%3);}")
        : QStringLiteral("QToolButton{background:rgb(48,50,56);border-image:url(%1);}QToolButton:hover{"
                         "border-image:url(%2);}QToolButton:pressed{border-image:url(%3);}");
    return sheet.arg(base + QStringLiteral("normal.png"), base + QStringLiteral("hover.png"),
                     base + QStringLiteral("pressed.png"));
}

// Port and device ID must both match, because IDs are keyed per port in the device map and can
// repeat on another port. The model is not compared.
bool isNamed(const QList<DeviceBaseInfo>& named, const DeviceBaseInfo& device)
{
    for (const DeviceBaseInfo& n : named) {
        if (n.getCommPortName() == device.getCommPortName() && n.getDeviceID() == device.getDeviceID())
            return true;
    }
    return false;
}

} // namespace

// Until updateDeviceMap names the caller's map, the pointer leads to the widget's own empty map,
// so initDeviceFrame can dereference it. Just the address is taken in the initialiser list, which
// is allowed although m_emptyMap is declared later and not yet constructed at that point.
MainBrowseWidget::MainBrowseWidget(int width, int height, QWidget* parent)
    : QFrame(parent)
    , m_iWidth(width)
    , m_iHeight(height)
    , m_pDeviceMap(&m_emptyMap)
{
    // The sheet below selects by this name; if one is renamed without the other, the background
    // and the top border are lost.
    setObjectName(QStringLiteral("MainBrowseWidget"));
    setCursor(Qt::ArrowCursor);
    setStyleSheet(QStringLiteral(
        "#MainBrowseWidget{background-color:rgb(48,50,56);border-radius:0px;border-style:solid;border-color:rgb(8,7,"
        "12);border-width:2px 0px 0px 0px;}QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);font:"
        "SimSun Arial;border:1px solid rgb(30,30,34);}"));
    initLayout();
    // After the accessor has ended its own handling of the completion (a
    // reconnection ends with it): a read queued at once would be dropped.
    connect(DeviceDataAdapterForKrelay::getInstance(), &DeviceDataAdapterForKrelay::sig_completeConnectAllController,
            this, [this] { krelayLater(this, 0, [this] { connectAllEnded(); }); });
}

MainBrowseWidget::~MainBrowseWidget() = default;

// A height of 0 or less means "left open". On a screen with 1080 available pixels the result is
// 1080 - 125 = 955; with no screen the sum is negative and the floor of 400 applies.
int MainBrowseWidget::deviceListHeight(int height)
{
    if (height > 0)
        return height;
    // Left open by the caller: the screen's height under the title, tool
    // and status bars, as the window opens maximised.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().height() : 0;
    return qMax(400, available - 30 - 70 - 25);
}

// The four init calls create the frames and widgets that the layouts below take as parents and
// items, so they have to run first. Connections between two panes are made here, after both ends
// exist.
void MainBrowseWidget::initLayout()
{
    initDeviceFrame();
    initPropertyFrame();
    initViewWidget();
    initInfoFrame();

    auto* deviceLayout = new QHBoxLayout(m_pDeviceFrame);
    deviceLayout->setSpacing(0);
    deviceLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch comes first, so the list and its arrow stay at the right edge of the frame, next
    // to the centre view.
    deviceLayout->addStretch();
    deviceLayout->addWidget(m_pDeviceWidget);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->setSpacing(0);
    leftColumn->addWidget(m_pLeftButton);
    // The stretch under the button holds the arrow at the top of its column; the right column does
    // the same.
    leftColumn->addStretch();
    deviceLayout->addLayout(leftColumn);

    auto* propertyLayout = new QHBoxLayout(m_pPropertyFrame);
    propertyLayout->setSpacing(0);
    propertyLayout->setContentsMargins(0, 0, 0, 0);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->setSpacing(0);
    rightColumn->addWidget(m_pRightButton);
    rightColumn->addStretch();
    propertyLayout->addLayout(rightColumn);
    propertyLayout->addWidget(m_pPropertyWidget);
    propertyLayout->addStretch();

    auto* infoLayout = new QVBoxLayout(m_pInfoFrame);
    infoLayout->setSpacing(0);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    auto* downRow = new QHBoxLayout;
    downRow->addStretch();
    downRow->addWidget(m_pDownButton);
    infoLayout->addLayout(downRow);
    infoLayout->addWidget(m_pInfoWidget);
    infoLayout->addStretch();

    m_pTipFrame = new QFrame(this);
    m_pTipFrame->setObjectName(QStringLiteral("tipFrame"));
    m_pTipFrame->setStyleSheet(QStringLiteral(
        "color:rgb(240, 70, 70);font:SimSun Arial;background-color:rgb(48,50,56);font-size:20px;"));
    m_pTipLabel = new QLabel(m_pTipFrame);
    m_pVersionLabel = new QLabel(m_pTipFrame);
    m_pLinkLabel = new QLabel(m_pTipFrame);
    m_pLinkLabel->setFixedHeight(25);
    m_pLinkLabel->setAlignment(Qt::AlignTop);
    connect(m_pLinkLabel, &QLabel::linkActivated, this, &MainBrowseWidget::slot_updateVerSion);
    auto* tipLayout = new QHBoxLayout(m_pTipFrame);
    tipLayout->addStretch();
    tipLayout->addWidget(m_pTipLabel);
    tipLayout->addWidget(m_pVersionLabel);
    tipLayout->addSpacing(24);
    tipLayout->addWidget(m_pLinkLabel);
    tipLayout->addStretch();

    auto* centre = new QVBoxLayout;
    centre->setSpacing(0);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(m_pViewWidget);
    centre->addWidget(m_pInfoFrame);
    // View and property tabs drive each other directly, one signal in each direction, without
    // passing through this widget.
    connect(m_pViewWidget, &BrowseViewWidget::sigShowPutOutProperty, m_pPropertyWidget,
            &BrowsePropertyWidget::slot_SetShowPutOutPropertyTab);
    connect(m_pPropertyWidget, &BrowsePropertyWidget::sig_SetShowPipViewTab, m_pViewWidget,
            &BrowseViewWidget::slot_SetShowPipTab);

    auto* main = new QHBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(m_pDeviceFrame);
    main->addLayout(centre);
    main->addWidget(m_pPropertyFrame);
    // The tip shares the row with the panes it replaces: when they are hidden it gets their room,
    // and the device list stays beside it.
    main->addWidget(m_pTipFrame);

    // One change in the list fans out by signal to signal connections. Qt runs connections in the
    // order they were made, so listeners of this widget hear of the new device before the
    // information, property and view panes do.
    connect(m_pDeviceWidget, &BrowseDeviceWidget::sigCurrentDeviceChange, this,
            &MainBrowseWidget::sigCurrentDeviceChange);
    connect(m_pDeviceWidget, &BrowseDeviceWidget::sigCurrentDeviceChangeFailed, this,
            &MainBrowseWidget::sigCurrentDeviceChangeFailed);
    connect(m_pDeviceWidget, &BrowseDeviceWidget::sigCurrentDeviceChange, m_pInfoWidget,
            &BrowseInfoWidget::sigCurrentDeviceChange);
    connect(m_pDeviceWidget, &BrowseDeviceWidget::sigCurrentDeviceChange, m_pPropertyWidget,
            &BrowsePropertyWidget::sigCurrentDeviceChange);
    connect(m_pDeviceWidget, &BrowseDeviceWidget::sigCurrentDeviceChange, m_pViewWidget,
            &BrowseViewWidget::sigCurrentDeviceChange);
    m_pTipFrame->hide();
    // Sets the texts of the labels created above, so it cannot move ahead of them.
    retranslateTip();
}

void MainBrowseWidget::initDeviceFrame()
{
    m_pDeviceFrame = new QFrame(this);
    m_pDeviceFrame->setFixedWidth(340);
    m_pDeviceFrame->setObjectName(QStringLiteral("deviceFrame"));
    m_pDeviceFrame->setStyleSheet(QStringLiteral(
        "#deviceFrame{border-style:solid;border-color:rgb(8,7,12);border-width:0px 2px 0px 0px;font:SimSun Arial;}"));
    // The list's 324 and the arrow's 16 pixels add up to the frame's width of 340; change them
    // together, along with the 340 in setShrinkState.
    m_pDeviceWidget = new BrowseDeviceWidget(*m_pDeviceMap, 324, deviceListHeight(m_iHeight), m_pDeviceFrame);
    m_pDeviceWidget->setCursor(Qt::ArrowCursor);
    m_pLeftButton = new QToolButton(m_pDeviceFrame);
    m_pLeftButton->setObjectName(QStringLiteral("leftShrinkButton"));
    m_pLeftButton->setFixedSize(16, 30);
    m_pLeftButton->setStyleSheet(arrowSheet(true, QStringLiteral("left")));
    // The click is just reported. The pane changes in setShrinkState, which a listener has to
    // call.
    connect(m_pLeftButton, &QToolButton::clicked, this, &MainBrowseWidget::signal_leftShrink);
    // Sender and receiver live in the GUI thread, so the slot has run by the time the emit
    // returns. The calls to keep that follow an emit depend on this to read the tree in its new
    // state.
    connect(this, &MainBrowseWidget::sigUpdateDeviceChange, m_pDeviceWidget, &BrowseDeviceWidget::slotUpdateDeviceChange);
    connect(this, &MainBrowseWidget::sigKeyPress, m_pDeviceWidget, &BrowseDeviceWidget::sigKeyPress);
    connect(this, &MainBrowseWidget::sigKeyRelease, m_pDeviceWidget, &BrowseDeviceWidget::sigKeyRelease);
    connect(m_pDeviceWidget, &BrowseDeviceWidget::signal_leftShrink, this, &MainBrowseWidget::signal_leftShrink);
    connect(m_pDeviceWidget, &BrowseDeviceWidget::signal_addDeviceMainForm, this,
            &MainBrowseWidget::signal_addDeviceMainForm);
    // Keeps the caller's map in step as records leave the tree. The pointers may be about to
    // dangle or already do so, which is why forget compares them and never follows them.
    connect(m_pDeviceWidget->deviceTree(), &BrowseDeviceTreeWidget::sigRecordsReleased, this,
            [this](const QList<DeviceSendCardParas*>& records) { forget(records); });
}

void MainBrowseWidget::initPropertyFrame()
{
    m_pPropertyFrame = new QFrame(this);
    m_pPropertyFrame->setFixedWidth(400);
    m_pPropertyFrame->setObjectName(QStringLiteral("propertyFrame"));
    m_pPropertyFrame->setStyleSheet(QStringLiteral(
        "#propertyFrame{border-style:solid;border-color:rgb(8,7,12); border-width:0px 0px 0px 2px;font:SimSun Arial;}"));
    m_pPropertyWidget = new BrowsePropertyWidget(m_pPropertyFrame);
    m_pRightButton = new QToolButton(m_pPropertyFrame);
    m_pRightButton->setObjectName(QStringLiteral("rightShrinkButton"));
    m_pRightButton->setFixedSize(16, 29);
    m_pRightButton->setStyleSheet(arrowSheet(true, QStringLiteral("left")));
    connect(m_pRightButton, &QToolButton::clicked, this, &MainBrowseWidget::signal_rightShrink);
    connect(m_pPropertyWidget, &BrowsePropertyWidget::signal_rightShrink, this,
            &MainBrowseWidget::slot_rightShrinkBtnShow);
    connect(m_pPropertyWidget, &BrowsePropertyWidget::signal_firmWareUpdate, this,
            &MainBrowseWidget::signal_firmWareUpdate);
    // The arrow is wanted just while the tabs are collapsed; slot_rightShrinkBtnShow brings it
    // back.
    m_pRightButton->hide();
}

void MainBrowseWidget::initViewWidget()
{
    m_pViewWidget = new BrowseViewWidget(this);
    connect(this, &MainBrowseWidget::signal_syncMainForm, m_pViewWidget, &BrowseViewWidget::signal_syncMainForm);
}

void MainBrowseWidget::initInfoFrame()
{
    m_pInfoFrame = new QFrame(this);
    m_pInfoFrame->setFixedHeight(240);
    m_pInfoFrame->setObjectName(QStringLiteral("Infoframe"));
    m_pInfoFrame->setStyleSheet(QStringLiteral(
        "#Infoframe{border-style:solid;border-color:rgb(8,7,12);border-width:2px 0px 0px 0px;font:SimSun Arial;}"));
    // Built in the frame that lays it out: moved there later, its ~300
    // widgets would be polished twice.
    m_pInfoWidget = new BrowseInfoWidget(m_pInfoFrame);
    connect(m_pInfoWidget, &BrowseInfoWidget::signal_downShrink, this, &MainBrowseWidget::signal_downShrink);
    connect(m_pInfoWidget, &BrowseInfoWidget::signals_testScreen, this, &MainBrowseWidget::signals_testScreen);
    m_pDownButton = new QToolButton(m_pInfoFrame);
    m_pDownButton->setObjectName(QStringLiteral("downShrinkButton"));
    m_pDownButton->setFixedSize(16, 29);
    m_pDownButton->setStyleSheet(arrowSheet(true, QStringLiteral("down")));
    connect(m_pDownButton, &QToolButton::clicked, this, &MainBrowseWidget::signal_downShrink);
}

// Pane 0 is the device list, 1 the information panel, 2 the property tabs; other numbers do
// nothing. For pane 2 the shrink flag is ignored, and the call expands in either case.
void MainBrowseWidget::setShrinkState(int pane, bool shrink)
{
    switch (pane) {
    case 0:
        m_pDeviceWidget->setVisible(!shrink);
        // The 18 pixels leave room for the 16 pixel arrow and the frame's 2 pixel right border.
        m_pDeviceFrame->setFixedWidth(shrink ? 18 : 340);
        // The arrow points where the pane's edge will move on the next click: right when
        // collapsed, left when open.
        m_pLeftButton->setStyleSheet(arrowSheet(false, shrink ? QStringLiteral("right") : QStringLiteral("left")));
        break;
    case 1:
        m_pInfoWidget->setVisible(!shrink);
        m_pInfoFrame->setFixedHeight(shrink ? 30 : 240);
        m_pDownButton->setStyleSheet(arrowSheet(true, shrink ? QStringLiteral("up") : QStringLiteral("down")));
        break;
    case 2:
        // The tabs collapse from their own button; the arrow only expands.
        m_pPropertyWidget->show();
        m_pRightButton->hide();
        m_pPropertyFrame->setFixedWidth(400);
        break;
    default:
        break;
    }
}

// Adds the records not yet watched and never removes one. Making a QPointer registers with the
// object, so each non-null pointer in the map must still be alive here. A watched record that dies
// turns to null in m_records, so a new record at the same address does not match it and is added
// as well.
void MainBrowseWidget::keep(const KRelayDeviceMap& map)
{
    for (const auto& port : map) {
        for (DeviceSendCardParas* paras : port) {
            if (paras && !m_records.contains(paras))
                m_records.append(paras);
        }
    }
}

// Removes entries by address and then the ports this leaves empty: from {COM1: {0: A, 1: B}, COM2:
// {0: C}}, forgetting B and C leaves {COM1: {0: A}}. The records themselves are neither read nor
// freed.
void MainBrowseWidget::forget(const QList<DeviceSendCardParas*>& records)
{
    if (!m_pDeviceMap || records.isEmpty())
        return;
    for (auto port = m_pDeviceMap->begin(); port != m_pDeviceMap->end();) {
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns and
        // steps forward itself just when the entry stays.
        for (auto it = port.value().begin(); it != port.value().end();)
            it = records.contains(it.value()) ? port.value().erase(it) : std::next(it);
        port = port.value().isEmpty() ? m_pDeviceMap->erase(port) : std::next(port);
    }
}

// Membership in m_records is the test for being alive, so an entry that never passed through keep
// is dropped too, as is a null one. The pointers are not followed, since they may dangle.
void MainBrowseWidget::forgetGone()
{
    if (!m_pDeviceMap)
        return;
    QSet<DeviceSendCardParas*> alive;
    for (const QPointer<DeviceSendCardParas>& paras : qAsConst(m_records)) {
        if (paras)
            alive.insert(paras.data());
    }
    // Collected first and erased afterwards, because forget changes the map this loop walks.
    QList<DeviceSendCardParas*> gone;
    for (const auto& port : qAsConst(*m_pDeviceMap)) {
        for (DeviceSendCardParas* paras : port) {
            if (!alive.contains(paras))
                gone.append(paras);
        }
    }
    forget(gone);
}

void MainBrowseWidget::updateDeviceMap(KRelayDeviceMap& map, bool standalone)
{
    // The address is kept, not a copy: the caller's map has to outlive this widget or be replaced
    // by another call. It is set before the emit so that records released while the list updates
    // are removed from the new map.
    m_pDeviceMap = &map;
    m_bStandalone = standalone;
    m_pDeviceWidget->setUpdateEnabled(true);
    emit sigUpdateDeviceChange(map);
    keep(m_pDeviceWidget->deviceTree()->deviceMap());
}

// The named devices become the selection; the list takes the server's
// devices at the end of the connect all (online) or builds records of the
// named ones (offline).
void MainBrowseWidget::updateDeviceList(QList<DeviceBaseInfo> devices)
{
    // An empty list leaves the earlier named devices in force for the next connect all.
    if (!devices.isEmpty())
        m_listNamed = devices;
    if (!KRelayGlobals::isOnline()) {
        resetDeviceList(devices);
        return;
    }
    // With nothing in the tree yet, the list is built from what the adapter already knows. If it
    // knows no device, nothing changes, and the completion signal leads here again later.
    if (m_pDeviceWidget->deviceTree()->deviceMap().isEmpty()) {
        connectAllEnded();
        return;
    }
    m_pDeviceWidget->updateDeviceList(devices);
    keep(m_pDeviceWidget->deviceTree()->deviceMap());
}

void MainBrowseWidget::resetDeviceList(QList<DeviceBaseInfo> devices)
{
    // An empty argument applies the last named devices again, since both calls below use
    // m_listNamed and not the argument.
    if (!devices.isEmpty())
        m_listNamed = devices;
    // Offline the named devices are the plug-in's device list.
    DeviceDataAdapterForKrelay::getInstance()->setDeviceList(m_listNamed);
    m_pDeviceWidget->setOfflineDeviceList(m_listNamed);
    keep(m_pDeviceWidget->deviceTree()->deviceMap());
}

void MainBrowseWidget::connectAllEnded()
{
    // Offline the list comes from the named devices in resetDeviceList, so a completion has
    // nothing to add.
    if (!KRelayGlobals::isOnline() || !m_pDeviceMap)
        return;
    // Later ends of a connect all (a reconnection) are the tree's own.
    if (!m_pDeviceWidget->deviceTree()->deviceMap().isEmpty()) {
        logDeviceList();
        return;
    }
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    QList<DeviceBaseInfo> present;
    adapter->readDeviceBaseInfoList(&present);
    // Returns before the caller's map is touched, so an empty read costs no entries.
    if (present.isEmpty())
        return;
    // Every record is forgotten as it leaves the list; whatever else the
    // caller's map still names is no longer alive and is not reused.
    forgetGone();
    // The records of the server's devices, in the caller's map; the named
    // ones (else the tree's first entry) make the first selection.
    for (const DeviceBaseInfo& device : qAsConst(present)) {
        // Only the video processors: the server lists the sending cards too.
        if (!adapter->capabilityOfModel(device.getDevModelID()))
            continue;
        // The index operator creates the port when it is missing. It stands after the capability
        // check so that a port with just sending cards gets no empty entry.
        QMap<int, DeviceSendCardParas*>& port = (*m_pDeviceMap)[device.getCommPortName()];
        DeviceSendCardParas* paras = port.value(device.getDeviceID(), nullptr);
        if (!paras) {
            // Created without a parent, so no Qt parent frees it; the keep below makes it
            // reachable for takeRecords.
            paras = new DeviceSendCardParas(device, false);
            port.insert(device.getDeviceID(), paras);
        }
        // Set for reused records as well, so a device that is no longer named loses the mark. With
        // just COM3 and ID 0 named, COM3 ID 0 gets true and COM3 ID 1 gets false.
        paras->setAvailable(isNamed(m_listNamed, device));
    }
    // Watched before the list sees them: should a record be freed during the emit, its QPointer
    // turns to null. The second keep picks up whatever else the tree holds afterwards.
    keep(*m_pDeviceMap);
    emit sigUpdateDeviceChange(*m_pDeviceMap);
    keep(m_pDeviceWidget->deviceTree()->deviceMap());
    logDeviceList();
}

// The devices of the list, once per connect all, for the program's log.
void MainBrowseWidget::logDeviceList()
{
    QStringList listed;
    const KRelayDeviceMap& map = m_pDeviceWidget->deviceTree()->deviceMap();
    for (auto port = map.cbegin(); port != map.cend(); ++port) {
        for (const DeviceSendCardParas* paras : port.value()) {
            if (!paras)
                continue;
            const DeviceBaseInfo& identity = paras->getDeviceBaseInfo();
            const DeviceCapability* capability = paras->getDeviceCapability();
            // IDs count from 0 and are written from 1. A device with no known capability, model
            // 0x1a2b, ID 0 on COM3, is logged as "0x1a2b-1,COM3".
            listed << QStringLiteral("%1-%2,%3")
                          .arg(capability ? capability->Name : QStringLiteral("0x") + QString::number(identity.getDevModelID(), 16))
                          .arg(int(identity.getDeviceID()) + 1)
                          .arg(identity.getCommPortName());
        }
    }
    KRELAY_LOG(QStringLiteral("设备列表:") + listed.join(QLatin1Char(';')));
}

void MainBrowseWidget::addDevice(QStringList devices)
{
    m_pDeviceWidget->addDevices(devices);
    // Read after the addition, so that records the tree gained by it are watched too.
    keep(m_pDeviceWidget->deviceTree()->deviceMap());
}

void MainBrowseWidget::refreshCurrentDevice(DeviceSendCardAssociateBase* handle)
{
    if (m_pDeviceWidget)
        m_pDeviceWidget->refreshCurrentDevice(handle);
}

void MainBrowseWidget::updateWidgetUI()
{
    m_pDeviceWidget->updateWidgetUI();
    m_pInfoWidget->updateWidgetUI();
    m_pPropertyWidget->updateWidgetUI();
}

void MainBrowseWidget::updateLanguage(QString language)
{
    m_pDeviceWidget->updateLanguage(language);
    m_pViewWidget->retranslateUi();
    m_pPropertyWidget->updateLanguage();
    m_pInfoWidget->updateLanguage();
    retranslateTip();
    // The version text holds translated words, so it is built again from the stored versions. The
    // list is passed by value, which lets the slot assign m_listVersion while it works on the same
    // versions.
    slot_versionError(m_listVersion, m_bVersionOk);
    keep(m_pDeviceWidget->deviceTree()->deviceMap());
}

QList<DeviceSendCardParas*> MainBrowseWidget::takeRecords()
{
    // Picks up records that entered the tree since the last keep. It reads live pointers, so this
    // must run before the owner frees any of them.
    keep(m_pDeviceWidget->deviceTree()->deviceMap());
    QList<DeviceSendCardParas*> records;
    for (const QPointer<DeviceSendCardParas>& paras : qAsConst(m_records)) {
        if (paras)
            records.append(paras.data());
    }
    // Ends the watch but does not empty the tree: a second call would watch and return the records
    // still in it, so the owner should take them once.
    m_records.clear();
    return records;
}

QString MainBrowseWidget::versionText() const
{
    return m_pVersionLabel->text();
}

// Follows the device the tree shows and gives an empty string for none. Unlike the log, it also
// falls back to the model number when the capability has an empty name, padded to four hex digits:
// model 26, ID 0 on COM3 gives "0x001a-1,COM3".
QString MainBrowseWidget::currentDeviceText() const
{
    const DeviceSendCardParas* paras = m_pDeviceWidget->deviceTree()->shownDevice();
    if (!paras)
        return QString();
    const DeviceBaseInfo& identity = paras->getDeviceBaseInfo();
    const DeviceCapability* capability = paras->getDeviceCapability();
    const QString name = capability && !capability->Name.isEmpty()
        ? capability->Name
        : QStringLiteral("0x%1").arg(identity.getDevModelID(), 4, 16, QLatin1Char('0'));
    return name + QStringLiteral("-") + QString::number(int(identity.getDeviceID()) + 1) + QStringLiteral(",")
           + identity.getCommPortName();
}

void MainBrowseWidget::retranslateTip()
{
    m_pTipLabel->setText(tr("当前程序版本不匹配，请升级至"));
    // The label reports a click just on an anchor, so the href has to be there; its value is
    // ignored by slot_updateVerSion. The markup stays outside tr so that translators see the word
    // alone.
    m_pLinkLabel->setText(QStringLiteral("<a href=\"upgrade\" style=\"color:rgb(66,145,240);font:SimSun Arial;"
                                         "font-size:20px;margin:0px 50px 0px 0px;\">")
                          + tr("升级") + QStringLiteral("</a>"));
}

void MainBrowseWidget::slot_updateVerSion(QString link)
{
    Q_UNUSED(link)
    emit signal_firmWareUpdate();
}

void MainBrowseWidget::slot_versionError(QList<qreal> versions, bool ok)
{
    // A failed read names no version to upgrade to: the panes stay.
    const bool mismatch = !ok && !versions.isEmpty();
    // The information and property panes are hidden by their frames, so a collapsed one is still
    // collapsed when the tip goes away.
    m_pTipFrame->setVisible(mismatch);
    m_pViewWidget->setVisible(!mismatch);
    m_pInfoFrame->setVisible(!mismatch);
    m_pPropertyFrame->setVisible(!mismatch);
    m_bVersionOk = ok;
    QString text;
    // Each version adds its own sentence. Format 'g' with 6 digits drops trailing zeros: 4.5 shows
    // as V4.5 and 4.0 as V4.
    for (qreal version : qAsConst(versions))
        text += tr("V%1或以上版本。").arg(QString::number(version, 'g', 6));
    // Stored together with the flag so that updateLanguage can repeat this call.
    m_listVersion = versions;
    m_pVersionLabel->setText(text);
}

// The collapse half of the property pane: the frame shrinks to the 16 pixel arrow. setShrinkState
// with pane 2 undoes all three steps, so a change here needs its counterpart there.
void MainBrowseWidget::slot_rightShrinkBtnShow()
{
    m_pRightButton->show();
    m_pPropertyWidget->hide();
    m_pPropertyFrame->setFixedWidth(16);
}

} // namespace krelay
