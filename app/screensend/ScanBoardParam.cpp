/*
 * Copies the cached values out of one card's parameter set, field by field and without range
 * checks. The result is a separate record, so later setter calls on it leave the message
 * untouched.
 */
#include "ScanBoardParam.h"

#include "ScanBoardMsg.h"

ScanBoardParam ScanBoardParam::fromScanBoardMsg(const ScanBoardMsg& msg)
{
    ScanBoardParam param;
    param.m_globalBrightness = msg.globalBrightness;
    param.m_gamma = msg.gammaValue;
    // The parameter set keeps the colour temperature in the word after gamma.
    param.m_colorTemperature = int(msg.spareValue);
    param.m_redBrightness = msg.redBrightness;
    param.m_greenBrightness = msg.greenBrightness;
    param.m_blueBrightness = msg.blueBrightness;
    param.m_redGain = msg.redGain;
    param.m_greenGain = msg.greenGain;
    param.m_blueGain = msg.blueGain;
    param.m_gammaTable = msg.gammaTable;
    param.m_chipType = int(msg.chipType);
    param.m_calibrationState = msg.correctionType;
    // The cache holds the switch as a byte, so the flag becomes exactly 1 or 0.
    param.m_colorSwitch = msg.colorRestoreOn ? 1 : 0;
    return param;
}
