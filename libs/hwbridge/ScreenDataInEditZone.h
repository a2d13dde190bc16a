#pragma once

#include "hwbridge_export.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QUuid>

class CabinetInfo;
class DeviceBaseInfo;

// One screen as the editor holds it: its identity, the origin of the
// screen on every device that drives part of it, and its cabinets in
// absolute screen coordinates. Whoever holds the record owns the cabinets;
// the device records used as keys of devicePoints are looked up by value
// and not owned here (the converter keys them with records of the screen's
// own cabinets).
class HWBRIDGE_EXPORT ScreenDataInEditZone
{
public:
    ScreenDataInEditZone();
    ~ScreenDataInEditZone();

    QUuid uuid;
    QMap<DeviceBaseInfo*, QPoint> devicePoints;
    QList<CabinetInfo*> cabinets;
};
