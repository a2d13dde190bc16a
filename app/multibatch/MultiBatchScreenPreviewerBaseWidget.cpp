/*
 * Turns cabinet positions into the place and size of a window and fills that window with one
 * colour. Every change of cabinets, device points or extend mode runs adjustWindowGeometry(),
 * which recomputes the covered rectangle, then resizes and moves the window; a colour change only
 * repaints. The cabinet and device pointers are read again at each recalculation, so they must
 * still be valid then.
 */
#include "MultiBatchScreenPreviewerBaseWidget.h"

#include "MultiBatchLog.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace Tessmate {
namespace MultiBatchUtils {

MultiBatchScreenPreviewerBaseWidget::MultiBatchScreenPreviewerBaseWidget(
    const QList<CabinetInfo*>& cabinets, const QMap<DeviceBaseInfo*, QPoint>& devicePoints, bool extendMode,
    QWidget* parent)
    : QWidget(parent)
    , m_cabinets(cabinets)
    , m_devicePoints(devicePoints)
    , m_extendMode(extendMode)
{
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    // A tool window that no window manager may place, frame or push under a panel.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
    adjustWindowGeometry();
}

MultiBatchScreenPreviewerBaseWidget::~MultiBatchScreenPreviewerBaseWidget() = default;

void MultiBatchScreenPreviewerBaseWidget::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void MultiBatchScreenPreviewerBaseWidget::setExtendMode(bool extend)
{
    m_extendMode = extend;
    adjustWindowGeometry();
}

void MultiBatchScreenPreviewerBaseWidget::setCabinets(const QList<CabinetInfo*>& cabinets)
{
    m_cabinets = cabinets;
    adjustWindowGeometry();
}

void MultiBatchScreenPreviewerBaseWidget::setDevicePoints(const QMap<DeviceBaseInfo*, QPoint>& devicePoints)
{
    m_devicePoints = devicePoints;
    adjustWindowGeometry();
}

// Cabinets of 128 x 64 at (100, 50) and (228, 50) unite to 256 x 64 at (100, 50); with a device
// point of (100, 0) the result is 256 x 64 at (0, 50).
QRect MultiBatchScreenPreviewerBaseWidget::coveredRect(const QList<CabinetInfo*>& cabinets,
                                                       const QMap<DeviceBaseInfo*, QPoint>& devicePoints, QPoint& point)
{
    QList<const CabinetInfo*> present;
    for (const CabinetInfo* c : cabinets)
        if (c)
            present << c;
    // A list holding nothing but nulls counts as empty too. Returning here keeps first() below
    // from being called on an empty list.
    if (present.isEmpty())
        return QRect(0, 0, 128, 128);
    // The first cabinet's device sets the origin for all of them. Devices are compared by value,
    // so a map key may be a different object that describes the same device.
    if (const DeviceBaseInfo* device = present.first()->getDeviceInfo()) {
        for (auto it = devicePoints.cbegin(); it != devicePoints.cend(); ++it) {
            if (it.key() && *it.key() == *device) {
                point = it.value();
                break;
            }
        }
    }
    QRectF covered;
    for (const CabinetInfo* c : qAsConst(present)) {
        QRectF r(c->getPosX(), c->getPosY(), c->getWidth(), c->getHeight());
        // The last translate acts first on a point: centre to the origin, turn, then back. A 128 x
        // 64 cabinet at (0, 0) turned by 90 degrees about (64, 32) gets the upright bounds 64 x
        // 128 at (32, -32).
        if (std::fabs(c->getRotationAngle()) > 1e-6) {
            const QPointF centre = c->getRotationCenter();
            QTransform t;
            t.translate(centre.x(), centre.y());
            t.rotate(c->getRotationAngle());
            t.translate(-centre.x(), -centre.y());
            r = t.mapRect(r);
        }
        covered = covered.isNull() ? r : covered.united(r);
    }
    return QRect(int(covered.left() - point.x()), int(covered.top() - point.y()), int(covered.width()),
                 int(covered.height()));
}

int MultiBatchScreenPreviewerBaseWidget::extendShift(const QRect& primary, const QList<QRect>& screens)
{
    // One past the last column, which QRect::right() would not give. With a primary of 1920 at x =
    // 0, screens at 3840 and 1920 give 1920, and a lone screen at -1280 is skipped, which leaves
    // 1920 as well.
    const int right = primary.x() + primary.width();
    int best = right;
    bool found = false;
    for (const QRect& s : screens) {
        if (s == primary || s.x() < right)
            continue;
        if (!found || s.x() < best) {
            best = s.x();
            found = true;
        }
    }
    return best;
}

void MultiBatchScreenPreviewerBaseWidget::calculateScreenRect()
{
    // m_devicePoint goes in as well as out, so the point found last stays in use when the map has
    // no entry for the device.
    m_rectAdjustWidget = coveredRect(m_cabinets, m_devicePoints, m_devicePoint);
}

void MultiBatchScreenPreviewerBaseWidget::adjustWindowGeometry()
{
    calculateScreenRect();
    // The window keeps at least one pixel each way even when the cabinets have no size.
    setFixedSize(std::max(1, m_rectAdjustWidget.width()), std::max(1, m_rectAdjustWidget.height()));
    int shift = 0;
    if (m_extendMode) {
        if (QScreen* primary = QGuiApplication::primaryScreen()) {
            QList<QRect> screens;
            for (QScreen* s : QGuiApplication::screens())
                screens << s->geometry();
            shift = extendShift(primary->geometry(), screens);
        }
    }
    move(shift + m_rectAdjustWidget.left(), m_rectAdjustWidget.top());
    qCDebug(lcMultiBatch) << "...............m_rectAdjustWidget.x()" << m_rectAdjustWidget.left();
    qCDebug(lcMultiBatch) << "...............m_rectAdjustWidget.y()" << m_rectAdjustWidget.top();
}

void MultiBatchScreenPreviewerBaseWidget::paintEvent(QPaintEvent* event)
{
    // The painter is ended before control returns, since a subclass opens its own on the same
    // widget and only one may be active at a time.
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, m_rectAdjustWidget.width(), m_rectAdjustWidget.height()), m_color);
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace MultiBatchUtils
} // namespace Tessmate
