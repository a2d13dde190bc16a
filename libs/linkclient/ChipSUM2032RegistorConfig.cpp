/*
 * Repeats the SUM2018 values in a separate file-local rule, which is the one to edit to alter this
 * chip alone.
 */
#include "ChipSUM2032RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

const GainWordRegistorConfig::Rule chipSUM2032Rule = {
    0x003F, // mask
    ChipGainRules::wordBits0to5,
    ChipGainRules::gainLowBits0to5,
    ChipGainRules::tableSUM2018,
    42, // reset step
};

} // namespace

ChipSUM2032RegistorConfig::ChipSUM2032RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipSUM2032Rule)
{
}
