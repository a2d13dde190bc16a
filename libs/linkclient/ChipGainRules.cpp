/*
 * Packs gain bytes into register words, unpacks them, and builds step tables, all without shared
 * state. Packing into a five- or six-bit field drops the low gain bits and unpacking returns them
 * as zeros, so a gain comes back as the lowest of its group. The step survives this: gain 174
 * returns as 172, and both divide by 4 to step 43.
 */
#include "ChipGainRules.h"

#include <cmath>

namespace ChipGainRules {

namespace {

quint8 lowByte(quint16 word)
{
    return quint8(word & 0xFF);
}

// A 64-step table whose step i carries the gain 2 + 4i, the middle of the
// four gains 4i..4i+3 that select it through a divisor of 4.
template <typename Current>
CurrentGainStepInfo sixtyFourSteps(Current current)
{
    CurrentGainStepInfo info;
    // The last step, 63, carries gain 254, so every gain here fits a byte.
    for (int i = 0; i < 64; ++i)
        info.addStep(i, float(current(i)), quint16(2 + 4 * i));
    return info;
}

// A 32-step table: gain 4 + 8i, the middle of 8i..8i+7.
template <typename Current>
CurrentGainStepInfo thirtyTwoSteps(Current current)
{
    CurrentGainStepInfo info;
    for (int i = 0; i < 32; ++i)
        info.addStep(i, float(current(i)), quint16(4 + 8 * i));
    return info;
}

} // namespace

quint16 wordWholeByte(quint8 gain)
{
    return gain;
}

quint8 gainLowByte(quint16 word)
{
    return lowByte(word);
}

quint16 wordBits0to5(quint8 gain)
{
    return quint16(gain >> 2);
}

quint8 gainLowBits0to5(quint16 word)
{
    return quint8((lowByte(word) & 0x3F) << 2);
}

quint16 wordBits2to7(quint8 gain)
{
    return quint16(gain & 0xFC);
}

quint8 gainLowBits2to7(quint16 word)
{
    return quint8(lowByte(word) & 0xFC);
}

quint16 wordBits1to5(quint8 gain)
{
    // Shifting down and up again clears bit 0: gain 252 gives 31, then 0x3E.
    return quint16((gain >> 3) << 1);
}

quint8 gainLowBits1to5(quint16 word)
{
    return quint8(((lowByte(word) >> 1) & 0x1F) << 3);
}

quint16 wordBits4to9(quint8 gain)
{
    return quint16((gain >> 2) << 4);
}

quint16 wordBits4to9WithBit10(quint8 gain)
{
    // The field ends at bit 9 (at most 0x03F0), so the addition cannot carry: gain 174 gives
    // 0x02B0 + 0x0400 = 0x06B0.
    return quint16(wordBits4to9(gain) + 0x0400);
}

quint8 gainBits4to9(quint16 word)
{
    // The mask after the shift drops bit 10, so 0x06B0 and 0x02B0 both read as 43 x 4 = 172.
    return quint8(((word >> 4) & 0x3F) << 2);
}

quint16 wordBits4to8(quint8 gain)
{
    return quint16((gain >> 3) << 4);
}

quint8 gainBits4to8(quint16 word)
{
    return quint8(((word >> 4) & 0x1F) << 3);
}

quint16 wordBits8to9(quint8 gain)
{
    // Clearing the low byte loses gain bits 2-5: gain 174 packs to 0x0200, which gainBits4to9
    // reads as 128.
    return quint16(wordBits4to9(gain) & 0x1F00);
}

quint16 wordBits0to6Clamped(quint8 gain)
{
    return quint16(qMin<int>(gain, 0x7F));
}

quint8 gainLowBits0to6(quint16 word)
{
    return quint8(lowByte(word) & 0x7F);
}

// The current does not rise steadily with the step: it drops from about 0.667 at step 127 to about
// 0.508 at step 128, where the range changes and the doubling ends.
CurrentGainStepInfo tableMY9163()
{
    CurrentGainStepInfo info;
    for (int i = 0; i < 256; ++i) {
        const double range = (i & 0x80) ? 1.0 : 1.0 / 3.0;
        const double doubling = (i & 0x40) ? 2.0 : 1.0;
        const double fine = 1.0 + ((i & 0x3F) + 1) * 0.015625;
        info.addStep(i, float(0.5 * range * doubling * fine), quint16(i));
    }
    return info;
}

CurrentGainStepInfo tableTwoRangeThirds()
{
    return sixtyFourSteps([](int i) {
        // The ranges nearly meet: step 31 gives 125 / 256, about 0.488, and step 32 gives 33 / 65,
        // about 0.508.
        return i <= 31 ? (32 + 3 * i) / 256.0 : (3 * i - 63) / 65.0;
    });
}

CurrentGainStepInfo tableTwoRangeEightyFourths()
{
    return sixtyFourSteps([](int i) {
        // Step 32 gives 11 / 21, four times the 11 / 84 of step 0; step 63 reaches 2.0.
        return i <= 31 ? (i + 11) / 84.0 : (i - 21) / 21.0;
    });
}

CurrentGainStepInfo tableThirtySeconds()
{
    return sixtyFourSteps([](int i) { return i / 32.0; });
}

CurrentGainStepInfo tableSixtyFourths()
{
    return sixtyFourSteps([](int i) { return (i + 1) / 64.0; });
}

CurrentGainStepInfo tableThirtyTwoEighths()
{
    return thirtyTwoSteps([](int i) { return (i + 1) * 8 / 256.0; });
}

CurrentGainStepInfo tableRFT3630()
{
    // The chip's figures are single-precision constants.
    return sixtyFourSteps([](int i) {
        // Widening the float constants keeps their single-precision rounding; plain double
        // literals would give slightly different figures.
        return i <= 31 ? (double(6.975f) * i + double(6.82f)) / 31.0
                       : (double(48.205f) * (i - 32) + double(13.795f)) / 31.0;
    });
}

CurrentGainStepInfo tableTLC5929()
{
    CurrentGainStepInfo info;
    for (int i = 0; i < 128; ++i)
        info.addStep(i, float(i * double(0.8f) / 100.0), quint16(i));
    return info;
}

CurrentGainStepInfo tableFortieths()
{
    return thirtyTwoSteps([](int i) { return (i + 9) / 40.0; });
}

CurrentGainStepInfo tableSUM2018()
{
    return sixtyFourSteps([](int i) {
        const double slope = double(0.0294f);
        const double base = double(0.31f);
        const double scale = double(1.626f);
        // The quarter range ends near 0.497 at step 31, and the full range starts near 0.504 at
        // step 32.
        return i <= 31 ? (slope * i + base) * scale * 0.25 : (slope * (i - 32) + base) * scale;
    });
}

CurrentGainStepInfo tablePlusTwentyOneEightyFourths()
{
    return sixtyFourSteps([](int i) { return (i + 21) / 84.0; });
}

CurrentGainStepInfo tableSM16027()
{
    return thirtyTwoSteps([](int i) {
        // Step 7 gives 0.125 x 1.875, about 0.234, and step 8 gives 0.25, so the current keeps
        // rising across exponents.
        return std::ldexp(1.0, ((i >> 3) & 3) - 3) * (1.0 + (i & 7) * 0.125);
    });
}

CurrentGainStepInfo tableSM16159()
{
    return sixtyFourSteps([](int i) {
        return std::ldexp(1.0, ((i >> 4) & 3) - 3) * (1.0 + (i & 15) * 0.0625);
    });
}

} // namespace ChipGainRules
