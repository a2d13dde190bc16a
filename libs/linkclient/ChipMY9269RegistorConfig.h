#ifndef CHIPMY9269REGISTORCONFIG_H
#define CHIPMY9269REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// MY9269: six gain bits in bits 0-5 of each word; two current ranges a
// factor four apart.
class LINKCLIENT_EXPORT ChipMY9269RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMY9269RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPMY9269REGISTORCONFIG_H
