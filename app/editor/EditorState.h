#pragma once

#include <QPointF>

class CabinetControl;
class QObject;
class ReadBackCabinetSource;

// Editor state shared by every screen of the process (GUI thread only).
class EditorState
{
public:
    // 0 front view, 1 back view (the picture mirrored left to right).
    static int viewModel();
    static void setViewModel(int model);
    static bool isBackView() { return viewModel() == 1; }

    // Number of the last group made; a new group takes nextGroupId().
    static unsigned int groupCounter();
    static void setGroupCounter(unsigned int counter);
    static unsigned int nextGroupId();
    // Loading groups raises the counter to the largest number loaded.
    static void raiseGroupCounter(unsigned int loadedId);

    static QPointF pasteOffset();
    static void setPasteOffset(const QPointF& offset);

    // The cabinet a drag entered last; null once that cabinet is destroyed.
    // Its object is taken where the caller knows the cabinet's class: the
    // cabinets use this state, so it does not know theirs.
    static CabinetControl* lastDragItem();
    template<typename Cabinet>
    static void setLastDragItem(Cabinet* cabinet)
    {
        keepLastDragItem(cabinet, cabinet);
    }
    // Called by a cabinet that is being destroyed.
    static void forgetDragItem(const CabinetControl* cabinet);

    // Where read-back cabinet data comes from; none: nothing was read back.
    // Not owned, and not part of reset().
    static ReadBackCabinetSource* readBackSource();
    static void setReadBackSource(ReadBackCabinetSource* source);

    // Back to the start values (tests).
    static void reset();

private:
    EditorState() = delete;
    static void keepLastDragItem(CabinetControl* cabinet, QObject* object);
};
