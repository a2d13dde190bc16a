#include "HotBackupDeviceitem.h"

#include "HotBackupGeometry.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

HotBackupDeviceitem::HotBackupDeviceitem(QWidget* card)
    : m_image(QStringLiteral(":/Resource/Image/graphicsBackup/deviceitembd.png")), m_pWidget(card)
{
    setAcceptDrops(false);
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    m_proxy = new QGraphicsProxyWidget(this);
    m_proxy->setAcceptHoverEvents(true);
    if (card) {
        m_proxy->setWidget(card);
        // Connected by name: any card that offers the two signals.
        const QMetaObject* meta = card->metaObject();
        if (meta->indexOfSignal("signal_rightArrowClicked()") >= 0)
            connect(card, SIGNAL(signal_rightArrowClicked()), this, SLOT(slot_rightArrowClicked()));
        if (meta->indexOfSignal("signal_deleteLine(QString,int)") >= 0)
            connect(card, SIGNAL(signal_deleteLine(QString,int)), this, SLOT(slot_deleteLine(QString,int)));
    }
    setZValue(2);
    setRect(0, 0, m_width, m_height);
}

QRectF HotBackupDeviceitem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

QPainterPath HotBackupDeviceitem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void HotBackupDeviceitem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->drawImage(QRectF(0, 0, m_width, m_height), m_image, QRectF(m_image.rect()));
    painter->restore();
}

void HotBackupDeviceitem::slot_rightArrowClicked()
{
    emit signal_rightArrowClicked(this);
}

void HotBackupDeviceitem::slot_deleteLine(QString text, int number)
{
    emit signal_deleteLine(this, text, number);
}

void HotBackupDeviceitem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsRectItem::mousePressEvent(event);
}

void HotBackupDeviceitem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_doubleClicked) {
        event->accept();
        return;
    }
    QGraphicsRectItem::mouseMoveEvent(event);
}

void HotBackupDeviceitem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_doubleClicked = false;
    QGraphicsRectItem::mouseReleaseEvent(event);
}

void HotBackupDeviceitem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    m_doubleClicked = true;
    event->accept();
}

QVariant HotBackupDeviceitem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionHasChanged && !m_noClamp) {
        const QPointF held = scenePos();
        const QPointF kept = HotBackupGeometry::clampItem(held, m_isGroupUpper, m_isGroupLower, m_width, m_height);
        if (kept != held && !m_clamping) {
            // The correction is a position change of its own, announced there.
            m_clamping = true;
            setPos(parentItem() ? parentItem()->mapFromScene(kept) : kept);
            m_clamping = false;
        } else {
            emit signal_itemPosChanged(held.x(), held.y());
        }
    }
    return QGraphicsRectItem::itemChange(change, value);
}
