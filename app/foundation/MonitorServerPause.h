#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

// The monitor server's pause, shared by the window's long hardware
// actions. The server is told "StopMonitorDataSend" when the first holder
// takes the pause and "ResumeMonitorDataSend" when the last one lets go,
// so that actions which overlap never lift each other's pause; the
// holders are counted with the plug-in's (MonitorPauseHolders), which
// writes the same command file.
class MonitorServerPause
{
    Q_DECLARE_TR_FUNCTIONS(MonitorServerPause)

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
    // as holding all the same, so that its release still resumes. The
    // action runs all the same: the pause only spares its traffic the
    // server's polling, and a full disk must not stop the operator's work.
    bool hold(Holder holder);
    // Releasing what is not held changes nothing and succeeds; false when
    // the server may stay paused (MonitorPauseHolders::release).
    bool release(Holder holder);
    bool holds(Holder holder) const { return (m_holders & unsigned(holder)) != 0; }
    bool isPaused() const { return m_holders != 0; }
    // Some holder's action runs without the server paused.
    bool runsUnpaused() const { return m_unpaused != 0; }

    // Told, with a text for the user, when a stop could not be written (at
    // the hold, and again at that holder's release, when its result is
    // due) and when a resume could not be; the window shows it with the
    // action's result.
    using WarningHandler = std::function<void(const QString& text)>;
    void setWarningHandler(WarningHandler handler) { m_warn = std::move(handler); }

    static QString notPausedText();
    static QString notResumedText();

private:
    QString holderName(Holder holder) const;
    void warn(const QString& text) const;

    unsigned m_holders = 0;
    // Held by a holder whose stop never reached the file.
    unsigned m_unpaused = 0;
    WarningHandler m_warn;
};
