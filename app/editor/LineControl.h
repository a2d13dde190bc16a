#pragma once

#include "ItemArena.h"
#include <QColor>
#include <QGraphicsLineItem>
#include <QObject>
#include <QPolygonF>

class CabinetControl;
class QPen;

// One link of a port chain: an arrowed line from the centre of its start
// cabinet to the centre of its end cabinet, in scene coordinates. Keeps a
// width of 2 screen pixels and a 10-pixel arrow at every zoom.
class LineControl : public QObject, public QGraphicsLineItem
{
    Q_OBJECT

public:
    TESSMATE_ITEM_ARENA
    enum { Type = QGraphicsItem::UserType + 3 };

    // Marks the line for one update in a batch move; false when marked already.
    bool markForBatchUpdate()
    {
        const bool first = !m_batchMarked;
        m_batchMarked = true;
        return first;
    }
    void clearBatchMark() { m_batchMarked = false; }

    LineControl(CabinetControl* start, CabinetControl* end);
    // The line the user is drawing: its free end follows setEndPoint.
    LineControl(CabinetControl* start, QPointF end);
    ~LineControl() override;

    QGraphicsItem* getStartItem() const;
    QGraphicsItem* getEndItem() const;
    void setStartItem(QGraphicsItem* item);
    void setEndItem(QGraphicsItem* item);
    void setEndPoint(QPointF point);
    void setLineStyle(int style);
    int getLineStyle() const { return m_lineStyle; }
    void updateLinePosition();
    // Corners of the arrow head last drawn (tip first); empty before a paint.
    QPolygonF arrowHead() const { return m_arrowHead; }
    double viewScale() const { return m_scale; }

    int type() const override { return Type; }
    // When the item was last selected (see SelectionCache).
    quint64 selectionStamp() const { return m_selectionStamp; }
    // Marks of a walk over many items (see CabinetControl::nextWalk).
    bool inWalk(quint64 walk) const { return m_walk == walk; }
    void markWalk(quint64 walk) { m_walk = walk; }
    // When the item last became a top-level item of a scene (see
    // SelectionCache::nextEntry).
    quint64 stackEntry() const { return m_stackEntry; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode = Qt::IntersectsItemShape) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

public slots:
    void cabinetPosChanged();
    // The view's scale: the margin of the bounding rectangle follows it, so
    // the arrow (10 / scale units) stays inside when zoomed out.
    void setScale(double scale);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    bool m_batchMarked = false;
    void setUpPen();
    double boundingMargin() const;

    CabinetControl* m_startItem = nullptr;
    CabinetControl* m_endItem = nullptr;
    QColor m_normalColor = Qt::white;
    QColor m_selectedColor = QColor(37, 107, 249, 255);
    double m_lineWidth = 2.0;
    double m_selectionWidth = 2.0;
    int m_lineStyle = 0;
    QPolygonF m_arrowHead;
    QPen* m_pen = nullptr;
    double m_scale = 1.0;
    bool m_scaleQueued = false;
    quint64 m_selectionStamp = 0;
    quint64 m_walk = 0;
    quint64 m_stackEntry = 0;
};
