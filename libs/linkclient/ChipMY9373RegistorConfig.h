#ifndef CHIPMY9373REGISTORCONFIG_H
#define CHIPMY9373REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// MY9373: five gain bits in bits 1-5 of each word, 32 steps. The reset step
// is the last one (full current): there is no step past it to reset to.
class LINKCLIENT_EXPORT ChipMY9373RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMY9373RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPMY9373REGISTORCONFIG_H
