#pragma once

#include "halvrig_export.h"

#include "RigBehaviour.h"
#include "RigDescription.h"
#include "RigFault.h"
#include "RigLogEntry.h"
#include "RigReply.h"
#include "RigRequest.h"
#include "RigSpecialMode.h"
#include "RigStore.h"
#include "RigTarget.h"
#include "RigTopology.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QObject>

#include <functional>
#include <memory>

class QThread;
class RigCore;
struct RigOutcome;
class RigScheduler;

// The simulated controller rig behind the communication server stand-in:
// sending cards, video processors and chains of receiving cards with their
// register spaces, answering request packages as the hardware would, with
// timing, scripted faults and persistence across server restarts.
//
// Thread-safe. submit() answers through its callback on the rig's thread
// (one it owns, or one the owner gives); execute() answers at once without
// timing or port queues, for unit tests.
class HALVRIG_EXPORT Rig : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(const RigReply&)>;
    static constexpr int SaveDebounceMs = 200;

    explicit Rig(QThread* worker = nullptr, QObject* parent = nullptr);
    ~Rig() override;

    // A failed load changes nothing. A relative path is taken from the program's folder.
    bool load(const QString& path, QString* error = nullptr);
    bool load(const QJsonObject& description, const QString& baseDir = QString(), QString* error = nullptr);
    // Memory, faults, special mode and log back to the description.
    void reset();
    // Switches the whole rig off and on: what was not saved to flash is gone.
    void powerCycle();
    QString descriptionPath() const;
    // The description's server section, for the server program.
    RigDescription::Server serverSettings() const;

    // Restores the rig's memory from the file when it was written for this
    // description (true), otherwise starts from the description and writes the
    // file afresh (false, *why says why); a file that could not be read is
    // set aside first, or left alone with no state saved. From then on every
    // change is written shortly after it happens, and on destruction.
    bool attachStateFile(const QString& path, QString* why = nullptr);
    QString stateFile() const;
    bool flushState(QString* error = nullptr);

    void submit(const RigRequest& request, Callback callback);
    // Asked by the server (and the test proxy) before submit(): true when an
    // armed "refuse" fault turns this request away at the hand-over, as a
    // server that cannot take it would; it is logged, never submitted.
    bool refuses(const RigRequest& request);
    // No reply for a silenced request (execute() then gives commResult pending); two for a duplicate.
    QVector<RigReply> executeAll(const RigRequest& request);
    RigReply execute(const RigRequest& request);
    // Answers the requests not yet sent with commResult forcedCancel; returns how many.
    int cancel(const QString& port = QString(), qint64 clientId = -1);
    QThread* workerThread() const { return m_thread; }
    // Requests queued or in flight, and timed tasks.
    int pendingCount() const;
    int waitingCount() const;

    // A snapshot; its spaces share their pages with the rig until either changes.
    RigTopology topology() const;
    QString equipmentTableText() const;

    QVector<RigLogEntry> log() const;
    // The log as JSON, one object per request (see RigLogEntry::toJson).
    QJsonArray logJson() const;
    void clearLog();
    void setLogLimit(int entries);
    // The log's other bounds: what its entries hold (about, in bytes) and
    // how long ago they came (RigCore's defaults: 32 MiB, ten minutes).
    void setLogBounds(qint64 bytes, qint64 ageMs);
    qint64 logBytes() const;
    // Reads of a space nobody wrote give zeros; an unknown target gives an empty array.
    QByteArray peek(const RigTarget& target, quint32 address, int length,
                    RigStore::Image image = RigStore::Ram) const;
    bool poke(const RigTarget& target, quint32 address, const QByteArray& bytes,
              RigStore::Image image = RigStore::Ram);
    // Monitoring values in the description's "status" form (see RigStatus),
    // written into the target's RAM at once: a hot cabinet, a dead fan.
    bool setStatus(const RigTarget& target, const QJsonObject& status, QString* error = nullptr);
    QString dumpText() const;
    // What the clients changed: every run of bytes whose RAM differs from the
    // factory image, per target, as the description's "blobs" entries
    // ({"target", "addr", "hex"}, one a line), and under "flash" the runs
    // whose flash differs from RAM. One JSON object.
    QString changesText() const;

    // Real ms per rig ms (0.001 to 1000): 0.1 runs the rig ten times faster.
    void setClockScale(double scale);
    double clockScale() const;
    qint64 clockMs() const;
    void advanceClock(qint64 ms);
    void setFastMissing(bool fast);
    bool fastMissing() const;
    void setLatency(double baseMs, double bytesPerMs);

    // Returns the fault's id, 0 when it was refused.
    int armFault(const RigFault& fault, QString* error = nullptr);
    int armFault(const QJsonObject& fault, QString* error = nullptr);
    bool disarmFault(int id);
    void clearFaults();
    QVector<RigFault> faults() const;

    // Server-level records for the server program.
    QVector<RigFault> serverFaults() const;
    // Notifications whose time has come, each counted once.
    QVector<RigFault> takeDueServerFaults();
    // False while an armed handshake miss is left (and counts it).
    bool answerHandshake();
    int handshakeMissesLeft() const;

    int startSpecialMode(qint64 clientId, int id, int timeout);
    int endSpecialMode(qint64 clientId, int id);
    RigSpecialMode specialMode() const;

    void addBehaviour(const std::shared_ptr<RigBehaviour>& behaviour);

signals:
    // A server notification became due; emitted on the rig's thread.
    void serverFaultsDue();

private:
    RigOutcome process(const RigRequest& request);
    void markDirtyLocked();
    void saveIfDirty();
    void checkServerFaults();
    void scheduleServerFaultCheckLocked();
    void scheduleNextServerFaultLocked();
    bool writeState(bool onlyIfDirty, QString* error);
    void stopScheduler();

    mutable QMutex m_mutex;
    std::unique_ptr<RigCore> m_core;
    RigScheduler* m_scheduler = nullptr;
    QThread* m_thread = nullptr;
    bool m_ownsThread = false;

    // The debounced saves run here, off the rig's thread.
    QThread* m_saveThread = nullptr;
    QObject* m_saver = nullptr;
    QMutex m_fileMutex; // taken before m_mutex
    QString m_statePath;
    bool m_dirty = false;
    bool m_saveQueued = false;
};
