/*
 * Builds the display name of a receiving card from its wiring and gathers the names of a cabinet
 * list without duplicates.
 */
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

void appendCardNames(QStringList& names, const QList<CabinetInfo*>& cabinets)
{
    for (const CabinetInfo* cabinet : cabinets) {
        // Without these tests an unwired cabinet would get a false name, with port -1 shown as 0
        // and position 0xFFFF as 65536.
        if (!cabinet || !cabinet->getDeviceInfo() || cabinet->getUnPortID() < 0 || cabinet->getUnConnectID() == 0xFFFF)
            continue;
        const QString name = cardName(cabinet);
        // Names already in the list from earlier calls count too.
        if (!names.contains(name))
            names << name;
    }
}
