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
// the change happened, so its first redo does nothing. A step of an entry
// (a number typed into a panel's box, keystroke by keystroke) takes in the
// later steps of the same entry: the entry is one step, from the states
// before its first change to those after its last.
class KRELAY_EXPORT PipViewCommand : public QUndoCommand
{
public:
    explicit PipViewCommand(QList<RectItem*> items, int entry = 0);

    // The same id for every step of an entry, -1 for a step of its own.
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

    int entry() const { return m_iEntry; }

    const QList<ItemState>& oldStates() const { return m_oldStates; }
    const QList<ItemState>& newStates() const { return m_newStates; }

private:
    void apply(const QList<ItemState>& states);

    static constexpr int EntryId = 0x4b52;

    bool m_bFirstRedo = true;
    int m_iEntry = 0;
    QList<ItemState> m_oldStates;
    QList<ItemState> m_newStates;
    QList<RectItem*> m_items;
};

// The scene of the PIP layout: the grey output area, at most one rectangle
// selected once Ctrl or Shift was pressed, a full repaint on every mouse
// event, and the layout's undo stack (100 steps; the steps of one entry are
// one).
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
    void repaintOverhangs();

    double m_dWidth;
    double m_dHeight;
    QUndoStack* m_pUndoStack = nullptr;
    bool m_bSingleSelection = false;
};

} // namespace krelay
