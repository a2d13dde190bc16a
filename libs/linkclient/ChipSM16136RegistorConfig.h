#ifndef CHIPSM16136REGISTORCONFIG_H
#define CHIPSM16136REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// SM16136: six gain bits in bits 4-9 of each word, with bit 10 set in every
// word as the chip needs it.
class LINKCLIENT_EXPORT ChipSM16136RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipSM16136RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPSM16136REGISTORCONFIG_H
