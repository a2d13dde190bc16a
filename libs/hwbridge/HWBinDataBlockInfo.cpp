/*
 * Constructs and clones register blocks, giving each the object name the serialiser looks for.
 */
#include "HWBinDataBlockInfo.h"

namespace {
const QString kObjectName = QStringLiteral("HWBinDataBlockInfo");
}

HWBinDataBlockInfo::HWBinDataBlockInfo()
{
    setObjectName(kObjectName);
}

// Stores the lengths as given; BlockTotal is not computed from RealDataLength.
HWBinDataBlockInfo::HWBinDataBlockInfo(int blockTotal, uchar type, int reg, int realDataLength, int timeout)
    : BlockTotal(blockTotal), Type(type), Register(reg), RealDataLength(realDataLength), Timeout(timeout)
{
    setObjectName(kObjectName);
}

HWBinDataBlockInfo::HWBinDataBlockInfo(int blockTotal, uchar type, int reg, int realDataLength, int timeout,
                                       QByteArray data)
    : BlockTotal(blockTotal), Type(type), Register(reg), RealDataLength(realDataLength), Timeout(timeout),
      Data(std::move(data))
{
    setObjectName(kObjectName);
}

HWBinDataBlockInfo::~HWBinDataBlockInfo() = default;

// Goes through the constructor, so a new value member must be added there too or clones lose it.
HWBinDataBlockInfo* HWBinDataBlockInfo::clone() const
{
    return new HWBinDataBlockInfo(BlockTotal, Type, Register, RealDataLength, Timeout, Data);
}
