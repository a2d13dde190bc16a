#ifndef CHIPMY9862REGISTORCONFIG_H
#define CHIPMY9862REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// MY9862: six gain bits in bits 0-5 of each word; bit 8 is masked but kept clear.
class LINKCLIENT_EXPORT ChipMY9862RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMY9862RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPMY9862REGISTORCONFIG_H
