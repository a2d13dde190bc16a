/*
 * On a read, recomputes the low four bits of each link byte inside the range read, from the cards
 * the topology can reach at that moment. Only the data being returned is changed here.
 */
#include "RigPortLinks.h"

#include "RigBehaviourContext.h"
#include "RigModel.h"
#include "RigRequest.h"
#include "RigTopology.h"

namespace {

struct LinkByte
{
    quint32 address;
    int firstOutput;
};

constexpr LinkByte LinkBytes[] = {
    {0x0200001F, 0}, {0x0200009F, 4}, {0x02000126, 8}, {0x02000127, 12}};

} // namespace

RigPortLinks::RigPortLinks()
    : RigBehaviour(QStringLiteral("portLinks"), RigModel::SendingDevices, 0, 0x0200001F, 0x02000127)
{
}

void RigPortLinks::reading(RigBehaviourContext& context, QByteArray& data)
{
    const RigRequest& request = context.request();
    const RigTarget& target = context.target();
    RigTopology& topology = context.topology();
    const int port = topology.portIndex(target.port);
    for (const LinkByte& link : LinkBytes) {
        // Tested before the subtraction, which is unsigned and would wrap for a link byte below
        // the range.
        if (link.address < request.address)
            continue;
        const quint32 at = link.address - request.address;
        if (at >= quint32(data.size()))
            continue;
        // The upper four bits stay as stored, the lower four start cleared. A stored 0xAF with
        // only outputs 0 and 2 reachable reads 0xA5.
        quint8 byte = quint8(data.at(int(at))) & 0xF0;
        for (int bit = 0; bit < 4; ++bit) {
            const int output = link.firstOutput + bit;
            if (output < context.model().outputs
                && !topology.reachablePlaces(port, target.device, output).isEmpty())
                byte |= quint8(1 << bit);
        }
        data[int(at)] = char(byte);
    }
}
