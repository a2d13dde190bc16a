/*
 * Shows one sending device as a card: a title bar, one column per port and a button for the
 * device's role. The card is in one of four states: single, whole-device master or slave, paired
 * with another device, or spliced, where ports of the device back up each other. Links live in the
 * shared netportTransportData store, while the card's pending list holds those it proposes. A
 * change of state parks the columns with deleteColumns, rebuilds them with buildColumns and then
 * paints them, by port type or role, from the last link states received.
 */
#include "HotBackupDeviceWidget.h"

#include "CabinetButton.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "HotBackupGeometry.h"
#include "HotBackupImageButton.h"
#include "HotBackupImages.h"
#include "connectNetPortPublic.h"
#include "netportTransportData.h"
#include "netportitems.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString CardImageDir = QStringLiteral(":/Resource/Image/graphicsBackup/");

// Takes the pictures for the normal, hover, pressed and disabled states in that order. The tool
// tip rule is appended so that the tip's look travels with each button look.
QString buttonStyle(const QString& n, const QString& h, const QString& p, const QString& d)
{
    const auto rule = [](const char* state, const QString& file) {
        return QStringLiteral("QToolButton%1{border-image:url(%2%3);}").arg(QLatin1String(state), CardImageDir, file);
    };
    return rule("", n) + rule(":Hover", h) + rule(":Pressed", p) + rule(":Disabled", d) + HotBackupImages::toolTipRule();
}



QString cardImage(const char* file)
{
    return CardImageDir + QLatin1String(file);
}

// Every result other than portBKLink counts as not linked, so painting needs to tell just two
// cases apart.
bool isLinked(const LinkBKinfo& info)
{
    return info.Result == portBKLink;
}

} // namespace

