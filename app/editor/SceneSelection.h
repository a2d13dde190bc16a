#pragma once

#include <QList>
#include <QVector>

class CabinetInfo;
class GroupControl;
class QGraphicsItem;
class QObject;
class QPainterPath;
class ScreenDocument;

// The scene's working list of selected items, and selecting over an area without the toolkit's sort of every top-level
// item, and clearing a large selection in memory order. The toolkit's area
// query first sorts every top-level item by stacking order (again after
// each added item): after a wiring, tens of thousands of lines and
// cabinets, each compared through memory far apart. Only the selectable
// items need an order, and the editor's know theirs: z, then the moment
// they became top-level items.
namespace SceneSelection {

// The cabinets among the items, and their records, in the items' order.
QList<QGraphicsItem*> cabinetItems(const QList<QGraphicsItem*>& items);
QList<CabinetInfo*> records(const QList<QGraphicsItem*>& items);

// The working list of a selection (in selection order) that menu actions,
// rotation, alignment and wiring use: of two or more items the cabinets and
// lines in placing order; of one cabinet its whole group (unless
// keepSingle) or itself; a centre mark's cabinet; a line only with
// keepSingle. Right after a group's cabinet was double-clicked (taken alone
// already) nothing, and the flag is spent.
QList<QGraphicsItem*> workingList(const QList<QGraphicsItem*>& selection, bool keepSingle, bool* groupDoubleClicked,
                                  const ScreenDocument& document);
// When the working list holds every member of each group of the selected
// cabinets, those groups are marked selected; when the selected cabinets
// are just their members, each group announces its cabinets selected.
void markWholeGroups(const QList<QGraphicsItem*>& selection, const QList<QGraphicsItem*>& listed,
                     const ScreenDocument& document);

// What setSelectionArea selects over `path`, topmost first, from `all`
// (the scene's items in its own list order); false where the path is no
// axis-parallel rectangle or an item's stacking or hit cannot be told here.
bool hitsTopmostFirst(const QList<QGraphicsItem*>& all, const QPainterPath& path, QVector<QGraphicsItem*>* ordered);
// As the toolkit does it: each hit selected in that order, the rest of
// `before` deselected, `quiet` silent meanwhile. The new selection in
// selection order; `changed` tells whether anything was to change.
QList<QGraphicsItem*> select(const QVector<QGraphicsItem*>& hits, const QList<QGraphicsItem*>& before, QObject* quiet,
                             bool* changed);
// Deselects the items (only the selected ones, with onlySelected) in
// address order, `quiet` silent meanwhile. The toolkit deselects in its
// hash set's order, a jump through memory from item to item: over a
// selected screen of tens of thousands of items a cache miss each. Its own
// clear then finds each item deselected, empties its set and makes its one
// report (whenever its set held anything, as before).
void deselectInAddressOrder(const QList<QGraphicsItem*>& items, bool onlySelected, QObject* quiet);

} // namespace SceneSelection
