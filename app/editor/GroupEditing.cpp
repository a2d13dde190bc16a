/*
 * Turns group edits either into undo commands or into direct changes of the group item and the
 * cabinet records. Forming, dissolving, leaving, joining and moving go through commands;
 * addCabinets, removeCabinets, renaming, recolouring and the rebuild from records act at once and
 * push nothing. Membership is read from the document, the group's list or the group number in each
 * record, so these must agree whenever a function here is called. A new group takes two calls,
 * formGroup and then centreNewGroup. The property panel edits work on whichever groups markShown
 * has flagged as selected.
 */
#include "GroupEditing.h"

#include "AddCabinetsToGroupCommand.h"
#include "CabinetControl.h"
#include "CabinetMoves.h"
#include "CabinetRotation.h"
#include "GeometryMacro.h"
#include "GroupControl.h"
#include "GroupRecord.h"
#include "MoveCabinetsCommand.h"
#include "RotationCenterControl.h"
#include "ScreenDocument.h"
#include "SetGroupCommand.h"
#include "UnGroupCommand.h"
#include "removeCabinetFromGroupCommand.h"

#include <QMap>
#include <QUndoStack>

namespace GroupEditing {

namespace {

// Items that are not cabinets, and cabinets without a handle, are passed over, so callers can hand
// in a mixed list.
void moveHandleTo(QGraphicsItem* item, const QPointF& point)
{
    CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
    if (cabinet && cabinet->getRotationCenterControl())
        cabinet->getRotationCenterControl()->setCenterPosition(point);
}

// Returns a list of its own in the document's group order, so callers can push commands while
// walking it.
QList<GroupControl*> markedGroups(const ScreenDocument& document)
{
    QList<GroupControl*> marked;
    for (GroupControl* group : document.groups())
        if (group->isGroupSelected())
            marked.append(group);
    return marked;
}

// What a group's step keeps of it.
ScreenDocument::GroupFields fieldsOf(const GroupControl* group)
{
    // Copies by value, so the step keeps the state of this moment; call it before the group is
    // changed. The shown colour and the base colour are kept apart because the group can be
    // recolored.
    ScreenDocument::GroupFields fields;
    fields.number = group->getGroupId();
    fields.name = group->getGroupName();
    fields.colour = group->getGroupColor();
    fields.base = group->getBaseColor();
    fields.angle = group->getGroupAngle();
    fields.frame = group->getGroupRect();
    return fields;
}

// Only builds the command: nothing is dissolved until the caller pushes it, and until then the
// caller owns it. Ids and fields are captured here, while the group still has its members.
QUndoCommand* dissolving(ScreenDocument& document, GroupControl* group)
{
    return new UnGroupCommand(&document, document.nameGroup(group), document.idsOf(group->getItems()), fieldsOf(group));
}

} // namespace

// ---- queries ------------------------------------------------------------------

bool coversWholeGroup(const GroupControl* group, const QList<QGraphicsItem*>& cabinets)
{
    // Equal size plus a matching number in each record stands for equality without comparing the
    // lists. This relies on each cabinet being listed once: for a group of a and b, the list a, a
    // would pass too. distinctCabinets gives such a list. Each item must be a cabinet, since its
    // record is read without a null check.
    if (!group || cabinets.size() != group->getItemCount())
        return false;
    const unsigned int id = static_cast<unsigned int>(group->getGroupId());
    for (QGraphicsItem* item : cabinets)
        if (grouprecord::of(item)->getGroupID() != id)
            return false;
    return true;
}

bool outsideOneGroup(const ScreenDocument& document, const QList<QGraphicsItem*>& items)
{
    // The first cabinet has nothing to be compared with, hence the flag. Cabinets in groups A, A,
    // B give true at the third; A, A gives false, and so does a list without cabinets.
    bool first = true;
    GroupControl* previous = nullptr;
    for (QGraphicsItem* item : items) {
        if (item->type() != CabinetControl::Type)
            continue;
        GroupControl* group = document.getGroupOfItem(item);
        if (!group || (!first && group != previous))
            return true;
        previous = group;
        first = false;
    }
    return false;
}

QSet<GroupControl*> groupsOf(const ScreenDocument& document, const QList<QGraphicsItem*>& items)
{
    // The set has no order; use groupsOfCabinets where the order of the items matters.
    QSet<GroupControl*> groups;
    for (QGraphicsItem* item : items)
        if (GroupControl* group = document.getGroupOfItem(item))
            groups.insert(group);
    return groups;
}

QList<GroupControl*> groupsOfCabinets(const ScreenDocument& document, const QList<QGraphicsItem*>& items)
{
    QList<GroupControl*> groups;
    for (QGraphicsItem* item : items) {
        if (item->type() != CabinetControl::Type)
            continue;
        GroupControl* group = document.getGroupOfItem(item);
        // One ungrouped cabinet discards the groups found so far. An empty result therefore means
        // either that or that the items held no cabinet.
        if (!group)
            return {};
        if (!groups.contains(group))
            groups.append(group);
    }
    return groups;
}

QList<QGraphicsItem*> distinctCabinets(const QList<QGraphicsItem*>& items)
{
    QList<QGraphicsItem*> cabinets;
    QSet<QGraphicsItem*> seen;
    for (QGraphicsItem* item : items) {
        if (item && item->type() == CabinetControl::Type && !seen.contains(item)) {
            seen.insert(item);
            cabinets.append(item);
        }
    }
    return cabinets;
}

GroupControl* groupNamed(const ScreenDocument& document, const QString& name)
{
    for (GroupControl* group : document.groups())
        if (group->getGroupName() == name)
            return group;
    return nullptr;
}

// ---- forming and dissolving ---------------------------------------------------

GroupControl* leaveGroup(ScreenDocument& document, QGraphicsItem* cabinet, const Push& push)
{
    // Null comes back both for a cabinet without a group and for the last member, whose group is
    // dissolved instead of left empty. The commands go to the caller's push, not straight to the
    // document's undo stack.
    GroupControl* group = document.getGroupOfItem(cabinet);
    if (!group)
        return nullptr;
    if (group->getItemCount() == 1) {
        push(dissolving(document, group));
        return nullptr;
    }
    push(new removeCabinetFromGroupCommand(&document, group, qgraphicsitem_cast<CabinetControl*>(cabinet)));
    return group;
}

GroupControl* formGroup(ScreenDocument& document, const QList<QGraphicsItem*>& cabinets)
{
    // Number and name are set before the push because fieldsOf copies them into the command.
    // Number 7 gives the name "Group7".
    const unsigned int number = document.takeGroupNumber();
    auto* group = new GroupControl(cabinets);
    group->setGroupId(static_cast<int>(number));
    group->setGroupName(QStringLiteral("Group%1").arg(number));
    document.undoStack()->push(
        new SetGroupCommand(&document, document.nameGroup(group), document.idsOf(cabinets), fieldsOf(group)));
    return group;
}

void centreNewGroup(ScreenDocument& document, GroupControl* group, const QList<QGraphicsItem*>& cabinets)
{
    group->setGroupCenter(group->getGroupCenter());
    group->getRotationCenterControl()->setGroupIndex(group->getGroupId());
    CabinetRotation::applyRotatePoint(group, RotateCenter);
    // Read again after applyRotatePoint, so that handles and records get the centre the group
    // holds at the end.
    const QPointF centre = group->getGroupCenter();
    for (QGraphicsItem* item : cabinets) {
        moveHandleTo(item, centre);
        grouprecord::setCentre(item, centre);
    }
}

void dissolveGroupOf(ScreenDocument& document, QGraphicsItem* item)
{
    if (GroupControl* group = document.getGroupOfItem(item))
        document.undoStack()->push(dissolving(document, group));
}

void addCabinets(ScreenDocument& document, const QList<QGraphicsItem*>& cabinets, GroupControl* group)
{
    if (!group)
        return;
    // Angle and centre are noted before membership and frame change, because the closing
    // rotateGroup has to turn the group back to these values.
    const double angle = group->getGroupAngle();
    const QPointF centre = group->getGroupCenter();
    QList<QGraphicsItem*> members = group->getItems();
    QSet<QGraphicsItem*> known(members.cbegin(), members.cend());
    for (QGraphicsItem* item : cabinets) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        // A cabinet of another group would end up in two.
        if (!cabinet || known.contains(item) || document.getGroupOfItem(item))
            continue;
        // Also catches a cabinet listed twice in the input, which would otherwise enter the member
        // list twice.
        known.insert(item);
        moveHandleTo(item, centre);
        members.append(item);
    }
    group->setCabinets(members);
    // The frame is measured with the cabinets as the unturned group holds
    // them (refitGroup, at the group's angle), then the group is turned to
    // its angle again; its records then carry the turned corner as always.
    CabinetMoves::refitGroup(group, true);
    CabinetRotation::rotateGroup(group, angle, centre);
}

