#pragma once

#include "k-relay_export.h"

#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace krelay {

// The arithmetic of the PIP layout canvas and the device preview, apart from
// any widget so that it can be checked case by case.
namespace KRelayLayoutRules {

constexpr double MinWindowWidth = 128.0;
constexpr double MinWindowHeight = 64.0;
constexpr double ZoomInLimit = 5.0;
constexpr double ZoomOutLimit = 0.2;

// The canvas of a device: its output resolution (online) or the screen the
// main program handed over (offline, cut toward zero); never below 128 x 64.
KRELAY_EXPORT QSize canvasSize(bool online, int resolutionWidth, int resolutionHeight, double screenWidth,
                               double screenHeight);

// A top-left corner moved back into the bounds, in the item's order: left,
// top, then right and bottom (a rectangle wider than its bounds ends left of 0).
KRELAY_EXPORT QPointF clampPosition(const QPointF& topLeft, const QSizeF& size, const QSizeF& bounds);
// A window loaded from a record: larger than the canvas it is shrunk to the
// canvas first, so that the clamp never gives a negative offset.
KRELAY_EXPORT QRectF fitWindow(const QRectF& window, const QSizeF& bounds);

// The preset layouts, by the value the device takes (1..7).
enum Preset { LeftTop = 1, LeftBottom = 2, RightTop = 3, RightBottom = 4, Center = 5, Vertical = 6, Horizontal = 7 };
// The untranslated name of a preset ("水平分布" ...); empty for other values.
KRELAY_EXPORT QString presetName(int preset);
// Whether the canvas is too small for the preset (the device refuses less
// than 128 x 64 per window).
KRELAY_EXPORT bool presetRefused(int preset, const QSizeF& canvas);

// One zoom step: refused (factor unchanged) when the factor is already past
// the limit in that direction or the step is not positive; the limit is
// tested before the step, so the factor may end one step beyond it.
KRELAY_EXPORT double zoomIn(double factor, int step);
KRELAY_EXPORT double zoomOut(double factor, int step);
KRELAY_EXPORT bool canZoomIn(double factor);
KRELAY_EXPORT bool canZoomOut(double factor);

// The second window's opacity for a record transparency 0..15 and back.
KRELAY_EXPORT double opacityOf(int transparency);
KRELAY_EXPORT int transparencyOf(double opacity);

// The label of a window rectangle: name(width*height), sizes cut toward zero.
KRELAY_EXPORT QString windowLabel(const QString& name, double width, double height);

// Preview: the item rectangle for a view vw wide on a scene (x, width and
// height; x not rounded), and the picture, name and description rectangles
// of an item W x H for a picture of the given size.
KRELAY_EXPORT QRectF previewItemRect(const QSizeF& scene, int viewWidth);
KRELAY_EXPORT QRect previewPictureRect(int itemWidth, const QSize& picture);
KRELAY_EXPORT QRect previewNameRect(const QRect& picture, int lineHeight);
KRELAY_EXPORT QRect previewDescRect(const QRect& picture, int lineHeight, int itemHeight);

// Splice arrangements, index 0..6: "2x2", "4x1", "1x4", "2x1", "1x2", "1x3", "3x1".
KRELAY_EXPORT QString arrangementCaption(int index);
// The indices offered for a source of n parts, in index order.
KRELAY_EXPORT QList<int> arrangementsFor(int parts);
// Lays the parts out for an arrangement (parts beyond the list are skipped)
// and returns the total size; an unknown arrangement leaves them and gives 0 x 0.
KRELAY_EXPORT QSize arrangeParts(int arrangement, QList<QRect>& parts);
// Which parts a new width (height) of the current part reaches: all listed
// parts for the columns (rows) of one line, the current one otherwise.
KRELAY_EXPORT bool widthReachesAll(int arrangement);
KRELAY_EXPORT bool heightReachesAll(int arrangement);

// Panel ranges. A size box spans minimum .. limit - offset, an offset box
// 0 .. limit - size; limits may be fractional (the offline screen), the
// difference is cut toward zero.
struct Range
{
    int minimum = 0;
    int maximum = 0;
    bool operator==(const Range& o) const { return minimum == o.minimum && maximum == o.maximum; }
};
KRELAY_EXPORT Range sizeRange(double limit, int offset, int minimum);
KRELAY_EXPORT Range offsetRange(double limit, int size);
// Widths are even: an odd width goes one down.
KRELAY_EXPORT int evenWidth(int width);
// Sources whose input size is fixed at 1920 x 1080 (VGA, SDI, CVBS, YPbPr, USB 1..4).
KRELAY_EXPORT bool isFixedSizeSource(int code);

} // namespace KRelayLayoutRules

} // namespace krelay
