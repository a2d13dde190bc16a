#pragma once

#include <QString>

namespace monitorhub {

// The status rules and sizes of the cabinet page, apart from the widgets
// that show them, so that a table of values can check each one.
class MonitorRules
{
public:
    // A value as the page writes it: general format, six significant digits.
    static QString valueText(double value);

    // Voltage of a tile or a hover row: 0 normal, 1 error, 2 warning.
    enum VoltageStatus { VoltageNormal = 0, VoltageError = 1, VoltageWarning = 2 };
    static int voltageStatus(double volts, double errorValue, double warningMin, double warningMax);
    // A temperature (or a humidity against its threshold) above the
    // threshold warns; one equal to it does not.
    static bool isAboveThreshold(double value, double threshold) { return value > threshold; }
    // The humidity tile warns above 100 %, whatever the threshold.
    static bool humidityTileWarns(double humidity) { return humidity > 100.0; }
    // The average row shows the average cut towards zero.
    static int averageRowValue(double average);

    // Fan speed in RPM: the raw reading over the pulses per revolution.
    // False for a pulse count of 0 or less, which has no speed to show.
    static bool fanSpeed(int velocity, int pulses, int* rpm);

    // Blink kinds of the channel panels.
    enum FanKind { FanNormal = 0, FanWarning = 1, FanNoValue = 2 };
    enum PowerKind { PowerNormal = 0, PowerWarning = 1, PowerError = 2, PowerNoValue = 3 };
    enum ScannerPowerKind { ScannerPowerNone = -1, ScannerPowerNormal = 0, ScannerPowerFault = 2 };
    static int fanKind(int rpm, int threshold);
    static int powerKind(double volts, double errorValue, double warningMin, double warningMax);
    // From the receiving card's supply state; ScannerPowerNone for a state
    // that is neither normal nor fault.
    static int scannerPowerKind(int state);

    enum Member { FanMember, PowerMember, ScannerPowerMember };
    // Whether a kind blinks, and the bar's class for a phase of it; an empty
    // class leaves the bar as it is.
    static bool kindBlinks(Member member, int kind);
    static QString blinkClass(Member member, int kind, bool phase);

    // The cabinet hover panel: its height for n visible lines (the hint
    // counts as one), and the widths its setters give it.
    static int toolTipHeight(int lines);
    // The connection line: the panel's width, which it also keeps.
    static int toolTipConnectWidth(int needed, int keptWidth);
    // Any other line: the width set by that call; the kept width stays.
    static int toolTipLineWidth(int needed, int keptWidth, int hintWidth);
};

} // namespace monitorhub
