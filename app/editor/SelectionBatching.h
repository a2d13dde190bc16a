#pragma once

// A scene that can report the selection changes of a run of setSelected
// calls once (ScreenScene). Items ask their scene for it through this, so
// that they need not know the scene's class.
class SelectionBatching
{
public:
    virtual void beginSelectionBatch() = 0;
    virtual void endSelectionBatch() = 0;

protected:
    ~SelectionBatching() = default;
};
