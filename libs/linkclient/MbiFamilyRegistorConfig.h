#ifndef MBIFAMILYREGISTORCONFIG_H
#define MBIFAMILYREGISTORCONFIG_H

#include "linkclient_export.h"
#include "ChipRegistorConfigBase.h"
#include "MbiRegistorRule.h"

// The MBI and DM13H chips share one register scheme: a 6-bit gain field
// (or a 2-bit code) per word, placed as the chip's rule says. Each chip
// model is a thin subclass that only supplies its rule.
class LINKCLIENT_EXPORT MbiFamilyRegistorConfig : public ChipRegistorConfigBase
{
    Q_OBJECT

public:
    void buildRegisterData() override;
    bool parseRegisterData() override;
    int defaultStep() const override;
    void createChipInfo(VellEnumDefine::ChipType type) override;

    // Step tables of the family, as the chips' ChipInfo carries them.
    static CurrentGainStepInfo stepTable(MbiRegistorRule::StepTable table);
    // 2-bit current code of a gain, and the gain that a code reads back as
    // (the gain of the code's row in the four-step table).
    static quint16 codeOfGain(quint8 gain);
    static quint8 gainOfCode(quint16 code);

protected:
    MbiFamilyRegistorConfig(VellEnumDefine::ChipType type, const MbiRegistorRule& rule);

private:
    quint16 wordOfGain(quint8 gain) const;
    quint8 gainOfWord(quint16 word) const;

    MbiRegistorRule rule;
};

#endif // MBIFAMILYREGISTORCONFIG_H
