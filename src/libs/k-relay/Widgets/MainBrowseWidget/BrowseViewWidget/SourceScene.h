#pragma once

#include "k-relay_export.h"

#include "RectItem.h"

#include <QGraphicsScene>
#include <QList>
#include <QUndoCommand>

class QUndoStack;

namespace krelay {

// One undo step over one or both window rectangles: their saved states
// before the change and their states when the step was made. Pushed after
// the change happened, so its first redo does nothing.
class KRELAY_EXPORT PipViewCommand : public QUndoCommand
{
public:
    explicit PipViewCommand(QList<RectItem*> items);

    void undo() override;
    void redo() override;

    const QList<ItemState>& oldStates() const { return m_oldStates; }
    const QList<ItemState>& newStates() const { return m_newStates; }

private:
    void apply(const QList<ItemState>& states);

    bool m_bFirstRedo = true;
    QList<ItemState> m_oldStates;
    QList<ItemState> m_newStates;
    QList<RectItem*> m_items;
};

// The scene of the PIP layout: the grey output area, at most one rectangle
// selected once Ctrl or Shift was pressed, a full repaint on every mouse
// event, and the layout's undo stack (100 steps).
class KRELAY_EXPORT SourceScene : public QGraphicsScene
{
    Q_OBJECT

public:
    static constexpr int UndoLimit = 100;

    SourceScene(double width, double height, QObject* parent = nullptr);
    ~SourceScene() override;

    QUndoStack* undoStack() const { return m_pUndoStack; }

public slots:
    void slotAddUndoStack(krelay::PipViewCommand* command);

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    double m_dWidth;
    double m_dHeight;
    QUndoStack* m_pUndoStack = nullptr;
    bool m_bSingleSelection = false;
};

} // namespace krelay
