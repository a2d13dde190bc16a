/*
 * Shows one sending device in a graphics view, either its input sources or its backup page. A
 * caller stores the device with setDeviceModelData, chooses the page and calls updateDeviceInfo,
 * which refreshes the copy from the model and draws. For the backup page the device's role and its
 * links decide the display type handed to the scene. The scene rectangle is set before each
 * drawing, because the scene may adjust it to the picture.
 */
#include "DeviceSourceAndPortInfoWidget.h"

#include "BackInfoModelData.h"
#include "DeviceModelData.h"
#include "DevicePictureRules.h"
#include "DeviceScene.h"
#include "SendCardModelData.h"
#include "SendCardPortModelData.h"
#include "StatusModelController.h"

#include <QGraphicsView>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace monitorhub {

DeviceSourceAndPortInfoWidget::DeviceSourceAndPortInfoWidget(StatusModelController* controller, QWidget* parent)
    : QFrame(parent)
    , m_controller(controller)
{
    initUI();
}

DeviceSourceAndPortInfoWidget::~DeviceSourceAndPortInfoWidget()
{
    // The view doesn't own its scene and the scene has no parent, so it is detached and deleted by
    // hand.
    m_view->setScene(nullptr);
    delete m_scene;
}

void DeviceSourceAndPortInfoWidget::initUI()
{
    m_view = new QGraphicsView(this);
    m_scene = new DeviceScene(m_controller);
    m_scene->initItems();
    m_view->setScene(m_scene);
    m_view->setProperty("class", QStringLiteral("NoImageScrollArea"));
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

// Null leaves the copy as it is, or creates a default one if there was none.
void DeviceSourceAndPortInfoWidget::setDeviceModelData(DeviceModelData* device)
{
    if (!m_device)
        m_device = std::make_unique<DeviceModelData>();
    if (device)
        *m_device = *device;
}

// Sets the flag only; the page is drawn with the next updateDeviceInfo.
void DeviceSourceAndPortInfoWidget::setInputSourcePage(bool inputSourcePage)
{
    m_inputSourcePage = inputSourcePage;
}

void DeviceSourceAndPortInfoWidget::setViewRect()
{
    m_scene->setSceneRect(0, 0, m_view->width(), m_view->height());
}

// Looks the device up by comm port, id and model and copies its newest state. If the comm port is
// gone nothing is redrawn; if only the device is missing, the last copy is drawn again.
void DeviceSourceAndPortInfoWidget::updateDeviceInfo()
{
    if (!m_device || !m_controller || !m_controller->getSendCardModelData())
        return;
    SendCardPortModelData* port =
        m_controller->getSendCardModelData()->getMapModelSendCardPort().value(m_device->getStrCommPortName());
    if (!port)
        return;
    for (DeviceModelData* device : port->getListModelSendCardUnit()) {
        if (device && device->getDeviceId() == m_device->getDeviceId()
            && device->getStrCommPortName() == m_device->getStrCommPortName()
            && device->getModelID() == m_device->getModelID()) {
            *m_device = *device;
            break;
        }
    }
    if (m_inputSourcePage) {
        m_displayType = 0;
        m_scene->showDevice(0, m_device.get());
    } else {
        showBackupPage();
    }
}

void DeviceSourceAndPortInfoWidget::updateLanguage()
{
    m_scene->updateLanguage();
}

void DeviceSourceAndPortInfoWidget::slot_inputSourceBtnClicked()
{
    if (m_inputSourcePage)
        return;
    // Must come before the drawing: showDevice may widen the rectangle for a wide source picture,
    // and a later reset would undo that.
    setViewRect();
    m_inputSourcePage = true;
    updateDeviceInfo();
}

void DeviceSourceAndPortInfoWidget::slot_backUpBtnClicked()
{
    if (!m_inputSourcePage)
        return;
    setViewRect();
    m_inputSourcePage = false;
    updateDeviceInfo();
}

void DeviceSourceAndPortInfoWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // A pair keeps its fixed height when the view is resized: a view 800 wide gives a scene of 770
    // by 300.
    if (m_displayType == 3)
        m_scene->setSceneRect(0, 0, m_view->width() - m_widthReserve, m_pairHeight);
    else
        setViewRect();
}

