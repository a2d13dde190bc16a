#include "MbiFamilyRegistorConfig.h"

MbiFamilyRegistorConfig::MbiFamilyRegistorConfig(VellEnumDefine::ChipType type,
                                                 const MbiRegistorRule& rule)
    : ChipRegistorConfigBase(type)
    , rule(rule)
{
    createChipInfo(type);
}

void MbiFamilyRegistorConfig::buildRegisterData()
{
    beginImage(rule.mask);
    for (int channel = RedChannel; channel <= FourthChannel; ++channel)
        putChannelWord(channel, wordOfGain(gainOf(channel)));
}

bool MbiFamilyRegistorConfig::parseRegisterData()
{
    if (!imageMatchesChip())
        return false;
    if (rule.form == MbiRegistorRule::AllZero)
        return true;
    for (int channel = RedChannel; channel <= FourthChannel; ++channel)
        setGainOf(channel, gainOfWord(channelWord(channel)));
    return true;
}

int MbiFamilyRegistorConfig::defaultStep() const
{
    return rule.defaultStep;
}

void MbiFamilyRegistorConfig::createChipInfo(VellEnumDefine::ChipType type)
{
    setChipInfo(new ChipInfo(type, true, stepTable(rule.table)));
}

CurrentGainStepInfo MbiFamilyRegistorConfig::stepTable(MbiRegistorRule::StepTable table)
{
    CurrentGainStepInfo info;
    switch (table) {
    case MbiRegistorRule::NoTable:
        break;
    case MbiRegistorRule::ThirdsTable:
        // Two current ranges: 3/256 per step below step 32, 3/65 above.
        for (int i = 0; i < 64; ++i) {
            const float current = i < 32 ? float(32 + 3 * i) / 256.0f : float(3 * i - 63) / 65.0f;
            info.addStep(i, current, quint16(4 * i + 2));
        }
        break;
    case MbiRegistorRule::ThirtySecondsTable:
        for (int i = 0; i < 64; ++i)
            info.addStep(i, float(i) / 32.0f, quint16(4 * i + 2));
        break;
    case MbiRegistorRule::FourStepTable:
        info.addStep(0, 0.125f, 31);
        info.addStep(1, 0.25f, 63);
        info.addStep(2, 0.375f, 95);
        info.addStep(3, 1.0f, 255);
        break;
    }
    return info;
}

quint16 MbiFamilyRegistorConfig::codeOfGain(quint8 gain)
{
    if (gain <= 33)
        return 0;
    if (gain <= 63)
        return 1;
    if (gain <= 95)
        return 2;
    return 3;
}

quint8 MbiFamilyRegistorConfig::gainOfCode(quint16 code)
{
    static const quint8 gains[4] = {31, 63, 95, 255};
    return gains[code & 0x3];
}

quint16 MbiFamilyRegistorConfig::wordOfGain(quint8 gain) const
{
    const quint16 s = gain >> 2;
    switch (rule.form) {
    case MbiRegistorRule::ShiftedBy0: return s;
    case MbiRegistorRule::ShiftedBy1: return quint16((s << 1) | 0xC400);
    case MbiRegistorRule::ShiftedBy4: return quint16((s << 4) | rule.constantBits);
    case MbiRegistorRule::TwoBitCode: return codeOfGain(gain);
    case MbiRegistorRule::AllZero: return 0;
    }
    return 0;
}

quint8 MbiFamilyRegistorConfig::gainOfWord(quint16 word) const
{
    switch (rule.form) {
    case MbiRegistorRule::ShiftedBy0: return quint8((word & 0x3F) * 4);
    case MbiRegistorRule::ShiftedBy1: return quint8(((word >> 1) & 0x3F) * 4);
    case MbiRegistorRule::ShiftedBy4: return quint8(((word >> 4) & 0x3F) * 4);
    // The card holds only the code; read it back as the gain of its row so
    // that a read followed by a write keeps the chip's current.
    case MbiRegistorRule::TwoBitCode: return gainOfCode(word);
    case MbiRegistorRule::AllZero: return 0;
    }
    return 0;
}
