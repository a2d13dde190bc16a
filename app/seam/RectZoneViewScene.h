#pragma once

#include <QGraphicsScene>
#include <QList>
#include <QVector>

class QKeyEvent;
class QUndoStack;
class SeamRectZoneItem;
class SeamRectZoneLineItem;

// The scene of the zone view: the zone items of one screen, mouse
// selection of seam lines (a click, or a rubber band that replaces the
// targets) and the arrow-key walk over the seams, on one side or on both
// sides of a seam.
class RectZoneViewScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // Side of the current zone item that the keyboard walk stands on.
    enum Group { NoneSelected = 0, LeftSelected = 1, RightSelected = 2, DownSelected = 3, UpSelected = 4 };

    explicit RectZoneViewScene(QObject* parent = nullptr);
    ~RectZoneViewScene() override;

    QUndoStack* undoStack() const { return m_undoStack; }

    void handleKeyPress(QKeyEvent* event);
    void setDirectionKeys(int up, int down, int left, int right);
    void cancelAllLineTargets();
    void setAllLinesAdjustValue(double value);

    void selectSeamUp();
    void selectSeamDown();
    void selectSeamLeft();
    void selectSeamRight();
    SeamRectZoneItem* moveCurrentUp(int& previousGroup);
    SeamRectZoneItem* moveCurrentDown(int& previousGroup);
    SeamRectZoneItem* moveCurrentLeft(int& previousGroup);
    SeamRectZoneItem* moveCurrentRight(int& previousGroup);
    SeamRectZoneItem* nearestUpItem(QList<QGraphicsItem*> items);
    SeamRectZoneItem* nearestDownItem(QList<QGraphicsItem*> items);
    SeamRectZoneItem* nearestLeftItem(QList<QGraphicsItem*> items);
    SeamRectZoneItem* nearestRightItem(QList<QGraphicsItem*> items);

    // The zone items in list order (descending stacking order).
    QList<SeamRectZoneItem*> zoneItems() const;
    QList<SeamRectZoneLineItem*> lineItems() const;
    // Zone items enter and leave the scene's own unsorted list of them,
    // which the rubber band walks instead of sorting every item.
    void registerZoneItem(SeamRectZoneItem* item);
    void unregisterZoneItem(SeamRectZoneItem* item);

    SeamRectZoneItem* m_pCurSeamRectZoneItem = nullptr;
    int currentGroup = NoneSelected;
    int selectMode = 0;
    int selectTwoSides = 1;

signals:
    void signal_clearSelectItems();
    void signal_adjustValue(double value);
    void signal_dashLine();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    enum Direction { Up, Down, Left, Right };

    void selectSeam(Direction direction);
    SeamRectZoneItem* moveCurrent(Direction direction, int& previousGroup);
    SeamRectZoneItem* nearestItem(Direction direction, const QList<QGraphicsItem*>& items) const;
    void selectSide(SeamRectZoneItem* item, int group);
    void selectLinesInDragRect(const QPointF& scenePos);
    void prologue();

    QUndoStack* m_undoStack = nullptr;
    QVector<SeamRectZoneItem*> m_zoneItems;
    bool rubberBanding = false;
    int m_keyUp = 0;
    int m_keyDown = 0;
    int m_keyLeft = 0;
    int m_keyRight = 0;
    int m_pressX = 0;
    int m_pressY = 0;
};
