#ifndef SCANBOARDMSG_H
#define SCANBOARDMSG_H

#include "linkclient_export.h"

#include "DeviceBase.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>

// The parameters of one receiving card, in both directions: the main
// program fills one and raises send flags for a write; a read fills one from
// the card's parameter block and a few single registers. Passed by value.
class LINKCLIENT_EXPORT ScanBoardMsg : public QObject
{
    Q_OBJECT

public:
    ScanBoardMsg();
    ScanBoardMsg(const ScanBoardMsg& other);
    ScanBoardMsg& operator=(const ScanBoardMsg& other);
    ~ScanBoardMsg() override;

    // Clears the send flags (sendGlobalBrightness to sendSelfTestCmd,
    // sendMapping, sendBitMode, sendCrispView); values and the three parts
    // of a self-test send stay.
    void SetDefaultSendValue();

    // The card the set belongs to: the one read, or the target of the last gamma write.
    DeviceBase device;
    DeviceBase spareDevice;
    uint8_t globalBrightness = 0;
    // Gamma times ten; the gamma calculation reads it as signed.
    uint8_t gammaValue = 0;
    uint32_t spareValue = 0;
    // Brightness and colour-temperature value of each colour.
    uint8_t redBrightness = 0;
    uint8_t greenBrightness = 0;
    uint8_t blueBrightness = 0;
    // Driver-chip gains; only the low byte is written.
    uint16_t redGain = 0;
    uint16_t greenGain = 0;
    uint16_t blueGain = 0;
    // 16-bit little-endian entries.
    QByteArray gammaTable;
    uint32_t loadWidth = 0;
    uint32_t loadHeight = 0;
    uint32_t modelId = 0;
    int32_t angle = 0;
    int32_t correctionType = 0;
    bool colorRestoreOn = false;
    uint32_t spareValue2 = 0;
    // Low-grey query mode of the gamma calculation: 0, 1 or 2.
    uint32_t lowGrayMode = 0;
    uint32_t grayRealizeType = 0;
    uint8_t grayDepth = 0;
    // A ChipType value; 255 = not read.
    uint32_t chipType = 255;
    // Simple gamma function instead of the full curve; also picks the
    // extended gamma-table address.
    bool simpleGammaCurve = false;
    bool gammaCurveOption1 = false;
    bool gammaCurveOption2 = false;

    bool sendGlobalBrightness = false;
    bool sendGamma = false;
    bool sendColorTemp = false;
    bool sendRedBrightness = false;
    bool sendGreenBrightness = false;
    bool sendBlueBrightness = false;
    // Red, green and blue brightness together.
    bool sendAllBrightness = false;
    bool sendGain = false;
    bool spareFlag = false;
    bool sendSave = false;
    // Lock, self-test and kill modes, each when its part flag is set.
    bool sendSelfTestCmd = false;
    uint8_t lockModeValue = 0;
    bool sendLockMode = false;
    uint8_t killModeValue = 0;
    bool sendKillMode = false;
    uint8_t selfTestModeValue = 0;
    bool sendSelfTestMode = false;
    bool sendMapping = false;
    bool mappingOn = false;
    bool sendBitMode = false;
    bool bitMode18 = false;
    bool sendCrispView = false;
    bool crispViewOn = false;
    // -6 to 6.
    int32_t crispViewLevel = 0;

    // Cabinet base information.
    float basePointSpace = 0.0f;
    uint32_t baseWordAt10 = 0;
    uint32_t baseWordAt12 = 0;
    float baseWeight = 0.0f;
    float basePower = 0.0f;
    float baseValueAt26 = 0.0f;

private:
    void copyFrom(const ScanBoardMsg& other);
};

#endif // SCANBOARDMSG_H