// Besides returning the kind, fills m_deviceLinks with the links that involve this device. They
// are cleared first, so an early return leaves none from an earlier call.
int DeviceSourceAndPortInfoWidget::checkBackupType()
{
    m_deviceLinks.clear();
    if (!m_device || !m_controller || !m_controller->getSendCardModelData())
        return DevicePictureRules::None;
    SendCardPortModelData* port =
        m_controller->getSendCardModelData()->getMapModelSendCardPort().value(m_device->getStrCommPortName());
    if (!port)
        return DevicePictureRules::None;
    return DevicePictureRules::backupKind(port->getListModelSendCardRedundancy(), m_device->getDeviceId(),
                                          m_device->getNetportCount(), &m_deviceLinks);
}

void DeviceSourceAndPortInfoWidget::showBackupPage()
{
    if (!m_device)
        return;
    // A hot-backup role of 0 or 1 takes precedence, and the links aren't looked at.
    const int role = m_device->getDeviceHotBackupType();
    if (role == 0 || role == 1) {
        m_displayType = 4;
        setViewRect();
        m_scene->showDevice(4, m_device.get());
        return;
    }
    const int kind = checkBackupType();
    DeviceModelData* partner = nullptr;
    bool currentIsMain = true;
    int portDevices = 0;
    // Only None matters here; Custom and Standard are drawn alike, and the first link chooses the
    // picture.
    if (kind == DevicePictureRules::None || m_deviceLinks.isEmpty()) {
        m_displayType = 1;
    } else {
        BackInfoModelData* first = m_deviceLinks.first();
        // Master and slave on the same device means its ports back each other up, which is type 2;
        // otherwise two devices form a pair, type 3.
        if (first->getMstDevice() == first->getSlvDevice()) {
            m_displayType = 2;
        } else {
            m_displayType = 3;
            // The device on the page may be either end. For a link from device 0 to device 1 with
            // device 1 on the page, currentIsMain is false and the partner is 0.
            currentIsMain = first->getMstDevice() == m_device->getDeviceId();
            const int partnerIndex = currentIsMain ? first->getSlvDevice() : first->getMstDevice();
            SendCardPortModelData* port = m_controller->getSendCardModelData()->getMapModelSendCardPort().value(
                m_device->getStrCommPortName());
            if (!port)
                return;
            const QList<DeviceModelData*> devices = port->getListModelSendCardUnit();
            portDevices = devices.size();
            for (DeviceModelData* device : devices) {
                if (device && device->getDeviceId() == partnerIndex) {
                    partner = device;
                    break;
                }
            }
            // The scene's slave device is the backup end, whichever of the two is on the page.
            if (partner)
                m_scene->setSlaveDevice(currentIsMain ? partner : m_device.get());
        }
    }
    // Comes before showDevice, which reads the links for type 2. An empty list drops the links of
    // a device shown earlier.
    m_scene->setBackupLinks(m_deviceLinks);
    if (m_displayType == 3) {
        // Without a partner on the same comm port there is no pair to draw, so the device appears
        // alone with its ports.
        if (partner && portDevices > 1 && partner->getStrCommPortName() == m_device->getStrCommPortName()) {
            m_scene->setSceneRect(0, 0, m_view->width() - m_widthReserve, m_pairHeight);
            // The scene expects the master here, as it already holds the backup.
            m_scene->showDevice(3, currentIsMain ? m_device.get() : partner);
        } else {
            setViewRect();
            m_scene->showDevice(1, m_device.get());
        }
    } else {
        setViewRect();
        m_scene->showDevice(m_displayType, m_device.get());
    }
    m_deviceLinks.clear();
}

} // namespace monitorhub
