// Groups of cabinets: forming, dissolving, joining, leaving, properties.
#include "ScreenScene.h"

#include "AddCabinetsToGroupCommand.h"
#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CustomMegBox.h"
#include "GroupControl.h"
#include "GroupRecord.h"
#include "MoveCabinetsCommand.h"
#include "RotationCenterControl.h"
#include "SetGroupCommand.h"
#include "UnGroupCommand.h"
#include "removeCabinetFromGroupCommand.h"

#include <QAction>
#include <QMap>
#include <QSet>
#include <QUndoStack>

namespace {

void moveHandleTo(QGraphicsItem* item, const QPointF& point)
{
    CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
    if (cabinet && cabinet->getRotationCenterControl()) {
        cabinet->getRotationCenterControl()->setCenterPosition(point);
    }
}

} // namespace

// ---- queries ---------------------------------------------------------------------

bool ScreenScene::isSelectionWholeGroup(GroupControl* group) const
{
    if (!group) {
        return false;
    }
    const QList<QGraphicsItem*> cabinets = selectedCabinetItems();
    if (cabinets.size() != group->getItemCount()) {
        return false;
    }
    const unsigned int id = static_cast<unsigned int>(group->getGroupId());
    for (QGraphicsItem* item : cabinets) {
        if (grouprecord::of(item)->getGroupID() != id) {
            return false;
        }
    }
    return true;
}

bool ScreenScene::isSelectionOutsideOneGroup() const
{
    const QList<QGraphicsItem*> selection = selectedItems();
    bool first = true;
    GroupControl* previous = nullptr;
    for (QGraphicsItem* item : selection) {
        if (item->type() != CabinetControl::Type) {
            continue;
        }
        GroupControl* group = getGroupOfItem(item);
        if (!group || (!first && group != previous)) {
            return true;
        }
        previous = group;
        first = false;
    }
    return false;
}

bool ScreenScene::canUnGroup()
{
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.isEmpty()) {
        return false;
    }
    if (selection.size() == 1 && selection.first()->type() == CabinetCenterControl::Type) {
        return false;
    }
    return collectSelectedGroups();
}

bool ScreenScene::collectSelectedGroups()
{
    m_selectedGroups.clear();
    const QList<QGraphicsItem*> selection = selectedItems();
    for (QGraphicsItem* item : selection) {
        if (GroupControl* group = getGroupOfItem(item)) {
            m_selectedGroups.insert(group);
        }
    }
    return !m_selectedGroups.isEmpty();
}

bool ScreenScene::showSelectedGroupProperty()
{
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.isEmpty()) {
        return false;
    }
    QList<GroupControl*> groups;
    for (QGraphicsItem* item : selection) {
        if (item->type() != CabinetControl::Type) {
            continue;
        }
        GroupControl* group = getGroupOfItem(item);
        if (!group) {
            return false;
        }
        if (!groups.contains(group)) {
            groups.append(group);
        }
    }
    if (groups.isEmpty()) {
        return false;
    }
    emit signal_showMultipleGroupProperty(groups.size() > 1);
    GroupControl* first = groups.first();
    if (first->getRotationCenterControl()->isVisible()) {
        emit signal_showGroupProperty(first);
        return true;
    }
    return false;
}

QList<QGraphicsItem*> ScreenScene::selectedListCabinets() const
{
    QList<QGraphicsItem*> cabinets;
    QSet<QGraphicsItem*> seen;
    for (QGraphicsItem* item : m_selectedItems) {
        if (item && item->type() == CabinetControl::Type && !seen.contains(item)) {
            seen.insert(item);
            cabinets.append(item);
        }
    }
    return cabinets;
}

// ---- forming and dissolving ------------------------------------------------------

void ScreenScene::connectGroupSignals(GroupControl* group)
{
    connect(group, &GroupControl::signal_groupCabinetsSelect, this, &ScreenScene::slot_setGroupProperty,
            Qt::UniqueConnection);
    connect(group, &GroupControl::signal_updateGroupProperty, this, &ScreenScene::slot_setGroupProperty,
            Qt::UniqueConnection);
}

void ScreenScene::cabinetSetGroupAction()
{
    // Nothing to group makes no (empty) undo step.
    if (selectedListCabinets().isEmpty() || !ScreenDocument::groupNumberAvailable()) {
        return;
    }
    m_geometryMacro.begin();
    setGroup();
    m_geometryMacro.end();
    update();
}

