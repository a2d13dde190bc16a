/*
 * Carries the parameter set of one receiving card by value, although its QObject base cannot be
 * copied: both copy operations go through copyFrom, which takes over the data fields one by one.
 * Send flags sit beside the values, so a sender clears them with SetDefaultSendValue and then
 * raises the one it wants.
 */
#include "ScanBoardMsg.h"

ScanBoardMsg::ScanBoardMsg()
    : QObject(nullptr)
{
}

// The base is built fresh with no parent: the QObject identity, its connections and its object
// name stay with the source.
ScanBoardMsg::ScanBoardMsg(const ScanBoardMsg& other)
    : QObject(nullptr)
{
    copyFrom(other);
}

ScanBoardMsg& ScanBoardMsg::operator=(const ScanBoardMsg& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

ScanBoardMsg::~ScanBoardMsg() = default;

// A field added to the class must be added here too; otherwise it silently falls back to its
// default in a set passed by value.
void ScanBoardMsg::copyFrom(const ScanBoardMsg& other)
{
    device = other.device;
    spareDevice = other.spareDevice;
    globalBrightness = other.globalBrightness;
    gammaValue = other.gammaValue;
    spareValue = other.spareValue;
    redBrightness = other.redBrightness;
    greenBrightness = other.greenBrightness;
    blueBrightness = other.blueBrightness;
    redGain = other.redGain;
    greenGain = other.greenGain;
    blueGain = other.blueGain;
    // QByteArray shares its storage until one side writes, so this costs no copy of the table.
    gammaTable = other.gammaTable;
    loadWidth = other.loadWidth;
    loadHeight = other.loadHeight;
    modelId = other.modelId;
    angle = other.angle;
    correctionType = other.correctionType;
    colorRestoreOn = other.colorRestoreOn;
    spareValue2 = other.spareValue2;
    lowGrayMode = other.lowGrayMode;
    grayRealizeType = other.grayRealizeType;
    grayDepth = other.grayDepth;
    chipType = other.chipType;
    simpleGammaCurve = other.simpleGammaCurve;
    gammaCurveOption1 = other.gammaCurveOption1;
    gammaCurveOption2 = other.gammaCurveOption2;
    sendGlobalBrightness = other.sendGlobalBrightness;
    sendGamma = other.sendGamma;
    sendColorTemp = other.sendColorTemp;
    sendRedBrightness = other.sendRedBrightness;
    sendGreenBrightness = other.sendGreenBrightness;
    sendBlueBrightness = other.sendBlueBrightness;
    sendAllBrightness = other.sendAllBrightness;
    sendGain = other.sendGain;
    spareFlag = other.spareFlag;
    sendSave = other.sendSave;
    sendSelfTestCmd = other.sendSelfTestCmd;
    lockModeValue = other.lockModeValue;
    sendLockMode = other.sendLockMode;
    killModeValue = other.killModeValue;
    sendKillMode = other.sendKillMode;
    selfTestModeValue = other.selfTestModeValue;
    sendSelfTestMode = other.sendSelfTestMode;
    sendMapping = other.sendMapping;
    mappingOn = other.mappingOn;
    sendBitMode = other.sendBitMode;
    bitMode18 = other.bitMode18;
    sendCrispView = other.sendCrispView;
    crispViewOn = other.crispViewOn;
    crispViewLevel = other.crispViewLevel;
    basePointSpace = other.basePointSpace;
    baseWordAt10 = other.baseWordAt10;
    baseWordAt12 = other.baseWordAt12;
    baseWeight = other.baseWeight;
    basePower = other.basePower;
    baseValueAt26 = other.baseValueAt26;
}

// sendLockMode, sendKillMode and sendSelfTestMode are kept on purpose: SendSelfTestCmd calls this
// and then raises sendSelfTestCmd, and the parts the caller chose must still be there for the send
// to have content.
void ScanBoardMsg::SetDefaultSendValue()
{
    sendGlobalBrightness = false;
    sendGamma = false;
    sendColorTemp = false;
    sendRedBrightness = false;
    sendGreenBrightness = false;
    sendBlueBrightness = false;
    sendAllBrightness = false;
    sendGain = false;
    spareFlag = false;
    sendSave = false;
    sendSelfTestCmd = false;
    sendMapping = false;
    sendBitMode = false;
    sendCrispView = false;
}
