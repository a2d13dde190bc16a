#pragma once

#include "k-relay_export.h"

#include <QList>
#include <QPair>
#include <QString>

class DeviceCapability;

namespace krelay {

// The rules of the property panels that depend only on numbers and the
// device description, kept apart from the widgets so that tables can test
// them. Every function accepts a null description (it then offers nothing).
namespace KRelayPanelRules {

// Inclusive range of a spin box.
struct Range
{
    int minimum = 0;
    int maximum = 0;
    bool operator==(const Range& other) const { return minimum == other.minimum && maximum == other.maximum; }
};

// ---- pixel clocks ----
// The input panel's limit in MHz for an input source code.
KRELAY_EXPORT int inputClockLimitMHz(int source);
// The custom editor's limit in MHz; it grants DP1.2 and DP only the base limit.
KRELAY_EXPORT int customClockLimitMHz(int source);
// The rate as the clock counts it: whole hertz, 59.94 counts as 59.
KRELAY_EXPORT int clockRate(double rate);
// trunc((W + hBlank)(H + vBlank) * R / 10000), in units of 10 kHz.
KRELAY_EXPORT qint64 pixelClock(int width, int height, int hBlank, int vBlank, double rate);
// The preset list keeps a mode whose clock is above 0 and below the limit.
KRELAY_EXPORT bool fitsInputClock(int source, qint64 clock);
// The custom editor accepts a clock of 0 too.
KRELAY_EXPORT bool fitsCustomClock(int source, qint64 clock);
// The largest height (width) the custom editor allows for a width (height)
// at a rate; -1 when the rate is not positive (no maximum can be computed).
KRELAY_EXPORT int customMaxHeight(int source, int width, int hBlank, int vBlank, double rate);
KRELAY_EXPORT int customMaxWidth(int source, int height, int hBlank, int vBlank, double rate);
// The custom width is a multiple of the model's width step, rounded up.
KRELAY_EXPORT int roundUpToStep(int value, int step);
// The custom editor's fixed bounds of one side, before the clock maxima.
constexpr int CustomMinimumSide = 256;
constexpr int CustomMaximumSide = 4095;

// ---- input sources ----
// The input list leaves out VGA, SDI, CVBS, YPbPr and USB, and HDBaseT
// unless the model sets its hardware-version flag.
KRELAY_EXPORT bool sourceListed(int source, bool hardwareVersionFlag);
// The name shown for a source: model 0x1104 calls its DualDVI "DVI".
KRELAY_EXPORT QString sourceDisplayName(int modelId, int source, const QString& name);
// The data-bit texts and their codes: "8" 5, "10" 90, "12" 120; -1 otherwise.
KRELAY_EXPORT int dataBitsCode(const QString& text);
KRELAY_EXPORT QString dataBitsText(int code);
constexpr int NoSource = 255;
constexpr int Model1104 = 0x1104;

// ---- tabs ----
enum class Tab { Properties, Input, Colour, Output, System, Audio };
// A brightness flag alone gives no Colour tab: the panel has no brightness row.
KRELAY_EXPORT bool hasTab(const DeviceCapability* capability, Tab tab);
// The tabs of a description, in the order they have at construction.
KRELAY_EXPORT QList<Tab> tabsOf(const DeviceCapability* capability);

// ---- colour ----
enum class ColourRow { Contrast, Saturation, Hue, Sharpness };
KRELAY_EXPORT bool hasColourRow(const DeviceCapability* capability, ColourRow row);

// ---- system ----
// The channel-switch effects the model offers: code and untranslated text
// (context BrowsePropertySystemWidget), in code order.
KRELAY_EXPORT QList<QPair<int, const char*>> effectMap(const DeviceCapability* capability);
// The six noise-reduction levels, in code order.
KRELAY_EXPORT QList<QPair<int, const char*>> denoiseMap();
// A mirror or flip code of 2 or 3 on any of the six outputs blocks zero delay.
KRELAY_EXPORT bool mirrorBlocksZeroDelay(unsigned char mirror1To3, unsigned char mirror4To6);
constexpr int ZeroDelayOn = 120;
constexpr int LeftEyeFirst = 32;
constexpr int RightEyeFirst = 50;
constexpr int Mode3DTopBottom = 8;
constexpr int Mode3DSideBySide = 0;
constexpr int Mode3DFrameSequential = 24;

// ---- overview ----
// "V" and the version with six significant digits, at least one decimal.
KRELAY_EXPORT QString protocolVersionText(double version);
// Fixed height of the overview: the top frame is 110 with the name row, 90
// without; the version area adds its own height when open.
KRELAY_EXPORT int overviewHeight(bool nameRow, int versionAreaHeight);
// The version area's height for a number of entries (85 each).
KRELAY_EXPORT int versionAreaHeight(int entries);

// ---- splicing and the main picture ----
constexpr int SpliceMinimumWidth = 128;
constexpr int SpliceMinimumHeight = 64;
KRELAY_EXPORT Range spliceColumns(int horizontalTotal);
KRELAY_EXPORT Range spliceRows(int verticalTotal);
KRELAY_EXPORT Range spliceAreaNumber(int rows, int columns);
KRELAY_EXPORT Range spliceAreaWidth(int horizontalTotal);
KRELAY_EXPORT Range spliceAreaHeight(int verticalTotal);
KRELAY_EXPORT Range spliceStart(int total, int areaSize);
// A difference d gives d..0 when d <= 0, else 0..d.
KRELAY_EXPORT Range offsetRange(int difference);
// Sources whose input size is taken as 1920 x 1080 (VGA, SDI, CVBS, YPbPr, USB).
KRELAY_EXPORT bool hasFixedInputSize(int source);

} // namespace KRelayPanelRules

} // namespace krelay
