/*
 * Hands the MY9373's gain rule to GainWordRegistorConfig.
 */
#include "ChipMY9373RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

// Step 31 carries gain 252, packed as 0x3E, and current 32 x 8 / 256 = 1.0.
const GainWordRegistorConfig::Rule chipMY9373Rule = {
    0x003E, // mask
    ChipGainRules::wordBits1to5,
    ChipGainRules::gainLowBits1to5,
    ChipGainRules::tableThirtyTwoEighths,
    31, // reset step
};

} // namespace

ChipMY9373RegistorConfig::ChipMY9373RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipMY9373Rule)
{
}