void ScreenScene::setGroup()
{
    const QList<QGraphicsItem*> cabinets = selectedListCabinets();
    if (cabinets.isEmpty() || !ScreenDocument::groupNumberAvailable()) {
        return;
    }
    // Cabinets leave the groups they are in; the last one leaving dissolves
    // its group.
    for (QGraphicsItem* item : cabinets) {
        GroupControl* old = getGroupOfItem(item);
        if (!old) {
            continue;
        }
        if (old->getItemCount() == 1) {
            m_document->undoStack()->push(new UnGroupCommand(m_document, old, old->getItems()));
        } else {
            m_document->undoStack()->push(
                new removeCabinetFromGroupCommand(m_document, old, qgraphicsitem_cast<CabinetControl*>(item)));
            reanchorGroupRotation(old, old->getRotationCenterControl());
        }
    }

    const unsigned int number = m_document->takeGroupNumber();
    auto* group = new GroupControl(cabinets);
    group->setGroupId(static_cast<int>(number));
    group->setGroupName(QStringLiteral("Group%1").arg(number));
    m_document->undoStack()->push(new SetGroupCommand(m_document, group, cabinets));
    connectGroupSignals(group);

    group->setGroupCenter(group->getGroupCenter());
    group->getRotationCenterControl()->setGroupIndex(group->getGroupId());
    applyRotatePoint(group, RotateCenter);
    const QPointF centre = group->getGroupCenter();
    for (QGraphicsItem* item : cabinets) {
        moveHandleTo(item, centre);
        grouprecord::setCentre(item, centre);
    }

    m_selectedItems.clear();
    clearSelection();
}

void ScreenScene::cabinetUnGroupAction()
{
    const QList<QGraphicsItem*> selection = selectedItems();
    bool any = false;
    for (QGraphicsItem* item : selection) {
        if (getGroupOfItem(item)) {
            any = true;
            break;
        }
    }
    if (!any) {
        return;
    }
    m_geometryMacro.begin();
    // The first cabinet of a group dissolves it; its other cabinets then
    // belong to no group and add nothing.
    for (QGraphicsItem* item : selection) {
        unGroup(item);
    }
    m_geometryMacro.end();
    update();
}

void ScreenScene::unGroup(QGraphicsItem* item)
{
    GroupControl* group = getGroupOfItem(item);
    if (!group) {
        return;
    }
    m_document->undoStack()->push(new UnGroupCommand(m_document, group, group->getItems()));
}

// ---- joining and leaving a group that stays ---------------------------------------

void ScreenScene::addCabinetsToGroup(const QList<QGraphicsItem*>& cabinets, GroupControl* group)
{
    if (!group) {
        return;
    }
    const double angle = group->getGroupAngle();
    const QPointF centre = group->getGroupCenter();
    QList<QGraphicsItem*> members = group->getItems();
    QSet<QGraphicsItem*> known(members.cbegin(), members.cend());
    for (QGraphicsItem* item : cabinets) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        // A cabinet of another group would end up in two.
        if (!cabinet || known.contains(item) || getGroupOfItem(item)) {
            continue;
        }
        known.insert(item);
        moveHandleTo(item, centre);
        members.append(item);
    }
    group->setCabinets(members);
    // The frame is measured with the cabinets as the unturned group holds
    // them (refitGroup, at the group's angle), then the group is turned to
    // its angle again; its records then carry the turned corner as always.
    refitGroup(group);
    rotateGroup(group, angle, centre);
}

void ScreenScene::removeCabinetsFromGroup(const QList<QGraphicsItem*>& cabinets, GroupControl* group)
{
    if (!group) {
        return;
    }
    const double angle = group->getGroupAngle();
    const QPointF centre = group->getGroupCenter();
    const QList<QGraphicsItem*> members = group->getItems();
    const QSet<QGraphicsItem*> known(members.cbegin(), members.cend());
    // The members leave in one pass over the group's list (one search per
    // member would be quadratic in a large group).
    QList<QGraphicsItem*> leaving;
    for (QGraphicsItem* item : cabinets) {
        if (!known.contains(item)) {
            continue;
        }
        moveHandleTo(item, centre);
        leaving.append(item);
    }
    group->removeItems(leaving);
    for (QGraphicsItem* item : qAsConst(leaving))
        applyRotatePoint(item, RotateCenter);
    refitGroup(group);
    rotateGroup(group, angle, centre);
}

void ScreenScene::rebuildGroupsFromRecords()
{
    const QMap<unsigned int, QList<QGraphicsItem*>> byNumber
        = ScreenDocument::cabinetsByGroupNumber(m_lastLoad.cabinets);
    for (auto it = byNumber.cbegin(); it != byNumber.cend(); ++it) {
        const QList<QGraphicsItem*>& items = it.value();
        // The first record speaks for the group; read it before the group's
        // setters write into every record.
        const CabinetInfo* first = grouprecord::of(items.first());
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
        connectGroupSignals(group);
        putItemIntoScene(group, true);

        group->updatePosition(rect);
        group->setGroupCenter(centre);
        group->getRotationCenterControl()->setGroupIndex(group->getGroupId());
        rotateGroup(group, angle, centre);
        for (QGraphicsItem* item : items) {
            grouprecord::of(item)->setGroupAngle(angle);
        }
        placeRotationHandle(group);
        refitGroup(group);
        applyRotatePoint(group, RotateCenter);

        ScreenDocument::noteLoadedGroupNumber(it.key());
    }
}

