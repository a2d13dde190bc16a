/*
 * Hands the RFT3630's gain rule to GainWordRegistorConfig.
 */
#include "ChipRFT3630RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

// Step 42 carries gain 170, packed as 42 << 4 = 0x02A0, and a current of about 16.0.
const GainWordRegistorConfig::Rule chipRFT3630Rule = {
    0x03F0, // mask
    ChipGainRules::wordBits4to9,
    ChipGainRules::gainBits4to9,
    ChipGainRules::tableRFT3630,
    42, // reset step
};

} // namespace

ChipRFT3630RegistorConfig::ChipRFT3630RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipRFT3630Rule)
{
}
