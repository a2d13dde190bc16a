/*
 * Matches a dropped cabinet type or port against existing cabinets and finds where a chain moved
 * to a port would join. chainOf gathers the chain in connect order, and predecessor takes such a
 * chain and looks for the last cabinet already wired on the port. Only clearDragMarks changes the
 * cabinets; the rest read them or work on copies.
 */
#include "PortDrop.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "ChainNumbering.h"
#include "DeviceBaseInfo.h"
#include "LineControl.h"

#include <QSet>

#include <algorithm>

namespace PortDrop {

namespace {

constexpr quint16 Unconnected = 0xFFFF;
constexpr int DroppedTypeCount = 1024;

} // namespace

StructCabinet asTemplate(StructCabinet dropped)
{
    // The parameter is a copy, so the caller's struct keeps its own count.
    dropped.cabinetCount = DroppedTypeCount;
    return dropped;
}

bool fits(const CabinetControl* cabinet, const StructCabinet& dropped)
{
    const CabinetInfo* info = cabinet->getCabinetInfo();
    // The conversion cuts fractions instead of rounding: a width of 128.9 would match 128.
    return int(info->getWidth()) == dropped.cabinetWidth && int(info->getHeight()) == dropped.cabinetHeight;
}

bool isOnPort(const CabinetControl* cabinet, const StructCabinet& port)
{
    const CabinetInfo* info = cabinet ? cabinet->getCabinetInfo() : nullptr;
    const DeviceBaseInfo* device = info ? info->getDeviceInfo() : nullptr;
    // The indexes are narrowed to signed 8 bits before comparing, so 255 is compared as -1. A null
    // cabinet is accepted and is on no port, which lets predecessor pass a cast result straight
    // in.
    return device && device->getDeviceID() == static_cast<signed char>(port.deviceIndex)
           && info->getUnPortID() == static_cast<signed char>(port.portIndex)
           && device->getCommPortName() == port.portName;
}

QList<QGraphicsItem*> chainOf(CabinetControl* cabinet)
{
    QList<QGraphicsItem*> chain = ChainNumbering::previousCabinets(cabinet);
    chain.append(ChainNumbering::nextCabinets(cabinet));
    chain.append(cabinet);
    // Puts the pieces in connect order whatever order they were gathered in: previous 1, 0, next 3
    // and own 2 become 0, 1, 2, 3. Equal indexes keep their gathered order.
    std::stable_sort(chain.begin(), chain.end(), [](QGraphicsItem* a, QGraphicsItem* b) {
        return ChainNumbering::connectOf(a) < ChainNumbering::connectOf(b);
    });
    return chain;
}

CabinetControl* predecessor(const QList<CabinetControl*>& cabinets, const StructCabinet& port,
                            const QList<QGraphicsItem*>& chain)
{
    // A chain with even one cabinet already on the port gets no predecessor.
    for (QGraphicsItem* item : chain) {
        if (isOnPort(ChainNumbering::asCabinet(item), port)) {
            return nullptr;
        }
    }
    const QSet<QGraphicsItem*> skipped(chain.cbegin(), chain.cend());
    CabinetControl* tail = nullptr;
    for (CabinetControl* candidate : cabinets) {
        if (skipped.contains(candidate) || !isOnPort(candidate, port)) {
            continue;
        }
        const quint16 connect = candidate->getCabinetInfo()->getUnConnectID();
        // Unconnected is the largest quint16 and would win the search for the highest index if it
        // were not excluded. On equal indexes the earlier candidate stays.
        if (connect != Unconnected && (!tail || connect > tail->getCabinetInfo()->getUnConnectID())) {
            tail = candidate;
        }
    }
    // The highest index need not be the end of the wiring, so the outgoing lines are followed from
    // there. The walk stops before entering the moved chain, and the seen set ends it if the lines
    // form a loop.
    QSet<CabinetControl*> seen;
    while (tail && !seen.contains(tail)) {
        seen.insert(tail);
        LineControl* out = qgraphicsitem_cast<LineControl*>(tail->getOutLineItem());
        CabinetControl* next = out ? ChainNumbering::asCabinet(out->getEndItem()) : nullptr;
        if (!next || skipped.contains(next) || seen.contains(next)) {
            break;
        }
        tail = next;
    }
    // Null when no cabinet outside the chain has a connect index on the port.
    return tail;
}

void clearDragMarks(const QList<CabinetControl*>& cabinets)
{
    for (CabinetControl* cabinet : cabinets) {
        cabinet->setKeepDragStatus(false);
        cabinet->setDragStatus(false);
    }
}

} // namespace PortDrop
