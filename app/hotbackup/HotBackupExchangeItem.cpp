/*
 * Draws a small image button and turns mouse events into one of two signals. The state name in
 * m_shown picks the image, and show() changes it and asks for a repaint. While m_itemEnabled is
 * false the hover and press handlers leave the disabled image alone, and a release reports a
 * refusal instead of a click.
 */
#include "HotBackupExchangeItem.h"

#include "CustomMegBox.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

HotBackupExchangeItem::HotBackupExchangeItem()
    : m_normal(QStringLiteral(":/Resource/Image/graphicsBackup/btn_exchange_normal.png")),
      m_pressed(QStringLiteral(":/Resource/Image/graphicsBackup/btn_exchange_pressed.png")),
      m_hover(QStringLiteral(":/Resource/Image/graphicsBackup/btn_exchange_hover.png")),
      m_disable(QStringLiteral(":/Resource/Image/graphicsBackup/btn_exchange_disable.png"))
{
    setFlag(ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    setZValue(4.0);
}

QRectF HotBackupExchangeItem::boundingRect() const
{
    return QRectF(-m_size / 2, -m_size / 2, m_size, m_size);
}

QPainterPath HotBackupExchangeItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void HotBackupExchangeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QImage& image = m_shown == QLatin1String("hover")     ? m_hover
                          : m_shown == QLatin1String("pressed") ? m_pressed
                          : m_shown == QLatin1String("disable") ? m_disable
                                                                : m_normal;
    // The image is drawn unscaled with its corner at (-10, -10) for a size of 20, so a larger
    // picture would spill out of boundingRect().
    const int k = int(-m_size / 2);
    painter->save();
    painter->drawImage(QPoint(k, k), image);
    painter->restore();
}

QString HotBackupExchangeItem::refusalText()
{
    return tr("主设备的网口已配屏，它只能做主设备：主从不能交换。");
}

void HotBackupExchangeItem::tellRefusal(QWidget* parent)
{
    CustomMegBox::informationMessageBox(parent, tr("提示"), refusalText(), tr("确定"));
}

void HotBackupExchangeItem::setItemEnabled(bool enabled)
{
    // This is the item's own flag, not QGraphicsItem::setEnabled(): a disabled button must still
    // receive the release that emits singal_refusedClicked.
    m_itemEnabled = enabled;
    setToolTip(enabled ? QString() : refusalText());
    show(enabled ? QStringLiteral("normal") : QStringLiteral("disable"));
}

void HotBackupExchangeItem::show(const QString& which)
{
    m_shown = which;
    update();
}

void HotBackupExchangeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // An accepted press makes this item the mouse grabber, which is what brings it the release.
    event->accept();
    if (m_itemEnabled)
        show(QStringLiteral("pressed"));
    else
        update();
}

void HotBackupExchangeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (!m_itemEnabled) {
        update();
        emit singal_refusedClicked();
        return;
    }
    // The state is reset before the signal, so a slot that disables the button has the last word
    // on the image. The update() afterwards needs the item to be still alive.
    m_shown = QStringLiteral("normal");
    emit singal_itemClicked();
    update();
}

void HotBackupExchangeItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    event->accept();
    if (m_itemEnabled)
        show(QStringLiteral("hover"));
    else
        update();
}

void HotBackupExchangeItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    event->accept();
    if (m_itemEnabled)
        show(QStringLiteral("normal"));
    else
        update();
}
