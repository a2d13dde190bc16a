#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

class CabinetInScreenModelData;
class CabinetMonitorConfig;
class ScreenMonitorConfig;
class StatusModelController;

namespace monitorhub {

// The rules of the screen page apart from its widgets: what each cabinet's
// hover rows say and which colour it takes, and how tall the statistics
// column is for its visible charts.
class ScreenMonitorRules
{
public:
    enum Row { Temperature, Humidity, Voltage, Fan, Power, Door, Smoke, Cable, RowCount };
    enum CabinetState { Normal, Warning, Error, Offline };

    struct CabinetCheck
    {
        QString texts[RowCount];
        bool warning = false;
        bool error = false;
        CabinetState state() const { return error ? Error : warning ? Warning : Normal; }
    };

    // The user feature switches the checks read, looked up once for a run of
    // checks (featureOn for each).
    struct Features
    {
        bool temperature = false;
        bool voltage = false;
        bool fans = false;
        bool power = false;
        bool door = false;
        bool smoke = false;
        bool cable = false;
        static Features of(StatusModelController* controller);
    };

    // The checks of one online cabinet. cabinetConfig is the cabinet's own
    // configuration (none possible).
    static CabinetCheck checkCabinet(StatusModelController* controller, ScreenMonitorConfig* screenConfig,
                                     CabinetMonitorConfig* cabinetConfig, CabinetInScreenModelData* cabinet);
    // The same with the switches looked up before.
    static CabinetCheck checkCabinet(StatusModelController* controller, const Features& features,
                                     ScreenMonitorConfig* screenConfig, CabinetMonitorConfig* cabinetConfig,
                                     CabinetInScreenModelData* cabinet);

    // Whether the user feature switch is on: the first switch of that id is
    // open; an absent id or no user configuration is off.
    static bool featureOn(StatusModelController* controller, int id);

    static QColor fillColour(CabinetState state);
    static QColor hoverColour(CabinetState state);

    // Height of the statistics column with this many visible charts.
    static int statisticsHeight(int visible, int chartHeight = 120);
    // Its height as built, before any statistics arrived.
    static int initialStatisticsHeight(int chartHeight = 120);

    // The cabinet configurations of every screen by cabinet, a later screen's
    // replacing an earlier one's, as the controller finds them one by one.
    static QHash<QString, CabinetMonitorConfig*> cabinetConfigIndex(StatusModelController* controller);
    static QString cabinetKey(const QString& comm, int device, int connect, int netport);
    static QString cabinetKey(CabinetInScreenModelData* cabinet);
};

} // namespace monitorhub
