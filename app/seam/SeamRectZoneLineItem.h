#pragma once

#include "SeamAdjustDataInLine.h"

#include <QColor>
#include <QGraphicsItem>
#include <QObject>

class AdjustRectZone;
class SeamRectZoneItem;

// One seam of a zone item: an edge bar or a corner square. Its colour
// tells whether the seam is a target of its zone and whether the zone
// holds correction data for it, for the whole edge or a part. Presses make
// the seam (and its top or bottom group) a target of the zone or release it.
class SeamRectZoneLineItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    enum { Type = QGraphicsItem::UserType + 51 };

    SeamRectZoneLineItem(int width, int height, AdjustRectZone* zone, SeamAdjustDataInLine::SeamType type,
                         QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setAdjusted(bool adjusted, double value);
    void setPartAdjusted(bool partAdjusted, double value);
    void clearAdjusted();
    bool isAdjusted() const { return m_adjusted; }
    bool isPartAdjusted() const { return m_partAdjusted; }
    void setSelectedColor(bool selectedColor);
    bool isSelectedColor() const { return m_isSelectedColor; }
    void setCanSelect(bool canSelect);
    bool isCanSelect() const { return m_canSelect; }
    void setLineSelected(bool selected);
    void setRestoreSelectable(bool restore);
    bool isRestoreSelectable() const { return m_restoreSelectable; }
    void clearSelectState();
    void setSelectMode(int mode);
    int selectMode() const { return m_selectMode; }
    double getAdjustValue() const { return m_adjustValue; }
    void setAdjustValue(double value) { m_adjustValue = value; }
    SeamAdjustDataInLine::SeamType getSeamType() const { return m_seamType; }
    AdjustRectZone* getAdjustRectZone() const { return m_zone; }
    // The colour the line is drawn in now (the middle part when partial).
    QColor stateColor() const;

    static bool inTopGroup(SeamAdjustDataInLine::SeamType type);
    static bool inBottomGroup(SeamAdjustDataInLine::SeamType type);

signals:
    void signal_modifyValueToLine(double value);
    void signal_leftBtnPress(SeamAdjustDataInLine::SeamType type);
    void signal_rightBtnPress(SeamAdjustDataInLine::SeamType type);
    void signal_adjustValue(double value);
    void signal_dashLine();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void setTargetGroup(bool target);
    SeamRectZoneItem* zoneItem() const;
    // Each signal, then the zone item's signal or slot of the same name.
    void emitAdjustValue();
    void emitLeftPress();
    void emitRightPress();

    int m_width = 0;
    int m_height = 0;
    AdjustRectZone* m_zone = nullptr;
    SeamAdjustDataInLine::SeamType m_seamType = SeamAdjustDataInLine::LeftBorder;
    double m_adjustValue = 1.0;
    bool m_adjusted = false;
    bool m_partAdjusted = false;
    bool m_isSelectedColor = false;
    bool m_canSelect = true;
    bool m_restoreSelectable = false;
    bool m_seenSelected = false;
    int m_selectMode = 0;
    QColor m_grey = QColor(197, 197, 197);
    QColor m_green = QColor(86, 208, 103);
    QColor m_darkGreen = QColor(41, 141, 93);
    QColor m_blue = QColor(109, 159, 228);
};
