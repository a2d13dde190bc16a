#pragma once

#include <QColor>
#include <QGraphicsItem>

// One lamp point of the detail view: a unit square in its colour.
class SeamPixelItem : public QGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 52 };

    explicit SeamPixelItem(const QColor& colour = Qt::white, QGraphicsItem* parent = nullptr);
    ~SeamPixelItem() override = default;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);

private:
    QColor m_colour;
};
