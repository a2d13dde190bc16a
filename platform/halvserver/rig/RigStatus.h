#pragma once

#include "halvrig_export.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

// The monitoring values of a receiving card or a sending device in the
// friendly form of a rig description, turned into the register bytes the
// pollers read. Only the fields given are written, so a card's entry can
// change one value of its model's defaults; null makes a value invalid.
//
// Receiving card (status block 0x0A000000, 82 bytes; supplies 0x14000420):
//   { "temperature": -22.5 (half degrees), "humidity": 40, "voltage": 5.0,
//     "monitorCard": false | true | { "temperature", "humidity", "voltage",
//         "smoke": bool, "fans": [rpm x4], "supplies": [volts x8], "door": bool (open) },
//     "supplyStates": [1 ok | 0 fault | other, x4], "bitErrors": n | [n, ...] (one per read, round),
//     "fpga": { "version": "01.02.0a.10", "remark": "RC" }, "mcu": { ... } }
// Sending device:
//   { "backupRole": "master" | "slave" | "none", "redundant": [outputs],
//     "hwFlag": n, "signal": bool, "selected": code | null,
//     "signals": [input codes with a signal: 0x01, 0x05, 0x61, 0x5F],
//     "videoBlock": { "source": code, "signal": bool, "backup": bool (the second
//         picture's signal), "backSource": code (optional) },
//     "programs": [ { "addr": "0x1000004", "version": "...", "remark": "..." } ] }
// The link bits beside the redundancy fields are not described: the rig
// derives them from which outputs reach a card.
struct HALVRIG_EXPORT RigStatus
{
    struct Write
    {
        quint32 address = 0;
        QByteArray bytes;
    };

    static constexpr quint32 StatusBlock = 0x0A000000;
    static constexpr int StatusBlockSize = 82;
    static constexpr quint32 SupplyStates = 0x14000420;
    static constexpr quint32 BitErrors = 0x0200014B;
    static constexpr quint32 FpgaInfo = 0x08000000;
    static constexpr quint32 McuInfo = 0x09000000;
    static constexpr quint32 SignalFlag = 0x02000017;
    static constexpr quint32 SourceBlock = 0x02000020;
    static constexpr quint32 SignalBits = 0x0200004D;
    static constexpr quint32 BackupRole = 0x0200009D;
    static constexpr quint32 HwFlag = 0x00000044;
    static constexpr quint32 VideoBlock = 0x02200000;

    // false with *error naming the field when a value does not fit.
    static bool cardWrites(const QJsonObject& status, QVector<Write>* out, QString* error);
    static bool deviceWrites(const QJsonObject& status, QVector<Write>* out, QString* error);

    // A 256-byte program information block: version bytes at 4-7, the
    // remark from 8 (UTF-8, zero-terminated).
    static bool programBlock(const QString& version, const QString& remark, QByteArray* out);
};
