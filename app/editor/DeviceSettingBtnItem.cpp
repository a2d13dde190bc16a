/*
 * Draws a one-line text label whose colour depends on hovering and which stays readable when the
 * view is mirrored. Colours are taken from the parent once, at construction, while text, size and
 * position are set afterwards. The size set by setSize is both the bounding rectangle and the
 * basis for placing the text in paint.
 */
#include "DeviceSettingBtnItem.h"

#include "DeviceControl.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

DeviceSettingBtnItem::DeviceSettingBtnItem(QGraphicsItem* parent, QPointF position)
    : QGraphicsObject(parent)
    , m_position(position)
{
    setPos(position);
    // Without hover events the scene would not set the mouse-over state that paint reads.
    setAcceptHoverEvents(true);
    // With any other parent the cast gives null and the default colours stay.
    if (auto* frame = qgraphicsitem_cast<DeviceControl*>(parent)) {
        m_normalColor = frame->getTextColor();
        m_hoverColor = frame->getFrameColor();
    }
}

DeviceSettingBtnItem::~DeviceSettingBtnItem() = default;

void DeviceSettingBtnItem::setPosition(QPointF position)
{
    m_position = position;
    setPos(position);
}

QPointF DeviceSettingBtnItem::position() const
{
    // The last position given to the constructor or setPosition; a direct setPos is not reflected
    // here.
    return m_position;
}

void DeviceSettingBtnItem::setSize(QSizeF size)
{
    // Must come before m_rect changes, since boundingRect returns it and the scene indexes items
    // by that rectangle.
    prepareGeometryChange();
    m_rect = QRectF(0, 0, size.width(), size.height());
}

QString DeviceSettingBtnItem::text() const
{
    return m_text;
}

void DeviceSettingBtnItem::setText(const QString& text)
{
    m_text = text;
    // The bounding rectangle does not depend on the text, so a repaint is enough.
    update();
}

QColor DeviceSettingBtnItem::normalColor() const
{
    return m_normalColor;
}

QColor DeviceSettingBtnItem::hoverColor() const
{
    return m_hoverColor;
}

int DeviceSettingBtnItem::type() const
{
    return Type;
}

QRectF DeviceSettingBtnItem::boundingRect() const
{
    return m_rect;
}

void DeviceSettingBtnItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(widget)
    painter->setRenderHint(QPainter::Antialiasing, true);
    const bool hovered = option && option->state.testFlag(QStyle::State_MouseOver);
    const QColor colour = hovered ? m_hoverColor : m_normalColor;

    // The back view mirrors the world; unmirror the text so it reads normally.
    QTransform transform = painter->worldTransform();
    const bool mirrored = transform.m11() < 0;
    if (mirrored) {
        transform.setMatrix(-transform.m11(), transform.m12(), transform.m13(), transform.m21(), transform.m22(),
                            transform.m23(), transform.m31(), transform.m32(), transform.m33());
        painter->setWorldTransform(transform);
    }
    QPen pen = painter->pen();
    pen.setWidth(0);
    pen.setColor(colour);
    painter->setPen(pen);
    painter->setBrush(QBrush(colour, Qt::SolidPattern));
    painter->setFont(QFont(QStringLiteral("Times"), 10));
    const double w = m_rect.width();
    const double h = m_rect.height();
    // Once unmirrored, x runs the opposite way across the label, so the text starts left of the
    // origin instead of inside from it. Unmirrored, a 70 by 20 label has its baseline at (10, 13).
    const QPointF baseline = mirrored ? QPointF(-40, h / 2 + 3) : QPointF(w / 7, h / 2 + 3);
    painter->drawText(baseline, m_text);
}
