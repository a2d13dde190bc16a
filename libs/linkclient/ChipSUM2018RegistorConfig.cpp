/*
 * Selects tableSUM2018 and a reset to step 42 for the base class, which builds the image with the
 * low-six-bit mask 0x003F.
 */
#include "ChipSUM2018RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

const GainWordRegistorConfig::Rule chipSUM2018Rule = {
    0x003F, // mask
    ChipGainRules::wordBits0to5,
    ChipGainRules::gainLowBits0to5,
    ChipGainRules::tableSUM2018,
    42, // reset step
};

} // namespace

ChipSUM2018RegistorConfig::ChipSUM2018RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipSUM2018Rule)
{
}
