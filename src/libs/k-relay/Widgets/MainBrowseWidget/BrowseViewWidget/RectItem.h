#pragma once

#include "k-relay_export.h"

#include "WindowFrameGeometry.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QGraphicsItem>
#include <QObject>

namespace krelay {

class PipViewCommand;
class RectItem;

// The state of one window rectangle, as the undo command keeps it.
struct ItemState
{
    RectItem* item = nullptr;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double z = 0;
    double opacity = 1.0;
    bool selected = false;
    bool visible = true;
};

// One picture window on the layout canvas: moved by dragging its inside or
// with the arrow keys, resized by its eight border handles, kept inside its
// bounds and never resized below 128 x 64. A committed change becomes an undo
// command and is announced, so that the view writes it into the records.
class KRELAY_EXPORT RectItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    RectItem(double width, double height);
    ~RectItem() override;

    double width() const { return m_dWidth; }
    double height() const { return m_dHeight; }
    void setWidth(double width);
    void setHeight(double height);
    double boundWidth() const { return m_dBoundWidth; }
    double boundHeight() const { return m_dBoundHeight; }
    void setBoundWidth(double width) { m_dBoundWidth = width; }
    void setBoundHeight(double height) { m_dBoundHeight = height; }
    void setColors(const QColor& unselected, const QColor& selected);
    void setRaiseOnSelect(bool raise) { m_bRaiseOnSelect = raise; }
    void setLocked(bool locked) { m_bLocked = locked; }
    bool isLocked() const { return m_bLocked; }

    void saveState();
    const ItemState& savedState() const { return m_saved; }
    ItemState currentState() const;
    bool hasChanged() const;
    void clampToBounds();
    // The resize arithmetic (exists from construction; never a window).
    const WindowFrameGeometry& resizeFrame() const { return m_frame; }

    // Whether the label last painted, grown by a wider size, stays within
    // the bounds (true before the first paint: nothing is on the screen).
    bool labelWithinBounds() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void itemPosChange();
    void signalAddUndoCmd(krelay::PipViewCommand* command);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool strokeOnWholePixels(const QPainter* painter) const;
    void strokeWholePixels(QPainter* painter) const;
    void drawLabel(QPainter* painter, const QPointF& baseline) const;
    bool sameAsSaved() const;
    void commit();

    double m_dWidth;
    double m_dHeight;
    double m_dBoundWidth = 0;
    double m_dBoundHeight = 0;
    bool m_bMoved = false;
    QPointF m_pressPoint;
    QColor m_unselected = QColor(101, 102, 104);
    QColor m_selected = QColor(101, 102, 104);
    WindowFrameGeometry m_frame;
    bool m_bRaiseOnSelect = false;
    bool m_bLocked = false;
    ItemState m_saved;

    // The label's glyphs, laid out for this text, font and device.
    struct Label
    {
        QString text;
        QFont font;
        int dpi = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        double ascent = 0;
        QList<QGlyphRun> runs;
    };
    mutable Label m_label;
    // Where the last painted label ends, and the room a wider size may take.
    mutable double m_dLabelRight = 0;
    mutable double m_dLabelSlack = 0;
};

} // namespace krelay
