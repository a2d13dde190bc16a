/*
 * Moves a translucent frame under the mouse and corrects its position on every move event. The
 * base class first places the frame where the mouse asks, then it is snapped to cabinet edges or
 * to the grid, and last it is clamped to the allowed area. The setters only prepare this: sizes,
 * steps, switches and the limit rectangle are read during the move, and the limit is dropped on
 * release. The frame has no parent item, so its own position and its scene position are the same.
 */
#include "CabinetsSelectRectControl.h"

#include "CabinetControl.h"
#include "EditorState.h"

#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

CabinetsSelectRectControl::CabinetsSelectRectControl()
    : QObject(nullptr)
    , QGraphicsItem(nullptr)
{
    setAcceptDrops(false);
    // Movable lets the base class do the dragging; not selectable keeps the frame out of the
    // scene's selection, which is meant to hold the cabinets.
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, false);
    setFlag(ItemSendsGeometryChanges, true);
    setFlag(ItemIsFocusable, false);
    setPos(0, 0);
    setZValue(3.0);
}

CabinetsSelectRectControl::~CabinetsSelectRectControl() = default;

void CabinetsSelectRectControl::setFrameWidth(double width)
{
    // Must come before the size changes, because the scene still has to know the old bounding
    // rectangle to update its index and repaint the area left behind.
    prepareGeometryChange();
    m_width = width;
}

void CabinetsSelectRectControl::setFrameHeight(double height)
{
    prepareGeometryChange();
    m_height = height;
}

double CabinetsSelectRectControl::frameWidth() const
{
    return m_width;
}

double CabinetsSelectRectControl::frameHeight() const
{
    return m_height;
}

void CabinetsSelectRectControl::setSnapToGrid(bool on)
{
    m_snapToGrid = on;
}

void CabinetsSelectRectControl::setSnapToCabinet(bool on)
{
    m_snapToCabinet = on;
}

bool CabinetsSelectRectControl::isSnapToGrid() const
{
    return m_snapToGrid;
}

bool CabinetsSelectRectControl::isSnapToCabinet() const
{
    return m_snapToCabinet;
}

void CabinetsSelectRectControl::setMoveStep(int step)
{
    // Stored for the scene's arrow-key moves; the grid snap uses width and height.
    m_moveStep = step;
}

int CabinetsSelectRectControl::moveStep() const
{
    return m_moveStep;
}

void CabinetsSelectRectControl::setMoveWidth(int step)
{
    m_moveWidth = step;
}

void CabinetsSelectRectControl::setMoveHeight(int step)
{
    m_moveHeight = step;
}

int CabinetsSelectRectControl::moveWidth() const
{
    return m_moveWidth;
}

int CabinetsSelectRectControl::moveHeight() const
{
    return m_moveHeight;
}

void CabinetsSelectRectControl::setSnapSuppressed(bool on)
{
    m_snapSuppressed = on;
}

bool CabinetsSelectRectControl::isSnapSuppressed() const
{
    return m_snapSuppressed;
}

void CabinetsSelectRectControl::setLimitRect(QRectF rect)
{
    m_limitRect = rect;
}

QRectF CabinetsSelectRectControl::limitRect() const
{
    return m_limitRect;
}

void CabinetsSelectRectControl::setCabinetOutlines(QList<QPolygonF> outlines)
{
    m_cabinetOutlines = outlines;
    update();
}

void CabinetsSelectRectControl::clearCabinetOutlines()
{
    m_cabinetOutlines.clear();
    update();
}

QList<QPolygonF> CabinetsSelectRectControl::cabinetOutlines() const
{
    return m_cabinetOutlines;
}

bool CabinetsSelectRectControl::isPressed() const
{
    return m_pressed;
}

QString CabinetsSelectRectControl::positionText() const
{
    // Positions are cut toward zero, not rounded: 12.9 is shown as 12.
    if (m_width < 64)
        return QString();
    const QPointF p = scenePos();
    return QStringLiteral("(") + QString::number(static_cast<int>(p.x())) + QStringLiteral(",")
           + QString::number(static_cast<int>(p.y())) + QStringLiteral(")");
}

void CabinetsSelectRectControl::snapToCabinets()
{
    if (!m_snapToCabinet || !scene())
        return;
    const double m = m_snapMargin;
    // The test uses shape(), which is the bounding rectangle with its margin, so a cabinet can be
    // found before the visible frame touches it.
    const QList<QGraphicsItem*> colliding = scene()->collidingItems(this, Qt::IntersectsItemShape);
    for (QGraphicsItem* item : colliding) {
        // Selected cabinets are the ones the frame stands for, so it must not snap to them.
        if (item->type() != CabinetControl::Type || item->isSelected())
            continue;
        auto* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet)
            continue;
        const double cx = cabinet->pos().x();
        const double cy = cabinet->pos().y();
        const double cw = cabinet->getWidth();
        const double ch = cabinet->getHeight();
        const double fw = m_width;
        const double fh = m_height;
        const double fx = scenePos().x();

        bool snappedX = false;
        // If the frame starts at or right of the cabinet's left edge, its left edge is compared
        // with both cabinet edges; otherwise its right edge is. With a cabinet at 100, 50 wide,
        // and a margin of 30, a frame at 165 goes to 150. A frame 40 wide at 45 has its right edge
        // at 85 and goes to 60.
        if (fx >= cx) {
            if (std::fabs(fx - cx) < m) {
                setX(cx);
                snappedX = true;
            } else if (std::fabs(fx - cx - cw) < m) {
                setX(cx + cw);
                snappedX = true;
            }
        } else {
            if (std::fabs(fx + fw - cx) < m) {
                setX(cx - fw);
                snappedX = true;
            } else if (std::fabs(fx + fw - cx - cw) < m) {
                setX(cx + cw - fw);
                snappedX = true;
            }
        }
        // Y is tried only against a cabinet that has just matched in x. The loop then goes on from
        // the corrected position, so a later cabinet can move the frame again.
        if (!snappedX)
            continue;

        const double fy = scenePos().y();
        if (std::fabs(fy - cy) < m)
            setY(cy);
        else if (std::fabs(fy - cy - ch) < m)
            setY(cy + ch);
        else if (std::fabs(fy + fh - cy) < m)
            setY(cy - fh);
        else if (std::fabs(fy + fh - cy - ch) < m)
            setY(cy + ch - fh);
    }
}

