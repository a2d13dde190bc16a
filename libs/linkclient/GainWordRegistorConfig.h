#ifndef GAINWORDREGISTORCONFIG_H
#define GAINWORDREGISTORCONFIG_H

#include "linkclient_export.h"
#include "ChipRegistorConfigBase.h"

// Chips whose 11-byte image carries one register word per gain, all four
// made by the same rule: type byte, the chip's mask, then the red, green,
// blue and fourth words. Each chip model is a thin subclass that supplies
// its rule.
class LINKCLIENT_EXPORT GainWordRegistorConfig : public ChipRegistorConfigBase
{
    Q_OBJECT

public:
    struct Rule
    {
        quint16 mask;
        quint16 (*wordOfGain)(quint8 gain);
        quint8 (*gainOfWord)(quint16 word);
        CurrentGainStepInfo (*stepTable)();
        int defaultStep;
    };

    void buildRegisterData() override;
    bool parseRegisterData() override;
    int defaultStep() const override;
    void createChipInfo(VellEnumDefine::ChipType type) override;

protected:
    GainWordRegistorConfig(VellEnumDefine::ChipType type, const Rule& rule);

private:
    Rule rule;
};

#endif // GAINWORDREGISTORCONFIG_H
