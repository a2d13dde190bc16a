#include "CabinetCenterControl.h"

#include "CabinetControl.h"
#include "ItemChangeAnswer.h"
#include "SelectionCache.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>

#include <cmath>

CabinetCenterControl::CabinetCenterControl(double width, double height)
    : m_baseX(width / 2), m_baseY(height / 2)
{
    setPos(m_baseX, m_baseY);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setAcceptHoverEvents(true);
}

void CabinetCenterControl::attachToCabinet(QGraphicsItem* parent)
{
    setParentItem(parent);
    m_cabinet = qgraphicsitem_cast<CabinetControl*>(parent);
}

void CabinetCenterControl::setCabinetSize(double width, double height)
{
    m_sizeLimit = qMin(width, height);
    m_baseX = (width - m_normalSize) / 2;
    m_baseY = (height - m_normalSize) / 2;
    setPos(m_baseX, m_baseY);
}

void CabinetCenterControl::updateSize(bool hovered)
{
    if (!m_cabinet)
        return;
    m_scale = m_cabinet->getScale();
    if (std::fabs(m_scale) <= 0.000001)
        return;
    double size = (hovered ? m_hoverSize : m_normalSize) / m_scale;
    if (size > m_sizeLimit)
        size = m_sizeLimit - 5;
    size = qMax(0.0, size);
    if (size != m_currentSize) {
        prepareGeometryChange();
        m_currentSize = size;
    }
    const double d = (size - m_normalSize) / 2;
    const QPointF target(qMax(0.0, m_baseX - d), qMax(0.0, m_baseY - d));
    if (target != pos())
        setPos(target);
}

QRectF CabinetCenterControl::boundingRect() const
{
    return QRectF(0, 0, m_currentSize, m_currentSize);
}

void CabinetCenterControl::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(widget)
    const bool green = m_cabinet && m_cabinet->isOnline() && m_cabinet->isShowOnlineState();
    const QColor color = green ? QColor(47, 195, 123, 255) : QColor(153, 153, 153, 255);
    if (!option || !(option->state & QStyle::State_MouseOver))
        updateSize(false);

    const QPen oldPen = painter->pen();
    const double scale = m_scale == 0.0 ? 1.0 : m_scale;
    const double s = m_currentSize;

    QPainterPath path;
    if (m_rectShape) {
        path.addRect(0, 0, s, s);
    } else if (m_triangleShape) {
        path.moveTo(0, 0);
        path.lineTo(0, s);
        path.lineTo(s, s / 2);
        path.closeSubpath();
    } else {
        path.addEllipse(0, 0, s, s);
    }
    // One pass fills, then outlines, the same path (the pixels of a fill
    // and a separate outline, without converting the path twice).
    painter->setPen(QPen(Qt::white, 1.0 / scale));
    painter->setBrush(color);
    painter->drawPath(path);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(oldPen);
}

void CabinetCenterControl::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    updateSize(true);
}

void CabinetCenterControl::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
}

void CabinetCenterControl::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    updateSize(false);
}

void CabinetCenterControl::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::RightButton && m_cabinet)
        m_cabinet->setSelected(true);
    QGraphicsItem::mousePressEvent(event);
}

void CabinetCenterControl::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mouseDoubleClickEvent(event);
    if (m_cabinet)
        m_cabinet->highLightLines();
}

bool CabinetCenterControl::collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const
{
    // The shape is the bounding rectangle (the toolkit's default).
    if (!isClipped() && SelectionCache::pathCovers(path, boundingRect()))
        return true;
    return QGraphicsItem::collidesWithPath(path, mode);
}

QVariant CabinetCenterControl::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedHasChanged) {
        SelectionCache::noteChange();
        if (value.toBool())
            m_selectionStamp = SelectionCache::nextStamp();
    }
    return ItemChangeAnswer::of(change, value);
}

CabinetControl* CabinetCenterControl::cabinetOfMark(QGraphicsItem* item)
{
    auto* mark = item ? qgraphicsitem_cast<CabinetCenterControl*>(item) : nullptr;
    if (!mark)
        return nullptr;
    if (CabinetControl* cabinet = mark->cabinet())
        return cabinet;
    return qgraphicsitem_cast<CabinetControl*>(mark->parentItem());
}
