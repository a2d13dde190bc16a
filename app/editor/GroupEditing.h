#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSet>
#include <QString>

#include <functional>

class CabinetControl;
class GeometryMacro;
class GroupControl;
class QGraphicsItem;
class QUndoCommand;
class ScreenDocument;

// The groups of a screen: which groups the given items are in, forming,
// dissolving, joining and leaving them as undo steps, the edits of the
// property panel and the groups of loaded records. It works on the document
// and the items it is given; connecting a group's signals, the selection and
// the messages stay the scene's.
namespace GroupEditing {

using Push = std::function<void(QUndoCommand*)>;

// ---- queries ----
// Whether the cabinets are exactly the group's members.
bool coversWholeGroup(const GroupControl* group, const QList<QGraphicsItem*>& cabinets);
// Whether a cabinet among the items is in no group or in another group
// than the cabinets before it.
bool outsideOneGroup(const ScreenDocument& document, const QList<QGraphicsItem*>& items);
// The groups holding any of the items.
QSet<GroupControl*> groupsOf(const ScreenDocument& document, const QList<QGraphicsItem*>& items);
// The groups of the cabinets among the items, each once, in item order;
// none when one of the cabinets is in no group.
QList<GroupControl*> groupsOfCabinets(const ScreenDocument& document, const QList<QGraphicsItem*>& items);
// The cabinets of the items, each once, in item order.
QList<QGraphicsItem*> distinctCabinets(const QList<QGraphicsItem*>& items);
GroupControl* groupNamed(const ScreenDocument& document, const QString& name);

// ---- forming and dissolving ----
// The cabinet leaves its group; the last one leaving dissolves it. The
// group that stays without it (its rotation to be anchored anew), else null.
GroupControl* leaveGroup(ScreenDocument& document, QGraphicsItem* cabinet, const Push& push);
// A new group of the cabinets, numbered and named, pushed onto the undo
// stack; centreNewGroup then places its centre once its signals are
// connected.
GroupControl* formGroup(ScreenDocument& document, const QList<QGraphicsItem*>& cabinets);
void centreNewGroup(ScreenDocument& document, GroupControl* group, const QList<QGraphicsItem*>& cabinets);
// Dissolves the item's group, if any, as an undo step.
void dissolveGroupOf(ScreenDocument& document, QGraphicsItem* item);
// Cabinets join or leave a group that stays: its frame is refitted and
// turned to its angle again.
void addCabinets(ScreenDocument& document, const QList<QGraphicsItem*>& cabinets, GroupControl* group);
void removeCabinets(ScreenDocument& document, const QList<QGraphicsItem*>& cabinets, GroupControl* group);
// The groups the loaded cabinets' records name; `shown` puts each into the
// scene (connecting its signals first) before it is fitted.
void rebuildFromRecords(ScreenDocument& document, const QList<CabinetControl*>& cabinets,
                        const std::function<void(GroupControl*)>& shown);

// ---- the groups shown in the property panel ----
// Marks the group shown, with its rotation handles when it can rotate and
// none of its cabinets'.
void markShown(GroupControl* group, bool rotatable);
// Which coordinates a position change sets; axisOf reads (x, 0) as X only
// and (0, y) as Y only.
enum class Axis { X, Y, Both };
Axis axisOf(double x, double y);
// Moves every marked group so that the top-left of its rectangle takes the
// target's coordinates of the axis, as one undo step; false when no group
// is marked.
bool moveMarked(ScreenDocument& document, GeometryMacro& macro, Axis axis, const QPointF& target);
bool nameTaken(const ScreenDocument& document, const QString& name);
// False when no group is marked (nothing took the name).
bool renameMarked(ScreenDocument& document, const QString& name);
void recolourMarked(ScreenDocument& document, const QColor& colour);
// The selected cabinets of no group join the group as one undo step; false
// when there is none.
bool joinGroup(ScreenDocument& document, GeometryMacro& macro, GroupControl* group,
               const QList<QGraphicsItem*>& selectedCabinets);

} // namespace GroupEditing
