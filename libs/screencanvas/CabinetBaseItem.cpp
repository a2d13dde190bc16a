#include "CabinetBaseItem.h"

#include "CabinetInScreenModelData.h"
#include "CanvasArt.h"

#include <QFont>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QSvgRenderer>
#include <QWidget>

#include <cmath>

CabinetBaseItem::CabinetBaseItem(CabinetInScreenModelData* cabinet)
    : QObject(nullptr)
    , QGraphicsItem(nullptr)
    , m_cabinet(new CabinetInScreenModelData)
{
    if (cabinet)
        *m_cabinet = *cabinet;
    // Placed before it sends geometry changes: nothing listens yet, and a
    // full screen's items are made in one go.
    setPos(m_cabinet->getXPos(), m_cabinet->getYPos());
    setFlags(flags() | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    show();
}

CabinetBaseItem::~CabinetBaseItem()
{
    // Deleted where it stands: taking it out of its parent first walks the
    // parent's focus chain, which made clearing a full screen quadratic.
    delete m_widget.data();
    delete m_cabinet;
}

int CabinetBaseItem::type() const
{
    return Type;
}

int CabinetBaseItem::cabinetWidth() const
{
    return m_cabinet->getWidth();
}

int CabinetBaseItem::cabinetHeight() const
{
    return m_cabinet->getHeight();
}

QRectF CabinetBaseItem::boundingRect() const
{
    return QRectF(0, 0, cabinetWidth(), cabinetHeight());
}

QPainterPath CabinetBaseItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void CabinetBaseItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(widget)
    const int width = cabinetWidth();
    const int height = cabinetHeight();
    const QRectF rect(0, 0, width, height);
    painter->setOpacity(m_opacity);
    const bool selected = (option->state & QStyle::State_Selected) && m_isSelect;
    const QColor fill = selected ? m_selectColor : m_isDrawOffline ? m_offlineColor : m_backgroundColor;
    const double scale = std::sqrt(std::fabs(painter->worldTransform().determinant()));
    if (fill.alpha() == 255 && scale > 0) {
        // The border is the outline one unit wide, never thinner than a
        // device pixel, centred on the edge as the pen draws it. Filled, the
        // outer rectangle in its colour and the inside over it, it costs a
        // quarter of the stroke, and a screen's repaint is mostly cabinets.
        const double half = (scale < 1 ? 1 / scale : 1.0) / 2;
        painter->fillRect(rect.adjusted(-half, -half, half, half), m_borderColor);
        const QRectF inside = rect.adjusted(half, half, -half, -half);
        if (inside.isValid())
            painter->fillRect(inside, fill);
        if (m_isDrawOffline && !selected)
            CanvasArt::offlineIcon()->render(painter, QRectF(width / 3, height / 3, width / 3, height / 3));
    } else {
        // A see-through fill shows what lies below it: the border stays a line.
        painter->fillRect(rect, fill);
        if (m_isDrawOffline && !selected)
            CanvasArt::offlineIcon()->render(painter, QRectF(width / 3, height / 3, width / 3, height / 3));
        painter->setPen(QPen(m_borderColor));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect);
    }
    painter->setPen(QPen(m_borderColor));
    painter->setBrush(Qt::NoBrush);
    if (width > 64 && height > 64) {
        QFont font = painter->font();
        font.setPointSizeF(m_textPointSize);
        painter->setFont(font);
        painter->drawText(QPointF(5, 20), QString::number(m_cabinet->getConnnectID() + 1));
    }
}

CabinetInScreenModelData* CabinetBaseItem::getCabinetInfo()
{
    return m_cabinet;
}

void CabinetBaseItem::setCabinetInfo(CabinetInScreenModelData* cabinet)
{
    if (!cabinet || cabinet == m_cabinet)
        return;
    prepareGeometryChange();
    delete m_cabinet;
    m_cabinet = cabinet;
}

QColor CabinetBaseItem::cabinetBackGroundColor() const { return m_backgroundColor; }
void CabinetBaseItem::setCabinetBackGroundColor(const QColor& color) { m_backgroundColor = color; }
QColor CabinetBaseItem::cabinetBorderColor() const { return m_borderColor; }
void CabinetBaseItem::setCabinetBorderColor(const QColor& color) { m_borderColor = color; }
QColor CabinetBaseItem::getCabinetSelectColor() const { return m_selectColor; }
void CabinetBaseItem::setCabinetSelectColor(const QColor& color) { m_selectColor = color; }
QColor CabinetBaseItem::getCabinetHoverColor() const { return m_hoverColor; }
void CabinetBaseItem::setCabinetHoverColor(const QColor& color) { m_hoverColor = color; }

void CabinetBaseItem::setCabinetOfflineBorderColor(const QColor& color)
{
    m_offlineColor = color;
    update();
}

void CabinetBaseItem::setIsDrawOffline(bool offline) { m_isDrawOffline = offline; }
bool CabinetBaseItem::getIsDrawOffline() const { return m_isDrawOffline; }
bool CabinetBaseItem::getIsSelect() const { return m_isSelect; }
void CabinetBaseItem::setIsSelect(bool select) { m_isSelect = select; }
QString CabinetBaseItem::strCurrStatus() const { return m_strCurrStatus; }
void CabinetBaseItem::setStrCurrStatus(const QString& status) { m_strCurrStatus = status; }
QWidget* CabinetBaseItem::getWidget() const { return m_widget.data(); }

void CabinetBaseItem::setWidget(QWidget* widget)
{
    m_widget = widget;
}

void CabinetBaseItem::mousePressEvent(QGraphicsSceneMouseEvent* event) { QGraphicsItem::mousePressEvent(event); }
void CabinetBaseItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) { QGraphicsItem::mouseReleaseEvent(event); }
void CabinetBaseItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) { QGraphicsItem::mouseMoveEvent(event); }

void CabinetBaseItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    emit signal_itemDoubleClick();
    QGraphicsItem::mouseDoubleClickEvent(event);
}

void CabinetBaseItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    emit signal_itemHoverEnter(pos() + QPointF(cabinetWidth() / 2, cabinetHeight() / 2));
    QGraphicsItem::hoverEnterEvent(event);
}

void CabinetBaseItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) { QGraphicsItem::hoverMoveEvent(event); }

void CabinetBaseItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    emit signal_itemHoverLeave();
    QGraphicsItem::hoverLeaveEvent(event);
}
