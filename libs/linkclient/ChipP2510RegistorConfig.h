#ifndef CHIPP2510REGISTORCONFIG_H
#define CHIPP2510REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// P2510: six gain bits in bits 0-5 of each word.
class LINKCLIENT_EXPORT ChipP2510RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipP2510RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPP2510REGISTORCONFIG_H
