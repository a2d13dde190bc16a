#ifndef CHIPSM16027REGISTORCONFIG_H
#define CHIPSM16027REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// SM16027: only the gain's top two bits reach the word (bits 8-9).
class LINKCLIENT_EXPORT ChipSM16027RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipSM16027RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPSM16027REGISTORCONFIG_H
