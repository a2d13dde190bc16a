#ifndef CHIPMY9862AREGISTORCONFIG_H
#define CHIPMY9862AREGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// MY9862A: the MY9862's layout under a type of its own.
class LINKCLIENT_EXPORT ChipMY9862ARegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMY9862ARegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPMY9862AREGISTORCONFIG_H
