/*
 * Keeps a chip's gains, its owned ChipInfo and its register image, and gives derived chips the
 * helpers to write and read that image. beginImage has to run before any word is put, because it
 * sizes registerData and putWord ignores offsets beyond it. For reading, imageMatchesChip comes
 * first, since channelWord returns 0 for missing bytes and would pass for a real gain of 0.
 */
#include "ChipRegistorConfigBase.h"

ChipRegistorConfigBase::ChipRegistorConfigBase(VellEnumDefine::ChipType type)
    : QObject(nullptr)
{
    // A virtual call here reaches this class's own createChipInfo; every
    // chip class calls its own again from its constructor.
    ChipRegistorConfigBase::createChipInfo(type);
}

ChipRegistorConfigBase::~ChipRegistorConfigBase()
{
    delete chipInfo;
}

void ChipRegistorConfigBase::buildRegisterData()
{
}

bool ChipRegistorConfigBase::parseRegisterData()
{
    return false;
}

int ChipRegistorConfigBase::defaultStep() const
{
    return -1;
}

void ChipRegistorConfigBase::gainToCurrent(int gain, int& step, float& current) const
{
    // A missing chipInfo counts as an empty table.
    const int count = chipInfo ? chipInfo->stepInfo.stepCount : 0;
    // 256 / count has no divisor outside 1..256 (a chip may claim gain
    // support with an empty table).
    if (count < 1 || count > 256) {
        step = -1;
        current = 0.0f;
        return;
    }
    const int divisor = 256 / count;
    // With 64 steps the divisor is 4, so gain 174 gives step 43.
    step = gain / divisor;
    const auto it = chipInfo->stepInfo.steps.constFind(step);
    // When count does not divide 256, a high gain can pass the table's end: with 100 steps, gain
    // 255 gives step 127. The step is still reported, with current 0.
    current = it != chipInfo->stepInfo.steps.constEnd() ? it->current : 0.0f;
}

void ChipRegistorConfigBase::createChipInfo(VellEnumDefine::ChipType type)
{
    setChipInfo(new ChipInfo(type, false));
}

void ChipRegistorConfigBase::setChipInfo(ChipInfo* info)
{
    // Setting the same object again must not delete it, or chipInfo would point to freed memory.
    if (info == chipInfo)
        return;
    delete chipInfo;
    chipInfo = info;
}

int ChipRegistorConfigBase::chipTypeValue() const
{
    return chipInfo ? chipInfo->chipType : 0;
}

quint8 ChipRegistorConfigBase::gainOf(int channel) const
{
    switch (channel) {
    case RedChannel: return redGain;
    case GreenChannel: return greenGain;
    case BlueChannel: return blueGain;
    case FourthChannel: return fourthGain;
    default: return 0;
    }
}

void ChipRegistorConfigBase::setGainOf(int channel, quint8 gain)
{
    switch (channel) {
    case RedChannel: redGain = gain; break;
    case GreenChannel: greenGain = gain; break;
    case BlueChannel: blueGain = gain; break;
    case FourthChannel: fourthGain = gain; break;
    default: break;
    }
}

void ChipRegistorConfigBase::beginImage(quint16 mask)
{
    // A fresh array clears whatever an earlier image left; a negative length gives an empty one.
    registerData = QByteArray(qMax(registerLength, 0), '\0');
    if (!registerData.isEmpty())
        registerData[0] = char(chipTypeValue() & 0xFF);
    putWord(MaskOffset, mask);
}

void ChipRegistorConfigBase::putWord(int offset, quint16 word)
{
    // Both bytes must fit, so the last usable offset of an 11-byte image is 9.
    if (offset < 0 || offset + 1 >= registerData.size())
        return;
    registerData[offset] = char(word & 0xFF);
    registerData[offset + 1] = char(word >> 8);
}

quint16 ChipRegistorConfigBase::wordAt(int offset) const
{
    if (offset < 0 || offset + 1 >= registerData.size())
        return 0;
    // The quint8 casts stop a signed char from extending its sign: bytes B0 06 must read as
    // 0x06B0.
    return quint16(quint8(registerData.at(offset)) | (quint8(registerData.at(offset + 1)) << 8));
}

void ChipRegistorConfigBase::putChannelWord(int channel, quint16 word)
{
    // Without this check channel -1 would land on offset 1 and overwrite the mask.
    if (channel < RedChannel || channel > FourthChannel)
        return;
    putWord(FirstWordOffset + 2 * channel, word);
}

quint16 ChipRegistorConfigBase::channelWord(int channel) const
{
    if (channel < RedChannel || channel > FourthChannel)
        return 0;
    return wordAt(FirstWordOffset + 2 * channel);
}

bool ChipRegistorConfigBase::imageMatchesChip() const
{
    // The size tests come first so that at(0) is never reached on an empty image.
    return registerData.size() == registerLength && !registerData.isEmpty()
        && quint8(registerData.at(0)) == chipTypeValue();
}
