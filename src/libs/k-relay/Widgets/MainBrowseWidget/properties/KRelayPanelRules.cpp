/*
 * Computes the limits, codes, ranges and fixed heights that the property panels work with, from
 * plain numbers and the device description. Pixel clocks are whole numbers in units of 10 kHz, so
 * the fit tests divide by 100 to compare them with limits in MHz. The custom size maxima solve the
 * same clock relation for one side. The other functions map source and data-bit codes, turn
 * capability flags into tabs and rows, and derive spin box ranges. No state is kept between calls.
 */
#include "KRelayPanelRules.h"

#include "DeviceCapability.h"

#include <QtGlobal>
#include <cmath>

namespace krelay {

namespace KRelayPanelRules {

int inputClockLimitMHz(int source)
{
    switch (source) {
    case 80: case 96: return 330;
    case 32: case 48: case 144: case 146: return 650;
    default: return 165;
    }
}

// Differs from the input table for codes 48 and 144, which get 165 here instead of 650. The same
// mode can therefore pass fitsInputClock and fail fitsCustomClock.
int customClockLimitMHz(int source)
{
    switch (source) {
    case 80: case 96: return 330;
    case 32: case 146: return 650;
    default: return 165;
    }
}

// The range test comes before the cast because converting a NaN or a too large double to int is
// undefined. A result of 0 means unusable to the callers; rates between 0 and 1 also end there.
int clockRate(double rate)
{
    if (!std::isfinite(rate) || rate <= 0.0 || rate > 100000.0)
        return 0;
    return static_cast<int>(rate);
}

qint64 pixelClock(int width, int height, int hBlank, int vBlank, double rate)
{
    // Widened to 64 bits before the multiplication, which leaves room for the rate as well. For
    // 1920 x 1080 with blankings 280 and 45 at 60: 2200 * 1125 * 60 / 10000 = 14850, that is 148.5
    // MHz.
    const qint64 total = qint64(width + hBlank) * qint64(height + vBlank);
    return total * clockRate(rate) / 10000;
}

bool fitsInputClock(int source, qint64 clock)
{
    // The division drops the fraction and the comparison is strict: with a limit of 165, clock
    // 16499 counts as 164 and fits, 16500 counts as 165 and does not.
    return clock > 0 && inputClockLimitMHz(source) > clock / 100;
}

bool fitsCustomClock(int source, qint64 clock)
{
    return clock >= 0 && customClockLimitMHz(source) > clock / 100;
}

// Shared by both directions: the other side with its blanking gives the length of one line or
// column, and the blanking of the wanted side is taken off at the end. -1 means nothing could be
// computed, 0 that no room is left.
static int customMaxSide(int source, int otherSide, int otherBlank, int ownBlank, double rate)
{
    const int r = clockRate(rate);
    if (r <= 0 || otherSide + otherBlank <= 0)
        return -1;
    // Source 16, width 1920, blankings 100 and 40, rate 60: 165000000 / 60 / 2020 is about 1361.4,
    // less 40 leaves 1321 after the cut.
    const double maximum = customClockLimitMHz(source) * 1e6 / r / (otherSide + otherBlank) - ownBlank;
    if (maximum <= 0)
        return 0;
    return maximum >= CustomMaximumSide ? CustomMaximumSide : static_cast<int>(maximum);
}

int customMaxHeight(int source, int width, int hBlank, int vBlank, double rate)
{
    return customMaxSide(source, width, hBlank, vBlank, rate);
}

int customMaxWidth(int source, int height, int hBlank, int vBlank, double rate)
{
    // The blankings swap places here, since the vertical one now belongs to the given side.
    return customMaxSide(source, height, vBlank, hBlank, rate);
}

// With a step of 8, 1921 leaves 1 and becomes 1928, while 1920 stays. The early return also keeps
// a step of 0 away from the modulo.
int roundUpToStep(int value, int step)
{
    if (step <= 1)
        return value;
    const int rest = value % step;
    return rest == 0 ? value : value + (step - rest);
}

// Each base stands for a block of five codes, so 64 rules out 64 to 68. Codes 192 to 196 depend on
// the flag alone; of the rest, 0 to 254 are listed, and NoSource and negative codes are not.
bool sourceListed(int source, bool hardwareVersionFlag)
{
    for (int base : {0, 64, 112, 128, 176})
        if (source >= base && source <= base + 4)
            return false;
    if (source >= 192 && source <= 196)
        return hardwareVersionFlag;
    return source >= 0 && source < NoSource;
}

QString sourceDisplayName(int modelId, int source, const QString& name)
{
    if (modelId == Model1104 && source == 80)
        return QStringLiteral("DVI");
    return name;
}

int dataBitsCode(const QString& text)
{
    if (text == QLatin1String("8"))
        return 5;
    if (text == QLatin1String("10"))
        return 90;
    if (text == QLatin1String("12"))
        return 120;
    return -1;
}

// The inverse of dataBitsCode; an unknown code gives an empty text, which dataBitsCode turns into
// -1 again.
QString dataBitsText(int code)
{
    switch (code) {
    case 5: return QStringLiteral("8");
    case 90: return QStringLiteral("10");
    case 120: return QStringLiteral("12");
    default: return QString();
    }
}

// Properties and Input are there even without a description. The other tabs check the description
// and each part of it for null before reading a flag, so a missing part counts as not supported.
bool hasTab(const DeviceCapability* cap, Tab tab)
{
    switch (tab) {
    case Tab::Properties:
    case Tab::Input:
        return true;
    case Tab::Colour:
        return cap && cap->m_color
            && (cap->m_color->Contrast || cap->m_color->Hue || cap->m_color->Saturation || cap->m_color->Sharpness);
    case Tab::Output:
        return cap && cap->DeviceType != 0;
    case Tab::System: {
        if (!cap)
            return false;
        const SystemProperty* s = cap->m_systemProperty;
        return (cap->m_videoProcessProperty && cap->m_videoProcessProperty->ChannelSwitchEffect)
            || (cap->m_lcdProperty && cap->m_lcdProperty->Lock)
            || (s && (s->Display3D || s->SmartGrey || s->DeInterlace || s->Denoise3D || s->GenLock || s->VGAAuto
                      || s->ADCAuto || s->ZeroFrameDelay || s->MirrorMode));
    }
    case Tab::Audio:
        return cap && cap->m_audioInputProperty && cap->m_audioInputProperty->AudioInput;
    }
    return false;
}

QList<Tab> tabsOf(const DeviceCapability* capability)
{
    QList<Tab> tabs;
    for (Tab t : {Tab::Properties, Tab::Input, Tab::Colour, Tab::Output, Tab::System, Tab::Audio})
        if (hasTab(capability, t))
            tabs << t;
    return tabs;
}

bool hasColourRow(const DeviceCapability* cap, ColourRow row)
{
    if (!cap || !cap->m_color)
        return false;
    switch (row) {
    case ColourRow::Contrast: return cap->m_color->Contrast;
    case ColourRow::Saturation: return cap->m_color->Saturation;
    case ColourRow::Hue: return cap->m_color->Hue;
    case ColourRow::Sharpness: return cap->m_color->Sharpness;
    }
    return false;
}

// The position in both arrays is the effect's code, so flags and texts must keep the same order.
// Codes are not renumbered when effects are missing: a model with just the first and third flags
// gives codes 0 and 2, and a list row must not be taken for a code.
QList<QPair<int, const char*>> effectMap(const DeviceCapability* cap)
{
    QList<QPair<int, const char*>> out;
    if (!cap || !cap->m_channelSwitchEffect)
        return out;
    const ChannelSwitchEffect* e = cap->m_channelSwitchEffect;
    const bool flags[8] = {e->IsSupportChannel_Off, e->IsSupportChannel_Cut, e->IsSupportChannel_Fade,
                           e->IsSupportChannel_Popup, e->IsSupportChannel_CenterMin, e->IsSupportChannel_CenterMax,
                           e->IsSupportChannel_LeftMin, e->IsSupportChannel_LeftMax};
    static const char* const texts[8] = {QT_TRANSLATE_NOOP("krelay::BrowsePropertySystemWidget", "关闭"),
                                         QT_TRANSLATE_NOOP("krelay::BrowsePropertySystemWidget", "瞬切"),
                                         QT_TRANSLATE_NOOP("krelay::BrowsePropertySystemWidget", "淡入淡出"),
                                         QT_TRANSLATE_NOOP("krelay::BrowsePropertySystemWidget", "弹出"),
                                         QT_TRANSLATE_NOOP("krelay::BrowsePropertySystemWidget", "中心收缩"),
                                         QT_TRANSLATE_NOOP("krelay::BrowsePropertySystemWidget", "中心放大"),
                                         QT_TRANSLATE_NOOP("krelay::BrowsePropertySystemWidget", "左上收缩"),
                                         QT_TRANSLATE_NOOP("krelay::BrowsePropertySystemWidget", "左上放大")};
    for (int code = 0; code < 8; ++code)
        if (flags[code])
            out.append({code, texts[code]});
    return out;
}

QList<QPair<int, const char*>> denoiseMap()
{
    return {{0, QT_TRANSLATE_NOOP("krelay::BrowsePropertySystemWidget", "关闭")},
            {1, QT_TRANSLATE_NOOP("krelay::BrowsePropertySystemWidget", "自动")},
            {2, QT_TRANSLATE_NOOP("krelay::BrowsePropertySystemWidget", "低")},
            {3, QT_TRANSLATE_NOOP("krelay::BrowsePropertySystemWidget", "中等")},
            {4, QT_TRANSLATE_NOOP("krelay::BrowsePropertySystemWidget", "高")},
            {5, QT_TRANSLATE_NOOP("krelay::BrowsePropertySystemWidget", "较高")}};
}

bool mirrorBlocksZeroDelay(unsigned char mirror1To3, unsigned char mirror4To6)
{
    // Each byte packs three outputs at two bits each, read at shifts 0, 2 and 4; the top two bits
    // are ignored. 0x08 holds code 2 at shift 2 and blocks, 0x11 holds the codes 1, 0 and 1 and
    // does not.
    for (int shift = 0; shift <= 4; shift += 2)
        if (((mirror1To3 >> shift) & 3) >= 2 || ((mirror4To6 >> shift) & 3) >= 2)
            return true;
    return false;
}

QString protocolVersionText(double version)
{
    QString text = QString::number(version, 'g', 6);
    // The 'g' format drops trailing zeros, so 2.0 arrives as "2" and becomes "V2.0", while 1.25
    // gives "V1.25". A text in exponent form gets no suffix.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return QStringLiteral("V") + text;
}

// With the name row and two version entries: 30 + 110 + 1 + 20 + 30 + 170 + 45 = 406. Takes the
// height from versionAreaHeight, not the number of entries.
int overviewHeight(bool nameRow, int versionAreaHeight)
{
    // 30 top margin + top frame + separator 1 + protocol row 20 + "more" button 30 + 3 spacings of 15
    const int topFrame = nameRow ? 110 : 90;
    return 30 + topFrame + 1 + 20 + 30 + versionAreaHeight + 3 * 15;
}

int versionAreaHeight(int entries)
{
    return entries <= 0 ? 0 : entries * 85;
}

// In these ranges qMax keeps the maximum from falling below the minimum. A total of 1920 gives 1
// to 15 columns; a total of 100 divides to 0 and still gives one.
Range spliceColumns(int horizontalTotal) { return {1, qMax(1, horizontalTotal / SpliceMinimumWidth)}; }
Range spliceRows(int verticalTotal) { return {1, qMax(1, verticalTotal / SpliceMinimumHeight)}; }
Range spliceAreaNumber(int rows, int columns) { return {1, qMax(1, rows * columns)}; }
Range spliceAreaWidth(int horizontalTotal) { return {SpliceMinimumWidth, qMax(SpliceMinimumWidth, horizontalTotal)}; }
Range spliceAreaHeight(int verticalTotal) { return {SpliceMinimumHeight, qMax(SpliceMinimumHeight, verticalTotal)}; }
// The last start at which the area still fits: 1920 with an area of 640 gives 0 to 1280. An area
// larger than the total leaves just 0.
Range spliceStart(int total, int areaSize) { return {0, qMax(0, total - areaSize)}; }

// Puts the bounds in order for either sign: -20 gives -20 to 0, 20 gives 0 to 20.
Range offsetRange(int difference)
{
    return difference <= 0 ? Range{difference, 0} : Range{0, difference};
}

// The same five blocks that sourceListed rules out, written in hexadecimal. The block from 192 is
// not among them.
bool hasFixedInputSize(int source)
{
    for (int base : {0x00, 0x40, 0x70, 0x80, 0xB0})
        if (source >= base && source <= base + 4)
            return true;
    return false;
}

} // namespace KRelayPanelRules

} // namespace krelay