// A null device is accepted: the key stays invalid, buildColumns returns at once and the card has
// no port columns. The slots that change links or roles check m_pDeviceBaseInfo for that case.
HotBackupDeviceWidget::HotBackupDeviceWidget(DeviceBaseInfo* device, QWidget* parent)
    : QWidget(parent), m_pDeviceBaseInfo(device)
{
    if (device) {
        m_key = HotBackupDeviceKey::of(device);
        m_deviceName = device->getDeviceName();
        m_portCount = device->getPortCount();
        m_modelId = device->getDevModelID();
        m_isCoaxial = CommonFunction::isSendcardSurpportCoaxial(m_modelId);
        // Port name, model name and 1-based device number: ID 0 on COM3 with model name X reads
        // "COM3-X-1".
        m_title = QStringLiteral("%1-%2-%3").arg(device->getCommPortName(), modelName(m_modelId))
                      .arg(int(device->getDeviceID()) + 1);
    }
    // Coaxial models use a parallel picture set whose names carry a suffix, so "portonline"
    // becomes "portonline_sola.png" for them and "portonline.png" otherwise.
    const QString sola = m_isCoaxial ? QStringLiteral("_sola") : QString();
    const auto img = [&](const char* base) { return CardImageDir + QLatin1String(base) + sola + QStringLiteral(".png"); };
    m_portOnlineImage = img("portonline");
    m_portNormalImage = img("portnormal");
    m_backPortEnableImage = img("backPortEnable");
    m_backupNormalImage = img("netportBackupNormal");
    m_offlinePortImage = img("offLinePort");
    m_backupSuccessImage = img("icon_backSucess");
    m_dottedBoxImage = cardImage("dotted box2x.png");
    m_masterStyle = buttonStyle(QStringLiteral("mainDevice_normal.png"), QStringLiteral("mainDevice_hover.png"),
                                QStringLiteral("mainDevice_normal.png"), QStringLiteral("mainDevice_disabled.png"));
    m_slaveStyle = buttonStyle(QStringLiteral("backDevice_normal.png"), QStringLiteral("backDevice_hover.png"),
                               QStringLiteral("backDevice_normal.png"), QStringLiteral("backDevice_disabled.png"));
    m_normalStyle = buttonStyle(QStringLiteral("normalDevice_normal.png"), QStringLiteral("normalDevice_hover.png"),
                                QStringLiteral("normalDevice_normal.png"), QStringLiteral("normalDevice_normal.png"));
    const auto s = [&](const char* base) { return QLatin1String(base) + sola + QStringLiteral(".png"); };
    m_spliceOffStyle = buttonStyle(s("btn_double_normal"), s("btn_double_hover"), s("btn_double_pressed"),
                                   s("btn_double_normal"));
    m_spliceOnStyle = buttonStyle(s("btn_signal_normal"), s("btn_signal_hover"), s("btn_signal_pressed"),
                                  s("btn_signal_normal"));

    // Height is 30 for the title, 1 for the line and 110 for the role button, together 141. Width
    // is 494 for the frames plus 10 for the arrow, which leaves 2 spare.
    setFixedSize(506, 141);
    setAttribute(Qt::WA_TranslucentBackground);

    // The card paints its grounds and buttons: no style sheet on any of
    // its widgets, which would send each through the style-sheet style.
    m_pTitleFrame = new HotBackupGround(QColor(61, 66, 70), 5, 0, this);
    m_pTitleFrame->setFixedSize(494, 30);
    auto* title = new QHBoxLayout(m_pTitleFrame);
    title->setSpacing(0);
    title->setContentsMargins(10, 0, 0, 0);
    m_pLampLabel = new HotBackupGround(m_greyColor, 2, 2, m_pTitleFrame);
    m_pLampLabel->setFixedSize(8, 8);
    // Colours the lamp, so it has to follow the creation of m_pLampLabel.
    setOnlineState(device ? device->getDevOnlineState() : 0);
    m_pTitleLabel = new QLabel(m_title, m_pTitleFrame);
    m_pLoadedLabel = new QLabel(m_pTitleFrame);
    m_pSpliceButton = new HotBackupImageButton(m_pTitleFrame);
    m_pSpliceButton->setFixedSize(20, 20);
    m_pSpliceButton->setLook(m_spliceOffStyle);
    m_pSpliceButton->setToolTip(tr("备份"));
    connect(m_pSpliceButton, &QToolButton::clicked, this, &HotBackupDeviceWidget::slot_switchSpliceBtnClicked);
    m_pSeparatorLabel = new HotBackupGround(QColor(51, 51, 51), 0, 0, m_pTitleFrame);
    m_pSeparatorLabel->setFixedWidth(1);
    m_pDeleteButton = new HotBackupImageButton(m_pTitleFrame);
    m_pDeleteButton->setFixedSize(16, 26);
    const QString del = cardImage("btn_deleteDevice_normal.png");
    m_pDeleteButton->setLook(
        QStringLiteral("QToolButton{background:rgb(61,66,70);border-image:url(%1);}QToolButton:Hover{background:rgb(222,"
                       "90,90);border-image:url(%1);}QToolButton:Pressed{background:rgb(194,71,64);border-image:url(%1)"
                       ";}QToolButton:Disabled{background:rgb(61,66,70);border-image:url(%1);}")
            .arg(del)
        + HotBackupImages::toolTipRule());
    m_pDeleteButton->setToolTip(tr("删除设备"));
    connect(m_pDeleteButton, &QToolButton::clicked, this, &HotBackupDeviceWidget::slot_deleteDeviceBtnClicked);
    title->addWidget(m_pLampLabel);
    title->addSpacing(10);
    title->addWidget(m_pTitleLabel);
    title->addSpacing(10);
    title->addWidget(m_pLoadedLabel);
    title->addStretch();
    title->addWidget(m_pSpliceButton);
    title->addSpacing(10);
    title->addWidget(m_pSeparatorLabel);
    title->addWidget(m_pDeleteButton);

    m_pPortAreaFrame = new HotBackupGround(QColor(35, 36, 38), 0, 5, this);
    m_pPortAreaFrame->setFixedWidth(494);
    auto* area = new QHBoxLayout(m_pPortAreaFrame);
    area->setSpacing(0);
    area->setContentsMargins(0, 0, 0, 0);
    m_pPortRowFrame = new HotBackupGround(QColor(35, 36, 38), 0, 5, m_pPortAreaFrame);
    m_pPortRowLayout = new QHBoxLayout(m_pPortRowFrame);
    m_pPortRowLayout->setSpacing(0);
    m_pPortRowLayout->setContentsMargins(10, 0, 0, 0);
    area->addWidget(m_pPortRowFrame);
    auto* side = new QVBoxLayout;
    side->setSpacing(0);
    side->setContentsMargins(0, 0, 0, 0);
    auto* line = new HotBackupGround(QColor(51, 51, 51), 0, 0, m_pPortAreaFrame);
    line->setFixedHeight(1);
    m_pDeviceStateButton = new HotBackupImageButton(m_pPortAreaFrame);
    m_pDeviceStateButton->setFixedSize(16, 110);
    m_pDeviceStateButton->setLook(m_normalStyle);
    m_pDeviceStateButton->setToolTip(tr("设为主设备"));
    connect(m_pDeviceStateButton, &QToolButton::clicked, this,
            &HotBackupDeviceWidget::slot_switchDeviceStateBtnClicked);
    side->addWidget(line);
    side->addWidget(m_pDeviceStateButton);
    area->addLayout(side);
    // Follows the setToolTip above on purpose: for a model that cannot back up alone it disables
    // the button and clears that tip again.
    setStateButtonEnabled(true);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_pTitleFrame);
    column->addWidget(m_pPortAreaFrame);
    auto* card = new QHBoxLayout(this);
    card->setSpacing(0);
    card->setContentsMargins(0, 0, 0, 0);
    card->addLayout(column);
    m_pArrowButton = new CabinetButton(this, BtnPlainTool);
    m_pArrowButton->setFixedSize(10, 14);
    m_pArrowButton->setIsChangeMouseStyle(true);
    m_pArrowButton->hide();
    connect(m_pArrowButton, &QToolButton::clicked, this, &HotBackupDeviceWidget::slot_rightArrowClicked);
    card->addWidget(m_pArrowButton);
    card->addStretch();

    // Comes last because it fills m_pPortRowLayout. The Initial build creates columns but leaves
    // the buttons as set above.
    buildColumns(Build::Initial);
}

HotBackupDeviceWidget::~HotBackupDeviceWidget() = default;

// Searches by ModelID instead of relying on the map's key. Without a collection or a matching
// record the name is empty, and the card's title then has nothing between its two dashes.
QString HotBackupDeviceWidget::modelName(int modelId)
{
    DeviceCapabilityCollection* caps = DeviceCapabilityCollection::getInstance();
    if (!caps)
        return QString();
    const QMap<int, DeviceCapability*> map = caps->getDeviceCapMap();
    for (DeviceCapability* c : map) {
        if (c && c->ModelID == modelId)
            return c->Name;
    }
    return QString();
}

bool HotBackupDeviceWidget::supportsBackupAlone(int modelId)
{
    DeviceCapabilityCollection* caps = DeviceCapabilityCollection::getInstance();
    if (!caps)
        return false;
    const QMap<int, DeviceCapability*> map = caps->getDeviceCapMap();
    for (DeviceCapability* c : map) {
        if (c && c->ModelID == modelId)
            return c->IsSupportBackupAlone;
    }
    return false;
}

QString HotBackupDeviceWidget::image(const char* name) const
{
    return cardImage(name);
}

QString HotBackupDeviceWidget::loadedText() const
{
    return m_pLoadedLabel->text();
}

// Asks isHidden() rather than isVisible(), so the answer does not depend on whether the card
// itself is on screen.
bool HotBackupDeviceWidget::isArrowOffered() const
{
    return !m_pArrowButton->isHidden();
}

