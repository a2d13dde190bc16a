#ifndef CHIPMY9262REGISTORCONFIG_H
#define CHIPMY9262REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// MY9262: six gain bits in bits 4-9 of each word. Bit 10 lies outside the
// mask but the chip needs it set in every word, even for gain 0.
class LINKCLIENT_EXPORT ChipMY9262RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMY9262RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPMY9262REGISTORCONFIG_H
