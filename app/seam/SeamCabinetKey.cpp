/*
 * Builds a cabinet's wiring key as text and compares two cabinets by the same fields without
 * building it. A missing device gives an empty port name and index -1 in the text, and the unwired
 * marks are port -1 and chain position 0xFFFF.
 */
#include "SeamCabinetKey.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

#include <QStringBuilder>

namespace SeamCabinetKey {

QString make(const CabinetInfo* cabinet)
{
    if (!cabinet)
        return QString();
    const DeviceBaseInfo* device = cabinet->getDeviceInfo();
    // Joined rather than put into a pattern: a port name holding "%1" stays as it is.
    const QChar dash(QLatin1Char('-'));
    const QString port = device ? device->getCommPortName() : QString();
    return port % dash % QString::number(int(device ? device->getDeviceID() : static_cast<signed char>(-1))) % dash
        % QString::number(int(cabinet->getUnPortID())) % dash % QString::number(uint(cabinet->getUnConnectID()));
}

bool sameKey(const CabinetInfo* a, const CabinetInfo* b)
{
    // Two null cabinets are equal; one null and one not are different.
    if (!a || !b)
        return a == b;
    const DeviceBaseInfo* da = a->getDeviceInfo();
    const DeviceBaseInfo* db = b->getDeviceInfo();
    // With no device on either side the output port and chain position alone decide.
    if (!da || !db) {
        if (da || db)
            return false;
    } else if (da->getDeviceID() != db->getDeviceID() || da->getCommPortName() != db->getCommPortName()) {
        return false;
    }
    return a->getUnPortID() == b->getUnPortID() && a->getUnConnectID() == b->getUnConnectID();
}

bool isWired(const CabinetInfo* cabinet)
{
    return cabinet && cabinet->getUnPortID() != static_cast<signed char>(-1) && cabinet->getUnConnectID() != 0xFFFF;
}

} // namespace SeamCabinetKey