// Link records store the device as a signed 8-bit number while the key holds 0..255. The cast
// brings both to one form: device 200 is stored as -56 and still matches key 200. A card with an
// invalid key matches no link.
bool HotBackupDeviceWidget::isThisDevice(const QString& com, int device) const
{
    return m_key.isValid() && com == m_key.port && int(quint8(device)) == m_key.device;
}

// A device or port that is not in the map yields a default LinkBKinfo and adds no entry; callers
// that must tell "unknown" from "not linked" check contains() themselves.
LinkBKinfo HotBackupDeviceWidget::stateOf(const HotBackupDeviceKey& device, int port) const
{
    return m_portLinkStateMap.value(device).value(port);
}

// Takes the port part of a backup label: "2-5" gives "5", and a text without a dash comes back
// unchanged. The result is 1-based, so callers subtract 1 to get a port index.
QString HotBackupDeviceWidget::backupNumber(const QString& text)
{
    const int dash = text.indexOf(QLatin1Char('-'));
    return dash < 0 ? text : text.mid(dash + 1);
}

void HotBackupDeviceWidget::setSpliceButtonVisible(bool visible)
{
    m_pSpliceButton->setVisible(visible);
}

// Changes just the look and tip; m_spliceOn is left as it is. A hidden button is skipped, since
// buildColumns sets the look again when it shows the button.
void HotBackupDeviceWidget::setSpliceButtonOn(bool on)
{
    if (m_pSpliceButton->isHidden())
        return;
    m_pSpliceButton->setLook(on ? m_spliceOnStyle : m_spliceOffStyle);
    m_pSpliceButton->setToolTip(on ? tr("取消备份") : tr("备份"));
}

// Enabling is a request that the model can refuse. When the button ends up enabled the tip is left
// alone, so callers set the tip first and call this afterwards.
void HotBackupDeviceWidget::setStateButtonEnabled(bool enabled)
{
    // Without a capability record the model is taken not to back up alone.
    const bool on = enabled && m_pDeviceBaseInfo && supportsBackupAlone(m_modelId);
    m_pDeviceStateButton->setEnabled(on);
    if (!on)
        m_pDeviceStateButton->setToolTip(QString());
}

// Only state 1 lights the lamp green. The value is also kept for the splice check and for the
// slots that refuse to act in state 0; the ports are not repainted here.
void HotBackupDeviceWidget::setOnlineState(int state)
{
    m_onlineState = state;
    m_pLampLabel->setColour(state == 1 ? m_greenColor : m_greyColor);
}

void HotBackupDeviceWidget::refreshLoadedMarker()
{
    if (!m_pDeviceBaseInfo)
        return;
    for (int i = 0; i < m_portCount; ++i) {
        // One loaded port is enough to mark the whole device, so the search ends at the first hit.
        // The flag lets updateLanguage translate the marker again later.
        if (m_loadedPortList.contains(HotBackupGeometry::portKey(m_key.port, m_key.device, i))) {
            m_pLoadedLabel->setText(tr("（已配屏）"));
            m_hasLoadedPort = true;
            return;
        }
    }
}

void HotBackupDeviceWidget::setLoadedPorts(const QStringList& keys)
{
    m_loadedPortList = keys;
    // Written to the shared store as well, because the splice functions ask the store, not this
    // card, which ports are loaded.
    netportTransportData::getInstance()->setLoadedPortList(keys);
    if (!m_pDeviceBaseInfo)
        return;
    refreshLoadedMarker();
    for (netportitems* column : qAsConst(m_portItems)) {
        const int n = column->getLowerNumber();
        // Column numbers are 1-based and port keys use the 0-based index. A column whose lower
        // port is loaded loses its link: it is reset, the deletion is signalled and its line is
        // cleared.
        if (keys.contains(HotBackupGeometry::portKey(m_key.port, m_key.device, n - 1))) {
            resetPortLink(column, column->getLowerPort()->getBackupText(),
                          column->getUpperPort()->getPortNumber() - 1);
            column->clearLine();
        }
    }
}

// Converts the pointer keys to value keys. Each pointer is read during this call, so it has to be
// valid now but need not outlive it; null pointers share the one invalid key.
void HotBackupDeviceWidget::setDevMSTypeMap(const QMap<DeviceBaseInfo*, enumDevMStypeReult>& roles)
{
    QMap<HotBackupDeviceKey, enumDevMStypeReult> byKey;
    for (auto it = roles.constBegin(); it != roles.constEnd(); ++it)
        byKey.insert(HotBackupDeviceKey::of(it.key()), it.value());
    setDevMSTypeMap(byKey);
}

void HotBackupDeviceWidget::setDevMSTypeMap(const QMap<HotBackupDeviceKey, enumDevMStypeReult>& roles)
{
    m_devMSTypeMap = roles;
    // A map without this device leaves the card's role untouched; absence is not read as "no
    // role".
    if (m_devMSTypeMap.contains(m_key))
        setRole(m_devMSTypeMap.value(m_key));
}

void HotBackupDeviceWidget::setPortLinkStateMap(const QMap<DeviceBaseInfo*, QMap<int, LinkBKinfo>>& states)
{
    PortStates byKey;
    for (auto it = states.constBegin(); it != states.constEnd(); ++it)
        byKey.insert(HotBackupDeviceKey::of(it.key()), it.value());
    setPortLinkStateMap(byKey);
}

void HotBackupDeviceWidget::setPortLinkStateMap(const PortStates& states)
{
    m_portLinkStateMap = states;
    // An empty map is stored but paints nothing, so the ports keep their last look until the next
    // build or paint.
    if (m_portLinkStateMap.isEmpty())
        return;
    // The role is tested first because a slave card also has m_isBound set and would otherwise be
    // painted as a pair. m_showSplice is looked at just for bound cards without a role, where it
    // separates a splice from a pair.
    if (m_role == devMaster)
        paintRolePorts(true);
    else if (m_role == devSlave)
        paintRolePorts(false);
    else if (!m_isBound)
        paintPorts();
    else if (!m_showSplice)
        paintPairPorts();
    else
        paintSplicePorts();
}

