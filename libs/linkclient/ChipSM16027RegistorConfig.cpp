/*
 * Hands GainWordRegistorConfig a rule whose mask covers bits 8 to 12, wider than the two gain bits
 * the word carries.
 */
#include "ChipSM16027RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

const GainWordRegistorConfig::Rule chipSM16027Rule = {
    0x1F00, // mask
    ChipGainRules::wordBits8to9,
    ChipGainRules::gainBits4to9,
    ChipGainRules::tableSM16027,
    31, // reset step
};

} // namespace

ChipSM16027RegistorConfig::ChipSM16027RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipSM16027Rule)
{
}
