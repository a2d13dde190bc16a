/*
 * Declares only a constructor; building, parsing and the reset step are inherited from
 * GainWordRegistorConfig and driven by the rule.
 */
#ifndef CHIPSUM2030REGISTORCONFIG_H
#define CHIPSUM2030REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// SUM2030: the SUM2018's layout and steps.
class LINKCLIENT_EXPORT ChipSUM2030RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipSUM2030RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPSUM2030REGISTORCONFIG_H
