#pragma once

#include <QGraphicsItem>
#include <QObject>

namespace monitorhub {

// One lamp panel of the lamp panel check: a small square with a dot pattern,
// green while normal (state 0) and blue in its second state (1).
class LampPanelMonitorItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    LampPanelMonitorItem(int width, int height);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QPainterPath shape() const override;

    void setState(int state);
    int getState() const { return m_state; }

private:
    int m_width;
    int m_height;
    int m_state = 0;
};

} // namespace monitorhub
