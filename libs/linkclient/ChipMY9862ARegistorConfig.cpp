/*
 * Hands the MY9862A's gain rule to GainWordRegistorConfig.
 */
#include "ChipMY9862ARegistorConfig.h"

#include "ChipGainRules.h"

namespace {

// Step 32 carries gain 130, packed as 0x20, and current 33 / 64, about 0.516.
const GainWordRegistorConfig::Rule chipMY9862ARule = {
    0x013F, // mask
    ChipGainRules::wordBits0to5,
    ChipGainRules::gainLowBits0to5,
    ChipGainRules::tableSixtyFourths,
    32, // reset step
};

} // namespace

ChipMY9862ARegistorConfig::ChipMY9862ARegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipMY9862ARule)
{
}
