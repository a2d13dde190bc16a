/*
 * Draws one area and holds it on the source while it is dragged. A drag moves the item through the
 * base class, and itemChange first rounds the new position and then announces it. limitToSource
 * afterwards pulls the rectangle back if needed, which takes the same route again. New limits or
 * sizes move nothing until limitToSource runs.
 */
#include "RectItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

// The band above the rectangle that carries its position text.
constexpr double TextBand = 20;

} // namespace

RectItem::RectItem(double width, double height, const QString& label)
    : m_width(width)
    , m_height(height)
    , m_label(label)
{
    // Without ItemSendsGeometryChanges Qt would not report moves to itemChange, so positions would
    // be neither rounded nor announced.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setOpacity(0.5);
}

QRectF RectItem::boundingRect() const
{
    // Has to cover the text drawn at negative y, or a move would leave traces of it: an area of
    // 100 by 50 gives top -20 and height 70.
    return QRectF(0, -TextBand, m_width, m_height + TextBand);
}

// Leaves out the text band, so a press on the position text does not hit the area.
QPainterPath RectItem::shape() const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(QRectF(0, 0, m_width, m_height));
    return path;
}

void RectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(widget)
    const bool selected = option->state & QStyle::State_Selected;
    const QColor outline = selected ? QColor(76, 184, 254) : QColor(0, 0, 0);
    const QColor fill = selected ? QColor(76, 184, 254) : QColor(101, 102, 104);
    painter->setPen(QPen(outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QPainterPath area = shape();
    painter->drawPath(area);
    painter->fillPath(area, QBrush(fill));

    QFont font(QStringLiteral("SimSun Arial"));
    font.setPixelSize(12);
    painter->setFont(font);
    painter->setPen(QColor(255, 255, 255));
    m_lastPos = pos();
    painter->drawText(QPointF(0, -6), QStringLiteral("(%1,%2)").arg(int(m_lastPos.x())).arg(int(m_lastPos.y())));
    painter->drawText(QPointF(5, 15), m_label);
}

void RectItem::setMaxX(const double& maxX)
{
    m_maxX = maxX;
}

void RectItem::setMaxY(const double& maxY)
{
    m_maxY = maxY;
}

void RectItem::setRectWidth(const double& width)
{
    // Must come before the new size is stored, because the scene still needs the old bounding
    // rectangle.
    prepareGeometryChange();
    m_width = width;
}

void RectItem::setRectHeight(const double& height)
{
    prepareGeometryChange();
    m_height = height;
}

void RectItem::limitToSource()
{
    QPointF p = pos();
    // The far edges count only if the area is smaller than the source in both directions. With
    // m_maxX 1920 and a width of 400, x = 1600 becomes 1520. Limits still at 0 lead to the else
    // branch.
    if (m_maxX > m_width && m_maxY > m_height) {
        if (p.x() < 0)
            p.setX(0);
        if (p.y() < 0)
            p.setY(0);
        if (p.x() + m_width > m_maxX)
            p.setX(m_maxX - m_width);
        if (p.y() + m_height > m_maxY)
            p.setY(m_maxY - m_height);
    } else {
        // As large as the source in one direction at least: only the top-left
        // corner is kept on the source.
        if (p.x() < 0)
            p.setX(0);
        if (p.y() < 0)
            p.setY(0);
    }
    if (p != pos())
        setPos(p);
}

void RectItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class moves first, so a drag past an edge emits the unlimited position and then the
    // limited one.
    QGraphicsItem::mouseMoveEvent(event);
    limitToSource();
}

QVariant RectItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange) {
        // Source positions are whole pixels: what is shown, stored and sent
        // is one number, whatever the zoom the drag happened at.
        const QPointF p = value.toPointF();
        return QGraphicsItem::itemChange(change, QPointF(qRound(p.x()), qRound(p.y())));
    }
    if (change == ItemPositionHasChanged || change == ItemSelectedHasChanged) {
        m_lastPos = pos();
        emit itemPosChange(qRound(m_lastPos.x()), qRound(m_lastPos.y()));
    }
    return QGraphicsItem::itemChange(change, value);
}

void RectItem::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    QGraphicsItem::wheelEvent(event);
    // A change of selection reaches itemChange, so this can emit the position although nothing
    // moved.
    setSelected(true);
}
