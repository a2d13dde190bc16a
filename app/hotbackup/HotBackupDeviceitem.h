#pragma once

#include <QGraphicsRectItem>
#include <QImage>
#include <QObject>

class QGraphicsProxyWidget;

// A sending device on the hot-backup scene: a movable rectangle with a
// background picture that carries the device card in a child proxy, and
// keeps itself inside the scene (HotBackupGeometry::clampItem), with room
// for the other item when it is one of a pair.
class HotBackupDeviceitem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT

public:
    enum { Type = QGraphicsItem::UserType + 34 };

    explicit HotBackupDeviceitem(QWidget* card);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QWidget* getWidget() const { return m_pWidget; }
    QGraphicsProxyWidget* proxy() const { return m_proxy; }
    void setGroupUpper(bool upper) { m_isGroupUpper = upper; }
    bool isGroupUpper() const { return m_isGroupUpper; }
    void setGroupLower(bool lower) { m_isGroupLower = lower; }
    bool isGroupLower() const { return m_isGroupLower; }
    bool isInGroup() const { return m_isGroupUpper || m_isGroupLower; }
    void setNoClamp(bool noClamp) { m_noClamp = noClamp; }

signals:
    void signal_itemPressed();
    void signal_rightArrowClicked(HotBackupDeviceitem* item);
    void signal_itemPosChanged(double x, double y);
    void signal_deleteLine(HotBackupDeviceitem* item, QString text, int number);

public slots:
    void slot_rightArrowClicked();
    void slot_deleteLine(QString text, int number);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    int m_width = 510;
    int m_height = 142;
    QImage m_image;
    QWidget* m_pWidget = nullptr;
    QGraphicsProxyWidget* m_proxy = nullptr;
    bool m_isGroupUpper = false;
    bool m_isGroupLower = false;
    bool m_noClamp = false;
    bool m_doubleClicked = false;
    bool m_clamping = false;
};
