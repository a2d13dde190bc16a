#pragma once

#include "ItemArena.h"
#include <QGraphicsItem>

class CabinetControl;

// Marker at the centre of a cabinet item (its child). Its shape tells the
// cabinet's place in its port chain, its colour the online state; it keeps
// about the same size on the screen at every zoom.
class CabinetCenterControl : public QGraphicsItem
{
public:
    TESSMATE_ITEM_ARENA
    enum { Type = QGraphicsItem::UserType + 1 };

    CabinetCenterControl(double width, double height);

    int type() const override { return Type; }

    void attachToCabinet(QGraphicsItem* parent);
    void setCabinetSize(double width, double height);
    void updateSize(bool hovered);
    void setRectShape(bool on) { m_rectShape = on; }
    void setTriangleShape(bool on) { m_triangleShape = on; }
    bool isRectShape() const { return m_rectShape; }
    bool isTriangleShape() const { return m_triangleShape; }
    double currentSize() const { return m_currentSize; }
    CabinetControl* cabinet() const { return m_cabinet; }
    // The cabinet whose centre mark the item is; null for any other item.
    static CabinetControl* cabinetOfMark(QGraphicsItem* item);

    // When the item was last selected (see SelectionCache).
    quint64 selectionStamp() const { return m_selectionStamp; }
    // Marks of a walk over many items (see CabinetControl::nextWalk).
    bool inWalk(quint64 walk) const { return m_walk == walk; }
    void markWalk(quint64 walk) { m_walk = walk; }

    QRectF boundingRect() const override;
    bool collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode = Qt::IntersectsItemShape) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    double m_baseX = 0.0;
    double m_baseY = 0.0;
    double m_normalSize = 14.0;
    double m_hoverSize = 30.0;
    double m_currentSize = 14.0;
    double m_sizeLimit = 30.0;
    CabinetControl* m_cabinet = nullptr;
    bool m_rectShape = false;
    bool m_triangleShape = false;
    double m_scale = 1.0;
    quint64 m_selectionStamp = 0;
    quint64 m_walk = 0;
};
