#include "DrawerItemKrelay.h"

#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"

DrawerItemKrelay::DrawerItemKrelay(QString portName, QMap<int, DeviceSendCardParas*> devices, QWidget* parent)
    : DrawerItem(parent)
    , m_portName(std::move(portName))
    , m_devices(std::move(devices))
{
    for (auto it = m_devices.constBegin(); it != m_devices.constEnd(); ++it) {
        if (it.value() && it.value()->getDeviceCapability())
            m_deviceName = it.value()->getDeviceCapability()->Name;
    }
    setStyleSheet(QStringLiteral("font:SimSun Arial;"));
}

DrawerItemKrelay::~DrawerItemKrelay() = default;

void DrawerItemKrelay::initHeader()
{
    setDeviceName(m_deviceName);
    setDevicePortName(m_portName, true);
    setDeviceCountVisible(true);
    int count = 0;
    for (DeviceSendCardParas* record : qAsConst(m_devices))
        count += record ? 1 : 0;
    setDeviceCount(tr("数量") + QLatin1Char(' ') + QString::number(count));
}

void DrawerItemKrelay::updateLanguage()
{
    const QStringList parts = deviceCount().split(QLatin1Char(' '));
    if (parts.size() >= 2)
        setDeviceCount(tr("数量") + QLatin1Char(' ') + parts.at(1));
}
