#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QList>
#include <QMap>
#include <QObject>
#include <QRect>

class CabinetInfo;
class LampPanelInfo;

// A cabinet of the screen scene, or one area cell of the detail scene,
// painted with the rectangles of its area states (0..6). The cabinet and
// the cell are not owned.
class MultiBatchGraphicsItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    enum { Type = UserType + 20 };
    static constexpr int StateCount = 7;
    static QColor stateColor(int state);
    static QColor selectedColor() { return QColor(76, 184, 254); }
    static QColor borderColor() { return QColor(84, 84, 84); }

    MultiBatchGraphicsItem(bool wholeCabinet, CabinetInfo* cabinet, LampPanelInfo* cell);
    ~MultiBatchGraphicsItem() override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    bool isWholeCabinet() const { return m_wholeCabinet; }
    CabinetInfo* getCabinetInfo() const { return m_cabinet; }
    LampPanelInfo* getLampPanelInfo() const { return m_cell; }
    void setStateRects(const int& state, const QList<QRect>& rects);
    // The same without the repaint request, for a caller that asks for one
    // repaint of many items at once; whether the list changed.
    bool takeStateRects(int state, const QList<QRect>& rects);
    QList<QRect> stateRects(int state) const;
    // The same without a copy, for bulk comparisons; an empty list out of range.
    const QList<QRect>& stateRectList(int state) const
    {
        return state >= 0 && state < StateCount ? m_stateRects[state] : noRects();
    }
    void setCellState(const int& state, const QList<QRect>& rects);
    int cellState() const { return m_cellState; }
    QList<QRect> cellRects() const { return m_cellRects; }
    // A cabinet item whose double-click no longer opens the detail view
    // (its page decides; a flag of its own costs a large page no lookup).
    bool isDetailClosed() const { return m_detailClosed; }
    void setDetailClosed(bool closed) { m_detailClosed = closed; }
    // Whether the cabinet texts are drawn: larger than 64 x 64, connected, on a device.
    static bool showsTexts(const CabinetInfo& cabinet);

private:
    static const QList<QRect>& noRects();

signals:
    void signal_itemDoubleClick(MultiBatchGraphicsItem* item, CabinetInfo* cabinet);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool m_wholeCabinet;
    CabinetInfo* m_cabinet;
    LampPanelInfo* m_cell;
    int m_width = 0;
    int m_height = 0;
    QList<QRect> m_stateRects[StateCount];
    int m_cellState = 0;
    QList<QRect> m_cellRects;
    bool m_detailClosed = false;
};
