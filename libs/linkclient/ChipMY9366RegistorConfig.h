#ifndef CHIPMY9366REGISTORCONFIG_H
#define CHIPMY9366REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// MY9366: six gain bits in bits 0-5 of each word; full current at the top step.
class LINKCLIENT_EXPORT ChipMY9366RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMY9366RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPMY9366REGISTORCONFIG_H