// Gives the card its look for a role; callers set m_role beforehand. A master keeps the splice
// button, a slave loses it and counts as bound, which stops enterEvent from offering the arrow.
// Pending links are dropped, as the role covers the whole device.
void HotBackupDeviceWidget::applyRole(bool master)
{
    m_pDeviceStateButton->setLook(master ? m_masterStyle : m_slaveStyle);
    m_pDeviceStateButton->setToolTip(master ? tr("设为从设备") : tr("设为主设备"));
    paintRolePorts(master);
    m_pSpliceButton->setVisible(master);
    m_pArrowButton->hide();
    m_isBound = !master;
    m_pendingBackInfoList.clear();
}

void HotBackupDeviceWidget::setRole(int role)
{
    m_role = role;
    if (role == devMaster) {
        applyRole(true);
    } else if (role == devSlave) {
        applyRole(false);
    } else {
        // Sets m_role to devNone while rebuilding, so devUnknown can be put back just after it.
        resetToSingle();
        // Unknown stays unknown: an apply leaves such a card's role alone.
        if (role == devUnknown)
            m_role = devUnknown;
    }
}

// Steps the role from none or unknown to master, then to slave, then back to none.
void HotBackupDeviceWidget::slot_switchDeviceStateBtnClicked()
{
    if (!m_pDeviceBaseInfo)
        return;
    if (m_role == devMaster) {
        m_role = devSlave;
        applyRole(false);
    } else if (m_role == devSlave) {
        m_role = devNone;
        resetToSingle();
    } else if (m_role == devNone || m_role == devUnknown) {
        // A device that takes part in a stored link, at either end, cannot become a master; the
        // click then changes nothing.
        for (const BackInfo& l : netportTransportData::getInstance()->getBackInfoList()) {
            if (isThisDevice(l.MSTComName, l.MSTDevice) || isThisDevice(l.SLVComName, l.SLVDevice))
                return;
        }
        m_role = devMaster;
        applyRole(true);
    }
}

void HotBackupDeviceWidget::setPairMode(bool isMaster, DeviceBaseInfo* partner)
{
    m_isBound = true;
    // Partner and side are stored before paintPairPorts is called, because the painting reads
    // both.
    m_partner = HotBackupDeviceKey::of(partner);
    m_isPairMaster = isMaster;
    m_pDeviceStateButton->setLook(m_normalStyle);
    paintPairPorts();
    m_pSpliceButton->hide();
    m_pDeviceStateButton->setEnabled(false);
    m_pDeviceStateButton->setToolTip(QString());
    m_pArrowButton->hide();
    m_role = devNone;
    const HotBackupDeviceKey master = isMaster ? m_key : m_partner;
    const HotBackupDeviceKey slave = isMaster ? m_partner : m_key;
    // The master's port count sets the number of links on either card, so both cards of a pair
    // propose the same list. A slave card without a partner proposes none.
    const int ports = isMaster ? m_portCount : (partner ? int(partner->getPortCount()) : 0);
    // Port i of the master is backed up by port i of the slave: a master with 4 ports gives 0 to
    // 0, 1 to 1, 2 to 2 and 3 to 3. The links go to the pending list here and not to the store.
    for (int i = 0; i < ports; ++i) {
        BackInfo b;
        b.MSTComName = master.port;
        b.MSTDevice = qint8(master.device);
        b.MSTPort = qint8(i);
        b.SLVComName = slave.port;
        b.SLVDevice = qint8(slave.device);
        b.SLVPort = qint8(i);
        bool held = false;
        // Keeps the list free of duplicates when the same pairing is set more than once.
        for (const BackInfo& p : qAsConst(m_pendingBackInfoList))
            held = held || netportTransportData::sameLink(p, b);
        if (!held)
            m_pendingBackInfoList.append(b);
    }
    m_showSplice = false;
}

// Parks the columns for reuse instead of deleting them. A buildColumns call has to follow: until
// then the card has no active columns, and parked widgets are still children of the row.
void HotBackupDeviceWidget::deleteColumns()
{
    m_spareColumns += m_portItems;
    m_portItems.clear();
}

// Returns the card to an unlinked device without role or partner. The shared store is not changed
// here; links held there are the caller's matter.
void HotBackupDeviceWidget::resetToSingle()
{
    deleteColumns();
    m_pendingBackInfoList.clear();
    buildColumns(Build::Single);
    m_partner = HotBackupDeviceKey();
}

// Replaces the proposed links and shows them as a splice. An empty list is ignored, so this cannot
// be used to clear a card; resetToSingle does that.
void HotBackupDeviceWidget::setPendingBackInfoList(const QList<BackInfo>& links)
{
    if (links.isEmpty())
        return;
    m_pendingBackInfoList = links;
    deleteColumns();
    buildColumns(Build::Splice);
    m_showSplice = true;
}

