#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QObject>
#include <QPolygonF>
#include <QRectF>

// The frame that stands for the selected cabinets while they are dragged:
// it follows the mouse, snaps to other cabinets' edges or to the move grid,
// stays inside the 30000 x 30000 canvas (or the device frame in edit mode)
// and shows its own position above its top-left corner.
class CabinetsSelectRectControl : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    enum { Type = UserType + 10 };
    static constexpr double SceneExtent = 30000.0;

    CabinetsSelectRectControl();
    ~CabinetsSelectRectControl() override;

    void setFrameWidth(double width);
    void setFrameHeight(double height);
    double frameWidth() const;
    double frameHeight() const;
    void setSnapToGrid(bool on);
    void setSnapToCabinet(bool on);
    bool isSnapToGrid() const;
    bool isSnapToCabinet() const;
    void setMoveStep(int step);
    int moveStep() const;
    void setMoveWidth(int step);
    void setMoveHeight(int step);
    int moveWidth() const;
    int moveHeight() const;
    void setSnapSuppressed(bool on);
    bool isSnapSuppressed() const;
    void setLimitRect(QRectF rect);
    QRectF limitRect() const;
    void setCabinetOutlines(QList<QPolygonF> outlines);
    void clearCabinetOutlines();
    QList<QPolygonF> cabinetOutlines() const;
    bool isPressed() const;
    // The text drawn above the frame ("(x,y)"), empty when the frame is too narrow for it.
    QString positionText() const;

    void snapToCabinets();
    void snapToNextGridStep();
    void clampToScene();

    int type() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

private:
    float m_snapMargin = 30.0f;
    double m_width = 10;
    double m_height = 10;
    int m_moveStep = 10;
    int m_moveWidth = 10;
    int m_moveHeight = 10;
    bool m_pressed = false;
    bool m_snapToCabinet = false;
    bool m_snapToGrid = false;
    bool m_snapSuppressed = false;
    QRectF m_limitRect;
    QList<QPolygonF> m_cabinetOutlines;
};
