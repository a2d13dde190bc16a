#pragma once

#include "SeamAdjustDataInLine.h"

#include <QColor>
#include <QGraphicsItem>
#include <QObject>
#include <QString>

class AdjustRectZone;
class SeamRectZoneLineItem;

// One adjust zone in the zone view: a grey rectangle, one scene unit per
// lamp point, labelled with the zone's number and framed by its eight seam
// lines. Split parts get thicker lines.
class SeamRectZoneItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    enum { Type = QGraphicsItem::UserType + 53 };

    SeamRectZoneItem(int width, int height, const QString& rectNum, bool isSplitPart, QGraphicsItem* parent = nullptr);
    ~SeamRectZoneItem() override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Keeps the zone (not owned) and builds the eight lines from its
    // targets and adjust seams. Called once, right after construction.
    void setAdjustRectZone(AdjustRectZone* zone);
    AdjustRectZone* getAdjustRectZone() const { return m_zone; }
    QString getRectNum() const { return m_rectNum; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    int lineThickness() const { return m_thickness; }
    bool isSplitPart() const { return m_splitPart; }
    // The label's pixel size, 0 when the zone is too small for one.
    int labelPixelSize() const;

    SeamRectZoneLineItem* getLeftLine() const { return m_lines[SeamAdjustDataInLine::LeftBorder]; }
    SeamRectZoneLineItem* getTopLine() const { return m_lines[SeamAdjustDataInLine::TopBorder]; }
    SeamRectZoneLineItem* getRightLine() const { return m_lines[SeamAdjustDataInLine::RightBorder]; }
    SeamRectZoneLineItem* getBottomLine() const { return m_lines[SeamAdjustDataInLine::BottomBorder]; }
    SeamRectZoneLineItem* getTopLeftLine() const { return m_lines[SeamAdjustDataInLine::LeftTopPos]; }
    SeamRectZoneLineItem* getTopRightLine() const { return m_lines[SeamAdjustDataInLine::RightTopPos]; }
    SeamRectZoneLineItem* getBottomLeftLine() const { return m_lines[SeamAdjustDataInLine::LeftBottomPos]; }
    SeamRectZoneLineItem* getBottomRightLine() const { return m_lines[SeamAdjustDataInLine::RightBottomPos]; }
    SeamRectZoneLineItem* line(SeamAdjustDataInLine::SeamType type) const;

    void selectLine(SeamAdjustDataInLine::SeamType type, bool selected);
    // The item's place in its RectZoneViewScene's list, -1 when in none.
    int sceneListIndex() const { return m_sceneListIndex; }
    void setSceneListIndex(int index) { m_sceneListIndex = index; }
    void setLinesAdjustValue(double value);

public slots:
    void slot_adjustRectZoneDataChange(QObject* sender, AdjustRectZone* zone);
    void slot_leftBtnPress(SeamAdjustDataInLine::SeamType type);
    void slot_rightBtnPress(SeamAdjustDataInLine::SeamType type);

signals:
    void signal_doubleClickSpliteCabinet(AdjustRectZone* zone);
    void signal_modifyValueToLine(double value);
    void signal_adjustValue(double value);
    void signal_dashLine();

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    QList<SeamRectZoneLineItem*> groupOf(SeamAdjustDataInLine::SeamType type) const;
    void showAdjustSeams(AdjustRectZone* zone);

    int m_width = 0;
    int m_height = 0;
    int m_thickness = 0;
    QString m_rectNum;
    bool m_splitPart = false;
    QColor m_fillColor = QColor(218, 218, 218);
    QColor m_labelColor = QColor(51, 51, 51);
    SeamRectZoneLineItem* m_lines[8] = {};
    AdjustRectZone* m_zone = nullptr;
    int m_sceneListIndex = -1;
};
