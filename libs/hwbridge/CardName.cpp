#include "CardName.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

QString cardName(const QString& port, int sendingCard, int output, int place)
{
    return QStringLiteral("%1 %2-%3-%4").arg(port).arg(sendingCard + 1).arg(output + 1).arg(place + 1);
}

QString cardName(const CabinetInfo* cabinet)
{
    const DeviceBaseInfo* device = cabinet ? cabinet->getDeviceInfo() : nullptr;
    if (!device)
        return QString();
    return cardName(device->getCommPortName(), device->getDeviceID(), cabinet->getUnPortID(),
                    cabinet->getUnConnectID());
}
