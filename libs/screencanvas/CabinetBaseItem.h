#pragma once

#include "screencanvas_export.h"

#include <QColor>
#include <QGraphicsItem>
#include <QObject>
#include <QPointer>
#include <QString>

class CabinetInScreenModelData;
class QWidget;

// One cabinet of a screen as a rectangle at its position and size, filled in
// the colour of its state, with its 1-based index on its net port. Keeps its
// own copy of the cabinet's monitoring record.
class SCREENCANVAS_EXPORT CabinetBaseItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    enum { Type = QGraphicsItem::UserType + 10 };

    explicit CabinetBaseItem(CabinetInScreenModelData* cabinet);
    ~CabinetBaseItem() override;

    int type() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    CabinetInScreenModelData* getCabinetInfo();
    // The item holds the given record instead and owns it; the copy it held goes.
    void setCabinetInfo(CabinetInScreenModelData* cabinet);

    QColor cabinetBackGroundColor() const;
    void setCabinetBackGroundColor(const QColor& color);
    QColor cabinetBorderColor() const;
    void setCabinetBorderColor(const QColor& color);
    QColor getCabinetSelectColor() const;
    void setCabinetSelectColor(const QColor& color);
    QColor getCabinetHoverColor() const;
    void setCabinetHoverColor(const QColor& color);
    void setCabinetOfflineBorderColor(const QColor& color);
    void setIsDrawOffline(bool offline);
    bool getIsDrawOffline() const;
    bool getIsSelect() const;
    void setIsSelect(bool select);
    QString strCurrStatus() const;
    void setStrCurrStatus(const QString& status);
    QWidget* getWidget() const;
    // The item owns the widget from now on.
    void setWidget(QWidget* widget);

signals:
    void signal_itemHoverEnter(QPointF pos);
    void signal_itemHoverLeave();
    void signal_itemDoubleClick();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

    int cabinetWidth() const;
    int cabinetHeight() const;

private:
    CabinetInScreenModelData* m_cabinet;
    double m_opacity = 1.0;
    double m_textPointSize = 12;
    QColor m_backgroundColor = QColor(153, 153, 153);
    QColor m_hoverColor;
    QColor m_selectColor;
    QColor m_borderColor = QColor(84, 84, 84);
    QColor m_offlineColor;
    QString m_strCurrStatus;
    QPointer<QWidget> m_widget;
    bool m_isSelect = false;
    bool m_isDrawOffline = false;
};
