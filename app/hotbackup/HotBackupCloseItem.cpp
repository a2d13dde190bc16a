/*
 * Draws one of three button pictures and emits a click signal on mouse release. The mouse and
 * hover handlers go through show(), which stores the state name and asks for a repaint; paint()
 * then picks the picture by that name.
 */
#include "HotBackupCloseItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

HotBackupCloseItem::HotBackupCloseItem()
    : m_hover(QStringLiteral(":/Resource/Image/graphicsBackup/btn_close_hover.png")),
      m_pressed(QStringLiteral(":/Resource/Image/graphicsBackup/btn_close_pressed.png")),
      m_normal(QStringLiteral(":/Resource/Image/graphicsBackup/btn_close_normal.png"))
{
    setFlag(ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    setZValue(4.0);
}

QRectF HotBackupCloseItem::boundingRect() const
{
    // Centred on the item's origin: with a size of 16 it runs from -8 to 8 on both axes, and
    // paint() starts the picture at the same -8.
    return QRectF(-m_size / 2, -m_size / 2, m_size, m_size);
}

QPainterPath HotBackupCloseItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void HotBackupCloseItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // A name other than "hover" or "pressed" falls back to the normal picture.
    const QImage& image = m_shown == QLatin1String("hover") ? m_hover
                          : m_shown == QLatin1String("pressed") ? m_pressed : m_normal;
    const int k = int(-m_size / 2);
    painter->save();
    painter->drawImage(QPoint(k, k), image);
    painter->restore();
}

void HotBackupCloseItem::show(const QString& which)
{
    m_shown = which;
    update();
}

void HotBackupCloseItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    show(QStringLiteral("pressed"));
    // Accepting the press makes this item the mouse grabber; without it the release would not
    // arrive here and no click would be sent.
    event->accept();
}

// Also when the pointer has slid off the button meanwhile.
void HotBackupCloseItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    show(QStringLiteral("normal"));
    event->accept();
    // Emitted last, so this handler does not touch the item again after the slots have run.
    emit singal_itemClicked();
}

void HotBackupCloseItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    show(QStringLiteral("hover"));
}

void HotBackupCloseItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    show(QStringLiteral("normal"));
}
