#pragma once

#include "halvrig_export.h"

#include "RigSelector.h"

#include <QJsonObject>
#include <QString>

// One fault of the rig, from the description or armed at run time.
//
// Request faults act on the requests their selector matches, from the nth
// match on, count times (-1: for ever; the default is 1 when nth is given,
// else for ever). Topology faults change what answers while they are armed.
// Server faults are records the server program acts on (notifications,
// missed handshakes, a restart with a new window); the rig only keeps them.
// Every fault is inactive before rig time atMs.
//
// JSON: { "kind": <name below>, "select": {...}, "nth": n, "count": n,
//         "at": ms | "t+ms", and per kind:
//         reply: "comm", "ack", "pack" (texts or numbers; also nested in "reply": {...})
//         short, long, countMismatch: "by" (bytes, default 1) or "size" (short only: bytes left)
//         late: "lateMs" (after the time-out, default 50)
//         cutAfter: "k" (last card the main route still reaches) }
// A fault without "kind" but with "reply" is a reply fault. With a selector
// on tag, address range or operation and nth/count, any request fault hits
// one request of a sequence: { "kind": "refuse", "select": { "addr": "0x0200009D",
// "op": "write" }, "nth": 2 } refuses the second write of that register only.
struct HALVRIG_EXPORT RigFault
{
    enum Kind {
        // request faults
        Silence,        // never answered; the port is free again after the request's time-out
        Reply,          // reply codes replaced; a failing reply has no effect on the device
        ShortReply,     // fewer bytes than asked
        LongReply,      // more bytes than asked
        CountMismatch,  // announced byte count differs from the bytes carried
        Late,           // answered ok, but after the request's time-out
        Duplicate,      // the same reply delivered twice
        Refuse,         // the hand-over is refused: the request never reaches the port, and
                        // the client's proxy fails it as it fails a request it could not send
        // topology faults (target in select)
        Dead,           // a device ("port|device") or card ("port|device|output|card") that never answers
        CutAfter,       // chain "port|device|output" cut after card k
        BackupMissing,  // chain "port|device|output" has no backup cable
        // server faults
        Unregister,
        Disconnect,
        RegisterError,
        HandshakeMiss,  // count handshakes answered as missed
        ServerRestart
    };

    int id = 0; // given when armed
    Kind kind = Reply;
    RigSelector select;
    int nth = 1;
    int count = -1;
    qint64 atMs = 0;
    int comm = -1;         // Reply: -1 keeps the rig's value
    qint64 ack = -1;
    int pack = -1;
    int by = 1;            // ShortReply, LongReply, CountMismatch
    int size = -1;         // ShortReply: bytes left, -1 uses by
    int lateMs = 50;       // Late
    int cutAfter = 0;      // CutAfter

    int matched = 0;       // requests the selector matched so far
    int fired = 0;

    bool isRequestFault() const { return kind <= Refuse; }
    bool isTopologyFault() const { return kind >= Dead && kind <= BackupMissing; }
    bool isServerFault() const { return kind >= Unregister; }
    bool isActive(qint64 nowMs) const { return nowMs >= atMs; }
    bool isSpent() const { return count == 0; }
    // Counts a matching request; true when the fault fires on it.
    bool take();

    QString toString() const;
    static QString kindName(Kind kind);
    static bool kindFromName(const QString& name, Kind* out);
    // nowMs turns "t+ms" into rig time.
    static bool fromJson(const QJsonObject& object, qint64 nowMs, RigFault* out, QString* error);

    static RigFault make(Kind kind, const RigSelector& select = RigSelector(), int count = -1);
};
