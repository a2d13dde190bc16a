/*
 * Draws one device as a title bar over a row of pictures: its input sources, its network ports, or
 * its ports in backup pairs. Each show method sets the title, empties the content frame, builds
 * new child widgets and then colours them from the device's status records. The display type given
 * at construction decides how showNetPorts reads those records. Colours follow one scheme
 * throughout: grey for no result, green for good, red for a master port that has been taken over,
 * amber for an unknown result. Links and the partner device are kept as copies, so they must be
 * set before the show method that uses them.
 */
#include "DeviceWidget.h"

#include "BackInfoModelData.h"
#include "DevXmlserialize.h"
#include "DeviceCapability.h"
#include "DeviceModelData.h"
#include "DevicePictureRules.h"
#include "MonitorConfigData.h"
#include "NetPortHotBackupStatus.h"
#include "SendCardModelData.h"
#include "SendCardPortModelData.h"
#include "SignalSourceConfig.h"
#include "SignalSourceModelData.h"
#include "SignalSourceTypeConfig.h"
#include "SourceImageMap.h"
#include "SourceTypeDisplay.h"
#include "StatusModelController.h"
#include "connectNetPortPublic.h"
#include "netportitems.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace monitorhub {

namespace {

// The model whose port pictures carry the _sola suffix.
constexpr int ModelSola = 0x7302;
// These two models have their source 80 split into numbered sub-inputs.
constexpr int ModelDualDviA = 0x1103;
constexpr int ModelDualDviB = 0x1105;
// The sub-inputs count up from this type: 81, 82 and so on.
constexpr int DualDviSource = 80;

// Builds the button style for one role. The pressed state reuses the normal picture, and the
// disabled picture is named separately so that a role can borrow another's.
QString roleStyle(const QString& role, const QString& disabled)
{
    const QString path = QStringLiteral(":/resource/image/deviceview/");
    return QStringLiteral("QToolButton{border-image:url(%1%2_normal.png);}QToolButton:Hover{border-image:url(%1%2_hover.png);}"
                          "QToolButton:Pressed{border-image:url(%1%2_normal.png);}QToolButton:Disabled{border-image:url(%1%3_disabled.png);}")
        .arg(path, role, disabled);
}

bool isDualDviModel(int modelId)
{
    return modelId == ModelDualDviA || modelId == ModelDualDviB;
}

// The row the port pictures stand in, flush but for a left margin.
QHBoxLayout* portRow(QWidget* frame)
{
    auto* layout = new QHBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(10, 0, 0, 0);
    return layout;
}

} // namespace

