#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QWidget>

class CabinetInfo;
class DeviceBaseInfo;

namespace Tessmate {
namespace MultiBatchUtils {

// A borderless, always-on-top window laid exactly over the part of the
// display output that one screen's sending devices pick up, filled with one
// colour. Cabinet and device records stay the caller's.
class MultiBatchScreenPreviewerBaseWidget : public QWidget
{
public:
    MultiBatchScreenPreviewerBaseWidget(const QList<CabinetInfo*>& cabinets,
                                        const QMap<DeviceBaseInfo*, QPoint>& devicePoints, bool extendMode,
                                        QWidget* parent = nullptr);
    ~MultiBatchScreenPreviewerBaseWidget() override;

    QColor getColor() const { return m_color; }
    void setColor(const QColor& color);
    void setExtendMode(bool extend);
    bool isExtendMode() const { return m_extendMode; }
    void setCabinets(const QList<CabinetInfo*>& cabinets);
    void setDevicePoints(const QMap<DeviceBaseInfo*, QPoint>& devicePoints);
    void calculateScreenRect();
    void adjustWindowGeometry();
    QRect screenRect() const { return m_rectAdjustWidget; }

    // The rectangle the cabinets cover in their device's picture: from the
    // leftmost, topmost corner to the farthest right and bottom edges, over
    // each cabinet's rotated bounds; 128 x 128 at (0, 0) without cabinets.
    // `point` is the device point of the first cabinet's device, kept when
    // the map has none.
    static QRect coveredRect(const QList<CabinetInfo*>& cabinets, const QMap<DeviceBaseInfo*, QPoint>& devicePoints,
                             QPoint& point);
    // Where extend mode puts x = 0 of the picture: the left edge of the first
    // screen to the right of the primary one, else just right of the
    // primary's full geometry (a dock or panel does not move the picture).
    static int extendShift(const QRect& primary, const QList<QRect>& screens);

protected:
    void paintEvent(QPaintEvent* event) override;
    void setColorQuietly(const QColor& color) { m_color = color; }

private:
    QList<CabinetInfo*> m_cabinets;
    QMap<DeviceBaseInfo*, QPoint> m_devicePoints;
    QRect m_rectAdjustWidget;
    QPoint m_devicePoint;
    bool m_extendMode = false;
    QColor m_color{200, 200, 200, 255};
};

} // namespace MultiBatchUtils
} // namespace Tessmate