// Creates or reuses one column per port and sets the card up for the requested state. Columns in
// use must have been parked by deleteColumns first, because m_portItems is emptied here without
// deleting anything.
void HotBackupDeviceWidget::buildColumns(Build build)
{
    if (!m_pDeviceBaseInfo)
        return;
    m_portItems.clear();
    m_pPortRowLayout->setContentsMargins(build == Build::Splice ? 20 : 10, 0, 0, 0);
    netportTransportData* store = netportTransportData::getInstance();
    if (build == Build::Splice) {
        // The pending links have to be in the store before the loop below, since decorateFromStore
        // reads the store and not the pending list.
        for (const BackInfo& p : qAsConst(m_pendingBackInfoList))
            store->addBackInfo(p);
    }
    for (int i = 0; i < m_portCount; ++i) {
        netportitems* column = nullptr;
        if (!m_spareColumns.isEmpty()) {
            // Taken from the front, so columns keep their order in the layout. A reused column is
            // already in the layout with its signals connected; repeating either step would make
            // the slots run twice.
            column = m_spareColumns.takeFirst();
            column->resetColumn();
        } else {
            column = new netportitems(m_isCoaxial, m_pPortRowFrame);
            column->setPortIdentity(m_key.port, static_cast<signed char>(m_key.device), m_deviceName, m_portCount);
            column->setFixedSize(32, 100);
            connect(column, &netportitems::signal_deleteLine, this, &HotBackupDeviceWidget::slot_deletLine);
            connect(column, &netportitems::signal_linkLine, this, &HotBackupDeviceWidget::slot_linktLine);
            m_pPortRowLayout->addWidget(column);
        }
        m_portItems.append(column);
        const QString n = QString::number(i + 1);
        if (build == Build::Splice) {
            column->setPortTexts(n, m_greyColor, QString(), m_greyColor);
            column->setIconImages(cardImage("portnormal.png"), m_dottedBoxImage);
            decorateFromStore(column, i, true);
        } else {
            if (build == Build::Single)
                column->setLocked(false);
            column->clearLine();
            column->setPortTexts(n, m_greyColor, n, m_greyColor);
            column->setIconImages(cardImage("portnormal.png"), cardImage("dotted box2x.png"));
        }
    }
    // Parked columns beyond m_portCount were not taken and are deleted here.
    qDeleteAll(m_spareColumns);
    m_spareColumns.clear();
    if (build == Build::Single) {
        m_isBound = false;
        m_pSpliceButton->setLook(m_spliceOffStyle);
        m_pSpliceButton->setToolTip(tr("备份"));
        m_pSpliceButton->show();
        m_pDeviceStateButton->setLook(m_normalStyle);
        m_pDeviceStateButton->setToolTip(tr("设为主设备"));
        // After setToolTip, because it clears the tip for a model that cannot back up alone.
        setStateButtonEnabled(true);
        m_role = devNone;
        m_pArrowButton->hide();
        m_pendingBackInfoList.clear();
        // Painting comes last, when the role, the binding and the columns are already those of a
        // single device.
        paintPorts();
    } else if (build == Build::Splice) {
        m_isBound = true;
        m_pSpliceButton->setLook(m_spliceOnStyle);
        m_pSpliceButton->setToolTip(tr("取消备份"));
        m_pSpliceButton->show();
        m_pDeviceStateButton->setLook(m_normalStyle);
        m_pDeviceStateButton->setEnabled(false);
        m_pDeviceStateButton->setToolTip(QString());
        m_pArrowButton->hide();
        m_role = devNone;
        paintSplicePorts();
        // With link states present paintSplicePorts has set m_spliceOn through spliceCheckV1; for
        // online state 0 this second check has the final word.
        spliceCheckV2();
    }
}

// Looks up port i of this device in the store and shapes the column by its part in the first link
// found: a backup end becomes type 2 with both icons as empty boxes, a main end becomes type 1
// with its backup named below. Both are locked. A port without a link is cleared, and its type is
// reset to 0 just when setTypeZero is given, so a plain repaint keeps the type.
void HotBackupDeviceWidget::decorateFromStore(netportitems* column, int i, bool setTypeZero)
{
    for (const BackInfo& l : netportTransportData::getInstance()->getBackInfoList()) {
        const bool main = isThisDevice(l.MSTComName, l.MSTDevice) && l.MSTPort == qint8(i);
        const bool backup = isThisDevice(l.SLVComName, l.SLVDevice) && l.SLVPort == qint8(i);
        if (!main && !backup)
            continue;
        if (backup && !main) {
            column->clearLine();
            column->setIconImages(m_dottedBoxImage, m_dottedBoxImage);
            column->setPortType(2);
            column->setLocked(true);
        } else if (main && !backup) {
            // Backup end as 1-based "device-port": device index 1 with port index 4 reads "2-5".
            // backupNumber and slot_deletLine take this text apart again, so the format has to
            // stay the same in all three.
            const QString t = QStringLiteral("%1-%2").arg(int(l.SLVDevice) + 1).arg(int(l.SLVPort) + 1);
            column->setPortTexts(QString::number(i + 1), m_greyColor, t, m_greyColor);
            column->setIconImages(cardImage("portnormal.png"), cardImage("netportBackupNormal.png"));
            column->getLowerPort()->setToolTip(tr("Port Name: ") + l.SLVComName + QLatin1Char('\n') + tr("Device ID: ")
                                               + QString::number(int(l.SLVDevice) + 1) + QLatin1Char('\n')
                                               + tr("BackUp PortID: ") + QString::number(int(l.SLVPort) + 1));
            column->getLowerPort()->setBackupText(t);
            column->setPortType(1);
            column->setLocked(true);
        }
        return;
    }
    column->clearLine();
    if (setTypeZero)
        column->setPortType(0);
}

// The peer of a main port is the backup end of its link, on whichever
// device that is.
void HotBackupDeviceWidget::paintLinkedColumn(netportitems* column, int i, const LinkBKinfo& peer, bool peerKnown,
                                              bool splice)
{
    // s is the link at this main port, p the link at its backup end. A peer device missing from
    // the state map counts as not linked.
    const bool s = isLinked(stateOf(m_key, i));
    const bool p = peerKnown && isLinked(peer);
    // Redundancy is tested before the link states and overrides them: the main port turns red and
    // its backup green, whatever s and p say.
    if (peer.IsRedundant) {
        column->setLabelColors(m_redColor, m_greenColor);
        column->setIconImages(m_offlinePortImage, m_backupSuccessImage);
    } else if (s && p) {
        column->setLabelColors(m_greenColor, m_greenColor);
        column->setIconImages(m_portOnlineImage, m_backPortEnableImage);
    } else if (s) {
        column->setLabelColors(m_greenColor, m_greyColor);
        column->setIconImages(m_portOnlineImage, m_backupNormalImage);
    } else if (!p) {
        column->setLabelColors(m_greyColor, m_greyColor);
        column->setIconImages(m_portNormalImage, m_backupNormalImage);
    } else if (splice) {
        column->setLabelColors(m_greyColor, m_greenColor);
        column->setIconImages(m_portNormalImage, m_backPortEnableImage);
    }
}

