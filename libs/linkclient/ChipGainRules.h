#ifndef CHIPGAINRULES_H
#define CHIPGAINRULES_H

#include "CurrentGainStepInfo.h"

#include <QtGlobal>

// The gain fields and current-step tables that recur across the MY, P, RFT,
// TLC, SUM, SCL and SM driver chips. A word rule places a gain byte into a
// chip's 16-bit register word; its gain rule reads the gain back from such a
// word, keeping only the bits the word carries. Step tables give each step's
// current factor (computed in double precision, stored as float) and the
// gain byte a caller writes for it.
namespace ChipGainRules {

// Gain byte in bits 0-7 (high byte zero); back from the low byte.
quint16 wordWholeByte(quint8 gain);
quint8 gainLowByte(quint16 word);

// Top six gain bits in bits 0-5; back from the low byte's bits 0-5.
quint16 wordBits0to5(quint8 gain);
quint8 gainLowBits0to5(quint16 word);

// Top six gain bits kept in place (bits 2-7); back from the low byte.
quint16 wordBits2to7(quint8 gain);
quint8 gainLowBits2to7(quint16 word);

// Top five gain bits in bits 1-5; back from the low byte's bits 1-5.
quint16 wordBits1to5(quint8 gain);
quint8 gainLowBits1to5(quint16 word);

// Top six gain bits in bits 4-9 of the whole word, with or without bit 10
// (some chips need it set in every word); back from bits 4-9.
quint16 wordBits4to9(quint8 gain);
quint16 wordBits4to9WithBit10(quint8 gain);
quint8 gainBits4to9(quint16 word);

// Top five gain bits in bits 4-8; back from bits 4-8.
quint16 wordBits4to8(quint8 gain);
quint8 gainBits4to8(quint16 word);

// Only the top two gain bits survive, in bits 8-9; read back through bits
// 4-9 like the word above.
quint16 wordBits8to9(quint8 gain);

// Seven-bit gain in bits 0-6; a gain above the field's range is written as
// its largest value rather than wrapping to a small one.
quint16 wordBits0to6Clamped(quint8 gain);
quint8 gainLowBits0to6(quint16 word);

// 256 steps selected by the gain byte itself: bit 7 picks the range (x1 or
// x1/3), bit 6 doubles, bits 0-5 are the fine step (1 + (n + 1) / 64), and
// the current is half their product.
CurrentGainStepInfo tableMY9163();
// 64 steps: (32 + 3i) / 256 up to step 31, (3i - 63) / 65 from step 32.
CurrentGainStepInfo tableTwoRangeThirds();
// 64 steps in two ranges a factor four apart: (i + 11) / 84 up to step 31,
// (i - 21) / 21 from step 32.
CurrentGainStepInfo tableTwoRangeEightyFourths();
// 64 steps of i / 32.
CurrentGainStepInfo tableThirtySeconds();
// 64 steps of (i + 1) / 64.
CurrentGainStepInfo tableSixtyFourths();
// 32 steps of (i + 1) x 8 / 256.
CurrentGainStepInfo tableThirtyTwoEighths();
// 64 steps on the chip's own scale, in two lines.
CurrentGainStepInfo tableRFT3630();
// 128 steps of i x 0.8 / 100, selected by the gain itself.
CurrentGainStepInfo tableTLC5929();
// 32 steps of (i + 9) / 40.
CurrentGainStepInfo tableFortieths();
// 64 steps: (0.0294 i + 0.31) x 1.626, a quarter of it up to step 31.
CurrentGainStepInfo tableSUM2018();
// 64 steps of (i + 21) / 84.
CurrentGainStepInfo tablePlusTwentyOneEightyFourths();
// 32 steps: bits 3-4 an exponent (2^(e - 3)), bits 0-2 a fine step (1 + f / 8).
CurrentGainStepInfo tableSM16027();
// 64 steps: bits 4-5 an exponent (2^(e - 3)), bits 0-3 a fine step (1 + f / 16).
CurrentGainStepInfo tableSM16159();

} // namespace ChipGainRules

#endif // CHIPGAINRULES_H
