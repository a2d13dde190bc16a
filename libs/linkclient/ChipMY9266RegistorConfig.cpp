/*
 * Hands the MY9266's gain rule to GainWordRegistorConfig.
 */
#include "ChipMY9266RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

// Step 42 carries gain 2 + 4 x 42 = 170, which packs back to 42.
const GainWordRegistorConfig::Rule chipMY9266Rule = {
    0x003F, // mask
    ChipGainRules::wordBits0to5,
    ChipGainRules::gainLowBits0to5,
    ChipGainRules::tableTwoRangeEightyFourths,
    42, // reset step
};

} // namespace

ChipMY9266RegistorConfig::ChipMY9266RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipMY9266Rule)
{
}
