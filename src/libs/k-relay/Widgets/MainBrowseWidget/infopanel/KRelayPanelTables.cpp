/*
 * Works out source names and pictures, frame sizes, port pictures and tab lengths from plain
 * values, without touching a widget. Source codes are type * 16 plus a number, and the table, the
 * row builder and the switch mapping all rely on that layout. The one shared state is the source
 * table, built on first use and constant afterwards.
 */
#include "KRelayPanelTables.h"

#include <QVector>
#include <QtMath>

#include <cmath>

namespace krelay {

namespace {

struct SourceType
{
    const char* base;
    const char* stem;
};

// The position in this array is the type number, so reordering entries changes every source code.
// Types with the same stem share pictures, as HDMI2.0 and HDMI1.4 do.
const SourceType kSourceTypes[13] = {{"VGA", "VGA"},     {"DVI", "DVI"},        {"HDMI2.0", "HDMI"}, {"DP1.2", "DP"},
                                     {"SDI", "SDI"},     {"DualDVI", "DVI"},    {"HDMI1.4", "HDMI"}, {"CVBS", "SDI"},
                                     {"YPbPr", "YPbPr"}, {"DP", "DP"},          {"HDMI", "HDMI"},    {"USB", "USB-BBB"},
                                     {"HDBaseT", "HDBaseT"}};

// Number 0 is the bare name and 1 to 4 append the digit: type 9 with n = 2 gets key 146 and the
// name "DP2". The name's place in the list must match SourceName, which the lookups below use.
QMap<int, QStringList> buildSourceTable()
{
    const QString dir = QStringLiteral(":/resource/image/source/");
    QMap<int, QStringList> table;
    for (int type = 0; type < 13; ++type) {
        const QString base = QString::fromLatin1(kSourceTypes[type].base);
        const QString stem = QString::fromLatin1(kSourceTypes[type].stem);
        // The USB pictures for signal and no signal are named without an underscore, so they need
        // their own suffixes.
        const bool usb = type == 11;
        for (int n = 0; n <= 4; ++n) {
            const QString name = n == 0 ? base : base + QString::number(n);
            table.insert(type * 16 + n,
                         {name, dir + stem + QStringLiteral(".png"),
                          dir + stem + (usb ? QStringLiteral("NoSignal.png") : QStringLiteral("_noSignal.png")),
                          dir + stem + (usb ? QStringLiteral("signal.png") : QStringLiteral("_signal.png")),
                          dir + stem + QStringLiteral("_red.png"), dir + stem + QStringLiteral("_hover.png")});
        }
    }
    return table;
}

} // namespace

const QMap<int, QStringList>& krelaySourceTable()
{
    static const QMap<int, QStringList> table = buildSourceTable();
    return table;
}

QString krelaySourceName(int code)
{
    // An unknown code yields an empty list and from it an empty string.
    return krelaySourceTable().value(code).value(SourceName);
}

// Returns the full code, number included: "HDMI2" gives 162. A name not in the table gives 160,
// the code of plain "HDMI".
int krelaySourceTypeByName(const QString& name)
{
    const QMap<int, QStringList>& table = krelaySourceTable();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (it.value().value(SourceName) == name)
            return it.key();
    }
    return 160;
}

QMap<int, VideoSourceInput> krelayMainRowSources(const QMap<int, VideoSourceInput>& sources,
                                                 const KRelayModelInputs& model)
{
    QMap<int, VideoSourceInput> row = sources;
    // The single dual DVI entry becomes one entry per input, each with number 1. The cap of 15
    // keeps the codes inside the type's block of 16, which krelayMainSwitchCode folds back to the
    // base code.
    if (model.modelId == 0x1103) {
        row.remove(KRelayDualDviSource);
        for (int k = 1; k <= model.dualDvi.number && KRelayDualDviSource + k <= KRelayDualDviSource + 15; ++k) {
            VideoSourceInput entry;
            entry.name = QStringLiteral("DualDVI") + QString::number(k);
            entry.number = 1;
            entry.type = model.dualDvi.type;
            entry.widthStep = model.dualDvi.widthStep;
            row.insert(KRelayDualDviSource + k, entry);
        }
    } else if (model.modelId == 0x1104) {
        row.remove(KRelayDualDviSource);
        VideoSourceInput entry;
        entry.name = QStringLiteral("DVI");
        entry.number = model.dvi.number;
        entry.type = model.dvi.type;
        entry.widthStep = model.dvi.widthStep;
        row.insert(KRelayDviSource, entry);
    } else if (model.modelId == 0x1107 && !model.hardwareFlag) {
        row.remove(KRelayHdBaseTSource);
    }
    return row;
}

int krelayMainSwitchCode(int modelId, int code)
{
    if (modelId == 0x1103 && code > KRelayDualDviSource && code < KRelayDualDviSource + 16)
        return KRelayDualDviSource;
    if (modelId == 0x1104 && code == KRelayDviSource)
        return KRelayDualDviSource;
    return code;
}

// Reverses the switch mapping for 0x1104 only; on 0x1103 the base code does not tell which
// numbered entry was meant, so it passes unchanged.
int krelayMainShownCode(int modelId, int code)
{
    return modelId == 0x1104 && code == KRelayDualDviSource ? KRelayDviSource : code;
}

