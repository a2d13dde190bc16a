#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// A small text label owned by a device frame; the frame keeps it hidden at
// its top right corner. Drawn in the frame's text colour, in the frame
// colour while hovered.
class DeviceSettingBtnItem : public QGraphicsObject
{
    Q_OBJECT

public:
    enum { Type = UserType + 14 };

    // The parent must be a device frame; its colours are copied.
    DeviceSettingBtnItem(QGraphicsItem* parent, QPointF position);
    ~DeviceSettingBtnItem() override;

    void setPosition(QPointF position);
    QPointF position() const;
    void setSize(QSizeF size);
    QString text() const;
    void setText(const QString& text);
    QColor normalColor() const;
    QColor hoverColor() const;

    int type() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

private:
    QPointF m_position;
    QRectF m_rect;
    QColor m_normalColor = Qt::white;
    QColor m_hoverColor = QColor(67, 171, 244);
    QString m_text;
};
