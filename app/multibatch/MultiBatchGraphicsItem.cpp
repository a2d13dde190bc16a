/*
 * Paints a cabinet, or one cell of a cabinet, as a grey rectangle overlaid with the coloured
 * rectangles of its area states. The constructor takes place and size once from the cabinet or
 * cell; later calls replace the rectangle lists that paint() reads. A cabinet item draws from one
 * list per state, a cell item from a single state and its list. Double-clicks leave the item as a
 * signal.
 */
#include "MultiBatchGraphicsItem.h"

#include "LampPanelInfo.h"

#include "CabinetInfo.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

QColor MultiBatchGraphicsItem::stateColor(int state)
{
    // The position in the table is the state number, so state 3 gives (35, 233, 62). A new state
    // needs an entry here and a larger StateCount.
    static const QColor colors[StateCount]
        = {QColor(218, 218, 218), QColor(217, 211, 36), QColor(204, 138, 10), QColor(35, 233, 62),
           QColor(11, 221, 240),  QColor(113, 79, 199), QColor(9, 107, 11)};
    // A state outside 0..6 gives an invalid QColor instead of a read past the table.
    return state >= 0 && state < StateCount ? colors[state] : QColor();
}

MultiBatchGraphicsItem::MultiBatchGraphicsItem(bool wholeCabinet, CabinetInfo* cabinet, LampPanelInfo* cell)
    : m_wholeCabinet(wholeCabinet)
    , m_cabinet(cabinet)
    , m_cell(cell)
{
    // Without ItemIsSelectable the setSelected() calls of the scene would have no effect.
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    if (wholeCabinet && cabinet) {
        // Size and place are copied here, so a cabinet changed afterwards needs a new item. With
        // neither pointer set the item stays 0 x 0.
        m_width = int(cabinet->getWidth());
        m_height = int(cabinet->getHeight());
        setPos(cabinet->getPositionX(), cabinet->getPositionY());
    } else if (cell) {
        m_width = cell->getWidth();
        m_height = cell->getHeight();
        setPos(cell->getX(), cell->getY());
    }
}

MultiBatchGraphicsItem::~MultiBatchGraphicsItem() = default;

QRectF MultiBatchGraphicsItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

QPainterPath MultiBatchGraphicsItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void MultiBatchGraphicsItem::setStateRects(const int& state, const QList<QRect>& rects)
{
    if (state >= 0 && state < StateCount) {
        // A refresh of a large screen sets every state of every item: only
        // a change is worth a repaint.
        if (m_stateRects[state] == rects)
            return;
        m_stateRects[state] = rects;
    }
    update();
}

bool MultiBatchGraphicsItem::takeStateRects(int state, const QList<QRect>& rects)
{
    // False covers both an unknown state and an equal list: in either case the caller has nothing
    // to repaint.
    if (state < 0 || state >= StateCount || m_stateRects[state] == rects)
        return false;
    m_stateRects[state] = rects;
    return true;
}

QList<QRect> MultiBatchGraphicsItem::stateRects(int state) const
{
    return state >= 0 && state < StateCount ? m_stateRects[state] : QList<QRect>();
}

const QList<QRect>& MultiBatchGraphicsItem::noRects()
{
    // A static list, because the caller gets a reference that must outlive this call.
    static const QList<QRect> none;
    return none;
}

void MultiBatchGraphicsItem::setCellState(const int& state, const QList<QRect>& rects)
{
    m_cellState = state;
    m_cellRects = rects;
    update();
}

bool MultiBatchGraphicsItem::showsTexts(const CabinetInfo& cabinet)
{
    return cabinet.getWidth() > 64 && cabinet.getHeight() > 64 && cabinet.getUnConnectID() != 0xFFFF
           && cabinet.sendInfo(true) != QLatin1String("-1");
}

void MultiBatchGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const QRect r(0, 0, m_width, m_height);
    if (option && (option->state & QStyle::State_Selected)) {
        // Selection replaces the state colours; they are not drawn beneath it.
        painter->fillRect(r, selectedColor());
    } else {
        painter->fillRect(r, stateColor(0));
        if (!m_wholeCabinet) {
            for (const QRect& rect : qAsConst(m_cellRects))
                painter->fillRect(rect, stateColor(m_cellState));
        } else {
            // Higher states paint over lower ones: a pixel in the lists of states 1 and 4 ends in
            // the colour of state 4.
            for (int state = 0; state < StateCount; ++state)
                for (const QRect& rect : qAsConst(m_stateRects[state]))
                    painter->fillRect(rect, stateColor(state));
        }
    }
    // One pen for every item: the painter sees it is the pen it holds.
    static const QPen border(borderColor(), 1);
    painter->setPen(border);
    painter->drawRect(r);
    if (!m_wholeCabinet || !m_cabinet || !showsTexts(*m_cabinet))
        return;
    painter->save();
    // The scale shrinks positions as well as letters: (5, 28) lands at (4, 22.4) and (5, 64) at
    // (4, 51.2), inside the 64 units that showsTexts() asks for.
    painter->scale(0.8, 0.8);
    painter->drawText(QPointF(5, 28), m_cabinet->sendInfo(true));
    painter->drawText(QPointF(5, 46), m_cabinet->portInfo(true));
    painter->drawText(QPointF(5, 64), m_cabinet->receiveInfo(true));
    painter->restore();
}

void MultiBatchGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // No default press: the release selects, and a press starts no rubber band.
    event->accept();
}

void MultiBatchGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // The signal goes out before the default handler runs on this item, so a directly connected
    // receiver must not delete it.
    emit signal_itemDoubleClick(this, m_cabinet);
    QGraphicsItem::mouseDoubleClickEvent(event);
}
