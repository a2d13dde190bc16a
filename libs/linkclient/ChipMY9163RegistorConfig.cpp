/*
 * Hands the MY9163's gain rule to GainWordRegistorConfig.
 */
#include "ChipMY9163RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

// Step 192 carries gain 192 and current 0.5 x 2 x (1 + 1 / 64) = 1.015625.
const GainWordRegistorConfig::Rule chipMY9163Rule = {
    0x03FF, // mask
    ChipGainRules::wordWholeByte,
    ChipGainRules::gainLowByte,
    ChipGainRules::tableMY9163,
    192, // reset step
};

} // namespace

ChipMY9163RegistorConfig::ChipMY9163RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipMY9163Rule)
{
}