// Moves on to the next multiple of the step, also from a position already on the grid: with a step
// of 10, 23 becomes 30 and 30 becomes 40. Fractions are cut off first, so 23.9 counts as 23.
void CabinetsSelectRectControl::snapToNextGridStep()
{
    // A step below 1 has no grid to snap to (and would divide by zero).
    const QPointF p = scenePos();
    double x = p.x();
    double y = p.y();
    if (m_moveWidth >= 1) {
        const int t = static_cast<int>(p.x());
        x = t + (m_moveWidth - t % m_moveWidth);
    }
    if (m_moveHeight >= 1) {
        const int t = static_cast<int>(p.y());
        y = t + (m_moveHeight - t % m_moveHeight);
    }
    setPos(x, y);
}

void CabinetsSelectRectControl::clampToScene()
{
    double minX = 0;
    double minY = 0;
    double maxX = SceneExtent;
    double maxY = SceneExtent;
    // An empty rectangle means no device limit. A limit at x 500 with width 1000 keeps a frame 200
    // wide between 500 and 1300; the limit is also cut to the canvas.
    if (m_limitRect.width() > 0) {
        // In device edit mode the cabinets stay inside the device frame.
        minX = qMax(0.0, m_limitRect.x());
        minY = qMax(0.0, m_limitRect.y());
        maxX = qMin(SceneExtent, m_limitRect.x() + m_limitRect.width());
        maxY = qMin(SceneExtent, m_limitRect.y() + m_limitRect.height());
    }
    if (scenePos().x() < minX)
        setX(minX);
    if (scenePos().y() < minY)
        setY(minY);
    // A frame wider than the bounds keeps its left edge on the minimum.
    if (scenePos().x() + m_width > maxX)
        setX(qMax(minX, maxX - m_width));
    if (scenePos().y() + m_height > maxY)
        setY(qMax(minY, maxY - m_height));
}

int CabinetsSelectRectControl::type() const
{
    return Type;
}

QRectF CabinetsSelectRectControl::boundingRect() const
{
    // With a width of 100 the rectangle runs from -30 to 100. The position text, drawn above the
    // frame at y -2, falls into the margin at the top.
    const double margin = m_snapMargin;
    return QRectF(-margin, -margin, m_width + margin, m_height + margin);
}

QPainterPath CabinetsSelectRectControl::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void CabinetsSelectRectControl::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setOpacity(0.1);
    const QBrush brush(QColor(55, 155, 255), Qt::SolidPattern);
    painter->setBrush(brush);
    const QRectF frame(0, 0, m_width, m_height);
    painter->fillRect(frame, brush);
    painter->drawRect(frame);

    // The outlines are drawn in the frame's own coordinates, so they travel with it and needn't be
    // set again during a drag.
    if (!m_cabinetOutlines.isEmpty()) {
        painter->setOpacity(0.2);
        QBrush outlineBrush = painter->brush();
        outlineBrush.setColor(Qt::cyan);
        for (const QPolygonF& outline : qAsConst(m_cabinetOutlines)) {
            QPainterPath path;
            path.addPolygon(outline);
            painter->fillPath(path, outlineBrush);
            painter->drawPath(path);
        }
    }

    const QString text = positionText();
    if (!text.isEmpty()) {
        QFont font(QStringLiteral("Arial"), 9);
        font.setStyleStrategy(QFont::ForceOutline);
        painter->setFont(font);
        QPen pen(Qt::white);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setBrush(QBrush(QColor(102, 102, 102), Qt::SolidPattern));
        painter->setOpacity(1.0);
        double x = 5;
        // Negating the first row of the transform flips the local x axis, so the frame now lies on
        // the negative side. For a width of 200, x is 5 - 250 = -245, which the 0.8 scale turns
        // into -196, still over the frame. The restore below undoes both changes.
        if (EditorState::viewModel() == 1) {
            const QTransform t = painter->worldTransform();
            painter->setWorldTransform(
                QTransform(-t.m11(), -t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()));
            painter->scale(0.8, 0.8);
            x = static_cast<int>(5 - m_width / 0.8);
        }
        painter->drawText(QPointF(x, -2), text);
    }
    painter->restore();
}

void CabinetsSelectRectControl::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void CabinetsSelectRectControl::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mouseReleaseEvent(event);
    // Any released button ends the drag. The limit goes with it, so it has to be set again for the
    // next drag.
    m_pressed = false;
    m_limitRect = QRectF();
}

void CabinetsSelectRectControl::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class works from the position at the press, so snap corrections of earlier events
    // don't add up.
    QGraphicsItem::mouseMoveEvent(event);
    if (!m_pressed)
        return;
    if (!m_snapSuppressed) {
        snapToCabinets();
        // Grid snapping gives way when cabinet snapping is on, or it would pull the frame off the
        // edge it has just met.
        if (m_snapToGrid && !m_snapToCabinet)
            snapToNextGridStep();
    }
    // Last, and also when snapping is suppressed, so that no snap can leave the frame outside its
    // bounds.
    clampToScene();
}
