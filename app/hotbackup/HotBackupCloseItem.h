#pragma once

#include <QGraphicsItem>
#include <QImage>
#include <QObject>

// The close button at a device pair's top-right corner: dissolves the pair.
// Its position is its centre.
class HotBackupCloseItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    enum { Type = QGraphicsItem::UserType + 30 };

    HotBackupCloseItem();

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // "normal", "hover" or "pressed".
    QString shownImage() const { return m_shown; }

signals:
    void singal_itemClicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    void show(const QString& which);

    double m_size = 16;
    QImage m_hover, m_pressed, m_normal;
    QString m_shown = QStringLiteral("normal");
};
