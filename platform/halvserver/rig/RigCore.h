#pragma once

#include "RigBehaviour.h"
#include "RigDescription.h"
#include "RigFault.h"
#include "RigLogEntry.h"
#include "RigReply.h"
#include "RigRequest.h"
#include "RigSpecialMode.h"
#include "RigTopology.h"

#include <QElapsedTimer>
#include <QVector>

#include <memory>
#include <vector>

// What handling one request gives the timing layer.
struct RigOutcome
{
    QVector<RigReply> replies; // empty: never answered
    qint64 delayMs = 0;        // rig ms until the replies are due and the port is free
    bool changed = false;      // device memory changed: the state file is due
};

// The rig's state and the handling of one request, without threads or locks
// (the Rig owns both). Effects land when a request reaches the rig; its
// reply follows after the outcome's delay.
class RigCore
{
public:
    static constexpr int MaxReadLength = 64 * 1024 * 1024;

    RigCore();

    bool load(const RigDescription& description, QString* error);
    void reset();
    // RAM of every device and card back to its flash; faults and log stay.
    void powerCycle() { m_topology.powerCycle(); special = RigSpecialMode(); }
    const RigDescription& description() const { return m_description; }
    RigTopology& topology();
    const RigTopology& topology() const { return m_topology; }

    RigOutcome process(const RigRequest& request);
    void logCancelled(const RigRequest& request, const RigReply& reply);
    // Whether an armed refuse fault turns the request away at its hand-over
    // (counted and logged as refused); such a request is never processed.
    bool takeRefusal(const RigRequest& request);

    // Rig clock in ms; scale is real ms per rig ms.
    qint64 now() const;
    double scale() const { return m_scale; }
    void setScale(double scale);
    void advance(qint64 ms);

    bool fastMissing = true;
    double latencyBaseMs = 0.0;
    double bytesPerMs = 0.0;

    int arm(RigFault fault, QString* error);
    bool disarm(int id);
    void clearFaults();
    const QVector<RigFault>& faults() const { return m_faults; }
    QVector<RigFault> takeDueServerFaults();
    bool answerHandshake();
    int handshakeMissesLeft() const;
    // Rig time of the next server notification that is not due yet; -1 for none.
    qint64 nextServerFaultAt() const;
    bool hasDueServerFaults() const;

    RigSpecialMode special;

    const QVector<RigLogEntry>& log() const { return m_log; }
    void clearLog();
    // The log keeps the newest entries: at most limit of them, of at most
    // bytes (entryCost()), none older than ageMs of real time.
    void setLogLimit(int limit) { m_logLimit = qMax(1, limit); }
    void setLogBounds(qint64 bytes, qint64 ageMs);
    qint64 logBytes() const { return m_logBytes; }
    // What an entry holds in memory, near enough: its bytes and texts beside
    // what every entry costs.
    static qint64 entryCost(const RigLogEntry& entry);
    static constexpr qint64 DefaultLogBytes = 32 * 1024 * 1024;
    static constexpr qint64 DefaultLogAgeMs = 10 * 60 * 1000;

    void addBehaviour(const std::shared_ptr<RigBehaviour>& behaviour) { m_behaviours.push_back(behaviour); }

    QString dumpText() const;

private:
    struct Hit
    {
        RigTarget target;
        RigStore* store = nullptr; // null: a space nobody wrote yet (reads zeros)
        const RigModel* model = nullptr;
    };
    struct Effects
    {
        bool silence = false;
        int comm = -1;
        qint64 ack = -1;
        int pack = -1;
        int shortBy = 0;
        int shortSize = -1;
        int longBy = 0;
        int countBy = 0;
        bool late = false;
        int lateMs = 0;
        bool duplicate = false;
    };

    Effects collectFaults(const RigRequest& request, qint64 now, QStringList* fired);
    bool resolve(const RigRequest& request, QVector<Hit>* hits, bool* ackedByDevice);
    void appendLog(RigLogEntry entry);
    void trimLog();
    void arm(const QVector<RigFault>& faults);

    RigDescription m_description;
    RigTopology m_topology;
    QVector<RigFault> m_faults;
    int m_nextFaultId = 0;
    QVector<RigLogEntry> m_log;
    // Parallel to m_log: when each entry came (m_real's ms).
    QVector<qint64> m_logRealMs;
    qint64 m_logBytes = 0;
    int m_logLimit = 100000;
    qint64 m_logBytesLimit = DefaultLogBytes;
    qint64 m_logAgeMs = DefaultLogAgeMs;
    std::vector<std::shared_ptr<RigBehaviour>> m_behaviours;

    QElapsedTimer m_real;
    qint64 m_baseRigMs = 0;
    qint64 m_baseRealNs = 0;
    double m_scale = 1.0;
};
