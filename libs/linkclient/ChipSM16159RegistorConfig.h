#ifndef CHIPSM16159REGISTORCONFIG_H
#define CHIPSM16159REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// SM16159: six gain bits in bits 0-5 of each word; the step index is an
// exponent and a fine step.
class LINKCLIENT_EXPORT ChipSM16159RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipSM16159RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPSM16159REGISTORCONFIG_H