QSize krelaySourceFrameSize(int buttons, int titleWidth, QSize button)
{
    const int shown = qMax(0, buttons);
    const int columns = qMin(shown, 16);
    const int rows = (shown + 15) / 16;
    // Each column carries its 20 px gap, while the gap after the last row is taken off. 20 buttons
    // of 50 x 30 with a title of 60 give 60 + 16 * 70 = 1180 by 2 * 50 - 20 = 80. Without qMax, no
    // buttons would give a height of -20.
    return {titleWidth + columns * (button.width() + 20), qMax(0, rows * (button.height() + 20) - 20)};
}

QSize krelaySourceFrameSize(const QList<int>& widths, int titleWidth, int buttonHeight)
{
    QVector<int> columns(qMin(widths.size(), 16), 0);
    // A column is as wide as its widest button over all rows; the 17th button falls into column 0
    // again.
    for (int i = 0; i < widths.size(); ++i)
        columns[i % 16] = qMax(columns[i % 16], widths.at(i));
    int width = titleWidth;
    for (const int column : qAsConst(columns))
        width += column + 20;
    const int rows = (widths.size() + 15) / 16;
    return {width, qMax(0, rows * (buttonHeight + 20) - 20)};
}

int krelayNextPlaySpeed(int speed)
{
    // Cycles 1, 2, 4, 8, 16 and back to 1; zero or a negative speed counts as 1 and gives 2.
    return speed < 16 ? 2 * qMax(1, speed) : 1;
}

int krelaySpeedOfStep(int step)
{
    // Steps 0 to 3 give 2, 4, 8 and 16; any other step means normal speed.
    return step >= 0 && step <= 3 ? 2 << step : 1;
}

QString krelaySpeedTip(const QString& text, int speed)
{
    return speed > 1 ? text + QLatin1Char('X') + QString::number(speed) : text;
}

QString krelayPortPicture(int state, bool backup)
{
    const QString dir = QStringLiteral(":/resource/image/info/");
    // Checked before the backup flag, so an unknown state has no picture even for a backup port.
    if (state != 0 && state != 1 && state != 16 && state != 17)
        return QString();
    if (backup)
        return dir + QStringLiteral("icon_backSucess.png");
    switch (state) {
    case 0: return dir + QStringLiteral("icon_portDisEnable.png");
    case 1: return dir + QStringLiteral("icon_port.png");
    case 16: return dir + QStringLiteral("icon_hotbackPortDisEnable.png");
    default: return dir + QStringLiteral("icon_hotBackPort.png");
    }
}

QString krelayOpticalPicture(int state)
{
    if (state == 0)
        return QStringLiteral(":/resource/image/info/icon_OPTDisEnable.png");
    if (state == 1)
        return QStringLiteral(":/resource/image/info/icon_OPT.png");
    return QString();
}

bool krelayOutOfRange(double value, double lower, double upper)
{
    // NaN needs its own test, since both comparisons are false for it and it would pass as in
    // range.
    return std::isnan(value) || value > upper || value < lower;
}

int krelayPortCount(bool online, int modelId, int netPortCount, int reportedPorts)
{
    int count = netPortCount;
    // Online, the smaller of the two counts wins, except on 0x1107, where the reported number is
    // ignored.
    if (online && modelId != 0x1107)
        count = qMin(netPortCount, reportedPorts);
    return qBound(0, count, 16);
}

int krelayFibreCount(int fibreCount)
{
    return qBound(0, fibreCount, 8);
}

QSize krelayPortFrameSize(int count, QSize port)
{
    // Zero ports would otherwise come out as negative sizes from the gap subtraction below.
    if (count <= 0)
        return {0, 0};
    const int columns = qMin(count, 8);
    const int rows = (count + 7) / 8;
    // Up to 8 ports a row, with gaps only between them: 10 ports of 30 x 30 give 8 * 70 - 40 = 520
    // by 2 * 50 - 20 = 80.
    return {columns * (port.width() + 40) - 40, rows * (port.height() + 20) - 20};
}

QSize krelayOpticalFrameSize(int count, QSize port)
{
    // One row only; with no ports the width is 0 but the height of a port remains.
    return {count > 0 ? count * (port.width() + 40) - 40 : 0, port.height()};
}

QSize krelayPreviewPageSize(QSize portFrame, QSize opticalFrame, bool online)
{
    const int width = qMax(portFrame.width(), opticalFrame.width()) + 50;
    const int height = online ? portFrame.height() + 30 + opticalFrame.height() + 110
                              : portFrame.height() + opticalFrame.height() + 90;
    return {width, height};
}

int krelayTabLength(int tabs, int spacing)
{
    // Also keeps a count of zero away from the division below.
    if (tabs <= 1)
        return 196;
    // Integer division drops the remainder: with no spacing, 2 tabs get 202 / 2 = 101 and 3 tabs
    // get 200 / 3 = 66.
    return (206 - spacing * tabs - 2 * tabs) / tabs;
}

} // namespace krelay
