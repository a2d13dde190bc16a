#include "MonitorHub.h"

#include "DeviceModelData.h"
#include "DeviceSourceAndPortInfoWidget.h"
#include "MonitorHubStyle.h"
#include "ScreenModelData.h"
#include "ScreenMonitorWidget.h"
#include "ScreenUnitModelData.h"
#include "SendCardModelData.h"
#include "SendCardPortModelData.h"
#include "StatusModelController.h"

#include <QVBoxLayout>

MonitorHub::MonitorHub(StatusModelController* controller, QWidget* parent)
    : QFrame(parent)
    , m_controller(controller)
{
    buildUI();
    setStyleSheet(MonitorHubStyle::readSheet());
}

MonitorHub::MonitorHub(QWidget* parent)
    : MonitorHub(nullptr, parent)
{
}

MonitorHub::~MonitorHub()
{
    if (m_screenPage)
        m_screenPage->releaseCabinetWidget();
}

void MonitorHub::buildUI()
{
    if (m_screenPage)
        return;
    m_screenPage = new ScreenMonitorWidget(m_controller, this);
    MonitorHubStyle::setStyleClass(m_screenPage, QStringLiteral("centralFrame"));
    m_devicePage = new DeviceSourceAndPortInfoWidget(m_controller, this);
    MonitorHubStyle::setStyleClass(m_devicePage, QStringLiteral("centralFrame"));
    m_devicePage->setMinimumHeight(200);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_screenPage, 3);
    layout->addWidget(m_devicePage, 1);
    if (m_controller)
        connect(m_controller, &StatusModelController::signal_realTimeModelNotifyData, this,
                &MonitorHub::slot_realTimeModelNotifyData);
}

void MonitorHub::initData()
{
    if (!m_controller)
        return;
    m_controller->initMonitorConfigData();
    showFirstScreen();
    showFirstDevice();
}

void MonitorHub::updateLanguage()
{
    m_screenPage->updateLanguage();
    m_devicePage->updateLanguage();
}

void MonitorHub::showFirstScreen()
{
    ScreenModelData* screens = m_controller->getScreenModeData();
    if (!screens || screens->getListScreenUnitModelData().isEmpty() || !screens->getListScreenUnitModelData().first())
        return;
    const QString name = screens->getListScreenUnitModelData().first()->getStrScreenName();
    if (name != m_screenPage->getScreenName())
        m_screenPage->setScreenName(name);
    m_screenPage->updateData(name);
}

void MonitorHub::showFirstDevice()
{
    SendCardModelData* cards = m_controller->getSendCardModelData();
    if (!cards)
        return;
    const QMap<QString, SendCardPortModelData*> ports = cards->getMapModelSendCardPort();
    for (auto it = ports.constBegin(); it != ports.constEnd(); ++it) {
        if (!it.value() || it.value()->getListModelSendCardUnit().isEmpty() || !it.value()->getListModelSendCardUnit().first())
            continue;
        DeviceModelData* device = it.value()->getListModelSendCardUnit().first();
        if (m_deviceComm != device->getStrCommPortName() || m_deviceIndex != device->getDeviceId()) {
            m_deviceComm = device->getStrCommPortName();
            m_deviceIndex = device->getDeviceId();
            m_devicePage->setDeviceModelData(device);
            m_devicePage->setInputSourcePage(true);
            m_devicePage->slot_backUpBtnClicked();
        } else {
            m_devicePage->updateDeviceInfo();
        }
        return;
    }
}

void MonitorHub::slot_realTimeModelNotifyData(bool ok, enum_socket_cmd_Type type)
{
    if (!ok)
        return;
    if (type == Cmd_ScreenData)
        showFirstScreen();
    else if (type == Cmd_SendCardRefresh)
        showFirstDevice();
}