void HotBackupDeviceWidget::paintPorts()
{
    // Without any link states the columns get a neutral look, with no backup text and every column
    // unlocked.
    if (m_portLinkStateMap.isEmpty()) {
        for (netportitems* column : qAsConst(m_portItems)) {
            const QString n = QString::number(column->getUpperNumber());
            column->setLocked(false);
            column->setIconImages(m_portNormalImage, m_dottedBoxImage);
            column->setPortTexts(n, m_greyColor, QString(), m_greyColor);
            column->getUpperPort()->setIconImage(m_portNormalImage, m_portNormalImage);
        }
        return;
    }
    const QList<BackInfo> links = netportTransportData::getInstance()->getBackInfoList();
    for (int i = 0; i < m_portItems.size(); ++i) {
        netportitems* column = m_portItems.at(i);
        column->setLocked(false);
        // The type set by decorateFromStore selects the look: 1 is a main port, 2 a port used as
        // backup, and everything else a free port, coloured by its own link state alone.
        switch (column->getPortType()) {
        case 1: {
            // The peer from the link's own backup end, not from this device.
            LinkBKinfo peer;
            bool known = false;
            for (const BackInfo& l : links) {
                if (isThisDevice(l.MSTComName, l.MSTDevice) && l.MSTPort == qint8(i)) {
                    // For a main port whose link ends at device index 1, port index 2, the state
                    // is read from device 1, port 2; the peer can sit on another device than this
                    // card's.
                    const HotBackupDeviceKey slave{l.SLVComName, int(quint8(l.SLVDevice))};
                    known = m_portLinkStateMap.contains(slave);
                    peer = stateOf(slave, l.SLVPort);
                    break;
                }
            }
            paintLinkedColumn(column, i, peer, known, false);
            break;
        }
        case 2:
            column->setLabelColors(m_greyColor, m_greyColor);
            column->setIconImages(m_dottedBoxImage, m_dottedBoxImage);
            break;
        default:
            if (isLinked(stateOf(m_key, i))) {
                column->setLabelColors(m_greenColor, m_greyColor);
                column->setIconImages(m_portOnlineImage, m_dottedBoxImage);
            } else {
                column->setLabelColors(m_greyColor, m_greyColor);
                column->setIconImages(m_portNormalImage, m_dottedBoxImage);
            }
            break;
        }
    }
}

// Locks every column, as ports of a master or slave device are not linked one by one, and shows
// the state on the upper port. Without link states the ports stay grey with the normal picture of
// the role.
void HotBackupDeviceWidget::paintRolePorts(bool master)
{
    for (int i = 0; i < m_portItems.size(); ++i) {
        netportitems* column = m_portItems.at(i);
        column->setLocked(true);
        column->setIconImages(m_portNormalImage, m_dottedBoxImage);
        QColor c = m_greyColor;
        QString img = master ? m_portNormalImage : m_backupNormalImage;
        if (!m_portLinkStateMap.isEmpty()) {
            const LinkBKinfo st = stateOf(m_key, i);
            // Any state but link reads as no link.
            if (st.IsRedundant) {
                c = master ? m_redColor : m_greenColor;
                img = master ? m_offlinePortImage : m_backupSuccessImage;
            } else if (isLinked(st)) {
                c = m_greenColor;
                img = master ? m_portOnlineImage : m_backPortEnableImage;
            }
        }
        column->getUpperPort()->setLabels(QString::number(i + 1), c, QString(), c);
        column->getUpperPort()->setIconImage(img, img);
    }
}

void HotBackupDeviceWidget::paintPairPorts()
{
    for (int i = 0; i < m_portItems.size(); ++i) {
        netportitems* column = m_portItems.at(i);
        if (m_portLinkStateMap.isEmpty()) {
            column->setLocked(false);
            const QString n = QString::number(i + 1);
            column->setPortTexts(n, m_greyColor, QString(), m_greyColor);
            column->setIconImages(m_isPairMaster ? m_portNormalImage : m_backupNormalImage, m_dottedBoxImage);
            column->setPortType(0);
            column->setLocked(true);
            continue;
        }
        column->setLocked(true);
        const bool s = isLinked(stateOf(m_key, i));
        // Both cards of a pair read the redundancy flag from the slave's port i, since port i
        // backs up port i. If slave port 2 has it, the master card shows its own port 2 in red and
        // the slave card shows port 2 in green.
        const bool a = (m_isPairMaster ? stateOf(m_partner, i) : stateOf(m_key, i)).IsRedundant;
        if (m_isPairMaster) {
            column->setLabelColors(a ? m_redColor : s ? m_greenColor : m_greyColor, m_greyColor);
            column->setIconImages(a ? m_offlinePortImage : s ? m_portOnlineImage : m_portNormalImage,
                                  m_dottedBoxImage);
        } else {
            column->setLabelColors(a || s ? m_greenColor : m_greyColor, m_greyColor);
            column->setIconImages(a ? m_backupSuccessImage : s ? m_backPortEnableImage : m_backupNormalImage,
                                  m_dottedBoxImage);
        }
    }
}

