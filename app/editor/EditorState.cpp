/*
 * Keeps the editor's shared values in a single State object, made on first use, which the static
 * methods read and write. The last dragged cabinet is held as a pointer together with a guard on
 * its QObject, and lastDragItem() gives the pointer out only while the guard is set. Group ids
 * come from one counter.
 */
#include "EditorState.h"

#include <QObject>
#include <QPointer>

namespace {

struct State
{
    int viewModel = 0;
    unsigned int groupCounter = 0;
    QPointF pasteOffset;
    // The guard clears itself when the QObject base goes; the cabinet's own
    // destructor clears it earlier (forgetDragItem), before its parts go.
    CabinetControl* lastDragItem = nullptr;
    QPointer<QObject> lastDragGuard;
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
    // Counts up before returning, so the first id from a fresh state is 1.
    return ++state().groupCounter;
}

void EditorState::raiseGroupCounter(unsigned int loadedId)
{
    // Never lowers the counter: with it at 3, loading id 7 makes the next new id 8, while loading
    // id 2 changes nothing.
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
    return state().lastDragGuard ? state().lastDragItem : nullptr;
}

void EditorState::keepLastDragItem(CabinetControl* cabinet, QObject* object)
{
    state().lastDragItem = cabinet;
    state().lastDragGuard = object;
}

void EditorState::forgetDragItem(const CabinetControl* cabinet)
{
    if (cabinet && lastDragItem() == cabinet) {
        state().lastDragItem = nullptr;
        state().lastDragGuard = nullptr;
    }
}

void EditorState::reset()
{
    state() = State();
}
