#include "RectItem.h"

#include "KRelayLayoutRules.h"
#include "SourceScene.h"

#include <QCursor>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace krelay {

namespace {
bool samePoint(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) <= 1e-12 && std::abs(a.y() - b.y()) <= 1e-12;
}
// Halves upwards, as the press point and the hover point are taken.
QPointF roundedUp(const QPointF& p) { return QPointF(std::floor(p.x() + 0.5), std::floor(p.y() + 0.5)); }
bool isWhole(double v) { return std::abs(v - std::round(v)) < 1e-9; }
bool relEqual(double a, double b) { return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b)) || a == b; }
} // namespace

RectItem::RectItem(double width, double height)
    : m_dWidth(width), m_dHeight(height),
      m_frame(QSizeF(width, height), QSizeF(0, 0),
              QSizeF(KRelayLayoutRules::MinWindowWidth, KRelayLayoutRules::MinWindowHeight))
{
    setAcceptHoverEvents(true);
    setAcceptDrops(true);
    setOpacity(1.0);
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable | ItemSendsGeometryChanges);
    setCursor(Qt::ArrowCursor);
}

RectItem::~RectItem() = default;

void RectItem::setWidth(double width)
{
    if (width != m_dWidth)
        prepareGeometryChange();
    m_dWidth = width;
}

void RectItem::setHeight(double height)
{
    if (height != m_dHeight)
        prepareGeometryChange();
    m_dHeight = height;
}

void RectItem::setColors(const QColor& unselected, const QColor& selected)
{
    m_unselected = unselected;
    m_selected = selected;
    update();
}

ItemState RectItem::currentState() const
{
    ItemState s;
    s.item = const_cast<RectItem*>(this);
    s.x = pos().x();
    s.y = pos().y();
    s.width = m_dWidth;
    s.height = m_dHeight;
    s.z = zValue();
    s.opacity = opacity();
    s.selected = isSelected();
    s.visible = isVisible();
    return s;
}

void RectItem::saveState()
{
    m_saved = currentState();
    m_saved.item = nullptr;
}

bool RectItem::sameAsSaved() const
{
    return samePoint(pos(), QPointF(m_saved.x, m_saved.y)) && relEqual(m_dWidth, m_saved.width)
           && relEqual(m_dHeight, m_saved.height);
}

bool RectItem::hasChanged() const
{
    return !samePoint(pos(), QPointF(m_saved.x, m_saved.y)) || !relEqual(int(m_dWidth), m_saved.width)
           || !relEqual(int(m_dHeight), m_saved.height) || zValue() != m_saved.z || opacity() != m_saved.opacity
           || isVisible() != m_saved.visible;
}

void RectItem::clampToBounds()
{
    const QPointF clamped =
        KRelayLayoutRules::clampPosition(pos(), QSizeF(m_dWidth, m_dHeight), QSizeF(m_dBoundWidth, m_dBoundHeight));
    if (clamped != pos())
        setPos(clamped);
}

QRectF RectItem::boundingRect() const
{
    // The border's outer half lies past the right and bottom edges too: the
    // margin on every side keeps all painted pixels inside, so that a move
    // repaints only where the rectangle was and is.
    return QRectF(-20, -20, m_dWidth + 40, m_dHeight + 40);
}

bool RectItem::labelWithinBounds() const
{
    return m_dLabelRight + m_dLabelSlack <= m_dWidth + 20;
}

QPainterPath RectItem::shape() const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(QRectF(0, 0, m_dWidth, m_dHeight));
    return path;
}

bool RectItem::strokeOnWholePixels(const QPainter* painter) const
{
    const QTransform& t = painter->deviceTransform();
    return t.type() <= QTransform::TxTranslate && isWhole(t.dx()) && isWhole(t.dy()) && isWhole(m_dWidth)
           && isWhole(m_dHeight) && m_dWidth >= 4 && m_dHeight >= 4
           && painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

void RectItem::strokeWholePixels(QPainter* painter) const
{
    // The 2 unit pen centred on a border on whole pixels covers the pixel
    // rows and columns either side of it fully, and the outer corner pixel
    // by half, where the bevel cuts it. Painted as disjoint aligned
    // rectangles and four corner triangles, the pixels are those of the
    // stroked path (also under an opacity, as nothing is painted twice),
    // without rasterising the whole outline.
    const double w = std::round(m_dWidth);
    const double h = std::round(m_dHeight);
    const QColor black(Qt::black);
    // Two columns, each row of them one span, and four single-span rows.
    painter->fillRect(QRectF(-1, 0, 2, h), black);
    painter->fillRect(QRectF(w - 1, 0, 2, h), black);
    painter->fillRect(QRectF(0, -1, w, 1), black);
    painter->fillRect(QRectF(1, 0, w - 2, 1), black);
    painter->fillRect(QRectF(1, h - 1, w - 2, 1), black);
    painter->fillRect(QRectF(0, h, w, 1), black);
    painter->setPen(Qt::NoPen);
    painter->setBrush(black);
    const QPointF corners[4][3] = {{{-1, 0}, {0, -1}, {0, 0}},
                                   {{w, -1}, {w + 1, 0}, {w, 0}},
                                   {{w + 1, h}, {w, h + 1}, {w, h}},
                                   {{0, h + 1}, {-1, h}, {0, h}}};
    for (const auto& corner : corners)
        painter->drawPolygon(corner, 3);
}

void RectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QColor fill = (option->state & QStyle::State_Selected) ? m_selected : m_unselected;
    painter->save();
    // The shape is this rectangle: drawn and filled as one, the painter
    // takes its rectangle road instead of rasterising a path, same pixels.
    const QRectF rect(0, 0, m_dWidth, m_dHeight);
    if (strokeOnWholePixels(painter)) {
        strokeWholePixels(painter);
    } else {
        painter->setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawRect(rect);
    }
    painter->fillRect(rect, fill);
    painter->setPen(Qt::black);
    drawLabel(painter, QPointF(1, QFont().pointSize() + 2));
    painter->restore();
}