void removeCabinets(ScreenDocument& document, const QList<QGraphicsItem*>& cabinets, GroupControl* group)
{
    if (!group)
        return;
    // Noted before the members leave, as in addCabinets, for the turn at the end.
    const double angle = group->getGroupAngle();
    const QPointF centre = group->getGroupCenter();
    const QList<QGraphicsItem*> members = group->getItems();
    const QSet<QGraphicsItem*> known(members.cbegin(), members.cend());
    // The members leave in one pass over the group's list (one search per
    // member would be quadratic in a large group).
    QList<QGraphicsItem*> leaving;
    // Cabinets that are not members are ignored, so the call cannot disturb other groups.
    for (QGraphicsItem* item : cabinets) {
        if (!known.contains(item))
            continue;
        moveHandleTo(item, centre);
        leaving.append(item);
    }
    group->removeItems(leaving);
    for (QGraphicsItem* item : qAsConst(leaving))
        CabinetRotation::applyRotatePoint(item, RotateCenter);
    CabinetMoves::refitGroup(group, true);
    CabinetRotation::rotateGroup(group, angle, centre);
}

void rebuildFromRecords(ScreenDocument& document, const QList<CabinetControl*>& cabinets,
                        const std::function<void(GroupControl*)>& shown)
{
    const QMap<unsigned int, QList<QGraphicsItem*>> byNumber = ScreenDocument::cabinetsByGroupNumber(cabinets);
    for (auto it = byNumber.cbegin(); it != byNumber.cend(); ++it) {
        const QList<QGraphicsItem*>& items = it.value();
        // The first record speaks for the group; read it before the group's
        // setters write into every record.
        const CabinetInfo* first = grouprecord::of(items.first());
        // Copied into locals because setGroupName, setGroupColor and setGroupAngle below would
        // otherwise change the record before its remaining fields were read.
        const QString name = first->getGroupName();
        const QColor colour = QColor::fromRgb(first->getGroupColor());
        const double angle = first->getGroupAngle();
        const QRectF rect(first->getGroupPosX(), first->getGroupPosY(), first->getGroupWidth(),
                          first->getGroupHeight());
        const QPointF centre(first->getGroupCenterX(), first->getGroupCenterY());

        auto* group = new GroupControl(items);
        group->setGroupId(static_cast<int>(it.key()));
        group->setGroupName(name);
        group->setGroupColor(colour);
        group->setGroupAngle(angle);
        shown(group);

        // Frame and centre come from the record and must be in place before rotateGroup turns the
        // group about that centre.
        group->updatePosition(rect);
        group->setGroupCenter(centre);
        group->getRotationCenterControl()->setGroupIndex(group->getGroupId());
        CabinetRotation::rotateGroup(group, angle, centre);
        for (QGraphicsItem* item : items)
            grouprecord::of(item)->setGroupAngle(angle);
        CabinetRotation::placeRotationHandle(group);
        CabinetMoves::refitGroup(group, true);
        CabinetRotation::applyRotatePoint(group, RotateCenter);

        ScreenDocument::noteLoadedGroupNumber(it.key());
    }
}

