#pragma once

#include "k-relay_export.h"

#include "VideoSourceInput.h"

#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace krelay {

// The lower pane's rules without widgets: the input sources and their
// pictures, the per-model source rows, the playback speeds, the port
// pictures, the limits and the page and tab sizes.

// code -> {name, normal, no-signal, signal, red, hover picture}; 65 entries,
// code = type index x 16 + n (n 0 unnumbered, 1..4 numbered).
KRELAY_EXPORT const QMap<int, QStringList>& krelaySourceTable();
enum KRelaySourcePicture { SourceName = 0, SourceNormal, SourceNoSignal, SourceSignal, SourceRed, SourceHover };
KRELAY_EXPORT QString krelaySourceName(int code);
// The first code whose name is `name` exactly; 160 ("HDMI") for none.
KRELAY_EXPORT int krelaySourceTypeByName(const QString& name);

constexpr int KRelayUsbSource = 176;
constexpr int KRelayDualDviSource = 80;
constexpr int KRelayDviSource = 16;
constexpr int KRelayHdBaseTSource = 192;
constexpr int KRelayMosaicSplices = 0xA8;

// The main row's sources of a model from the description's list: 0x1103
// splits DualDVI into DualDVI1..N, 0x1104 shows the DVI input in its place,
// 0x1107 drops HDBaseT unless the hardware flag is set. The back row uses
// the description's list as it stands.
struct KRelayModelInputs
{
    int modelId = 0;
    VideoSourceInput dualDvi;
    VideoSourceInput dvi;
    bool hardwareFlag = false;
};
KRELAY_EXPORT QMap<int, VideoSourceInput> krelayMainRowSources(const QMap<int, VideoSourceInput>& sources,
                                                                const KRelayModelInputs& model);
// The code a main-row button switches to (81.. -> 80 on 0x1103, 16 -> 80 on 0x1104).
KRELAY_EXPORT int krelayMainSwitchCode(int modelId, int code);
// The code a reported main source highlights (80 -> 16 on 0x1104).
KRELAY_EXPORT int krelayMainShownCode(int modelId, int code);

// A row of `buttons` source buttons, 16 to a grid row, beside a title.
KRELAY_EXPORT QSize krelaySourceFrameSize(int buttons, int titleWidth = 80, QSize button = QSize(60, 40));
// The same for buttons of these widths: a grid column is as wide as its widest.
KRELAY_EXPORT QSize krelaySourceFrameSize(const QList<int>& widths, int titleWidth, int buttonHeight = 40);

// Fast-play speed: the next shown speed after a click (2, 4, 8, 16, then 1),
// the speed of a read-back step (0..3 -> 2..16, else 1) and its tooltip.
KRELAY_EXPORT int krelayNextPlaySpeed(int speed);
KRELAY_EXPORT int krelaySpeedOfStep(int step);
KRELAY_EXPORT QString krelaySpeedTip(const QString& text, int speed);

// Port pictures by state code; an empty path shows nothing.
KRELAY_EXPORT QString krelayPortPicture(int state, bool backup);
KRELAY_EXPORT QString krelayOpticalPicture(int state);
// Outside [lower, upper] (a limit itself is normal); NaN is out of range.
KRELAY_EXPORT bool krelayOutOfRange(double value, double lower, double upper);
// Ports shown: offline the description's count; online the smaller of it and
// the reported ports (0x1107 all of its own); 0..16. Fibre ports 0..8.
KRELAY_EXPORT int krelayPortCount(bool online, int modelId, int netPortCount, int reportedPorts);
KRELAY_EXPORT int krelayFibreCount(int fibreCount);
KRELAY_EXPORT QSize krelayPortFrameSize(int count, QSize port = QSize(100, 30));
KRELAY_EXPORT QSize krelayOpticalFrameSize(int count, QSize port = QSize(100, 30));
KRELAY_EXPORT QSize krelayPreviewPageSize(QSize portFrame, QSize opticalFrame, bool online);

// Length of each of n vertical tabs of the lower pane.
KRELAY_EXPORT int krelayTabLength(int tabs, int spacing = 0);

} // namespace krelay