void RectItem::drawLabel(QPainter* painter, const QPointF& baseline) const
{
    // The label changes with the name and the size only: its glyphs are laid
    // out once and drawn from there, the same glyphs at the same positions
    // as drawing the text lays them out each time.
    const QString text = KRelayLayoutRules::windowLabel(objectName(), m_dWidth, m_dHeight);
    // Zoomed, the painter may draw the glyphs apart from their laid-out
    // positions; only an unscaled canvas takes the cached glyphs.
    if (painter->deviceTransform().type() > QTransform::TxTranslate) {
        const QFontMetricsF metrics(painter->font());
        m_dLabelRight = baseline.x() + metrics.horizontalAdvance(text);
        m_dLabelSlack = 2 * metrics.horizontalAdvance(QLatin1Char('0'));
        painter->drawText(baseline, text);
        return;
    }
    const QFont& font = painter->font();
    const int dpi = painter->device() ? painter->device()->logicalDpiY() : 0;
    if (text != m_label.text || dpi != m_label.dpi || painter->layoutDirection() != m_label.direction
        || !(font == m_label.font)) {
        QTextLayout layout(text, font);
        QTextOption option = layout.textOption();
        option.setTextDirection(painter->layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        m_label.text = text;
        m_label.font = font;
        m_label.dpi = dpi;
        m_label.direction = painter->layoutDirection();
        m_label.ascent = line.isValid() ? line.ascent() : 0;
        m_label.runs = layout.glyphRuns();
        m_dLabelRight = baseline.x() + (line.isValid() ? line.naturalTextWidth() : 0);
        m_dLabelSlack = 2 * QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    }
    const QPointF origin = baseline - QPointF(0, m_label.ascent);
    for (const QGlyphRun& run : qAsConst(m_label.runs))
        painter->drawGlyphRun(origin, run);
}

QVariant RectItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedChange && m_bRaiseOnSelect)
        setZValue(3.0);
    return QGraphicsItem::itemChange(change, value);
}

void RectItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    if (!m_bLocked)
        setCursor(Qt::SizeAllCursor);
    QGraphicsItem::hoverEnterEvent(event);
}

void RectItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    if (!m_bLocked)
        setCursor(Qt::ArrowCursor);
    QGraphicsItem::hoverLeaveEvent(event);
}

void RectItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_bLocked)
        return;
    m_frame.setItemPos(QSizeF(m_dWidth, m_dHeight));
    m_frame.setItemSize(QSizeF(m_dBoundWidth, m_dBoundHeight));
    Qt::CursorShape cursor = Qt::SizeAllCursor;
    const bool onHandle = m_frame.checkCursorRegion(roundedUp(event->pos()), &cursor);
    setFlag(ItemIsMovable, !onHandle);
    setCursor(cursor);
    QGraphicsItem::hoverMoveEvent(event);
}

void RectItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bLocked || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressPoint = roundedUp(event->scenePos());
    saveState();
    QGraphicsItem::mousePressEvent(event);
}

void RectItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bLocked)
        return;
    if (m_frame.getCursorRegion() == WindowFrameGeometry::None) {
        QGraphicsItem::mouseMoveEvent(event);
        clampToBounds();
        m_bMoved = true;
        return;
    }
    m_frame.setItemPos(QSizeF(m_dWidth, m_dHeight));
    m_frame.setItemSize(QSizeF(m_dBoundWidth, m_dBoundHeight));
    const QRectF r = m_frame.calculateResizeRect(pos(), event->scenePos());
    prepareGeometryChange();
    setPos(r.topLeft());
    m_dWidth = r.width();
    m_dHeight = r.height();
    m_frame.setItemPos(r.size());
    QGraphicsItem::mouseMoveEvent(event);
}

void RectItem::commit()
{
    emit signalAddUndoCmd(new PipViewCommand(QList<RectItem*>{this}));
    m_frame.resetCursorRegion();
    emit itemPosChange();
}

void RectItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bLocked)
        return;
    if (event->button() != Qt::LeftButton) {
        QGraphicsItem::mouseReleaseEvent(event);
        return;
    }
    // The saved state decides: a drag released where it started may still
    // have changed the rectangle on the way and is committed then.
    if (!sameAsSaved() && (m_frame.getCursorRegion() != WindowFrameGeometry::None || m_bMoved))
        commit();
    m_bMoved = false;
    setCursor(Qt::ArrowCursor);
    QGraphicsItem::mouseReleaseEvent(event);
}

void RectItem::keyPressEvent(QKeyEvent* event)
{
    if (m_bLocked)
        return;
    saveState();
    QPointF p = pos();
    switch (event->key()) {
    case Qt::Key_Left: p.rx() -= 1; break;
    case Qt::Key_Right: p.rx() += 1; break;
    case Qt::Key_Up: p.ry() -= 1; break;
    case Qt::Key_Down: p.ry() += 1; break;
    default: QGraphicsItem::keyPressEvent(event); return;
    }
    setPos(p);
    clampToBounds();
    if (sameAsSaved()) {
        m_bMoved = false;
        QGraphicsItem::keyPressEvent(event);
        return;
    }
    m_bMoved = true;
    emit signalAddUndoCmd(new PipViewCommand(QList<RectItem*>{this}));
    emit itemPosChange();
    QGraphicsItem::keyPressEvent(event);
}

} // namespace krelay
