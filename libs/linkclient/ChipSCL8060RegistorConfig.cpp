/*
 * Converts between the chip's gains and its register image. Building must start with beginImage,
 * since two of the later words are copied from the image being filled. Parsing keeps the upper six
 * bits of each gain byte and discards the fixed high bytes.
 */
#include "ChipSCL8060RegistorConfig.h"
#include "LinkClientLog.h"

#include "ChipGainRules.h"


namespace {

const quint16 configMask = 0x00FC;
const quint16 secondConfigWord = 0xC0FC;
const quint16 thirdConfigWord = 0x00FC;

const int redOffset = 9;
const int greenOffset = 11;
const int blueOffset = 13;
const int redCopyOffset = 15;

// Fixed high bytes of the colour words.
const quint8 redHigh = 0x20;
const quint8 greenHigh = 0x0C;
const quint8 blueHigh = 0x90;

// Gain 0xAB with high byte 0x20 gives 0x20A8: the low two gain bits are dropped, so gains 0xA8 to
// 0xAB share one word.
quint16 colourWord(quint8 gain, quint8 high)
{
    return quint16((high << 8) | (gain & 0xFC));
}

} // namespace

ChipSCL8060RegistorConfig::ChipSCL8060RegistorConfig(VellEnumDefine::ChipType type)
    : ChipRegistorConfigBase(type)
{
    registerLength = ImageLength;
    createChipInfo(type);
}

void ChipSCL8060RegistorConfig::buildRegisterData()
{
    registerLength = ImageLength;
    beginImage(configMask);
    putWord(3, secondConfigWord);
    putWord(5, thirdConfigWord);
    putWord(7, wordAt(MaskOffset));
    qCDebug(lcLinkClient) << "regVRedGain =" << (fourthGain >> 2);
    putWord(redOffset, colourWord(redGain, redHigh));
    putWord(greenOffset, colourWord(greenGain, greenHigh));
    putWord(blueOffset, colourWord(blueGain, blueHigh));
    // Reads back the word just put at redOffset, so it must follow that call.
    putWord(redCopyOffset, wordAt(redOffset));
}

bool ChipSCL8060RegistorConfig::parseRegisterData()
{
    // A refused image returns before any of the four gains is assigned.
    if (!imageMatchesChip())
        return false;
    redGain = quint8(wordAt(redOffset) & 0xFC);
    greenGain = quint8(wordAt(greenOffset) & 0xFC);
    blueGain = quint8(wordAt(blueOffset) & 0xFC);
    fourthGain = quint8(wordAt(redCopyOffset) & 0xFC);
    return true;
}

int ChipSCL8060RegistorConfig::defaultStep() const
{
    return 32;
}

void ChipSCL8060RegistorConfig::createChipInfo(VellEnumDefine::ChipType type)
{
    setChipInfo(new ChipInfo(type, true, ChipGainRules::tableThirtySeconds()));
}