// ---- the groups shown in the property panel -------------------------------------

void markShown(GroupControl* group, bool rotatable)
{
    // When the group cannot rotate, its own handle is left as it is; the cabinets' handles are
    // hidden in both cases.
    if (rotatable)
        group->getRotationCenterControl()->setHandlesVisible(true);
    group->setGroupSelected(true);
    for (QGraphicsItem* item : group->getItems()) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (cabinet && cabinet->getRotationCenterControl())
            cabinet->getRotationCenterControl()->setHandlesVisible(false);
    }
}

// A lone zero reads as "not given", compared exactly: (5, 0) is X, (0, 7) is Y, while (5, 7) and
// (0, 0) are Both.
Axis axisOf(double x, double y)
{
    if (x != 0.0 && y == 0.0)
        return Axis::X;
    if (x == 0.0 && y != 0.0)
        return Axis::Y;
    return Axis::Both;
}

bool moveMarked(ScreenDocument& document, GeometryMacro& macro, Axis axis, const QPointF& target)
{
    const QList<GroupControl*> marked = markedGroups(document);
    if (marked.isEmpty())
        return false;
    macro.begin();
    for (GroupControl* group : marked) {
        const QPointF from = group->getGroupPos();
        // Starting from the present corner keeps the coordinate the axis leaves out. With the
        // corner at (100, 50), axis X and target (300, 0), the new corner is (300, 50) and the
        // offset (200, 0).
        QPointF to = from;
        if (axis != Axis::Y)
            to.setX(target.x());
        if (axis != Axis::X)
            to.setY(target.y());
        // Also for a zero offset: the step records that the value was set.
        document.undoStack()->push(
            new MoveCabinetsCommand(group->getItems(), to - from, &document, QPointF(), QPointF(), false));
    }
    macro.end();
    return true;
}

