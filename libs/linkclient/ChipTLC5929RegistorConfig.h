#ifndef CHIPTLC5929REGISTORCONFIG_H
#define CHIPTLC5929REGISTORCONFIG_H

#include "linkclient_export.h"
#include "GainWordRegistorConfig.h"

// TLC5929: a seven-bit gain in bits 0-6 of each word, 128 steps of 0.8 %.
// Gains above 127 are held at 127 (full current): wrapping them would turn
// a high gain into a dim one. Its table is indexed by the gain itself, so it
// maps a gain onto its step directly instead of by 256 / step count.
class LINKCLIENT_EXPORT ChipTLC5929RegistorConfig : public GainWordRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipTLC5929RegistorConfig(VellEnumDefine::ChipType type);

    // Step = gain (held at 127); a negative gain has no step (-1, current 0).
    void gainToCurrent(int gain, int& step, float& current) const override;
};

#endif // CHIPTLC5929REGISTORCONFIG_H
