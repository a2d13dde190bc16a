/*
 * Hands the MY9268's gain rule to GainWordRegistorConfig.
 */
#include "ChipMY9268RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

// Step 32 carries gain 130, packed as 0x80, and current 32 / 32 = 1.0.
const GainWordRegistorConfig::Rule chipMY9268Rule = {
    0x00FC, // mask
    ChipGainRules::wordBits2to7,
    ChipGainRules::gainLowBits2to7,
    ChipGainRules::tableThirtySeconds,
    32, // reset step
};

} // namespace

ChipMY9268RegistorConfig::ChipMY9268RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipMY9268Rule)
{
}
