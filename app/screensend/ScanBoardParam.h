/*
 * A plain value record with one getter and one setter per field. Setters store what they are
 * given, without range checks or notification, so a caller that needs limits must apply them
 * first. Copying is memberwise, and the gamma table is an implicitly shared QByteArray, so copies
 * stay cheap until one of them is modified.
 */
#pragma once

#include <QByteArray>
#include <QtGlobal>

// A forward declaration is enough because the message is only taken by reference here; the source
// file includes the full type.
class ScanBoardMsg;

// The cached parameters of one receiving card: brightness, gamma, colour
// temperature, per-colour brightness and driver-chip gain, gamma table,
// driver chip type, calibration state and colour switch.
class ScanBoardParam
{
public:
    ScanBoardParam() = default;
    ScanBoardParam(const ScanBoardParam&) = default;
    ScanBoardParam& operator=(const ScanBoardParam&) = default;
    ~ScanBoardParam() = default;

    // The values of one card's parameter set.
    static ScanBoardParam fromScanBoardMsg(const ScanBoardMsg& msg);

    quint8 getGlobalBrightness() const { return m_globalBrightness; }
    void setGlobalBrightness(quint8 value) { m_globalBrightness = value; }
    // Gamma times ten.
    quint8 getGamma() const { return m_gamma; }
    // A gamma of 2.8 is passed as 28; the byte can hold at most 25.5.
    void setGamma(quint8 value) { m_gamma = value; }
    int getColorTemperature() const { return m_colorTemperature; }
    void setColorTemperature(int value) { m_colorTemperature = value; }
    quint8 getRedBrightness() const { return m_redBrightness; }
    void setRedBrightness(quint8 value) { m_redBrightness = value; }
    quint8 getGreenBrightness() const { return m_greenBrightness; }
    void setGreenBrightness(quint8 value) { m_greenBrightness = value; }
    quint8 getBlueBrightness() const { return m_blueBrightness; }
    void setBlueBrightness(quint8 value) { m_blueBrightness = value; }
    quint16 getRedGain() const { return m_redGain; }
    // Gains are 16 bits wide, unlike the 8-bit brightness values, so they can exceed 255.
    void setRedGain(quint16 value) { m_redGain = value; }
    quint16 getGreenGain() const { return m_greenGain; }
    void setGreenGain(quint16 value) { m_greenGain = value; }
    quint16 getBlueGain() const { return m_blueGain; }
    void setBlueGain(quint16 value) { m_blueGain = value; }
    // The reference is valid only while this object lives, and it shows later setGammaTable calls;
    // copy the array to keep a snapshot.
    const QByteArray& getGammaTable() const { return m_gammaTable; }
    void setGammaTable(const QByteArray& value) { m_gammaTable = value; }
    // A VellEnumDefine::ChipType value as the card reports it.
    int getChipType() const { return m_chipType; }
    void setChipType(int value) { m_chipType = value; }
    int getCalibrationState() const { return m_calibrationState; }
    void setCalibrationState(int value) { m_calibrationState = value; }
    quint8 getColorSwitch() const { return m_colorSwitch; }
    void setColorSwitch(quint8 value) { m_colorSwitch = value; }

private:
    // A default-constructed record reads as all zeros with an empty gamma table, which can't be
    // told apart from a card that really reports zeros.
    quint8 m_globalBrightness = 0;
    quint8 m_gamma = 0;
    int m_colorTemperature = 0;
    quint8 m_redBrightness = 0;
    quint8 m_greenBrightness = 0;
    quint8 m_blueBrightness = 0;
    quint16 m_redGain = 0;
    quint16 m_greenGain = 0;
    quint16 m_blueGain = 0;
    QByteArray m_gammaTable;
    int m_chipType = 0;
    int m_calibrationState = 0;
    quint8 m_colorSwitch = 0;
};
