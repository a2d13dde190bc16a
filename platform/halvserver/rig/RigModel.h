#pragma once

#include "halvrig_export.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// A controller model of the rig description: its kind, the model id the
// equipment table carries (one of the capability folder's ids), the number of
// output ports, and the initial register contents of every device of it.
struct HALVRIG_EXPORT RigModel
{
    enum Kind { Sender = 0x1, VideoProcessor = 0x2, Receiver = 0x4 };
    // Behaviour keys combine kinds.
    enum Kinds { SendingDevices = Sender | VideoProcessor, AnyKind = Sender | VideoProcessor | Receiver };

    struct Blob
    {
        int deviceType = 0; // 0, 3, ... for sending devices; receivers have one space
        quint32 address = 0;
        QByteArray bytes;
    };

    // A write to address makes the device restart: it answers the write
    // (or stays silent, so that the request times out), then nothing for
    // rebootMs, and the port lists it again after that.
    struct Reboot
    {
        quint32 address = 0;
        bool silent = false;
        int rebootMs = 2000;
    };

    QString name;
    Kind kind = Sender;
    quint16 modelId = 0x0101;
    int outputs = 4;
    QVector<Blob> blobs;
    int factoryResetMs = 0; // how long a factory reset keeps the reply back
    int pictureStoreMs = 0; // receiving cards: how long storing the start-up picture keeps the reply back
    // Video processors: preset n of a load / save / delete is bit n of the
    // presence bytes (0..15) rather than bit n - 1 (1..16).
    bool presetsFromZero = false;
    QVector<Reboot> reboots; // sending devices only

    bool isSendingDevice() const { return kind != Receiver; }

    static QString kindName(Kind kind);
    static bool kindFromName(const QString& name, Kind* out);
    // The built-in models "sender" (0x0101, 4 outputs), "videoProcessor" (0x1103, 4 outputs)
    // and "receiver" (0x4101), which a description may use without declaring them.
    static RigModel builtIn(Kind kind);

    // Every receiving card starts with a gamma curve of 2.2 at GammaTableAt
    // (512 little-endian words, 0 to 0xFFFF), not a straight line: what a
    // card gives back after a round trip is then told apart from a default.
    static constexpr quint32 GammaTableAt = 0x05000000;
    static constexpr int GammaTableSize = 1024;
    static QByteArray defaultGammaTable();
};
