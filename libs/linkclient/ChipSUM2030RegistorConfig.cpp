/*
 * Holds its own copy of the values in the SUM2018 rule, so a change to one chip leaves the other
 * untouched.
 */
#include "ChipSUM2030RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

const GainWordRegistorConfig::Rule chipSUM2030Rule = {
    0x003F, // mask
    ChipGainRules::wordBits0to5,
    ChipGainRules::gainLowBits0to5,
    ChipGainRules::tableSUM2018,
    42, // reset step
};

} // namespace

ChipSUM2030RegistorConfig::ChipSUM2030RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipSUM2030Rule)
{
}
