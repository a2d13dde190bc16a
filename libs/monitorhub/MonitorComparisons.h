#pragma once

#include <QList>
#include <QString>

#include <vector>

class CabinetInScreenModelData;
class ScreenModelData;
class SendCardModelData;

namespace monitorhub {

// What the real-time page's layout comparison reads of a screen record: kept
// between notifications in place of a copy of the whole record and its
// readings.
struct MonitorScreenLayout
{
    struct Cabinet
    {
        QString comm;
        unsigned char device = 0;
        unsigned char netPort = 0;
        unsigned short connect = 0;
        int width = 0;
        int height = 0;
        double angle = 0;
        double centreX = 0;
        double centreY = 0;
        double x = 0;
        double y = 0;
    };
    struct Screen
    {
        QString name;
        std::vector<Cabinet> cabinets;
    };
    std::vector<Screen> screens;
};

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
    static bool keptLayoutChanged(const MonitorScreenLayout* last, const ScreenModelData* now);
    static MonitorScreenLayout layoutOf(const ScreenModelData* screens);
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

} // namespace monitorhub
