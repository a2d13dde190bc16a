/*
 * Keeps the cabinets' connect numbers and ports in step with the lines between them. The order of
 * a chain is read by walking from cabinet to line to cabinet, and the numbers are then written
 * along that walk, so the line pointers must be right before a renumbering starts. A connect
 * number of 0xFFFF and a port of -1 stand for unwired. Device chains keep their device's port,
 * while chains without a device take theirs from the document's chain counter, which steps up and
 * down as such chains appear, split and join; undoing must therefore mirror doing.
 */
#include "ChainNumbering.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "LineControl.h"
#include "ScreenDocument.h"

#include <QSet>

#include <algorithm>

namespace ChainNumbering {

CabinetControl* asCabinet(QGraphicsItem* item)
{
    return item ? qgraphicsitem_cast<CabinetControl*>(item) : nullptr;
}

LineControl* asLine(QGraphicsItem* item)
{
    return item ? qgraphicsitem_cast<LineControl*>(item) : nullptr;
}

LineControl* inLineOf(CabinetControl* cabinet)
{
    return cabinet ? asLine(cabinet->getInLineItem()) : nullptr;
}

LineControl* outLineOf(CabinetControl* cabinet)
{
    return cabinet ? asLine(cabinet->getOutLineItem()) : nullptr;
}

// Anything that is no cabinet, or has no info, reads the same as an unwired cabinet.
quint16 connectOf(QGraphicsItem* item)
{
    CabinetControl* cabinet = asCabinet(item);
    return cabinet && cabinet->getCabinetInfo() ? cabinet->getCabinetInfo()->getUnConnectID() : quint16(0xFFFF);
}

namespace {

// Items that are no cabinets are passed over; a cabinet must have its info.
void setConnect(QGraphicsItem* item, quint16 value)
{
    if (CabinetControl* cabinet = asCabinet(item))
        cabinet->getCabinetInfo()->setUnConnectID(value);
}

void setPort(QGraphicsItem* item, signed char port)
{
    if (CabinetControl* cabinet = asCabinet(item))
        cabinet->getCabinetInfo()->setUnPortID(port);
}

void unwire(QGraphicsItem* item)
{
    setPort(item, -1);
    setConnect(item, 0xFFFF);
}

bool belongsToDevice(QGraphicsItem* item)
{
    CabinetControl* cabinet = asCabinet(item);
    return cabinet && cabinet->getCabinetInfo() && cabinet->getCabinetInfo()->isBelongDevice();
}

// Walks a chain from a cabinet along incoming (upstream) or outgoing lines.
// A ring (from a corrupt file) ends at the first cabinet met twice.
void walkChain(QGraphicsItem* from, bool upstream, QList<QGraphicsItem*>& out)
{
    CabinetControl* current = asCabinet(from);
    if (!current)
        return;
    // Made at the first step: at a chain's end, where taking lines out
    // newest first always looks, there is nothing to walk.
    QSet<QGraphicsItem*> seen;
    while (current) {
        LineControl* line = upstream ? inLineOf(current) : outLineOf(current);
        if (!line)
            break;
        QGraphicsItem* next = upstream ? line->getStartItem() : line->getEndItem();
        CabinetControl* cabinet = asCabinet(next);
        if (!cabinet)
            break;
        // The starting cabinet enters the set but not the output, so a ring A -> B -> C -> A
        // walked from A gives B, C and stops.
        if (seen.isEmpty())
            seen.insert(current);
        if (seen.contains(cabinet))
            break;
        out.append(cabinet);
        seen.insert(cabinet);
        current = cabinet;
    }
}

// Start number of a line's start cabinet: 0 at a chain head, else one
// after the cabinet before it.
quint16 startNumberFor(CabinetControl* start)
{
    LineControl* in = inLineOf(start);
    if (!in)
        return 0;
    QGraphicsItem* before = in->getStartItem();
    // A half line still counts as one place before the start, hence 1. Below, an unwired cabinet
    // before it wraps 0xFFFF + 1 to 0.
    if (!before)
        return 1;
    return static_cast<quint16>(connectOf(before) + 1);
}

} // namespace

// Nearest first and without the item itself: from D in A -> B -> C -> D it gives C, B, A.
QList<QGraphicsItem*> previousCabinets(QGraphicsItem* item)
{
    QList<QGraphicsItem*> chain;
    walkChain(item, true, chain);
    return chain;
}

QList<QGraphicsItem*> nextCabinets(QGraphicsItem* item)
{
    QList<QGraphicsItem*> chain;
    walkChain(item, false, chain);
    return chain;
}

// Finds the tail in two passes: the highest connect number among the cabinets with the same device
// index, port and port name, then the end of the lines leading on from there. Candidates without a
// device or a number never match, and null means that none did.
QGraphicsItem* lastCabinetOfPort(const QList<CabinetControl*>& cabinets, QGraphicsItem* cabinet,
                                 const QList<QGraphicsItem*>& skip)
{
    CabinetControl* given = asCabinet(cabinet);
    if (!given || !given->getCabinetInfo())
        return nullptr;
    CabinetInfo* info = given->getCabinetInfo();
    DeviceBaseInfo* device = info->getDeviceInfo();
    const signed char deviceIndex = device ? device->getDeviceID() : -1;
    const QString portName = device ? device->getCommPortName() : QString();
    const signed char port = info->getUnPortID();
    const QSet<QGraphicsItem*> skipped(skip.cbegin(), skip.cend());

    QGraphicsItem* result = nullptr;
    quint16 best = 0;
    for (CabinetControl* candidate : cabinets) {
        if (candidate == given || skipped.contains(candidate))
            continue;
        CabinetInfo* other = candidate->getCabinetInfo();
        DeviceBaseInfo* otherDevice = other ? other->getDeviceInfo() : nullptr;
        if (!otherDevice || otherDevice->getDeviceID() != deviceIndex || other->getUnPortID() != port
            || otherDevice->getCommPortName() != portName)
            continue;
        const quint16 connect = other->getUnConnectID();
        if (connect == 0xFFFF)
            continue;
        // With best starting at 0, the equality lets a lone cabinet numbered 0 be found; among
        // equal numbers the later in the list wins.
        if (connect >= best) {
            best = connect;
            result = candidate;
        }
    }
    // The chain's real end: a cabinet with a line out is no tail, whatever
    // its number says, and a line from it would cut the chain.
    QSet<QGraphicsItem*> seen;
    // Stopping before the given cabinet keeps it from being returned as its own predecessor; the
    // set ends a ring.
    while (result && !seen.contains(result)) {
        seen.insert(result);
        LineControl* out = outLineOf(asCabinet(result));
        QGraphicsItem* next = out ? out->getEndItem() : nullptr;
        if (!asCabinet(next) || next == given || seen.contains(next))
            break;
        result = next;
    }
    return result;
}

// Renumbers for a line going (deleting) or coming back. The flags are tried in order: reversing,
// then rewiring, then the plain cases, where lineItself tells a deleted line from a line that goes
// with a cabinet. The walk from the start cabinet finds what follows only while the line is
// attached to it.
void applyLineDeletion(ScreenDocument& document, QGraphicsItem* lineItem, const QList<QGraphicsItem*>& stored,
                       bool deleting, bool reversing, bool rewiring, bool lineItself, bool reversedLine)
{
    LineControl* line = asLine(lineItem);
    if (!line)
        return;
    CabinetControl* start = asCabinet(line->getStartItem());
    CabinetControl* end = asCabinet(line->getEndItem());

    // A turned line exchanges its ends' numbers, say 2 and 3 to 3 and 2. Doing it again restores
    // them, so deleting is not asked; the other lines of the reversal change nothing.
    if (reversing) {
        if (reversedLine && start && end) {
            const quint16 a = connectOf(start);
            setConnect(start, connectOf(end));
            setConnect(end, a);
        }
        return;
    }

    if (rewiring) {
        if (!start)
            return;
        // The value is raised before each use, so it starts one below the first number: behind a
        // start numbered 4 the stored cabinets get 5, 6, 7. With -1 they begin a chain of their
        // own at 0.
        int value = -1;
        if (start->hasInLine()) {
            value = connectOf(start);
        } else if (start->hasLine()) {
            setConnect(start, 0);
            value = deleting ? -1 : 0;
        }
        for (QGraphicsItem* item : stored)
            setConnect(item, static_cast<quint16>(++value));
        return;
    }

    if (!start || !end)
        return;
    // The end cabinet alone decides here whether the line counts as a device's or as one of a
    // chain without a device.
    if (!belongsToDevice(end)) {
        renumberUnwiredChain(document, line, deleting);
        return;
    }
    const QList<QGraphicsItem*> after = nextCabinets(start);

    if (!lineItself) {
        // The cabinets behind move up one place: in A 0, B 1, C 2, the line A-B going with A gives
        // B 0 and C 1, and A becomes 0xFFFF. An end with nothing behind it is no longer in a chain
        // and loses its number too.
        if (deleting) {
            const quint16 base = connectOf(start);
            setConnect(end, base);
            quint16 number = base;
            for (QGraphicsItem* item : after)
                setConnect(item, number++);
            if (!end->hasOutLine())
                setConnect(end, 0xFFFF);
            if (connectOf(start) == 0)
                setConnect(start, 0xFFFF);
        } else {
            // The inverse of the above: the start takes the end's number and the rest count on, so
            // A unnumbered, B 0, C 1 become 0, 1, 2. If the end has no number, the start's own
            // serves, or else 0.
            quint16 value = connectOf(end);
            if (value == 0xFFFF)
                value = connectOf(start);
            if (value == 0xFFFF)
                value = 0;
            setConnect(start, value);
            for (QGraphicsItem* item : after)
                setConnect(item, ++value);
        }
        return;
    }

    // A start with a line in still belongs to the chain before it and keeps its number. Breaking
    // B-C in A 0, B 1, C 2, D 3 leaves A and B as they are and unwires C and D.
    if (deleting) {
        if (!start->hasInLine())
            unwire(start);
        // The lines below are deleted by the cascade the command built when
        // it was made; here only the numbers change.
        for (QGraphicsItem* item : after)
            if (belongsToDevice(item))
                unwire(item);
    } else {
        quint16 value = connectOf(start);
        if (!start->hasInLine() && value == 0xFFFF) {
            setConnect(start, 0);
            value = 0;
        }
        // The first stored cabinet gets the same number as the end, so the list has to begin with
        // the end for the numbers to stay distinct.
        setConnect(end, static_cast<quint16>(value + 1));
        for (QGraphicsItem* item : stored)
            setConnect(item, ++value);
    }
}

// Renumbers a chain without a device after looking at both sides of the line: whether the start
// has a line in and the end a line out decides if a chain shrinks, vanishes, splits or joins. Only
// a split or a join of two chains steps the counter.
void renumberUnwiredChain(ScreenDocument& document, QGraphicsItem* lineItem, bool deleting)
{
    LineControl* line = asLine(lineItem);
    CabinetControl* start = line ? asCabinet(line->getStartItem()) : nullptr;
    CabinetControl* end = line ? asCabinet(line->getEndItem()) : nullptr;
    if (!start || !end)
        return;

    // Port and number are written together along the whole rest of the chain, so that no cabinet
    // keeps the port of the chain it left.
    auto numberFrom = [](CabinetControl* head, signed char port, quint16 first) {
        setPort(head, port);
        setConnect(head, first);
        const QList<QGraphicsItem*> after = nextCabinets(head);
        quint16 number = first;
        for (QGraphicsItem* item : after) {
            setPort(item, port);
            setConnect(item, ++number);
        }
    };

    if (deleting) {
        // Only the counter's low byte becomes the port, so 256 gives port 0 again.
        const signed char counterPort = static_cast<signed char>(document.getChainCounter() & 0xFF);
        if (!start->hasInLine()) {
            unwire(start);
            if (end->hasOutLine())
                numberFrom(end, counterPort, 0);
            else
                unwire(end);
        } else if (!end->hasOutLine()) {
            unwire(end);
        } else {
            // Both parts remain chains, so the rear one needs a port of its own: with the counter
            // at 5, breaking B-C in A, B, C, D moves C and D to port 6 with numbers 0 and 1.
            document.stepChainCounter(1);
            numberFrom(end, static_cast<signed char>(document.getChainCounter() & 0xFF), 0);
        }
        return;
    }

    // Two chains become one again, which takes back the step of the split. The start keeps its
    // port, and the cabinets behind take it over below, numbered on from the start: C and D return
    // to 2 and 3.
    if (end->hasOutLine() && start->hasInLine())
        document.stepChainCounter(-1);
    if (!start->hasInLine()) {
        setPort(start, static_cast<signed char>(document.getChainCounter() & 0xFF));
        setConnect(start, 0);
    }
    numberFrom(end, start->getCabinetInfo()->getUnPortID(), static_cast<quint16>(connectOf(start) + 1));
}

// Numbers the two ends of a line and, on a device, what follows them. When taking a line back,
// device chains get the end numbers handed in by the caller, since the earlier ones cannot be
// worked out from the chain. With keepNumbers nothing changes, neither ports nor counter.
void renumberForLine(ScreenDocument& document, const QGraphicsScene* scene, LineControl* line, bool takingBack,
                     bool keepNumbers, quint16 startConnect, quint16 endConnect)
{
    if (keepNumbers || !line)
        return;
    CabinetControl* start = asCabinet(line->getStartItem());
    CabinetControl* end = asCabinet(line->getEndItem());
    if (!start || !end)
        return;

    // A chain lies on one port: a line between a device's chain and cabinets
    // of no device gives those cabinets (the part before the start, or the
    // end and what follows it) the device's port before numbering.
    if (!takingBack && belongsToDevice(start) != belongsToDevice(end)) {
        const CabinetInfo* wired = (belongsToDevice(start) ? start : end)->getCabinetInfo();
        QList<CabinetControl*> joining;
        if (belongsToDevice(start)) {
            for (QGraphicsItem* item : nextCabinets(end))
                joining.append(asCabinet(item));
            joining.prepend(end);
        } else {
            // Walked by hand because the start itself must be included, which previousCabinets
            // leaves out; the set ends a ring.
            QSet<CabinetControl*> seen;
            for (CabinetControl* at = start; at && !seen.contains(at);) {
                seen.insert(at);
                joining.append(at);
                LineControl* in = inLineOf(at);
                at = in ? asCabinet(in->getStartItem()) : nullptr;
            }
        }
        for (CabinetControl* cabinet : qAsConst(joining)) {
            // Cabinets already on a device keep their device and port.
            if (!cabinet || belongsToDevice(cabinet))
                continue;
            cabinet->getCabinetInfo()->setDeviceinfo(wired->getDeviceInfo());
            cabinet->getCabinetInfo()->setUnPortID(wired->getUnPortID());
            // The line's own ends join the frame when the line is placed.
            if (cabinet != start && cabinet != end && cabinet->scene() == scene)
                document.joinDeviceFrame(document.idOf(cabinet));
        }
    }

    // Asked afresh, since the joining above may have given one end its device.
    if (belongsToDevice(start) && belongsToDevice(end)) {
        const QList<QGraphicsItem*> after = nextCabinets(end);
        if (!takingBack) {
            // Counts on from the cabinet before the start: if that one has 1, the start gets 2,
            // the end 3 and those behind 4, 5 and so on.
            const quint16 s = startNumberFor(start);
            setConnect(start, s);
            setConnect(end, static_cast<quint16>(s + 1));
            quint16 next = static_cast<quint16>(s + 2);
            for (QGraphicsItem* item : after)
                setConnect(asCabinet(item), next++);
        } else {
            setConnect(start, startConnect);
            setConnect(end, endConnect);
            quint16 next = static_cast<quint16>(endConnect + 1);
            for (QGraphicsItem* item : after)
                setConnect(asCabinet(item), next++);
        }
        return;
    }

    // A chain of cabinets without a device numbers its Port from the
    // pseudo-port counter.
    auto reset = [](CabinetControl* cabinet) {
        cabinet->getCabinetInfo()->setUnPortID(-1);
        cabinet->getCabinetInfo()->setUnConnectID(0xFFFF);
    };
    // A start without a line in opens a new chain, so the counter steps first: from 3 to 4, giving
    // both ends port 4 and the numbers 0 and 1. Otherwise the counter stays and the numbers
    // continue the chain.
    if (!takingBack) {
        quint16 s = 0;
        if (!start->hasInLine())
            document.stepChainCounter(1);
        else
            s = startNumberFor(start);
        const signed char port = static_cast<signed char>(document.getChainCounter() & 0xFF);
        start->getCabinetInfo()->setUnPortID(port);
        end->getCabinetInfo()->setUnPortID(port);
        setConnect(start, s);
        setConnect(end, static_cast<quint16>(s + 1));
    } else if (start->hasInLine()) {
        // The start still hangs on the chain before it, so only the end comes loose. In the other
        // case the line had opened the chain: both ends are cleared and the counter's step is
        // taken back.
        reset(end);
    } else {
        reset(start);
        document.stepChainCounter(-1);
        reset(end);
    }
}

int nextConnectIndex(const ScreenDocument& document, const QGraphicsScene* scene, CabinetControl* except,
                     qint8 deviceIndex, qint8 port, const QString& portName)
{
    return document.nextChainPosition(except, deviceIndex, port, portName, scene);
}

} // namespace ChainNumbering
