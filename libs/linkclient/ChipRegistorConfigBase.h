#ifndef CHIPREGISTORCONFIGBASE_H
#define CHIPREGISTORCONFIGBASE_H

#include "linkclient_export.h"
#include "ChipInfo.h"
#include "VellEnumDefine.h"

#include <QByteArray>
#include <QObject>

// Register configuration of one LED driver chip model: turns the four gain
// bytes into the register image a receiving card applies to its driver
// chips, and reads them back from such an image. This class itself stands
// for chip types without gain support; every supported model derives from it.
//
// Created by GainCaculatorAccessor::CreateRegistorConfig, owned by the
// caller, never copied.
class LINKCLIENT_EXPORT ChipRegistorConfigBase : public QObject
{
    Q_OBJECT

public:
    // Register image of most chips: type byte, mask word, four gain words.
    static constexpr int DefaultRegisterLength = 11;
    static constexpr int MaskOffset = 1;
    static constexpr int FirstWordOffset = 3;

    // Index of a gain word in the image (red, green, blue, fourth).
    enum GainChannel { RedChannel = 0, GreenChannel = 1, BlueChannel = 2, FourthChannel = 3 };

    explicit ChipRegistorConfigBase(VellEnumDefine::ChipType type);
    ~ChipRegistorConfigBase() override;

    // Resizes registerData to registerLength and writes the image of the
    // four gains. Does nothing here.
    virtual void buildRegisterData();
    // Reads the four gains back from registerData; false (gains untouched)
    // for an image of the wrong length or of another chip type. Always
    // false here.
    virtual bool parseRegisterData();
    // Step a caller applies when it resets a gain; -1 here.
    virtual int defaultStep() const;
    // Step and current factor of a gain byte through the chip's step table.
    // A table of 0 or more than 256 steps has no step for any gain: step -1,
    // current 0.
    virtual void gainToCurrent(int gain, int& step, float& current) const;
    // Creates the owned ChipInfo (replacing an earlier one) for type.
    virtual void createChipInfo(VellEnumDefine::ChipType type);

    quint8 redGain = 0;
    quint8 greenGain = 0;
    quint8 blueGain = 0;
    quint8 fourthGain = 0;
    ChipInfo* chipInfo = nullptr;
    QByteArray registerData;
    int registerLength = DefaultRegisterLength;

protected:
    // Takes ownership of info and deletes the previous one.
    void setChipInfo(ChipInfo* info);
    // chipInfo's chipType (0 when there is none).
    int chipTypeValue() const;

    // Gain of a channel by index; an index outside 0..3 reads 0 / writes nothing.
    quint8 gainOf(int channel) const;
    void setGainOf(int channel, quint8 gain);

    // registerData becomes registerLength zero bytes with the chip type's low
    // byte at 0 and the mask word little-endian at 1 and 2.
    void beginImage(quint16 mask);
    // Little-endian 16-bit access at a byte offset of registerData; writes
    // outside the image are ignored, reads outside it give 0.
    void putWord(int offset, quint16 word);
    quint16 wordAt(int offset) const;
    // Gain word of a channel in the 11-byte layout (offset 3 + 2 x channel).
    void putChannelWord(int channel, quint16 word);
    quint16 channelWord(int channel) const;
    // The two checks every parser makes first: registerData has
    // registerLength bytes and byte 0 is the chip type.
    bool imageMatchesChip() const;
};

#endif // CHIPREGISTORCONFIGBASE_H
