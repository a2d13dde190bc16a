#pragma once

#include <QList>

class QGraphicsItem;

// A scene that can report the selection changes of a run of setSelected
// calls once (ScreenScene). Items ask their scene for it through this, so
// that they need not know the scene's class.
class SelectionBatching
{
public:
    virtual void beginSelectionBatch() = 0;
    virtual void endSelectionBatch() = 0;
    // After a batch that cleared the selection and then selected these items
    // (in this order): the scene's selection is known without a walk of the
    // scene. Ignored inside an enclosing batch, whose report comes later.
    virtual void selectionIs(const QList<QGraphicsItem*>& items) = 0;

protected:
    ~SelectionBatching() = default;
};
