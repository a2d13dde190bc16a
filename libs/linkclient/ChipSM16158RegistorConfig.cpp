/*
 * Pairs the low-six-bit converters with tableTwoRangeThirds, while GainWordRegistorConfig does the
 * building and parsing from this rule.
 */
#include "ChipSM16158RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

const GainWordRegistorConfig::Rule chipSM16158Rule = {
    0x003F, // mask
    ChipGainRules::wordBits0to5,
    ChipGainRules::gainLowBits0to5,
    ChipGainRules::tableTwoRangeThirds,
    63, // reset step
};

} // namespace

ChipSM16158RegistorConfig::ChipSM16158RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipSM16158Rule)
{
}
