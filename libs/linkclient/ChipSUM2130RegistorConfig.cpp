/*
 * Uses the SUM2018 table and converters, but the inherited defaultStep returns 43 rather than 42
 * for this chip.
 */
#include "ChipSUM2130RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

const GainWordRegistorConfig::Rule chipSUM2130Rule = {
    0x003F, // mask
    ChipGainRules::wordBits0to5,
    ChipGainRules::gainLowBits0to5,
    ChipGainRules::tableSUM2018,
    43, // reset step
};

} // namespace

ChipSUM2130RegistorConfig::ChipSUM2130RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipSUM2130Rule)
{
}
