#ifndef CHIPMY9163REGISTORCONFIG_H
#define CHIPMY9163REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// MY9163: the whole gain byte in each word, and a 256-step table selected
// by the gain itself.
class LINKCLIENT_EXPORT ChipMY9163RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMY9163RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPMY9163REGISTORCONFIG_H
