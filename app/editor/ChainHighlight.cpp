/*
 * Marks chains by setting flags on the cabinets and lines themselves. The state carried from one
 * call to the next is the editor's last drag target, which dragEntered replaces and dragLeft reads
 * without clearing.
 */
#include "ChainHighlight.h"

#include "CabinetControl.h"
#include "EditorState.h"

namespace ChainHighlight {

void select(const QList<QGraphicsItem*>& chain, QList<QGraphicsItem*>& listed)
{
    // A line between two members is collected from both of them; selecting it a second time
    // changes nothing.
    QList<QGraphicsItem*> lines;
    for (QGraphicsItem* member : chain) {
        CabinetControl* link = qgraphicsitem_cast<CabinetControl*>(member);
        if (!link)
            continue;
        link->setSelected(true);
        listed.append(link);
        if (QGraphicsItem* in = link->getInLineItem())
            lines.append(in);
        if (QGraphicsItem* out = link->getOutLineItem())
            lines.append(out);
    }
    for (QGraphicsItem* line : qAsConst(lines))
        line->setSelected(true);
}

void dragEntered(CabinetControl* cabinet, const QList<QGraphicsItem*>& chain)
{
    CabinetControl* last = EditorState::lastDragItem();
    if (last && chain.contains(last))
        last->setKeepDragStatus(true);
    EditorState::setLastDragItem(cabinet);
    for (QGraphicsItem* member : chain) {
        if (CabinetControl* link = qgraphicsitem_cast<CabinetControl*>(member))
            link->setDragStatus(true);
    }
}

void dragLeft(CabinetControl* cabinet, const std::function<QList<CabinetControl*>()>& inScene)
{
    CabinetControl* last = EditorState::lastDragItem();
    // When the next cabinet was entered before this leave arrives, it is already the last target,
    // so the comparison fails and its chain keeps its marks.
    if (cabinet && cabinet == last) {
        for (CabinetControl* other : inScene())
            other->setDragStatus(false);
    }
    if (last)
        last->setKeepDragStatus(false);
}

} // namespace ChainHighlight
