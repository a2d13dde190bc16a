#pragma once

#include "halvrig_export.h"

#include "RigTarget.h"

#include <QByteArray>
#include <QVector>

struct RigModel;
struct RigRequest;
struct RigStore;
class RigTopology;

// What a behaviour sees of one target of one request: the request, the
// target and its model, the whole rig topology, the rig clock, and the reply
// it may hold back.
class HALVRIG_EXPORT RigBehaviourContext
{
public:
    RigBehaviourContext(RigTopology& topology, const RigRequest& request, const RigTarget& target,
                        const RigModel& model, qint64 nowMs);

    const RigRequest& request() const { return m_request; }
    const RigTarget& target() const { return m_target; }
    const RigModel& model() const { return m_model; }
    RigTopology& topology() { return m_topology; }
    qint64 now() const { return m_now; }

    // The target's own space (RAM, flash, factory).
    RigStore* store();
    // Every space of the target's device (device types 0, 3, ...); empty for a card.
    QVector<RigStore*> deviceStores();
    // The cards of the chains on the target device's outputs; empty for a card.
    QVector<RigStore*> cardsBehind();

    // Keep the reply back for this long (rig ms); the longest wish wins.
    void delayReply(qint64 ms) { m_delayMs = qMax(m_delayMs, ms); }
    qint64 replyDelay() const { return m_delayMs; }

private:
    RigTopology& m_topology;
    const RigRequest& m_request;
    RigTarget m_target;
    const RigModel& m_model;
    qint64 m_now = 0;
    qint64 m_delayMs = 0;
};
