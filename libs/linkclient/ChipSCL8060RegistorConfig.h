#ifndef CHIPSCL8060REGISTORCONFIG_H
#define CHIPSCL8060REGISTORCONFIG_H

#include "linkclient_export.h"
#include "ChipRegistorConfigBase.h"

// SCL8060: a 17-byte image of eight words. Four fixed configuration words
// come first, then the red, green and blue words (gain bits 2-7 in the low
// byte, a fixed high byte per colour) and a copy of the red word. The fourth
// gain has no place in it.
//
// The object expects 17-byte images from construction on, so that an image
// read back from a card is decoded by this layout; an 11-byte image cannot
// hold the green and blue words and is refused.
class LINKCLIENT_EXPORT ChipSCL8060RegistorConfig : public ChipRegistorConfigBase
{
    Q_OBJECT

public:
    static constexpr int ImageLength = 17;

    explicit ChipSCL8060RegistorConfig(VellEnumDefine::ChipType type);

    void buildRegisterData() override;
    // On success the fourth gain is taken from the red copy at byte 15.
    bool parseRegisterData() override;
    int defaultStep() const override;
    void createChipInfo(VellEnumDefine::ChipType type) override;
};

#endif // CHIPSCL8060REGISTORCONFIG_H