void HotBackupDeviceWidget::paintSplicePorts()
{
    // Without link states the columns are filled again from the store. False keeps the type of a
    // column that has no link, unlike in a build.
    if (m_portLinkStateMap.isEmpty()) {
        for (int i = 0; i < m_portItems.size(); ++i) {
            netportitems* column = m_portItems.at(i);
            column->setLocked(false);
            column->setPortTexts(QString::number(i + 1), m_greyColor, QString(), m_greyColor);
            column->setIconImages(cardImage("portnormal.png"), m_dottedBoxImage);
            decorateFromStore(column, i, false);
        }
        return;
    }
    const QList<BackInfo> links = netportTransportData::getInstance()->getBackInfoList();
    for (netportitems* column : qAsConst(m_portItems)) {
        const int i = column->getUpperNumber() - 1;
        switch (column->getPortType()) {
        case 1: {
            // The label below the main port gives the backup port: "1-5" yields 5, and the state
            // is then read at index 4.
            const int b = backupNumber(column->getLowerPort()->getBackupText()).toInt();
            LinkBKinfo peer;
            bool known = false;
            for (const BackInfo& l : links) {
                if (isThisDevice(l.MSTComName, l.MSTDevice) && l.MSTPort == qint8(i)) {
                    const HotBackupDeviceKey slave{l.SLVComName, int(quint8(l.SLVDevice))};
                    known = m_portLinkStateMap.contains(slave);
                    peer = stateOf(slave, b - 1);
                    break;
                }
            }
            // With no states for the peer's device the column keeps its present look; it is locked
            // either way, because its port is already in a link.
            if (known)
                paintLinkedColumn(column, i, peer, true, true);
            column->setLocked(true);
            break;
        }
        case 2:
            column->setLabelColors(m_greyColor, m_greyColor);
            column->setIconImages(m_dottedBoxImage, m_dottedBoxImage);
            column->setLocked(true);
            break;
        default:
            if (isLinked(stateOf(m_key, i))) {
                column->setLabelColors(m_greenColor, m_greyColor);
                column->setIconImages(m_portOnlineImage, m_dottedBoxImage);
            } else {
                column->setLabelColors(m_greyColor, m_greyColor);
                column->setIconImages(m_portNormalImage, m_dottedBoxImage);
            }
            // A free port stays unlocked, which separates it from both ends of a link, locked
            // above.
            column->setLocked(false);
            break;
        }
    }
    // Run after each paint with link states, so m_spliceOn follows the links now in the store.
    spliceCheckV1();
}

// Tells whether the store holds a link between two ports of this device. Both arguments are
// 0-based, and the direction counts: main first, backup second.
bool HotBackupDeviceWidget::hasStoredLink(int mainPort, int backupPort) const
{
    BackInfo b;
    b.MSTComName = b.SLVComName = m_key.port;
    b.MSTDevice = b.SLVDevice = qint8(m_key.device);
    b.MSTPort = qint8(mainPort);
    b.SLVPort = qint8(backupPort);
    for (const BackInfo& l : netportTransportData::getInstance()->getBackInfoList()) {
        if (netportTransportData::sameLink(l, b))
            return true;
    }
    return false;
}

// Decides from the store whether the device is spliced. With 8 ports, 4 to 7 must back up 0 to 3;
// loaded ports of the upper half are exempt, as slot_switchSpliceBtnClicked creates no link for
// them. If every upper port is exempt, or there is none, the result is off. With 5 ports the half
// is 2 and port 4 is left out.
void HotBackupDeviceWidget::spliceCheckV1()
{
    const int h = m_portCount / 2;
    const QStringList loaded = netportTransportData::getInstance()->getLoadedPortList();
    bool found = false;
    for (int k = h; k < 2 * h; ++k) {
        if (loaded.contains(HotBackupGeometry::portKey(m_key.port, m_key.device, k)))
            continue;
        if (!hasStoredLink(k - h, k)) {
            m_spliceOn = false;
            return;
        }
        found = true;
    }
    m_spliceOn = found;
}

// Stricter than spliceCheckV1: in online state 0 every port of the lower half needs its link, with
// no exemption for loaded ports. In other states m_spliceOn is left unchanged, and a device with
// fewer than 2 ports is off.
void HotBackupDeviceWidget::spliceCheckV2()
{
    if (m_onlineState != 0)
        return;
    const int h = m_portCount / 2;
    m_spliceOn = h > 0;
    for (int j = 0; j < h && m_spliceOn; ++j)
        m_spliceOn = hasStoredLink(j, h + j);
}

void HotBackupDeviceWidget::slot_switchSpliceBtnClicked()
{
    if (!m_pDeviceBaseInfo || (m_onlineState == 0 && m_modelId == 0x7302))
        return;
    netportTransportData* store = netportTransportData::getInstance();
    bool inDevice = false;
    for (const BackInfo& l : store->getBackInfoList()) {
        const bool mainHere = isThisDevice(l.MSTComName, l.MSTDevice);
        const bool backupHere = isThisDevice(l.SLVComName, l.SLVDevice);
        // A link between this device and another one blocks the button, in either direction; the
        // splice deals with links inside the device.
        if ((mainHere && !backupHere) || (backupHere && !mainHere))
            return;
        inDevice = inDevice || (mainHere && backupHere);
    }
    deleteColumns();
    m_pendingBackInfoList.clear();
    // Either sign of an existing splice, the flag or a stored link inside the device, makes this
    // click a removal.
    if (m_spliceOn || inDevice) {
        buildColumns(Build::Single);
        QList<BackInfo> kept;
        for (const BackInfo& l : store->getBackInfoList()) {
            // Filtering by the main end is enough: links that join this device with another one
            // have already ended the slot above, so those left with their main end here lie wholly
            // inside the device.
            if (!isThisDevice(l.MSTComName, l.MSTDevice))
                kept.append(l);
        }
        store->setBackInfoList(kept);
        m_spliceOn = false;
        return;
    }
    const int h = m_portCount / 2;
    if (m_portCount > 1) {
        // Links the lower half to the upper half: 8 ports give 0 to 4, 1 to 5, 2 to 6 and 3 to 7.
        // A loaded upper port cannot serve as backup, so with port 5 loaded the link 1 to 5 is
        // left out.
        for (int k = h; k < 2 * h; ++k) {
            if (store->isLoadedPort(HotBackupGeometry::portKey(m_key.port, m_key.device, k)))
                continue;
            BackInfo b;
            b.MSTComName = b.SLVComName = m_key.port;
            b.MSTDevice = b.SLVDevice = qint8(m_key.device);
            b.MSTPort = qint8(k - h);
            b.SLVPort = qint8(k);
            m_pendingBackInfoList.append(b);
        }
    }
    buildColumns(Build::Splice);
    m_showSplice = true;
    // Set after buildColumns, whose checks may have turned it off, for example when a loaded port
    // was skipped; the next click then still removes the splice.
    m_spliceOn = true;
}

