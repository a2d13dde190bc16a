#pragma once

#include <QList>

class CabinetInScreenModelData;
class ScreenModelData;
class SendCardModelData;

// Whether what the monitor link delivered differs from what a page drew
// last, as the real-time and error-rate pages decide between rebuilding
// their views and updating them in place. Pure: no events are processed, so
// nothing can replace the records while they are walked.
class MonitorComparisons
{
public:
    // The real-time page's cabinet equality: keys and size equal, position
    // and rotation within the single-precision value nearest 1e-6 (a
    // difference of exactly 1e-6 already differs).
    static bool cabinetsEqual(const CabinetInScreenModelData* a, const CabinetInScreenModelData* b);
    // The real-time page's layout comparison; null last means changed.
    static bool screenLayoutChanged(const ScreenModelData* last, const ScreenModelData* now);
    // The real-time page's comparison of the sending devices per port.
    static bool sendDevicesChanged(const SendCardModelData* last, const SendCardModelData* now);

    // The error-rate page's: true when some cabinet of a has no cabinet in b
    // with the same keys, size and online flag and the position and rotation
    // within 0.000001; an empty a gives false.
    static bool cabinetListDiffers(const QList<CabinetInScreenModelData*>& a, const QList<CabinetInScreenModelData*>& b);
    // The error-rate page's screen comparison; null stored means changed.
    static bool errorRateScreensChanged(const ScreenModelData* stored, const ScreenModelData* now);

    // Cabinets by connect id as an unsigned 16-bit number, smaller first.
    static bool lessByConnectId(const CabinetInScreenModelData* a, const CabinetInScreenModelData* b);
    static QList<CabinetInScreenModelData*> sortedByConnectId(QList<CabinetInScreenModelData*> cabinets);
};
