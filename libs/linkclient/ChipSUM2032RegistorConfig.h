/*
 * Adds nothing but a constructor to GainWordRegistorConfig, which takes the chip's differences
 * from the rule passed to it.
 */
#ifndef CHIPSUM2032REGISTORCONFIG_H
#define CHIPSUM2032REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// SUM2032: the SUM2018's layout and steps.
class LINKCLIENT_EXPORT ChipSUM2032RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipSUM2032RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPSUM2032REGISTORCONFIG_H
