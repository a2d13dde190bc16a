#pragma once

#include "halvrig_export.h"

#include <QJsonObject>
#include <QString>

struct RigRequest;

// Which requests a fault applies to. Unset fields match anything; a request
// that addresses every device, output or card matches any value given here,
// since it reaches that target too.
// JSON: { "target": "port|device|output|card" (any place may be "*"; see RigTarget
//         for the space words), "addr": n or [first, last], "tag": text,
//         "client": n, "op": "read" | "write" }
struct HALVRIG_EXPORT RigSelector
{
    QString port;          // empty: any
    int device = -1;
    int deviceType = -1;
    int output = -1;       // set only with deviceType 1 (or -1)
    int card = -1;
    quint32 addrFirst = 0;
    quint32 addrLast = 0xFFFFFFFFu;
    QString tag;           // empty: any
    qint64 client = -1;
    int operation = -1;    // RigRequest::Operation, -1 any

    bool matches(const RigRequest& request) const;
    QString targetText() const;
    QString toString() const;

    static bool parseTarget(const QString& text, RigSelector* inOut, QString* error);
    static bool fromJson(const QJsonObject& object, RigSelector* out, QString* error);
};
