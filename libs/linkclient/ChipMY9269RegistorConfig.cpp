/*
 * Hands the MY9269's gain rule to GainWordRegistorConfig.
 */
#include "ChipMY9269RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

// Step 42 carries gain 170, packed as 42, and current 21 / 21 = 1.0.
const GainWordRegistorConfig::Rule chipMY9269Rule = {
    0x003F, // mask
    ChipGainRules::wordBits0to5,
    ChipGainRules::gainLowBits0to5,
    ChipGainRules::tableTwoRangeEightyFourths,
    42, // reset step
};

} // namespace

ChipMY9269RegistorConfig::ChipMY9269RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipMY9269Rule)
{
}
