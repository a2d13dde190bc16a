#include "LineControl.h"

#include "CabinetControl.h"
#include "ItemChangeAnswer.h"
#include "SelectionCache.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStyleOptionGraphicsItem>
#include <QTimer>

#include <cmath>

namespace {

const double kArrowSize = 10.0;
// Half the width of the line item's own (default, 1-unit) pen plus 20.
const double kBaseMargin = (1.0 + 20.0) / 2.0;

} // namespace

LineControl::LineControl(CabinetControl* start, CabinetControl* end)
{
    setPos(0, 0);
    setZValue(1.2);
    // A line from a cabinet to itself stays empty: no links, no pen.
    if (!start || !end || start == end)
        return;
    m_startItem = start;
    m_endItem = end;
    start->setLines(nullptr, this);
    end->setLines(this, nullptr);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setUpPen();
    updateLinePosition();
}

LineControl::LineControl(CabinetControl* start, QPointF end)
{
    Q_UNUSED(end)
    setPos(0, 0);
    setZValue(1.2);
    m_startItem = start;
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setUpPen();
}

LineControl::~LineControl()
{
    delete m_pen;
    m_pen = nullptr;
}

void LineControl::setUpPen()
{
    m_normalColor = Qt::white;
    m_selectedColor = QColor(37, 107, 249, 255);
    delete m_pen;
    m_pen = new QPen(m_normalColor, m_lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QGraphicsItem* LineControl::getStartItem() const
{
    return m_startItem;
}

QGraphicsItem* LineControl::getEndItem() const
{
    return m_endItem;
}

void LineControl::setStartItem(QGraphicsItem* item)
{
    CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
    if (!cabinet)
        return;
    m_startItem = cabinet;
    cabinet->setLines(nullptr, this);
    updateLinePosition();
}

void LineControl::setEndItem(QGraphicsItem* item)
{
    CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
    if (!cabinet)
        return;
    m_endItem = cabinet;
    cabinet->setLines(this, nullptr);
    updateLinePosition();
}

void LineControl::setEndPoint(QPointF point)
{
    if (m_endItem || !m_startItem)
        return;
    const QPointF start =
        mapFromItem(m_startItem, QPointF(m_startItem->getWidth() / 2, m_startItem->getHeight() / 2));
    setLine(QLineF(start, mapFromScene(point)));
}

void LineControl::setLineStyle(int style)
{
    m_lineStyle = style;
    if (m_pen) {
        switch (style) {
        case 0:
            m_pen->setStyle(Qt::SolidLine);
            break;
        case 2:
            m_pen->setStyle(Qt::DotLine);
            break;
        default:
            m_pen->setStyle(Qt::DashLine);
            break;
        }
    }
    update();
}

void LineControl::updateLinePosition()
{
    if (!m_startItem || !m_endItem)
        return;
    // Centres through the cabinets' own transforms: rotated cabinets give
    // their true centres. An untransformed top-level cabinet and line (the
    // common case, thousands per move step) need no transform walk; for an
    // untransformed line a turned cabinet's scene transform (kept by the
    // item) serves instead of a transform between the two built anew.
    const bool plainLine =
        !parentItem() && pos().isNull() && rotation() == 0.0 && scale() == 1.0 && transform().isIdentity();
    const auto centreOf = [&](CabinetControl* cabinet) {
        const QPointF half(cabinet->getWidth() / 2, cabinet->getHeight() / 2);
        if (!plainLine)
            return mapFromItem(cabinet, half);
        if (!cabinet->parentItem() && cabinet->rotation() == 0.0 && cabinet->scale() == 1.0
            && cabinet->transform().isIdentity())
            return cabinet->pos() + half;
        return cabinet->mapToScene(half);
    };
    const QLineF next(centreOf(m_startItem), centreOf(m_endItem));
    if (next != line())
        setLine(next);
}

void LineControl::cabinetPosChanged()
{
    updateLinePosition();
}

double LineControl::boundingMargin() const
{
    // The arrow is 10 / scale units long and the pen 2 / scale wide: below
    // zoom 1 the fixed margin grows with them.
    if (m_scale > 0.000001 && m_scale < 1.0)
        return kBaseMargin / m_scale;
    return kBaseMargin;
}

void LineControl::setScale(double scale)
{
    m_scaleQueued = false;
    if (!(scale > 0.000001) || scale == m_scale)
        return;
    prepareGeometryChange();
    m_scale = scale;
}

QRectF LineControl::boundingRect() const
{
    const QLineF l = line();
    const double m = boundingMargin();
    return QRectF(l.p1(), l.p2()).normalized().adjusted(-m, -m, m, m);
}

QPainterPath LineControl::shape() const
{
    QPainterPath path = QGraphicsLineItem::shape();
    if (!m_arrowHead.isEmpty())
        path.addPolygon(m_arrowHead);
    return path;
}

bool LineControl::collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const
{
    // A line of some length has a stroke inside its bounding rectangle: an
    // area around that rectangle meets it. Containment still needs the stroke.
    const bool meets = mode == Qt::IntersectsItemShape || mode == Qt::IntersectsItemBoundingRect;
    if (meets && !isClipped() && line().p1() != line().p2() && SelectionCache::pathCovers(path, boundingRect()))
        return true;
    return QGraphicsLineItem::collidesWithPath(path, mode);
}

QVariant LineControl::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedChange && m_pen)
        m_pen->setWidthF(value.toBool() ? m_selectionWidth : m_lineWidth);
    if (change == ItemSelectedHasChanged) {
        SelectionCache::noteChange();
        if (value.toBool())
            m_selectionStamp = SelectionCache::nextStamp();
    } else if ((change == ItemSceneHasChanged || change == ItemParentHasChanged) && scene() && !parentItem()) {
        m_stackEntry = SelectionCache::nextEntry();
    }
    return ItemChangeAnswer::of(change, value);
}

