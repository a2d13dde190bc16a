/*
 * Joins the low-six-bit converters to tablePlusTwentyOneEightyFourths and resets to step 63, the
 * highest value six bits can hold.
 */
#include "ChipSUM2033RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

const GainWordRegistorConfig::Rule chipSUM2033Rule = {
    0x003F, // mask
    ChipGainRules::wordBits0to5,
    ChipGainRules::gainLowBits0to5,
    ChipGainRules::tablePlusTwentyOneEightyFourths,
    63, // reset step
};

} // namespace

ChipSUM2033RegistorConfig::ChipSUM2033RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipSUM2033Rule)
{
}
