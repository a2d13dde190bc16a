#pragma once

#include <QGraphicsItem>
#include <QObject>
#include <QRectF>
#include <QString>

class QSvgRenderer;

// The square image button of a device frame (edit mode). Its three SVG
// states are parsed once each when their path is set, never per paint.
class DeviceBtnItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    enum { Type = UserType + 15 };

    explicit DeviceBtnItem(QGraphicsItem* parent = nullptr);
    ~DeviceBtnItem() override;

    void setImagePaths(const QString& normal, const QString& hover, const QString& pressed);
    QString normalImage() const;
    QString hoverImage() const;
    QString pressedImage() const;
    // The image the next paint draws.
    QString currentImage() const;
    bool isPressed() const;
    void setScale(double scale);
    double getScale() const;
    double getSize() const;

    int type() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

signals:
    void signal_itemClicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    QSvgRenderer* rendererFor(const QString& path) const;

    QString m_currentImage;
    QString m_normalImage;
    QString m_hoverImage;
    QString m_pressedImage;
    // Shared by every button of the image, not owned.
    QSvgRenderer* m_normalRenderer = nullptr;
    QSvgRenderer* m_hoverRenderer = nullptr;
    QSvgRenderer* m_pressedRenderer = nullptr;
    bool m_pressed = false;
    double m_baseSize = 20;
    double m_minSize = 20;
    double m_size = 20;
    double m_scale = 1.0;
};
