#ifndef CHIPSM16158REGISTORCONFIG_H
#define CHIPSM16158REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// SM16158: six gain bits in bits 0-5 of each word.
class LINKCLIENT_EXPORT ChipSM16158RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipSM16158RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPSM16158REGISTORCONFIG_H
