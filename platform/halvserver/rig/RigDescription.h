#pragma once

#include "halvrig_export.h"

#include "RigFault.h"
#include "RigModel.h"
#include "RigTarget.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QVector>

// The rig description file, read and checked. Every key has a default, so
// "{}" is a valid rig (one port "COM1" with one sending card of the built-in
// "sender" model). Numbers may be hex strings; blobs are hex strings or files
// relative to the description's folder.
//
// { "server": { "version": "1.0.0", "enumerateMs": 300, "byteFormQuery": 0, "optionQuery": 0 },
//   "clock": { "scale": 1.0, "fastMissing": true, "latency": { "baseMs": 0, "bytesPerMs": 0 } },
//   "stateFile": "" | "auto" | path relative to the description,
//   "models": { "<name>": { "kind": "sender" | "videoProcessor" | "receiver", "modelId": n,
//                            "ports": n, "factoryResetMs": n, "pictureStoreMs": n, "status": { see RigStatus },
//                            "blobs": [ { "addr": n, "type": n, "hex": "..." | "file": "..." } ],
//                            "actions": [ { "addr": n, "kind": "reboot", "reply": "ok" | "silent",
//                                           "rebootMs": n } ] (sending devices) } },
//   "ports": [ { "name": "COM3", "maxPacket": n, "firstSN": "...",
//                "devices": [ { "model": "<name>", "dead": false,
//                               "chains": [ { "out": n, "model": "<name>", "count": n,
//                                             "backup": { "port": "...", "device": n, "out": n },
//                                             "cutAfter": k, "dead": [places] } ] } ] } ],
//   "blobs": [ { "target": "port|device|...", "addr": n, "hex" | "file": ... } ],
//   "status": [ { "target": "port|device" | "port|device|output|card", <RigStatus fields> } ],
//   "faults": [ see RigFault ] }
struct HALVRIG_EXPORT RigDescription
{
    struct Chain
    {
        int output = 0;
        QString model;
        int count = 1;
        bool hasBackup = false;
        QString backupPort; // empty: the chain's own port
        int backupDevice = 0;
        int backupOutput = 0;
        int cutAfter = -1;
        QVector<int> dead;
    };
    struct Device
    {
        QString model;
        bool dead = false;
        QVector<Chain> chains;
    };
    struct Port
    {
        QString name;
        int maxPacket = 512;
        QString firstSN;
        QVector<Device> devices;
    };
    // What the server program answers beside the devices: its version (in
    // the register answer, after the table's last comma, so without a
    // comma), the rig ms a connect takes to enumerate, and the answers to
    // the byte-form and option queries (5 means supported).
    struct Server
    {
        QString version = QStringLiteral("1.0.0");
        int enumerateMs = 300;
        int byteFormQuery = 0;
        int optionQuery = 0;
    };
    struct Blob
    {
        RigTarget target;
        quint32 address = 0;
        QByteArray bytes;
    };

    QMap<QString, RigModel> models; // declared ones and the three built-ins
    QVector<Port> ports;
    QVector<Blob> blobs;
    QVector<RigFault> faults;
    Server server;
    double clockScale = 1.0;
    bool fastMissing = true;
    double latencyBaseMs = 0.0;
    double bytesPerMs = 0.0; // 0: no per-byte cost
    QString stateFile;       // absolute; empty for none
    QString path;            // the file it came from, if any
    QByteArray fingerprint;  // changes with the description and its blob files

    const RigModel* model(const QString& name) const;
    int portIndex(const QString& name) const;
    // A device space or a card place the description wires.
    bool hasTarget(const RigTarget& target) const;

    static bool fromJson(const QJsonObject& object, const QString& baseDir, RigDescription* out,
                         QString* error);
    static bool fromFile(const QString& path, RigDescription* out, QString* error);
    // Characters a port name or serial must not hold: they would break the
    // equipment table or the target texts.
    static bool isCleanName(const QString& text, bool portName);
};
