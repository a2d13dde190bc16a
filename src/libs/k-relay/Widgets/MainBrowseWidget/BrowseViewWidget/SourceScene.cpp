/*
 * Keeps the undo history of the window rectangles and forwards the canvas's input events. A change
 * arrives through slotAddUndoStack as a finished PipViewCommand, and the undo stack then owns it
 * and replays its states onto the rectangles. Key and mouse handlers let QGraphicsScene do its
 * work first and then check the labels, because only after that are the rectangles where the event
 * put them.
 */
#include "SourceScene.h"

#include "RectItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QUndoStack>

namespace krelay {

namespace {

// Compares exactly, with no tolerance, and leaves out z and selected, so a pure change of stacking
// or selection counts as the same state.
bool sameStates(const QList<ItemState>& a, const QList<ItemState>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const ItemState& x = a.at(i);
        const ItemState& y = b.at(i);
        if (x.x != y.x || x.y != y.y || x.width != y.width || x.height != y.height || x.opacity != y.opacity
            || x.visible != y.visible)
            return false;
    }
    return true;
}

} // namespace

PipViewCommand::PipViewCommand(QList<RectItem*> items, int entry)
    : m_iEntry(entry)
    , m_items(std::move(items))
{
    for (RectItem* item : qAsConst(m_items)) {
        if (!item)
            continue;
        // The saved state is the "before" side, so the command must be built before the item's
        // saveState() runs again. The item pointer is set here because apply() finds its states by
        // it.
        ItemState before = item->savedState();
        before.item = item;
        m_oldStates << before;
        m_newStates << item->currentState();
    }
}

int PipViewCommand::id() const
{
    // QUndoStack offers a merge only when both ids are equal and not -1. All entries share one id,
    // so mergeWith() has to tell them apart by their entry number.
    return m_iEntry > 0 ? EntryId : -1;
}

bool PipViewCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = dynamic_cast<const PipViewCommand*>(other);
    if (!next || m_iEntry <= 0 || next->m_iEntry != m_iEntry || next->m_items != m_items)
        return false;
    // The old states stay as they are: typing that takes a width from 200 to 3 and then to 300
    // undoes straight to 200.
    m_newStates = next->m_newStates;
    // An entry that ends where it began leaves no step.
    setObsolete(sameStates(m_oldStates, m_newStates));
    return true;
}

void PipViewCommand::apply(const QList<ItemState>& states)
{
    for (RectItem* item : qAsConst(m_items)) {
        for (const ItemState& s : states) {
            // States are matched by pointer, not by index, since the constructor skips null items
            // and the lists can be shorter than m_items.
            if (s.item != item || !item)
                continue;
            item->setPos(s.x, s.y);
            item->setWidth(s.width);
            item->setHeight(s.height);
            item->setOpacity(s.opacity);
            item->setVisible(s.visible);
            item->update();
        }
    }
}

void PipViewCommand::undo()
{
    if (m_items.isEmpty())
        return;
    apply(m_oldStates);
    // From now on a redo has something to restore, so the next one must apply the new states.
    m_bFirstRedo = false;
}

void PipViewCommand::redo()
{
    // QUndoStack::push() calls redo() at once, while the rectangles already show the new state.
    if (m_bFirstRedo)
        return;
    apply(m_newStates);
}

SourceScene::SourceScene(double width, double height, QObject* parent)
    : QGraphicsScene(parent), m_dWidth(width), m_dHeight(height)
{
    setSceneRect(0, 0, width, height);
    m_pUndoStack = new QUndoStack(this);
    // Qt accepts a limit only while the stack is empty, so it is set before the first push.
    m_pUndoStack->setUndoLimit(UndoLimit);
}

SourceScene::~SourceScene()
{
    // The commands hold raw RectItem pointers, so they go first; the base class destructor deletes
    // the items afterwards.
    m_pUndoStack->clear();
    delete m_pUndoStack;
    m_pUndoStack = nullptr;
}

void SourceScene::slotAddUndoStack(PipViewCommand* command)
{
    if (!command)
        return;
    // A macro never merges: the steps of an entry go on the stack as they are.
    if (command->entry() > 0) {
        m_pUndoStack->push(command);
        return;
    }
    // The macro's own id is -1, so an entry typed after it starts a new step.
    m_pUndoStack->beginMacro(tr(""));
    m_pUndoStack->push(command);
    m_pUndoStack->endMacro();
}

void SourceScene::drawBackground(QPainter* painter, const QRectF&)
{
    painter->fillRect(sceneRect(), QBrush(QColor(156, 156, 156)));
}

void SourceScene::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::ControlModifier || event->modifiers() == Qt::ShiftModifier) {
        // Nothing resets this flag, so each later left press starts by clearing the selection.
        m_bSingleSelection = true;
        clearSelection();
    }
    QGraphicsScene::keyPressEvent(event);
    // An arrow key moves the focused rectangle.
    repaintOverhangs();
}

void SourceScene::keyReleaseEvent(QKeyEvent* event)
{
    QGraphicsScene::keyReleaseEvent(event);
}

void SourceScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (m_bSingleSelection)
        clearSelection();
    QGraphicsScene::mousePressEvent(event);
    repaintOverhangs();
}

void SourceScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
    repaintOverhangs();
}

void SourceScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        repaintOverhangs();
}

// The toolkit repaints where a rectangle was and is, which holds its border;
// only a label wider than its rectangle paints past that and would leave
// traces: then the whole scene is repainted.
void SourceScene::repaintOverhangs()
{
    const auto all = items();
    for (QGraphicsItem* item : all) {
        // The answer comes from the last paint of the label. One overhanging label is enough, as
        // the update covers the whole scene.
        const auto* rect = dynamic_cast<const RectItem*>(item);
        if (rect && rect->isVisible() && !rect->labelWithinBounds()) {
            update();
            return;
        }
    }
}

} // namespace krelay