// ---- the group shown in the property panel ------------------------------------------

void ScreenScene::slot_setGroupProperty(GroupControl* group)
{
    if (!group) {
        return;
    }
    const QList<QGraphicsItem*> members = group->getItems();
    if (canRotateItems(members)) {
        group->getRotationCenterControl()->setHandlesVisible(true);
    }
    group->setGroupSelected(true);
    for (QGraphicsItem* item : members) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (cabinet && cabinet->getRotationCenterControl()) {
            cabinet->getRotationCenterControl()->setHandlesVisible(false);
        }
    }
    emit signal_showMultipleGroupProperty(!isSelectionWholeGroup(group));
    emit signal_showGroupProperty(group);
}

void ScreenScene::setSelectedGroupPos(double x, double y)
{
    if (x != 0.0 && y == 0.0) {
        moveMarkedGroups(GroupAxis::X, QPointF(x, 0.0));
    } else if (x == 0.0 && y != 0.0) {
        moveMarkedGroups(GroupAxis::Y, QPointF(0.0, y));
    } else {
        moveMarkedGroups(GroupAxis::Both, QPointF(x, y));
    }
}

void ScreenScene::setSelectedGroupPosX(double x)
{
    moveMarkedGroups(GroupAxis::X, QPointF(x, 0.0));
}

void ScreenScene::setSelectedGroupPosY(double y)
{
    moveMarkedGroups(GroupAxis::Y, QPointF(0.0, y));
}

void ScreenScene::moveMarkedGroups(GroupAxis axis, const QPointF& target)
{
    QList<GroupControl*> marked;
    for (GroupControl* group : m_document->groups()) {
        if (group->isGroupSelected()) {
            marked.append(group);
        }
    }
    if (marked.isEmpty()) {
        return;
    }
    m_geometryMacro.begin();
    for (GroupControl* group : qAsConst(marked)) {
        const QPointF from = group->getGroupPos();
        QPointF to = from;
        if (axis != GroupAxis::Y) {
            to.setX(target.x());
        }
        if (axis != GroupAxis::X) {
            to.setY(target.y());
        }
        // Also for a zero offset: the step records that the value was set.
        m_document->undoStack()->push(
            new MoveCabinetsCommand(group->getItems(), to - from, m_document, QPointF(), QPointF(), false));
    }
    m_geometryMacro.end();
    update();
}

bool ScreenScene::setSelectedGroupName(const QString& name)
{
    for (GroupControl* group : m_document->groups()) {
        if (group->getGroupName() == name) {
            CustomMegBox::informationMessageBox(m_messageParent, tr("提示"), tr("该组名已经存在，请重新输入！"),
                                                tr("确定"));
            return false;
        }
    }
    for (GroupControl* group : m_document->groups()) {
        if (group->isGroupSelected()) {
            group->setGroupName(name);
            return true;
        }
    }
    // No group is shown in the panel: nothing took the name.
    return false;
}

void ScreenScene::setSelectedGroupColor(const QColor& color)
{
    for (GroupControl* group : m_document->groups()) {
        if (group->isGroupSelected()) {
            group->setGroupColor(color);
        }
    }
}

void ScreenScene::slot_addCabinetsToGroup(bool)
{
    const QAction* action = qobject_cast<QAction*>(sender());
    if (!action) {
        return;
    }
    GroupControl* target = nullptr;
    for (GroupControl* group : m_document->groups()) {
        if (group->getGroupName() == action->text()) {
            target = group;
            break;
        }
    }
    if (!target) {
        return;
    }
    const QPointF centre = target->getGroupCenter();
    const QList<QGraphicsItem*> members = target->getItems();
    for (QGraphicsItem* member : members) {
        moveHandleTo(member, centre);
    }
    // Cabinets of a group stay where they are (the submenu is offered only
    // when no selected cabinet is grouped).
    QList<QGraphicsItem*> cabinets;
    const QList<QGraphicsItem*> selected = selectedCabinetItems();
    for (QGraphicsItem* item : selected) {
        if (!qgraphicsitem_cast<CabinetControl*>(item)->isInGroup()) {
            cabinets.append(item);
        }
    }
    if (cabinets.isEmpty()) {
        return;
    }
    m_geometryMacro.begin();
    m_document->undoStack()->push(new AddCabinetsToGroupCommand(m_document, cabinets, target));
    m_geometryMacro.end();
    update();
}

void ScreenScene::groupCabinetHaveDBClick(QGraphicsItem* item)
{
    // Every cabinet reports its double clicks; only a grouped one is taken
    // on its own (the next selected-item list then stays as it is).
    CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
    if (!cabinet || !cabinet->isInGroup()) {
        return;
    }
    m_selectedItems.clear();
    m_selectedItems.append(item);
    m_groupDoubleClicked = true;
}
