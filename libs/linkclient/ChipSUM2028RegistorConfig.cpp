/*
 * Feeds the base class five-bit converters for bits 4 to 8, the same bits mask 0x01F0 covers, and
 * resets to step 11.
 */
#include "ChipSUM2028RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

const GainWordRegistorConfig::Rule chipSUM2028Rule = {
    0x01F0, // mask
    ChipGainRules::wordBits4to8,
    ChipGainRules::gainBits4to8,
    ChipGainRules::tableFortieths,
    11, // reset step
};

} // namespace

ChipSUM2028RegistorConfig::ChipSUM2028RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipSUM2028Rule)
{
}
