/*
 * Hands the MY9262's gain rule to GainWordRegistorConfig.
 */
#include "ChipMY9262RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

// Step 43 carries gain 174, packed as 0x06B0, and current 66 / 65, about 1.015.
const GainWordRegistorConfig::Rule chipMY9262Rule = {
    0x03F0, // mask
    ChipGainRules::wordBits4to9WithBit10,
    ChipGainRules::gainBits4to9,
    ChipGainRules::tableTwoRangeThirds,
    43, // reset step
};

} // namespace

ChipMY9262RegistorConfig::ChipMY9262RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipMY9262Rule)
{
}