bool nameTaken(const ScreenDocument& document, const QString& name)
{
    return groupNamed(document, name) != nullptr;
}

bool renameMarked(ScreenDocument& document, const QString& name)
{
    const QList<GroupControl*> marked = markedGroups(document);
    if (marked.isEmpty())
        return false;
    // Just the first marked group takes the name, so two groups never get the same one from a
    // single call. Whether another group already has it is for the caller to ask through
    // nameTaken.
    marked.first()->setGroupName(name);
    return true;
}

void recolourMarked(ScreenDocument& document, const QColor& colour)
{
    for (GroupControl* group : markedGroups(document))
        group->setGroupColor(colour);
}

bool joinGroup(ScreenDocument& document, GeometryMacro& macro, GroupControl* group,
               const QList<QGraphicsItem*>& selectedCabinets)
{
    // The members' handles are moved to the group's centre even when no cabinet joins and the
    // result is false.
    const QPointF centre = group->getGroupCenter();
    for (QGraphicsItem* member : group->getItems())
        moveHandleTo(member, centre);
    // Cabinets of a group stay where they are (the submenu is offered only
    // when no selected cabinet is grouped).
    QList<QGraphicsItem*> cabinets;
    // Each selected item must be a cabinet, as the cast result is used unchecked.
    for (QGraphicsItem* item : selectedCabinets)
        if (!qgraphicsitem_cast<CabinetControl*>(item)->isInGroup())
            cabinets.append(item);
    // Leaves before macro.begin, so that a call without newcomers opens no macro.
    if (cabinets.isEmpty())
        return false;
    macro.begin();
    document.undoStack()->push(new AddCabinetsToGroupCommand(&document, cabinets, group));
    macro.end();
    return true;
}

} // namespace GroupEditing
