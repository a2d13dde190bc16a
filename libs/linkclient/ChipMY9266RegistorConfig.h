#ifndef CHIPMY9266REGISTORCONFIG_H
#define CHIPMY9266REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// MY9266: six gain bits in bits 0-5 of each word. Its two current ranges
// are those of the MY9269: the low range a quarter of the high one, so the
// table rises steadily to 2.0 and the reset step gives 1.0.
class LINKCLIENT_EXPORT ChipMY9266RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMY9266RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPMY9266REGISTORCONFIG_H
