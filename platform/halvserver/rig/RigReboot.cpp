/*
 * Restarts the addressed device when a write covers one of the model's restart addresses, taking
 * the first match in the model's order.
 */
#include "RigReboot.h"

#include "RigBehaviourContext.h"
#include "RigModel.h"
#include "RigRequest.h"
#include "RigTopology.h"

RigReboot::RigReboot() : RigBehaviour(QStringLiteral("reboot"), RigModel::SendingDevices, 0, 0, 0xFFFFFFFFu) {}

void RigReboot::written(RigBehaviourContext& context)
{
    const RigRequest& request = context.request();
    const quint64 first = request.address;
    // An empty write still covers its own address, and the 64-bit sum cannot wrap past 0xFFFFFFFF.
    const quint64 last = first + quint64(qMax(1, int(request.data.size()))) - 1;
    for (const RigModel::Reboot& reboot : context.model().reboots) {
        if (reboot.address < first || reboot.address > last)
            continue;
        const RigTarget& target = context.target();
        RigTopology& topology = context.topology();
        topology.setRebooting(topology.portIndex(target.port), target.device, context.now() + reboot.rebootMs);
        // Past the request's time-out the reply is a time-out.
        if (reboot.silent)
            context.delayReply(qint64(qMax(0, request.timeoutMs)) + 1);
        // One write starts at most one restart, even if its range covers several addresses.
        return;
    }
}
