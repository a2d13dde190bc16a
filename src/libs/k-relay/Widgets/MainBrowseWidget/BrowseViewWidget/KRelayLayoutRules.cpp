/*
 * Computes sizes, positions, ranges and captions from plain values, without any state kept between
 * calls. Window placement builds on clampPosition, which fitWindow calls after shrinking and
 * RectItem calls while a window is moved. The preview rectangles form a chain, as the picture
 * rectangle is the input for the name and description below it. Splice arrangements share one
 * index: it selects the caption, which arrangementsFor parses, and the case in arrangeParts, so
 * those places must stay in step.
 */
#include "KRelayLayoutRules.h"

#include <QtMath>

#include <cmath>

namespace krelay {

namespace KRelayLayoutRules {

// Each side is raised to its minimum separately: an offline screen of 1366.5 x 50 gives 1366 x 64.
QSize canvasSize(bool online, int resolutionWidth, int resolutionHeight, double screenWidth, double screenHeight)
{
    int w = online ? resolutionWidth : int(screenWidth);
    int h = online ? resolutionHeight : int(screenHeight);
    if (w < int(MinWindowWidth))
        w = int(MinWindowWidth);
    if (h < int(MinWindowHeight))
        h = int(MinWindowHeight);
    return QSize(w, h);
}

QPointF clampPosition(const QPointF& topLeft, const QSizeF& size, const QSizeF& bounds)
{
    QPointF p = topLeft;
    if (p.x() < 0)
        p.setX(0);
    if (p.y() < 0)
        p.setY(0);
    // The right and bottom tests come last and win: a width of 150 at x 10 in bounds of 100 ends
    // at x -50.
    if (p.x() + size.width() > bounds.width())
        p.setX(bounds.width() - size.width());
    if (p.y() + size.height() > bounds.height())
        p.setY(bounds.height() - size.height());
    return p;
}

// A window of 1900 x 500 at (100, 50) on a 1280 x 720 canvas becomes 1280 x 500 at (0, 50). A
// bound of zero or less does not shrink its side.
QRectF fitWindow(const QRectF& window, const QSizeF& bounds)
{
    QSizeF size = window.size();
    if (bounds.width() > 0 && size.width() > bounds.width())
        size.setWidth(bounds.width());
    if (bounds.height() > 0 && size.height() > bounds.height())
        size.setHeight(bounds.height());
    return QRectF(clampPosition(window.topLeft(), size, bounds), size);
}

QString presetName(int preset)
{
    switch (preset) {
    case Horizontal: return QStringLiteral("水平分布");
    case Vertical: return QStringLiteral("垂直分布");
    case Center: return QStringLiteral("居中");
    case LeftTop: return QStringLiteral("左上分布");
    case LeftBottom: return QStringLiteral("左下分布");
    case RightTop: return QStringLiteral("右上分布");
    case RightBottom: return QStringLiteral("右下分布");
    default: return QString();
    }
}

// The two split presets test only the side they halve: on 200 x 200, Horizontal is refused (100 <
// 128) but Vertical is not (100 >= 64). Unknown values count as refused.
bool presetRefused(int preset, const QSizeF& canvas)
{
    const double w = canvas.width();
    const double h = canvas.height();
    switch (preset) {
    case Horizontal: return w * 0.5 < MinWindowWidth;
    case Vertical: return h * 0.5 < MinWindowHeight;
    case Center: case LeftTop: case LeftBottom: case RightTop: case RightBottom:
        return w < MinWindowWidth || h < MinWindowHeight;
    default: return true;
    }
}

double zoomIn(double factor, int step)
{
    if (factor > ZoomInLimit || step <= 0)
        return factor;
    return factor + step / 100.0;
}

// Mirror of zoomIn: 0.25 with step 10 gives 0.15, from where no further step down is taken.
double zoomOut(double factor, int step)
{
    if (factor < ZoomOutLimit || step <= 0)
        return factor;
    return factor - step / 100.0;
}

bool canZoomIn(double factor) { return factor <= ZoomInLimit; }
bool canZoomOut(double factor) { return factor >= ZoomOutLimit; }

// Transparency 0 is fully opaque and 15 invisible; 3 gives 0.8. Values outside 0..15 are not
// limited here.
double opacityOf(int transparency) { return 1.0 - transparency / 15.0; }
// Rounds because a value such as 1.0 - 0.8 is not exact in binary, and cutting it could land one
// step too low.
int transparencyOf(double opacity) { return qRound((1.0 - opacity) * 15.0); }

QString windowLabel(const QString& name, double width, double height)
{
    // Negative sizes become 0 before the cast, as converting a negative double to unsigned is
    // undefined: 640.9 x -3 is shown as 640*0.
    return QStringLiteral("%1(%2*%3)").arg(name).arg(uint(qMax(0.0, width))).arg(uint(qMax(0.0, height)));
}

// A scene of 600 x 400.7 and a view 500 wide give x 60, width 480 and height 400.
QRectF previewItemRect(const QSizeF& scene, int viewWidth)
{
    const double width = viewWidth - 20;
    return QRectF((scene.width() - width) / 2.0, 0, width, int(scene.height()));
}

// Scales the picture to 90% of the item width, centred: 1000 x 500 in an item 500 wide gives 450 x
// 225 at (25, 50). The cap of 400 limits the height alone and leaves the width as it is. An empty
// picture yields a null rectangle, which also avoids dividing by zero.
QRect previewPictureRect(int itemWidth, const QSize& picture)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return QRect();
    const int tw = int(itemWidth * 0.9);
    int th = int(double(picture.height()) / picture.width() * tw);
    if (th > 400)
        th = 400;
    return QRect(itemWidth / 2 - tw / 2, 50, tw, th);
}

// Relies on the picture's top being 50, since only its height is read: a height of 225 puts the
// name at y 324, 49 below the picture.
QRect previewNameRect(const QRect& picture, int lineHeight)
{
    return QRect(picture.x(), picture.height() + 99, picture.width(), lineHeight);
}

QRect previewDescRect(const QRect& picture, int lineHeight, int itemHeight)
{
    // Starts 24 below the name line: with a picture height of 225 and a line height of 20, the
    // name ends at 344 and this begins at 368.
    return QRect(picture.x(), picture.height() + lineHeight + 123, picture.width(),
                 itemHeight - picture.height() - lineHeight - 94);
}

QString arrangementCaption(int index)
{
    static const char* const captions[] = {"2x2", "4x1", "1x4", "2x1", "1x2", "1x3", "3x1"};
    return index >= 0 && index < 7 ? QString::fromLatin1(captions[index]) : QString();
}

// Multiplies the two numbers of each caption: 4 parts offer 0, 1 and 2, 2 parts offer 3 and 4, 3
// parts offer 5 and 6, and 5 parts offer none.
QList<int> arrangementsFor(int parts)
{
    QList<int> offered;
    if (parts <= 1)
        return offered;
    for (int i = 0; i < 7; ++i) {
        const QStringList rc = arrangementCaption(i).split(QLatin1Char('x'));
        if (rc.at(0).toInt() * rc.at(1).toInt() == parts)
            offered << i;
    }
    return offered;
}

QSize arrangeParts(int arrangement, QList<QRect>& parts)
{
    const int n = parts.size();
    // These helpers count parts from 1; a part that is not in the list measures 0 and is not
    // moved, so short lists need no checks in the cases.
    auto w = [&](int k) { return k <= n ? parts[k - 1].width() : 0; };
    auto h = [&](int k) { return k <= n ? parts[k - 1].height() : 0; };
    auto moveLeft = [&](int k, int x) { if (k <= n) parts[k - 1].moveLeft(x); };
    auto moveTop = [&](int k, int y) { if (k <= n) parts[k - 1].moveTop(y); };
    int sumW = 0, sumH = 0;
    auto sums = [&]() {
        sumW = sumH = 0;
        for (const QRect& r : parts) {
            sumW += r.width();
            sumH += r.height();
        }
    };
    // Gives an invalid size (-1 x -1), unlike the 0 x 0 of an unknown arrangement, and keeps the
    // cases below from reading parts[0] of an empty list.
    if (n == 0)
        return QSize();
    switch (arrangement) {
    case 0:
        if (n >= 2)
            parts[1].moveTo(w(1), parts[0].top());
        if (n >= 3)
            parts[2].moveTo(parts[0].left(), h(1));
        if (n >= 4)
            parts[3].moveTo(w(3), h(1));
        // QRect::right() and bottom() lie one short of the edge, hence the + 1. Four parts of 100
        // x 50 starting at (0, 0) give 200 x 100.
        return QSize(n >= 2 ? parts[1].right() + 1 : 0, n >= 3 ? parts[2].bottom() + 1 : 0);
    case 1:
        moveTop(2, h(1));
        moveTop(3, h(1) + h(2));
        moveTop(4, h(1) + h(2) + h(3));
        sums();
        // The total width is that of the first part alone; heights 50, 60 and 70 put the tops of
        // parts 2 and 3 at 50 and 110 and add up to 180.
        return QSize(w(1), sumH);
    case 2:
        moveLeft(2, w(1));
        moveLeft(3, w(1) + w(2));
        moveLeft(4, w(1) + w(2) + w(3));
        sums();
        return QSize(sumW, h(1));
    case 3:
        parts[0].setLeft(0);
        parts[0].setTop(0);
        if (n >= 2)
            parts[1].moveTo(0, h(1));
        sums();
        return QSize(w(1), sumH);
    case 4:
        parts[0].setLeft(0);
        parts[0].setTop(0);
        if (n >= 2)
            parts[1].moveTo(w(1), 0);
        sums();
        return QSize(sumW, h(1));
    case 5:
        moveLeft(2, w(1));
        moveLeft(3, w(1) + w(2));
        sums();
        return QSize(sumW, h(1));
    case 6:
        moveTop(2, h(1));
        moveTop(3, h(1) + h(2));
        sums();
        return QSize(w(1), sumH);
    default:
        return QSize(0, 0);
    }
}

// These are the single-column arrangements, for which arrangeParts reports the first part's width
// as the total; the single-row ones below do the same with the height. 2x2 is in neither group.
bool widthReachesAll(int arrangement) { return arrangement == 1 || arrangement == 3 || arrangement == 6; }
bool heightReachesAll(int arrangement) { return arrangement == 2 || arrangement == 4 || arrangement == 5; }

// A limit of 1366.5 with offset 100 and minimum 128 gives 128..1266.
Range sizeRange(double limit, int offset, int minimum)
{
    return Range{minimum, int(limit - offset)};
}

Range offsetRange(double limit, int size)
{
    return Range{0, int(limit - size)};
}

// Comparing with != 0 also catches negative odd values, whose remainder is -1: 1281 gives 1280 and
// -3 gives -4.
int evenWidth(int width) { return (width % 2) != 0 ? width - 1 : width; }

bool isFixedSizeSource(int code)
{
    // The high four bits of the low byte select the kind and the low four the instance: 0x72
    // passes as kind 0x70, instance 2, while 0x45 fails on instance 5. Instance 0 passes too, and
    // bits above the low byte are ignored.
    const int base = code & 0xF0;
    const int instance = code & 0x0F;
    return instance <= 4 && (base == 0x00 || base == 0x40 || base == 0x70 || base == 0x80 || base == 0xB0);
}

} // namespace KRelayLayoutRules

} // namespace krelay
