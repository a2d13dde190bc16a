/*
 * Builds the header of one port's entry in the device tree from the port name and device records
 * it is given. The constructor works out the model name once, and initHeader writes name, port and
 * count to the base class. updateLanguage relies on that count text, since it takes the number
 * from it.
 */
#include "DrawerItemKrelay.h"

#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"

namespace krelay {

DrawerItemKrelay::DrawerItemKrelay(QString portName, QMap<int, DeviceSendCardParas*> devices, QWidget* parent)
    : DrawerItem(parent)
    , m_portName(std::move(portName))
    , m_devices(std::move(devices))
{
    m_deviceName = modelNameOf(m_devices);
    setStyleSheet(QStringLiteral("font:SimSun Arial;"));
}

DrawerItemKrelay::~DrawerItemKrelay() = default;

QString DrawerItemKrelay::modelNameOf(const QMap<int, DeviceSendCardParas*>& devices)
{
    QString name;
    for (auto it = devices.constBegin(); it != devices.constEnd(); ++it) {
        if (it.value() && it.value()->getDeviceCapability())
            name = it.value()->getDeviceCapability()->Name;
    }
    return name;
}

void DrawerItemKrelay::initHeader()
{
    setDeviceName(m_deviceName);
    setDevicePortName(m_portName, true);
    // "Count 3" is longer in most languages than the design's column.
    setCountOnNameLine();
    setDeviceCountVisible(true);
    int count = 0;
    for (DeviceSendCardParas* record : qAsConst(m_devices))
        count += record ? 1 : 0;
    setDeviceCount(tr("数量") + QLatin1Char(' ') + QString::number(count));
}

void DrawerItemKrelay::updateLanguage()
{
    // The number is read back from the shown text: "数量 3" gives the parts "数量" and "3", and the
    // second is kept.
    const QStringList parts = deviceCount().split(QLatin1Char(' '));
    if (parts.size() >= 2)
        setDeviceCount(tr("数量") + QLatin1Char(' ') + parts.at(1));
}

} // namespace krelay
