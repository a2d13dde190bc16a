#ifndef CHIPSUM2018REGISTORCONFIG_H
#define CHIPSUM2018REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// SUM2018: six gain bits in bits 0-5 of each word; the low current range is
// a quarter of the high one.
class LINKCLIENT_EXPORT ChipSUM2018RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipSUM2018RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPSUM2018REGISTORCONFIG_H
