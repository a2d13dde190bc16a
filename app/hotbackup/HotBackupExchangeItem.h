#pragma once

#include <QGraphicsItem>
#include <QImage>
#include <QObject>

// The exchange button in the middle of a device pair's bracket: swaps
// master and slave. Disabled for good when the master carries cabinets;
// then its tool tip and a click say why nothing is exchanged.
// Its position is its centre.
class HotBackupExchangeItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    enum { Type = QGraphicsItem::UserType + 31 };

    HotBackupExchangeItem();

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void setItemEnabled(bool enabled);
    bool isItemEnabled() const { return m_itemEnabled; }
    // "normal", "hover", "pressed" or "disable".
    QString shownImage() const { return m_shown; }

    // Why a disabled button exchanges nothing, as its tool tip and as a box.
    static QString refusalText();
    static void tellRefusal(QWidget* parent);

signals:
    void singal_itemClicked();
    // A click while disabled.
    void singal_refusedClicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    void show(const QString& which);

    double m_size = 20;
    QImage m_normal, m_pressed, m_hover, m_disable;
    QString m_shown = QStringLiteral("normal");
    bool m_itemEnabled = true;
};
