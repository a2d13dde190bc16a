#ifndef CHIPSUM2028REGISTORCONFIG_H
#define CHIPSUM2028REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// SUM2028: five gain bits in bits 4-8 of each word, 32 steps.
class LINKCLIENT_EXPORT ChipSUM2028RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipSUM2028RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPSUM2028REGISTORCONFIG_H
