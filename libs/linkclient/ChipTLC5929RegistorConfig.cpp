/*
 * Configures the seven-bit chip by rule and replaces the inherited gain-to-step mapping with a
 * direct one.
 */
#include "ChipTLC5929RegistorConfig.h"

#include "ChipGainRules.h"

namespace {

const int topStep = 127;

const GainWordRegistorConfig::Rule chipTLC5929Rule = {
    0xFFFF, // mask
    ChipGainRules::wordBits0to6Clamped,
    ChipGainRules::gainLowBits0to6,
    ChipGainRules::tableTLC5929,
    topStep, // reset step
};

} // namespace

ChipTLC5929RegistorConfig::ChipTLC5929RegistorConfig(VellEnumDefine::ChipType type)
    : GainWordRegistorConfig(type, chipTLC5929Rule)
{
}

void ChipTLC5929RegistorConfig::gainToCurrent(int gain, int& step, float& current) const
{
    if (gain < 0 || !chipInfo) {
        step = -1;
        current = 0.0f;
        return;
    }
    // Gain 100 gives step 100, and gain 200 gives step 127.
    step = qMin(gain, topStep);
    // A step missing from the table keeps its index and reports current 0.
    const auto it = chipInfo->stepInfo.steps.constFind(step);
    current = it != chipInfo->stepInfo.steps.constEnd() ? it->current : 0.0f;
}
