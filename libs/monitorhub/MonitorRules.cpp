/*
 * Turns readings and limits into status codes, bar class names and tooltip sizes, without state,
 * so that each result depends on the arguments alone. The kind functions classify a reading; a
 * panel can pass that kind, with the same member, to kindBlinks and blinkClass. Kind numbers
 * overlap between members: 2 is a fan without value, a power error or a scanner supply fault, so a
 * kind means nothing without its member.
 */
#include "MonitorRules.h"
#include "ShownNumbers.h"

#include <QtGlobal>

#include <cmath>

namespace monitorhub {

QString MonitorRules::valueText(double value)
{
    return ShownNumbers::text(value);
}

int MonitorRules::voltageStatus(double volts, double errorValue, double warningMin, double warningMax)
{
    // The error test comes first and is strict, while both warning limits are inclusive. With
    // error 3, minimum 4 and maximum 6: 2.9 is an error, 3 and 4 warn, 5 is normal, 6 warns.
    if (volts < errorValue)
        return VoltageError;
    if (volts <= warningMin || volts >= warningMax)
        return VoltageWarning;
    return VoltageNormal;
}

int MonitorRules::averageRowValue(double average)
{
    if (!std::isfinite(average))
        return 0;
    // Converting a double outside the range of int is undefined, so it is bounded first: 3e12
    // gives 1000000000, and -2.7 gives -2.
    return int(std::trunc(qBound(-1e9, average, 1e9)));
}

bool MonitorRules::fanSpeed(int velocity, int pulses, int* rpm)
{
    // Also keeps the division from dividing by zero; on false, *rpm is left untouched. The
    // quotient drops its fraction: 1000 over 3 gives 333.
    if (pulses <= 0)
        return false;
    *rpm = velocity / pulses;
    return true;
}

int MonitorRules::fanKind(int rpm, int threshold)
{
    // With a threshold of 500, 300 warns, 0 has no value and 500 is normal. With a threshold of 0,
    // a speed of 0 is normal.
    if (rpm < threshold)
        return rpm != 0 ? FanWarning : FanNoValue;
    return FanNormal;
}

int MonitorRules::powerKind(double volts, double errorValue, double warningMin, double warningMax)
{
    // Exactly 0 counts as no value only when it lies below errorValue; otherwise it goes on to the
    // warning limits.
    if (volts < errorValue)
        return volts == 0.0 ? PowerNoValue : PowerError;
    if (volts <= warningMin || volts >= warningMax)
        return PowerWarning;
    return PowerNormal;
}

int MonitorRules::scannerPowerKind(int state)
{
    if (state == 1)
        return ScannerPowerFault;
    if (state == 0)
        return ScannerPowerNormal;
    return ScannerPowerNone;
}

bool MonitorRules::kindBlinks(Member member, int kind)
{
    switch (member) {
    case FanMember:
        return kind == FanWarning || kind == FanNoValue;
    case PowerMember:
        return kind == PowerWarning || kind == PowerError || kind == PowerNoValue;
    case ScannerPowerMember:
        return kind == ScannerPowerFault;
    }
    return false;
}

QString MonitorRules::blinkClass(Member member, int kind, bool phase)
{
    const char* on = nullptr;
    const char* off = nullptr;
    switch (member) {
    case FanMember:
        if (kind == FanWarning) {
            on = "ProgressWarningBar";
            off = "ProgressNormalBar";
        } else if (kind == FanNoValue) {
            on = "NoValueProgressBar";
            off = "NormalValueProgressBar";
        } else {
            // A kind that does not blink has the same class in both phases, so the phase does not
            // matter.
            on = off = "ProgressNormalBar";
        }
        break;
    case PowerMember:
        if (kind == PowerWarning) {
            on = "ProgressWarningBar";
            off = "ProgressNormalBar";
        } else if (kind == PowerError) {
            on = "ProgressErrorBar";
            off = "ProgressNormalBar";
        } else if (kind == PowerNoValue) {
            on = "NoValueVoltProgressBar";
            off = "NormalValueProgressBar";
        } else {
            on = off = "ProgressNormalBar";
        }
        break;
    case ScannerPowerMember:
        if (kind == ScannerPowerFault) {
            on = "NoValueVoltProgressBar";
            off = "NormalProgressBar";
        } else if (kind == ScannerPowerNormal) {
            on = off = "NormalValueProgressBar";
        } else {
            return QString();
        }
        break;
    }
    // A member outside the three leaves both pointers null, which gives an empty string.
    return QString::fromLatin1(phase ? on : off);
}

int MonitorRules::toolTipHeight(int lines)
{
    // One line gives 45 + 0 + 1 = 46, three give 75 + 16 + 1 = 92: each further line adds 23.
    return (lines + 2) * 15 + (lines - 1) * 8 + 1;
}

int MonitorRules::toolTipConnectWidth(int needed, int keptWidth)
{
    // Equals the larger of needed + 8 and keptWidth: with 200 kept, 192 gives 200 and 193 gives
    // 201.
    return needed + 7 < keptWidth ? keptWidth : needed + 8;
}

int MonitorRules::toolTipLineWidth(int needed, int keptWidth, int hintWidth)
{
    return qMax(keptWidth, qMax(needed + 8, hintWidth));
}

} // namespace monitorhub
