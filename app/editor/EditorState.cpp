#include "EditorState.h"

#include "CabinetControl.h"

#include <QPointer>

namespace {

struct State
{
    int viewModel = 0;
    unsigned int groupCounter = 0;
    QPointF pasteOffset;
    // QPointer clears itself when the QObject base goes; the cabinet's own
    // destructor clears it earlier (forgetDragItem), before its parts go.
    QPointer<CabinetControl> lastDragItem;
    ReadBackCabinetSource* readBackSource = nullptr;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

ReadBackCabinetSource* EditorState::readBackSource()
{
    return state().readBackSource;
}

void EditorState::setReadBackSource(ReadBackCabinetSource* source)
{
    state().readBackSource = source;
}

int EditorState::viewModel()
{
    return state().viewModel;
}

void EditorState::setViewModel(int model)
{
    state().viewModel = model;
}

unsigned int EditorState::groupCounter()
{
    return state().groupCounter;
}

void EditorState::setGroupCounter(unsigned int counter)
{
    state().groupCounter = counter;
}

unsigned int EditorState::nextGroupId()
{
    return ++state().groupCounter;
}

void EditorState::raiseGroupCounter(unsigned int loadedId)
{
    if (loadedId > state().groupCounter)
        state().groupCounter = loadedId;
}

QPointF EditorState::pasteOffset()
{
    return state().pasteOffset;
}

void EditorState::setPasteOffset(const QPointF& offset)
{
    state().pasteOffset = offset;
}

CabinetControl* EditorState::lastDragItem()
{
    return state().lastDragItem.data();
}

void EditorState::setLastDragItem(CabinetControl* cabinet)
{
    state().lastDragItem = cabinet;
}

void EditorState::forgetDragItem(const CabinetControl* cabinet)
{
    if (cabinet && state().lastDragItem.data() == cabinet)
        state().lastDragItem = nullptr;
}

void EditorState::reset()
{
    state() = State();
}
