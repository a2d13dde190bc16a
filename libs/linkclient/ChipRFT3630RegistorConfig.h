#ifndef CHIPRFT3630REGISTORCONFIG_H
#define CHIPRFT3630REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// RFT3630: six gain bits in bits 4-9 of each word, split over its two bytes.
// Its step table is on the chip's own current scale, not a factor.
class LINKCLIENT_EXPORT ChipRFT3630RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipRFT3630RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // CHIPRFT3630REGISTORCONFIG_H
