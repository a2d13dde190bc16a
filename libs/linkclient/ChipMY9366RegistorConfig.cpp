/*
 * Hands the MY9366's gain rule to GainWordRegistorConfig.
 */
#include "ChipMY9366RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

// Step 63 carries gain 254, packed as 0x3F, which fills the whole mask.
const GainWordRegistorConfig::Rule chipMY9366Rule = {
    0x003F, // mask
    ChipGainRules::wordBits0to5,
    ChipGainRules::gainLowBits0to5,
    ChipGainRules::tableSixtyFourths,
    63, // reset step
};

} // namespace

ChipMY9366RegistorConfig::ChipMY9366RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipMY9366Rule)
{
}
