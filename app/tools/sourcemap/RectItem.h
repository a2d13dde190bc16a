#pragma once

#include <QGraphicsItem>
#include <QObject>
#include <QPointF>
#include <QString>

class ScreenInfoInDevice;

// One screen area on the video source: a half-transparent rectangle the
// size of the area, its position drawn above it and its label inside. It
// keeps itself inside the source while it is dragged and reports every
// change of its position or of its selection.
class RectItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    RectItem(double width, double height, const QString& label);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QPainterPath shape() const override;

    void setMaxX(const double& maxX);
    void setMaxY(const double& maxY);
    double maxX() const { return m_maxX; }
    double maxY() const { return m_maxY; }

    void setScreenInfo(ScreenInfoInDevice* info) { m_screenInfo = info; }
    ScreenInfoInDevice* screenInfo() const { return m_screenInfo; }

    void setRectWidth(const double& width);
    void setRectHeight(const double& height);
    double rectWidth() const { return m_width; }
    double rectHeight() const { return m_height; }
    QString label() const { return m_label; }

    // Keeps the rectangle inside the source as far as its size allows.
    void limitToSource();

signals:
    void itemPosChange(int x, int y);

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    double m_width = 0;
    double m_height = 0;
    double m_maxX = 0;
    double m_maxY = 0;
    ScreenInfoInDevice* m_screenInfo = nullptr;
    QPointF m_lastPos;
    QString m_label;
};
