/*
 * Carries the same five entries as the SUM2033 rule in a rule of its own, so either chip can
 * change alone.
 */
#include "ChipSUM2131RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

const GainWordRegistorConfig::Rule chipSUM2131Rule = {
    0x003F, // mask
    ChipGainRules::wordBits0to5,
    ChipGainRules::gainLowBits0to5,
    ChipGainRules::tablePlusTwentyOneEightyFourths,
    63, // reset step
};

} // namespace

ChipSUM2131RegistorConfig::ChipSUM2131RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipSUM2131Rule)
{
}
