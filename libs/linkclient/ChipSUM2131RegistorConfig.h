/*
 * Leaves all behaviour to GainWordRegistorConfig and declares just the constructor that gives it
 * this chip's type and rule.
 */
#ifndef CHIPSUM2131REGISTORCONFIG_H
#define CHIPSUM2131REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// SUM2131: the SUM2033's layout and steps.
class LINKCLIENT_EXPORT ChipSUM2131RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipSUM2131RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPSUM2131REGISTORCONFIG_H