// Asks for removal through the signal and does not delete anything itself. The same state and
// model that block the splice button block this one too.
void HotBackupDeviceWidget::slot_deleteDeviceBtnClicked()
{
    if (m_onlineState == 0 && m_modelId == 0x7302)
        return;
    m_pendingBackInfoList.clear();
    emit signal_deleteDevice(m_pDeviceBaseInfo);
}

// Colours a column when it reports a new link. It starts from a grey look, which stays if the link
// is not in the store or the peer's device has no known states. Otherwise each end is coloured by
// its own link state; redundancy plays no part until the next full paint.
void HotBackupDeviceWidget::slot_linktLine()
{
    auto* column = qobject_cast<netportitems*>(sender());
    if (!m_pDeviceBaseInfo || !column)
        return;
    column->setLabelColors(m_greyColor, m_greyColor);
    column->setIconImages(m_portNormalImage, m_backupNormalImage);
    const int b = backupNumber(column->getLowerPort()->getBackupText()).toInt();
    const int i = column->getUpperPort()->getPortNumber() - 1;
    const bool s = isLinked(stateOf(m_key, i));
    for (const BackInfo& l : netportTransportData::getInstance()->getBackInfoList()) {
        if (!isThisDevice(l.MSTComName, l.MSTDevice) || l.MSTPort != qint8(i))
            continue;
        const HotBackupDeviceKey slave{l.SLVComName, int(quint8(l.SLVDevice))};
        if (!m_portLinkStateMap.contains(slave))
            return;
        const bool p = isLinked(stateOf(slave, b - 1));
        column->setLabelColors(s ? m_greenColor : m_greyColor, p ? m_greenColor : m_greyColor);
        column->setIconImages(s ? m_portOnlineImage : m_portNormalImage,
                              p ? m_backPortEnableImage : m_backupNormalImage);
        return;
    }
}

// Handles a deleted line, whose text is either "device-port" or a plain port number. With "2-5"
// the pending link from this device to device index 1, port index 4 is removed and "5" is passed
// on.
void HotBackupDeviceWidget::slot_deletLine(QString text, int index)
{
    QString t = text;
    const int dash = text.indexOf(QLatin1Char('-'));
    if (dash >= 0) {
        t = text.mid(dash + 1);
        const int d = text.left(dash).toInt();
        for (int k = 0; k < m_pendingBackInfoList.size(); ++k) {
            const BackInfo& p = m_pendingBackInfoList.at(k);
            if (quint8(p.MSTDevice) == quint8(m_key.device) && quint8(p.SLVDevice) == quint8(d - 1)
                && quint8(p.SLVPort) == quint8(t.toInt() - 1)) {
                // Must go from the pending list as well, because the next splice build puts every
                // pending link back into the store.
                m_pendingBackInfoList.removeAt(k);
                break;
            }
        }
    }
    // Reacts just to columns now in use; a signal from a parked column or a direct call without a
    // sender ends here.
    if (auto* column = qobject_cast<netportitems*>(sender()); column && m_portItems.contains(column))
        resetPortLink(column, t, index);
}

// Turns a column back into a free port and announces the deletion. The store is not changed here,
// so removing the link there is left to the receivers of signal_deleteLine.
void HotBackupDeviceWidget::resetPortLink(netportitems* column, const QString& text, int index)
{
    column->setIconImages(m_portNormalImage, m_dottedBoxImage);
    column->setPortType(0);
    column->getLowerPort()->setBackupText(QString());
    column->getLowerPort()->setToolTip(QString());
    emit signal_deleteLine(text, index);
}

void HotBackupDeviceWidget::slot_rightArrowClicked()
{
    emit signal_rightArrowClicked();
}

// Sets the texts that depend on state again in the current language: the splice tip from
// m_spliceOn, the role tip from m_role. A disabled role button has no tip and must not gain one
// here.
void HotBackupDeviceWidget::updateLanguage()
{
    m_pSpliceButton->setToolTip(m_spliceOn ? tr("取消备份") : tr("备份"));
    m_pDeleteButton->setToolTip(tr("删除设备"));
    // The role button's tip follows the role, as everywhere else.
    if (m_pDeviceStateButton->isEnabled())
        m_pDeviceStateButton->setToolTip(m_role == devMaster ? tr("设为从设备") : tr("设为主设备"));
    if (m_hasLoadedPort)
        m_pLoadedLabel->setText(tr("（已配屏）"));
}

// Offers the arrow while the pointer is over the card, but not on a bound card, meaning a slave, a
// pair member or a splice, nor when m_arrowAllowed is off.
void HotBackupDeviceWidget::enterEvent(QEvent* event)
{
    const bool arrow = !m_isBound && m_arrowAllowed;
    // Its look comes with its first showing: most cards never offer it.
    if (arrow && m_pArrowButton->styleSheet().isEmpty())
        m_pArrowButton->setStyleSheet(QStringLiteral("QToolButton{border-image:url(%1);border:1px solid red;}")
                                          .arg(cardImage("equipBackuparrow.png")));
    m_pArrowButton->setVisible(arrow);
    event->accept();
}

// Hides the arrow regardless of state, so a card that became bound under the pointer does not keep
// it.
void HotBackupDeviceWidget::leaveEvent(QEvent* event)
{
    m_pArrowButton->hide();
    event->accept();
}
