#pragma once

#include <QString>

// The monitor server's pause, shared by the window's long hardware
// actions. The server is told "StopMonitorDataSend" when the first holder
// takes the pause and "ResumeMonitorDataSend" when the last one lets go,
// so that actions which overlap never lift each other's pause; the
// holders are counted with the plug-in's (MonitorPauseHolders), which
// writes the same command file.
class MonitorServerPause
{
public:
    MonitorServerPause() = default;
    // A pause left held is forgotten, not resumed.
    ~MonitorServerPause();
    MonitorServerPause(const MonitorServerPause&) = delete;
    MonitorServerPause& operator=(const MonitorServerPause&) = delete;

    enum class Holder : unsigned {
        Refresh = 1u << 0,
        Send = 1u << 1,
        Solidify = 1u << 2,
        Firmware = 1u << 3,
        Reorient = 1u << 4,
        FactoryReset = 1u << 5,
        RealTime = 1u << 6,
        // From the first hot-backup window's opening until the last is
        // closed and its write has ended.
        HotBackup = 1u << 7,
        // One seam restore or repeal, its flash save included.
        SeamRestore = 1u << 8,
        // From the seam window's opening until it has closed.
        SeamWindow = 1u << 9,
        // A colour gamut send or save run, as long as any such run lasts.
        ColourRun = 1u << 10,
        // A switch of the receiving cards' correction type.
        CorrectionSwitch = 1u << 11,
        // A pre-stored picture store, or a settings send with its save.
        Prestore = 1u << 12,
    };

    // False when the command file could not be written; the holder counts
    // as holding all the same, so that its release still resumes.
    bool hold(Holder holder);
    // Releasing what is not held changes nothing and succeeds.
    bool release(Holder holder);
    bool holds(Holder holder) const { return (m_holders & unsigned(holder)) != 0; }
    bool isPaused() const { return m_holders != 0; }

private:
    QString holderName(Holder holder) const;

    unsigned m_holders = 0;
};
