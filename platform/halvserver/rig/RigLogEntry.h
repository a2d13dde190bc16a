#pragma once

#include "halvrig_export.h"

#include "RigReply.h"
#include "RigRequest.h"

#include <QJsonObject>
#include <QStringList>
#include <QVector>

// One request as the rig handled it, for golden tests and dumps.
struct HALVRIG_EXPORT RigLogEntry
{
    RigRequest request;
    QVector<RigReply> replies; // empty for a request that stays unanswered; two for a duplicate
    qint64 atMs = 0;           // rig clock when the request reached the rig
    qint64 replyAtMs = 0;      // when its reply is due (or its port free again)
    bool cancelled = false;
    bool refused = false;      // a refuse fault turned it away at the hand-over: it reached no device
    QStringList faults;        // faults that fired, "#id kind"

    bool answered() const { return !replies.isEmpty(); }
    QString toString() const;
    // The form the server's control channel writes ("log" command), so that
    // a test of the server program reads the same entries as one in process:
    // { "client", "serial", "port", "type", "dest", "out", "card", "addr", "len",
    //   "op": "read"|"write", "kind", "data": hex, "tag", "timeout", "broadcast",
    //   "reserved2", "file", "at", "due", "cancelled", "refused", "faults": [...],
    //   "replies": [ { "comm", "pack", "ack", "data": hex, "length" } ] }
    QJsonObject toJson() const;
    static RigLogEntry fromJson(const QJsonObject& object);
    // The entries of a file the "log" command wrote; empty when it cannot be read.
    static QVector<RigLogEntry> readLogFile(const QString& path);
};
