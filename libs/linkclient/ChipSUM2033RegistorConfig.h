#ifndef CHIPSUM2033REGISTORCONFIG_H
#define CHIPSUM2033REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// SUM2033: six gain bits in bits 0-5 of each word; full current at the top step.
class LINKCLIENT_EXPORT ChipSUM2033RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipSUM2033RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPSUM2033REGISTORCONFIG_H
