/*
 * Looks up the stores around one target afresh on each call; it holds references to topology,
 * request and model, so it must not outlive them.
 */
#include "RigBehaviourContext.h"

#include "RigTopology.h"

RigBehaviourContext::RigBehaviourContext(RigTopology& topology, const RigRequest& request,
                                         const RigTarget& target, const RigModel& model, qint64 nowMs)
    : m_topology(topology), m_request(request), m_target(target), m_model(model), m_now(nowMs)
{
}

RigStore* RigBehaviourContext::store()
{
    return m_topology.store(m_target, true);
}

QVector<RigStore*> RigBehaviourContext::deviceStores()
{
    // The lookup below takes only port and device, so a card's own position would be lost in it.
    if (m_target.isCard())
        return {};
    return m_topology.deviceStores(m_topology.portIndex(m_target.port), m_target.device);
}

QVector<RigStore*> RigBehaviourContext::cardsBehind()
{
    if (m_target.isCard())
        return {};
    return m_topology.cardStoresBehind(m_topology.portIndex(m_target.port), m_target.device);
}
