/*
 * Passes false for gain support along with a real step table, so steps can be looked up while
 * building does nothing and parsing fails without touching a gain.
 */
#include "ChipSUM2017TRegistorConfig.h"

#include "ChipGainRules.h"

ChipSUM2017TRegistorConfig::ChipSUM2017TRegistorConfig(VellEnumDefine::ChipType type)
    : ChipRegistorConfigBase(type)
{
    createChipInfo(type);
}

void ChipSUM2017TRegistorConfig::buildRegisterData()
{
}

bool ChipSUM2017TRegistorConfig::parseRegisterData()
{
    return false;
}

int ChipSUM2017TRegistorConfig::defaultStep() const
{
    return 31;
}

void ChipSUM2017TRegistorConfig::createChipInfo(VellEnumDefine::ChipType type)
{
    setChipInfo(new ChipInfo(type, false, ChipGainRules::tableFortieths()));
}
