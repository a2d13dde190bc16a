#ifndef CHIPMY9268REGISTORCONFIG_H
#define CHIPMY9268REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// MY9268: the gain's top six bits stay in place (bits 2-7) in each word.
class LINKCLIENT_EXPORT ChipMY9268RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMY9268RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPMY9268REGISTORCONFIG_H
