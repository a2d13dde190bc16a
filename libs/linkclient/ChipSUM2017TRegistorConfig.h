#ifndef CHIPSUM2017TREGISTORCONFIG_H
#define CHIPSUM2017TREGISTORCONFIG_H

#include "linkclient_export.h"
#include "ChipRegistorConfigBase.h"

// SUM2017T: the chip's current steps are known, but there is no register
// layout for its gain. It therefore reports no gain support, builds no image
// (so nothing is ever sent for it) and decodes none, like every chip type
// without gain support; its step table and reset step stay available.
class LINKCLIENT_EXPORT ChipSUM2017TRegistorConfig : public ChipRegistorConfigBase
{
    Q_OBJECT

public:
    explicit ChipSUM2017TRegistorConfig(VellEnumDefine::ChipType type);

    // Leaves registerData as it is.
    void buildRegisterData() override;
    // Always false: no image carries this chip's gain.
    bool parseRegisterData() override;
    int defaultStep() const override;
    void createChipInfo(VellEnumDefine::ChipType type) override;
};

#endif // CHIPSUM2017TREGISTORCONFIG_H
