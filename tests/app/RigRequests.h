#pragma once

// What the in-process rig was asked, in order, from its log.

#include "Rig.h"
#include "RigLogEntry.h"

#include <QList>

// Every request, or only those to address when it is not 0.
inline QList<RigRequest> rigRequests(const Rig* rig, quint32 address = 0)
{
    QList<RigRequest> out;
    for (const RigLogEntry& e : rig->log())
        if (address == 0 || e.request.address == address)
            out << e.request;
    return out;
}
