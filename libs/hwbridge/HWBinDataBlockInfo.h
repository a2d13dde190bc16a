#pragma once

#include "hwbridge_export.h"

#include <QByteArray>
#include <QObject>

// One register block of a receiving-card configuration: the register
// address on the card, the bytes that belong there and the values of the
// block's header in an "RCCB" file. The five properties are the keys of the
// XML description and are read and written directly as members; the data
// bytes are no property, so the XML form does not carry them.
//
// Every record is named "HWBinDataBlockInfo" (the serialiser files and
// creates it under that name). Lists of blocks belong to whoever holds the
// list.
class HWBRIDGE_EXPORT HWBinDataBlockInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int BlockTotal MEMBER BlockTotal)
    Q_PROPERTY(uchar Type MEMBER Type)
    Q_PROPERTY(int Register MEMBER Register)
    Q_PROPERTY(int RealDataLength MEMBER RealDataLength)
    Q_PROPERTY(int Timeout MEMBER Timeout)

public:
    // Size of a block's header in the file, before its data.
    static constexpr int HeaderLength = 32;

    HWBinDataBlockInfo();
    HWBinDataBlockInfo(int blockTotal, uchar type, int reg, int realDataLength, int timeout);
    HWBinDataBlockInfo(int blockTotal, uchar type, int reg, int realDataLength, int timeout, QByteArray data);
    ~HWBinDataBlockInfo() override;

    // A parentless copy of the five values and the data.
    HWBinDataBlockInfo* clone() const;

    // Length of the block in the file: HeaderLength + RealDataLength.
    int BlockTotal = 0;
    // Block kind; the configuration send accepts kind 1 only.
    uchar Type = 0;
    // 32-bit register address on the receiving card.
    int Register = 0;
    int RealDataLength = 0;
    int Timeout = 1000;
    // The data bytes (not serialised).
    QByteArray Data;
};
