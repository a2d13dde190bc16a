#pragma once

#include "halvrig_export.h"

#include "RigReply.h"
#include "RigRequest.h"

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
    QStringList faults;        // faults that fired, "#id kind"

    bool answered() const { return !replies.isEmpty(); }
    QString toString() const;
};
