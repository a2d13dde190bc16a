/*
 * Hands the P2510's gain rule to GainWordRegistorConfig.
 */
#include "ChipP2510RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

// Step 32 carries gain 130, packed as 32, and current 1.0; step 0 gives no current.
const GainWordRegistorConfig::Rule chipP2510Rule = {
    0x003F, // mask
    ChipGainRules::wordBits0to5,
    ChipGainRules::gainLowBits0to5,
    ChipGainRules::tableThirtySeconds,
    32, // reset step
};

} // namespace

ChipP2510RegistorConfig::ChipP2510RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipP2510Rule)
{
}
