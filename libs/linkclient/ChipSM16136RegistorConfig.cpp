/*
 * Supplies the base class with a mask over bits 4 to 9; bit 10 comes from the word function
 * instead.
 */
#include "ChipSM16136RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

const GainWordRegistorConfig::Rule chipSM16136Rule = {
    0x03F0, // mask
    ChipGainRules::wordBits4to9WithBit10,
    ChipGainRules::gainBits4to9,
    ChipGainRules::tableTwoRangeThirds,
    63, // reset step
};

} // namespace

ChipSM16136RegistorConfig::ChipSM16136RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipSM16136Rule)
{
}
