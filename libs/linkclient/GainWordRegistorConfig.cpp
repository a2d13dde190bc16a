/*
 * Builds and parses images by looping over the channels from red to fourth and letting the rule's
 * functions convert between gain and word.
 */
#include "GainWordRegistorConfig.h"

GainWordRegistorConfig::GainWordRegistorConfig(VellEnumDefine::ChipType type, const Rule& rule)
    : ChipRegistorConfigBase(type)
    , rule(rule)
{
    // Needs the rule member already set, since it calls rule.stepTable; being called from a
    // constructor, it runs this class's version, not a subclass's.
    createChipInfo(type);
}

void GainWordRegistorConfig::buildRegisterData()
{
    beginImage(rule.mask);
    for (int channel = RedChannel; channel <= FourthChannel; ++channel)
        putChannelWord(channel, rule.wordOfGain(gainOf(channel)));
}

bool GainWordRegistorConfig::parseRegisterData()
{
    // Checked before the loop, so a refused image changes no gain.
    if (!imageMatchesChip())
        return false;
    for (int channel = RedChannel; channel <= FourthChannel; ++channel)
        setGainOf(channel, rule.gainOfWord(channelWord(channel)));
    return true;
}

int GainWordRegistorConfig::defaultStep() const
{
    return rule.defaultStep;
}

void GainWordRegistorConfig::createChipInfo(VellEnumDefine::ChipType type)
{
    setChipInfo(new ChipInfo(type, true, rule.stepTable()));
}
