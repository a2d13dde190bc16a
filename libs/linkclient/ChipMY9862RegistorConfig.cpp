/*
 * Hands the MY9862's gain rule to GainWordRegistorConfig.
 */
#include "ChipMY9862RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

// The packed word never exceeds 0x3F, so bit 8 stays clear; step 32 packs as 0x20.
const GainWordRegistorConfig::Rule chipMY9862Rule = {
    0x013F, // mask
    ChipGainRules::wordBits0to5,
    ChipGainRules::gainLowBits0to5,
    ChipGainRules::tableSixtyFourths,
    32, // reset step
};

} // namespace

ChipMY9862RegistorConfig::ChipMY9862RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipMY9862Rule)
{
}