void LineControl::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(widget)
    const QTransform& world = painter->worldTransform();
    const double d = QStyleOptionGraphicsItem::levelOfDetailFromTransform(world);
    const double s = std::fabs(world.m11());
    if (!m_pen)
        return;
    const QLineF l = line();
    const double length = l.length();
    // Two coinciding centres give no direction: nothing to draw.
    if (!(length > 0.0) || !(d > 0.0) || !(s > 0.0))
        return;

    // The painted zoom differs from the one the bounding box was made for:
    // correct the box outside the paint.
    if (std::fabs(d - m_scale) > 1e-9 && !m_scaleQueued) {
        m_scaleQueued = true;
        QTimer::singleShot(0, this, [this, d]() { setScale(d); });
    }

    const QColor color = (option && (option->state & QStyle::State_Selected)) ? m_selectedColor : m_normalColor;
    // Dimmed like the cabinets a device frame's edit mode freezes.
    if (!isEnabled())
        painter->setOpacity(painter->opacity() * 0.5);
    m_pen->setColor(color);
    m_pen->setWidthF(m_lineWidth / s);
    painter->setPen(*m_pen);
    painter->setBrush(QBrush(color));
    painter->drawLine(l);

    const double size = kArrowSize / d;
    const double dx = l.dx();
    const double dy = l.dy();
    double a = std::acos(qBound(-1.0, dx / length, 1.0));
    if (dy >= 0)
        a = 6.28 - a;
    const QPointF m = l.center();
    const double side = 1.0466666666666666;
    const QPointF p1 = m - QPointF(std::sin(a + side) * size, std::cos(a + side) * size);
    const QPointF p2 = m - QPointF(std::sin(a + 3.14 - side) * size, std::cos(a + 3.14 - side) * size);
    m_arrowHead.clear();
    m_arrowHead << m << p1 << p2;
    if (m_lineWidth * s < 1.0) {
        // An outline thinner than a pixel adds nothing the fill does not
        // show, and its round joins cost most of a zoomed-out screen's paint.
        painter->setPen(Qt::NoPen);
    } else {
        m_pen->setWidthF(m_lineWidth);
        painter->setPen(*m_pen);
    }
    painter->drawPolygon(m_arrowHead, Qt::OddEvenFill);
}
