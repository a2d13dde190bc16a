/*
 * Differs from the SM16158 rule in its step table alone; mask, converters and reset step 63 are
 * the same.
 */
#include "ChipSM16159RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

const GainWordRegistorConfig::Rule chipSM16159Rule = {
    0x003F, // mask
    ChipGainRules::wordBits0to5,
    ChipGainRules::gainLowBits0to5,
    ChipGainRules::tableSM16159,
    63, // reset step
};

} // namespace

ChipSM16159RegistorConfig::ChipSM16159RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipSM16159Rule)
{
}
