#ifndef CHIPSUM2130REGISTORCONFIG_H
#define CHIPSUM2130REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// SUM2130: the SUM2018's layout and steps, reset one step higher.
class LINKCLIENT_EXPORT ChipSUM2130RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipSUM2130RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPSUM2130REGISTORCONFIG_H