DeviceWidget::DeviceWidget(StatusModelController* controller, int displayType, QWidget* parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_displayType(displayType)
{
    // The styles and pictures are set before the init methods, as initBodyFrame already uses
    // m_normalStyle. initUI comes last because it lays out the two frames made before it.
    m_masterStyle = roleStyle(QStringLiteral("mainDevice"), QStringLiteral("mainDevice"));
    m_backupStyle = roleStyle(QStringLiteral("backDevice"), QStringLiteral("backDevice"));
    m_normalStyle = roleStyle(QStringLiteral("normalDevice"), QStringLiteral("backDevice"));
    m_portImages = portImagesFor(0);
    m_unknownPortImage = unknownPortImageFor(0);
    m_grey = QColor(153, 153, 153);
    m_green = QColor(47, 195, 123);
    m_red = QColor(213, 95, 95);
    m_amber = QColor(231, 162, 28);
    m_sourceImages = initSourceImageMap();
    initWidget();
    initTitleFrame();
    initBodyFrame();
    initUI();
}

DeviceWidget::~DeviceWidget() = default;

// The list is read by position through Online, Normal, BackupEnabled and the other constants, so
// the order of the names must match their values.
QStringList DeviceWidget::portImagesFor(int modelId)
{
    const QString suffix = modelId == ModelSola ? QStringLiteral("_sola") : QString();
    QStringList images;
    for (const char* name : {"portonline", "portnormal", "backPortEnable", "netportBackupNormal", "offLinePort",
                             "icon_backSucess"})
        images << QStringLiteral(":/resource/image/deviceview/%1%2.png").arg(QLatin1String(name), suffix);
    return images;
}

QString DeviceWidget::unknownPortImageFor(int modelId)
{
    return QStringLiteral(":/resource/image/deviceview/portunknown%1.png")
        .arg(modelId == ModelSola ? QStringLiteral("_sola") : QString());
}

void DeviceWidget::initWidget()
{
    setFixedSize(DevicePictureRules::BaseWidth, DevicePictureRules::Height);
    setStyleSheet(QStringLiteral("QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);font:SimSun Arial;"
                                 "border:1px solid rgb(30,30,34);}"));
    setAttribute(Qt::WA_TranslucentBackground);
}

void DeviceWidget::initTitleFrame()
{
    m_titleFrame = new QFrame(this);
    m_titleFrame->setFrameShape(QFrame::NoFrame);
    m_titleFrame->setFixedHeight(30);
    m_titleFrame->setStyleSheet(QStringLiteral("QFrame{background:rgb(61,66,70);color:rgb(230,230,230);font:SimSun Arial;"
                                               "border-top-left-radius:5px;border-top-right-radius:5px;}"));
    auto* layout = new QHBoxLayout(m_titleFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(10, 0, 0, 0);
    m_dotLabel = new QLabel(m_titleFrame);
    m_dotLabel->setFixedSize(8, 8);
    m_dotLabel->setStyleSheet(QStringLiteral("background:rgb(47,195,123);border-radius:2px;"));
    m_titleLabel = new QLabel(tr("N/A"), m_titleFrame);
    m_emptyLabel = new QLabel(m_titleFrame);
    layout->addWidget(m_dotLabel);
    layout->addSpacing(10);
    layout->addWidget(m_titleLabel);
    layout->addSpacing(10);
    layout->addWidget(m_emptyLabel);
    layout->addStretch();
}

void DeviceWidget::initBodyFrame()
{
    m_bodyFrame = new QFrame(this);
    m_bodyFrame->setFrameShape(QFrame::NoFrame);
    m_bodyFrame->setStyleSheet(QStringLiteral("QFrame{background:rgb(35,36,38);color:rgb(230,230,230);font:SimSun Arial;"
                                              "border-bottom-left-radius:5px;border-bottom-right-radius:5px;}"));
    auto* layout = new QHBoxLayout(m_bodyFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_contentFrame = new QFrame(m_bodyFrame);
    m_contentFrame->setFrameShape(QFrame::NoFrame);
    m_roleBtn = new QToolButton(m_bodyFrame);
    m_roleBtn->setFixedSize(16, 111);
    m_roleBtn->setStyleSheet(m_normalStyle);
    m_roleBtn->setToolTip(tr("设为主设备"));
    m_roleBtn->setToolTip(QString());
    // While disabled, the button shows the disabled picture of its style, which for the normal
    // style is the one of backDevice.
    m_roleBtn->setEnabled(false);
    layout->addWidget(m_contentFrame);
    layout->addWidget(m_roleBtn);
}

void DeviceWidget::initUI()
{
    // Both frames are 12 pixels narrower than the widget. showInputSources keeps the same
    // difference when it changes the width.
    m_titleFrame->setFixedWidth(DevicePictureRules::BaseWidth - 12);
    m_bodyFrame->setFixedWidth(DevicePictureRules::BaseWidth - 12);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_titleFrame);
    layout->addWidget(m_bodyFrame);
}

void DeviceWidget::updateLanguage()
{
    m_roleBtn->setToolTip(tr("设为主设备"));
}

// The name is stored apart from the label. setTitle changes the label alone, so deviceName() and
// titleText() can differ after a device is shown.
void DeviceWidget::setDeviceName(QString name)
{
    m_deviceName = name;
    m_titleLabel->setText(name);
}

QString DeviceWidget::deviceName() const
{
    return m_deviceName;
}

QString DeviceWidget::titleText() const
{
    return m_titleLabel->text();
}

// Ids count from 0 and are shown from 1: id 0 on COM3 ends in "-1". The device must not be null;
// the show methods check that before calling.
void DeviceWidget::setTitle(DeviceModelData* device)
{
    m_titleLabel->setText(device->getStrCommPortName() + QStringLiteral("-") + device->getDeviceType()
                          + QStringLiteral("-") + QString::number(device->getDeviceId() + 1));
}

// Empties the content frame for the next fill. The lists are cleared along with it because the
// widgets they point to are deleted at once.
void DeviceWidget::clearContent()
{
    QLayout* layout = m_contentFrame->layout();
    m_ports.clear();
    m_pairs.clear();
    m_sources.clear();
    if (!layout)
        return;
    while (QLayoutItem* item = layout->takeAt(0)) {
        // A stretch has no widget, and deleting the null pointer it returns does nothing.
        delete item->widget();
        delete item;
    }
    // The layout has to go too, since a QWidget doesn't accept a new layout while it still has
    // one.
    delete layout;
}

// Affects later looks only; a port already drawn keeps its picture until it is set again.
void DeviceWidget::updatePortImages(int modelId)
{
    m_portImages = portImagesFor(modelId);
    m_unknownPortImage = unknownPortImageFor(modelId);
}

// Leaves the first text empty and puts the number in the second. The same picture goes into both
// image slots.
void DeviceWidget::setPortLook(connectNetPortPublic* port, int number, const QColor& colour, const QString& image)
{
    port->setPortTexts(QString(), QColor(), QString::number(number), colour);
    port->setPortImages(image, image);
}

// For result codes other than 0, 1 and 255: the number in amber with the unknown picture.
void DeviceWidget::setUnknownLook(connectNetPortPublic* port, int number)
{
    setPortLook(port, number, m_amber, m_unknownPortImage);
}

// The capability map is keyed by a pair whose second part is the model, so it is searched rather
// than looked up. The first match decides; a missing entry or a negative number counts as 0.
int DeviceWidget::dualDviCount(int modelId)
{
    DevXmlserialize* loader = DevXmlserialize::getInstance();
    if (!loader)
        return 0;
    const QMap<DevXmlserialize::Key, DeviceCapability*> caps = loader->getDeviceCapMap();
    for (auto it = caps.constBegin(); it != caps.constEnd(); ++it) {
        if (it.key().second == modelId)
            return it.value() && it.value()->m_dualDviInput ? qMax(0, it.value()->m_dualDviInput->Number) : 0;
    }
    return 0;
}

// Keeps the configs that match the device's comm port, id and model, and on the two dual DVI
// models replaces source 80 by its sub-inputs. The result mixes pointers from the configuration
// with pointers to objects in m_ownSourceConfigs, so it is valid only until that list is cleared.
QList<SignalSourceTypeConfig*> DeviceWidget::filterSourceConfigs(QList<SignalSourceTypeConfig*> configs,
                                                                  DeviceModelData* device)
{
    QList<SignalSourceTypeConfig*> kept;
    for (SignalSourceTypeConfig* config : configs) {
        if (config && config->getStrCommPortName() == device->getStrCommPortName()
            && config->getDeviceID() == static_cast<unsigned char>(device->getDeviceId())
            && config->getDevModelID() == device->getModelID())
            kept << config;
    }
    // Reset for every device, so a count from a dual DVI model isn't carried over to another
    // model.
    m_dualDviNumber = 0;
    if (!isDualDviModel(device->getModelID()))
        return kept;
    m_dualDviNumber = dualDviCount(device->getModelID());
    for (int i = 0; i < kept.size(); ++i) {
        if (kept.at(i)->getVideoSourceType() != DualDviSource)
            continue;
        // The combined entry leaves the list and its parts go to the end: a count of 2 turns 80
        // into 81 and 82. Each part copies the comm port, device, model and signal index of the
        // original.
        SignalSourceTypeConfig* dual = kept.takeAt(i);
        for (int j = 0; j < m_dualDviNumber; ++j) {
            auto sub = std::make_unique<SignalSourceTypeConfig>();
            sub->setStrCommPortName(dual->getStrCommPortName());
            sub->setDeviceID(dual->getDeviceID());
            sub->setDevModelID(dual->getDevModelID());
            sub->setSignalIndex(dual->getSignalIndex());
            sub->setVideoSourceType(DualDviSource + j + 1);
            kept << sub.get();
            // Moving the unique_ptr doesn't move the object, so the raw pointer stored just before
            // stays valid.
            m_ownSourceConfigs.push_back(std::move(sub));
        }
        // Only the first entry of type 80 is split; the list has changed under the index by now.
        break;
    }
    return kept;
}

// Builds one picture per configured source, fits the widget's width to their number, and then
// changes the picture of the source the device reports as current. Sources that aren't current
// keep the picture they were created with.
void DeviceWidget::showInputSources(DeviceModelData* device)
{
    if (!device)
        return;
    setTitle(device);
    // The previous fill's sub-inputs go now; nothing refers to them after it.
    m_sourceConfigs.clear();
    m_ownSourceConfigs.clear();
    QList<SignalSourceTypeConfig*> configs;
    if (m_controller && m_controller->getMonitorConfigData()
        && m_controller->getMonitorConfigData()->getSignalSourceConfig())
        configs = m_controller->getMonitorConfigData()->getSignalSourceConfig()->getListSourceTypeConfig();
    m_sourceConfigs = filterSourceConfigs(configs, device);

    clearContent();
    auto* layout = new QHBoxLayout(m_contentFrame);
    layout->setSpacing(20);
    layout->setContentsMargins(10, 0, 0, 0);
    // Counts every config kept, including those skipped below for lack of pictures, and the width
    // follows this count.
    m_sourceCount = m_sourceConfigs.size();
    for (SignalSourceTypeConfig* config : qAsConst(m_sourceConfigs)) {
        // An unknown type yields an empty list. Index 5 is the highest one read below, hence the
        // need for more than five pictures.
        const QStringList images = m_sourceImages.value(config->getVideoSourceType());
        if (images.size() <= 5)
            continue;
        auto* display = new SourceTypeDisplay(images.at(1), images.at(5), images.at(0), 60, 40, m_contentFrame);
        layout->addWidget(display);
        // Filed by type, so the status step can find the picture of the current source.
        m_sources.insert(config->getVideoSourceType(), display);
    }
    // Five sources keep the base width of 506; six give 512, with both frames at 500.
    const int width = DevicePictureRules::widthForSources(m_sourceCount);
    setFixedSize(width, DevicePictureRules::Height);
    m_titleFrame->setFixedWidth(width - 12);
    m_bodyFrame->setFixedWidth(width - 12);

    SignalSourceModelData* signal = device->getSignalSource();
    // Without signal data the pictures stay as they were created.
    if (!signal)
        return;
    // The reported type 80 has no picture of its own after the split, so its state is spread over
    // the sub-inputs.
    if (isDualDviModel(device->getModelID()) && signal->getVideoSource() == DualDviSource) {
        updateDualDviSources(signal);
        return;
    }
    const QStringList images = m_sourceImages.value(signal->getVideoSource());
    if (images.size() <= 4)
        return;
    QString picture;
    QString hover;
    // The status is not the picture index: 0, 1 and 2 lead to pictures 2, 3 and 4, while 3 goes
    // back to picture 1, the one used at creation. Any other status leaves both paths empty.
    switch (signal->getStatusType()) {
    case 0:
        picture = images.at(2);
        break;
    case 1:
        picture = images.at(3);
        break;
    case 2:
        picture = images.at(4);
        break;
    case 3:
        picture = images.at(1);
        break;
    default:
        break;
    }
    if (!picture.isEmpty() && images.size() > 5)
        hover = images.at(5);
    if (SourceTypeDisplay* display = m_sources.value(signal->getVideoSource()))
        display->setImagePath(picture, hover);
}

// Reads one presence bit per sub-input, starting at bit 2. With only bit 2 set, type 81 gets
// picture 3 and type 82 gets picture 2.
void DeviceWidget::updateDualDviSources(SignalSourceModelData* signal)
{
    for (int j = 0; j < m_dualDviNumber; ++j) {
        const int type = DualDviSource + j + 1;
        const QStringList images = m_sourceImages.value(type);
        if (images.size() <= 4)
            break;
        const bool present = (signal->getIDviFlagFor4K() >> (j + 2)) & 1;
        const QString picture = present ? images.at(3) : images.at(2);
        // value(5) gives an empty hover path if the list is too short, where at(5) would be out of
        // range.
        if (SourceTypeDisplay* display = m_sources.value(type))
            display->setImagePath(picture, images.value(5));
    }
}

// Serves display types 1, 3 and 4: it draws a row of numbered grey ports and then lets the type
// decide how the states colour them. For type 3 the partner and the role must already be set,
// which showPairDevice does.
void DeviceWidget::showNetPorts(DeviceModelData* device)
{
    if (!device)
        return;
    // Taken anew on every call, so links of a device drawn earlier can't affect this one. All
    // links of the comm port are copied, not just this device's.
    m_redundancyLinks.clear();
    if (m_controller && m_controller->getSendCardModelData()) {
        SendCardPortModelData* port =
            m_controller->getSendCardModelData()->getMapModelSendCardPort().value(device->getStrCommPortName());
        if (port) {
            for (BackInfoModelData* link : port->getListModelSendCardRedundancy()) {
                if (link)
                    m_redundancyLinks.push_back(std::make_unique<BackInfoModelData>(*link));
            }
        }
    }
    setTitle(device);
    const QList<NetPortHotBackupStatus*> states = device->getLsNetPortRedundancyStatus();

    clearContent();
    QHBoxLayout* layout = portRow(m_contentFrame);
    for (int n = 1; n <= device->getNetportCount(); ++n) {
        auto* port = new connectNetPortPublic(m_contentFrame);
        port->setFixedSize(22, 45);
        port->setNumberOnTop(false);
        port->setHoverMarks(false);
        // The starting look, which a port keeps if it has no state record.
        setPortLook(port, n, m_grey, m_portImages.at(Normal));
        layout->addWidget(port);
        m_ports << port;
    }
    layout->addStretch();
    // Has to precede the status step, which takes its pictures from the set chosen here.
    updatePortImages(device->getModelID());

    if (m_displayType == 1) {
        // State i belongs to port i + 1. The loop ends with the shorter list, so surplus ports
        // stay grey.
        for (int i = 0; i < m_ports.size() && i < states.size(); ++i) {
            NetPortHotBackupStatus* state = states.at(i);
            if (!state)
                continue;
            const int result = state->getResultType();
            // Both 0 and 255 count as no result and are drawn grey.
            if (result == 0 || result == 255)
                setPortLook(m_ports.at(i), i + 1, m_grey, m_portImages.at(Normal));
            else if (result == 1)
                setPortLook(m_ports.at(i), i + 1, m_green, m_portImages.at(Online));
            else
                setUnknownLook(m_ports.at(i), i + 1);
        }
    } else if (m_displayType == 4) {
        if (!states.isEmpty()) {
            // A device with neither role leaves its ports grey.
            if (device->getDeviceHotBackupType() == 0)
                showHotBackupRole(states, true);
            else if (device->getDeviceHotBackupType() == 1)
                showHotBackupRole(states, false);
        }
    } else if (m_displayType == 3) {
        // Both ends are needed to judge a pair. Master states always go first, whichever end this
        // picture shows.
        if (m_partner && !states.isEmpty()) {
            const QList<NetPortHotBackupStatus*> partnerStates = m_partner->getLsNetPortRedundancyStatus();
            if (m_isMaster)
                updateDeviceBackupStatus(states, partnerStates);
            else
                updateDeviceBackupStatus(partnerStates, states);
        }
    }
}

// Partner and role are stored before showNetPorts, which reads them for type 3. A null partner
// clears the old copy, and the ports then stay grey.
void DeviceWidget::showPairDevice(DeviceModelData* device, DeviceModelData* partner, bool isMaster)
{
    m_partner.reset(partner ? new DeviceModelData(*partner) : nullptr);
    m_isMaster = isMaster;
    showNetPorts(device);
}

// Colours the strip on the right by role before the ports are drawn. A device with neither role
// keeps the style set last.
void DeviceWidget::showHotBackupDevice(DeviceModelData* device)
{
    if (!device)
        return;
    if (device->getDeviceHotBackupType() == 0)
        m_roleBtn->setStyleSheet(m_masterStyle);
    else if (device->getDeviceHotBackupType() == 1)
        m_roleBtn->setStyleSheet(m_backupStyle);
    showNetPorts(device);
}

// Colours the ports of a device that is wholly master or wholly backup, so no links are needed.
void DeviceWidget::showHotBackupRole(const QList<NetPortHotBackupStatus*>& states, bool isMaster)
{
    for (int i = 0; i < m_ports.size() && i < states.size(); ++i) {
        NetPortHotBackupStatus* state = states.at(i);
        if (!state)
            continue;
        const int n = i + 1;
        const int result = state->getResultType();
        // Checked before the result, as redundancy overrides it: the same flag shows a master port
        // in red as offline and a backup port in green as having taken over.
        if (state->getIsRedundant()) {
            if (isMaster)
                setPortLook(m_ports.at(i), n, m_red, m_portImages.at(Offline));
            else
                setPortLook(m_ports.at(i), n, m_green, m_portImages.at(BackupSuccess));
        } else if (result == 0 || result == 255) {
            // On a backup device the idle and working states have pictures of their own; the
            // colours are the same as on a master.
            setPortLook(m_ports.at(i), n, m_grey, m_portImages.at(isMaster ? Normal : BackupNormal));
        } else if (result == 1) {
            setPortLook(m_ports.at(i), n, m_green, m_portImages.at(isMaster ? Online : BackupEnabled));
        } else {
            setUnknownLook(m_ports.at(i), n);
        }
    }
}

// Colours one picture of a pair. Whether a port has been taken over is read from the backup's
// record at that position, while the result comes from the record of the device drawn here. On the
// backup picture each port also takes the number of the port it stands in for.
void DeviceWidget::updateDeviceBackupStatus(const QList<NetPortHotBackupStatus*>& masterStates,
                                            const QList<NetPortHotBackupStatus*>& backupStates)
{
    const int count = m_ports.size();
    QMap<int, int> links;
    // Link ports count from 0, the map from 1. If two links name the same master port, the later
    // one stays.
    for (const auto& link : m_redundancyLinks)
        links.insert(link->getMstPort() + 1, link->getSlvPort() + 1);
    // Linking master port 1 to backup port 3 of 4 makes the backup row read 3, 1, 2, 4, so that
    // linked ports stand below each other.
    const QVector<int> partners = DevicePictureRules::mapBackupPorts(links, count);
    for (int i = 0; i < count; ++i) {
        if (i >= backupStates.size() || !backupStates.at(i))
            continue;
        const QList<NetPortHotBackupStatus*>& own = m_isMaster ? masterStates : backupStates;
        if (i >= own.size() || !own.at(i))
            continue;
        const bool redundant = backupStates.at(i)->getIsRedundant();
        const int result = own.at(i)->getResultType();
        // Asked by position, which is the master port number, for both pictures.
        const bool linked = links.contains(i + 1);
        const int number = m_isMaster ? i + 1 : partners.at(i);
        connectNetPortPublic* port = m_ports.at(i);
        if (redundant) {
            // The master side shows the loss, the backup side the takeover. A backup port without
            // a link turns green too but keeps the normal picture.
            if (m_isMaster)
                setPortLook(port, number, m_red, m_portImages.at(Offline));
            else
                setPortLook(port, number, m_green, m_portImages.at(linked ? BackupSuccess : Normal));
        } else if (result == 0 || result == 255) {
            // The backup pictures are used only for linked ports of the backup device; all others
            // look like ordinary ports.
            setPortLook(port, number, m_grey, m_portImages.at(m_isMaster || !linked ? Normal : BackupNormal));
        } else if (result == 1) {
            setPortLook(port, number, m_green, m_portImages.at(m_isMaster || !linked ? Online : BackupEnabled));
        } else {
            setUnknownLook(port, number);
        }
    }
}

// Takes copies and skips null entries. Call it before showPortPairs, which builds its pairs from
// these links.
void DeviceWidget::setBackupLinks(QList<BackInfoModelData*> links)
{
    m_backupLinks.clear();
    for (BackInfoModelData* link : links) {
        if (link)
            m_backupLinks.push_back(std::make_unique<BackInfoModelData>(*link));
    }
}

// Shows a device that backs itself up, one item per port pair. It starts from the default halves,
// lets each link rearrange them, cuts the pairs that no link stands for and finally applies the
// states.
void DeviceWidget::showPortPairs(DeviceModelData* device)
{
    if (!device)
        return;
    setTitle(device);
    const QList<NetPortHotBackupStatus*> states = device->getLsNetPortRedundancyStatus();
    clearContent();
    QHBoxLayout* layout = portRow(m_contentFrame);

    m_netportCount = device->getNetportCount();
    QMap<int, int> pairs = DevicePictureRules::defaultPairs(m_netportCount);
    // On 4 ports the default is 1-3 and 2-4; a link from port 0 to port 1 turns this into 1-2 and
    // 3-4. When links share a port, the later one wins.
    for (const auto& link : m_backupLinks)
        DevicePictureRules::rePairPorts(link->getMstPort() + 1, link->getSlvPort() + 1, pairs);
    for (auto it = pairs.constBegin(); it != pairs.constEnd(); ++it) {
        auto* pair = new netportitems(m_contentFrame);
        pair->setLinkable(true);
        // Pairs start out grey and as linked, with a normal picture above and a backup picture
        // below.
        pair->setPortTexts(QString::number(it.key()), m_grey, QString::number(it.value()), m_grey);
        pair->setFixedSize(22, 100);
        pair->setPortImages(m_portImages.at(Normal), m_portImages.at(BackupNormal));
        layout->addWidget(pair);
        m_pairs << pair;
    }
    layout->addStretch();
    for (netportitems* pair : qAsConst(m_pairs)) {
        bool isMasterPort = false;
        // A pair is real if its upper port is the master port of some link. The others only fill
        // the row, so their link is cut and both ports get the normal picture.
        for (const auto& link : m_backupLinks)
            isMasterPort = isMasterPort || pair->upperPort() == link->getMstPort() + 1;
        if (!isMasterPort) {
            pair->cutLink();
            pair->setPortImages(m_portImages.at(Normal), m_portImages.at(Normal));
        }
    }
    // The model's pictures must be in place before the states are applied, as the next call picks
    // from them.
    updatePortImages(device->getModelID());
    updatePortBackupStatus(states);
}

// Gives each pair its colours from the states of its two ports, found by port number rather than
// by position in the row.
void DeviceWidget::updatePortBackupStatus(const QList<NetPortHotBackupStatus*>& states)
{
    // With fewer states than pairs the whole row stays grey.
    if (m_pairs.isEmpty() || states.size() < m_pairs.size())
        return;
    for (netportitems* pair : qAsConst(m_pairs)) {
        const int t = pair->upperPort();
        const int b = pair->lowerPort();
        // The check above compares pairs, not ports. With 4 ports and 3 states the pair 1-3 is
        // updated, while 2-4 is skipped because state 4 doesn't exist.
        if (t < 1 || b < 1 || t > states.size() || b > states.size())
            continue;
        NetPortHotBackupStatus* upper = states.at(t - 1);
        NetPortHotBackupStatus* lower = states.at(b - 1);
        if (!upper || !lower)
            continue;
        const bool linked = pair->isLinked();
        // A flag on either port is enough. In a linked pair the upper port turns red and the lower
        // one green; without a link there is no takeover to show, so both go grey.
        if (upper->getIsRedundant() || lower->getIsRedundant()) {
            if (linked) {
                pair->setPortTexts(QString::number(t), m_red, QString::number(b), m_green);
                pair->setPortImages(m_portImages.at(Offline), m_portImages.at(BackupSuccess));
            } else {
                pair->setPortTexts(QString::number(t), m_grey, QString::number(b), m_grey);
                pair->setPortImages(m_portImages.at(Normal), m_portImages.at(BackupNormal));
            }
            continue;
        }
        // Amber with the unknown picture is the starting value, so it remains for every result
        // other than 0, 1 and 255.
        QColor upperColour = m_amber;
        QString upperImage = m_unknownPortImage;
        const int upperResult = upper->getResultType();
        if (upperResult == 0 || upperResult == 255) {
            upperColour = m_grey;
            upperImage = m_portImages.at(Normal);
        } else if (upperResult == 1) {
            upperColour = m_green;
            upperImage = m_portImages.at(Online);
        }
        // Same rules as for the upper port, except that the backup pictures need a link; in a cut
        // pair the lower port looks like an ordinary one.
        QColor lowerColour = m_amber;
        QString lowerImage = m_unknownPortImage;
        const int lowerResult = lower->getResultType();
        if (lowerResult == 0 || lowerResult == 255) {
            lowerColour = m_grey;
            lowerImage = m_portImages.at(linked ? BackupNormal : Normal);
        } else if (lowerResult == 1) {
            lowerColour = m_green;
            lowerImage = m_portImages.at(linked ? BackupEnabled : Online);
        }
        pair->setPortTexts(QString::number(t), upperColour, QString::number(b), lowerColour);
        pair->setPortImages(upperImage, lowerImage);
    }
}

} // namespace monitorhub
