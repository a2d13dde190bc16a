#pragma once

#include "pollcontrol_export.h"

#include <QString>

#include <functional>

class CabinetInScreenModelData;
class ScreenUnitModelData;
class StatusModelController;

// The walk of the cabinet pollers: screens in list order, within a screen
// the net-port groups of getCabMap() in key order, within a group the
// cabinets in chain order. It keeps only indexes and looks the cabinet up
// again at every step, so a model replaced during a pass is never written
// through a stale pointer.
class POLLCONTROL_EXPORT CabinetWalk
{
public:
    enum class Stop {
        Cabinet,    // the indexes name a cabinet
        Finished,   // past the last screen
        NullScreen, // a screen entry is null
        NoScreens   // the model has no screen (or no screen model)
    };
    // A backup link of a cabinet's net port: the partner's port, device and output.
    struct Backup
    {
        QString port;
        unsigned char device = 0;
        unsigned char output = 0;
    };

    int screen = 0;
    int group = 0;
    int cabinet = 0;

    void restart() { screen = group = cabinet = 0; }
    void nextCabinet() { ++cabinet; }
    void nextGroup()
    {
        ++group;
        cabinet = 0;
    }

    // From the indexes on, to the next cabinet to read; accept (when given)
    // refuses whole screens. A loop: long runs of empty groups cost no stack.
    Stop seek(StatusModelController* model, const std::function<bool(ScreenUnitModelData*)>& accept = {});
    CabinetInScreenModelData* current(StatusModelController* model) const;
    static bool hasScreens(StatusModelController* model);
    // The current cabinet and the ones behind it in its group.
    void markRestOffline(StatusModelController* model) const;
    // Whether a pass that seek() stopped short of a cabinet ended well: past
    // the last screen it did, at a null screen it did not, and a model
    // without screens as emptySucceeds says (the pollers differ there).
    static bool passSucceeded(Stop stop, bool emptySucceeds);

    // The cabinet's own link: its port, device and net port.
    static Backup linkOf(const CabinetInScreenModelData* cabinet);

    // The link recorded for the cabinet's device and net port, with the
    // partner's own communication port.
    static bool findBackup(StatusModelController* model, const CabinetInScreenModelData* cabinet, Backup* out);
};
