// Groups of cabinets: GroupEditing forms and edits them; the scene reads the
// selection, connects the groups' signals and tells the property panel.
#include "ScreenScene.h"

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CabinetRotation.h"
#include "CustomMegBox.h"
#include "GroupControl.h"
#include "GroupEditing.h"
#include "GroupRecord.h"
#include "RotationCenterControl.h"

#include <QAction>
#include <QUndoStack>

// Control runs in two directions here. User actions read the selection and hand it to GroupEditing
// together with the document; the document's signals then come back to the handlers set up in
// followDocumentGroups and followDocumentGroupMaking, which change the group items, the rotation
// handles and the positions in the records. Those handlers push no undo commands themselves.
// Loading takes a third way: rebuildGroupsFromRecords makes groups from the cabinets in
// m_lastLoad, so these must be filled first.
bool ScreenScene::isSelectionWholeGroup(GroupControl* group) const
{
    return GroupEditing::coversWholeGroup(group, selectedCabinetItems());
}

bool ScreenScene::isSelectionOutsideOneGroup() const
{
    return GroupEditing::outsideOneGroup(*m_document, selectedItems());
}

// Not a pure question: when it gets past the first test it refills m_selectedGroups through
// collectSelectedGroups. With nothing selected, or just one item of CabinetCenterControl's type,
// it answers false and leaves the earlier list standing.
bool ScreenScene::canUnGroup()
{
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.isEmpty() || (selection.size() == 1 && selection.first()->type() == CabinetCenterControl::Type))
        return false;
    return collectSelectedGroups();
}

bool ScreenScene::collectSelectedGroups()
{
    m_selectedGroups = GroupEditing::groupsOf(*m_document, selectedItems());
    return !m_selectedGroups.isEmpty();
}

bool ScreenScene::showSelectedGroupProperty()
{
    const QList<GroupControl*> groups = GroupEditing::groupsOfCabinets(*m_document, selectedItems());
    if (groups.isEmpty())
        return false;
    // Sent before the visibility test, so the panel hears whether several groups are selected even
    // when the method then returns false. With two groups selected it gets true, and the first
    // group is the one shown.
    emit signal_showMultipleGroupProperty(groups.size() > 1);
    if (!groups.first()->getRotationCenterControl()->isVisible())
        return false;
    emit signal_showGroupProperty(groups.first());
    return true;
}

void ScreenScene::connectGroupSignals(GroupControl* group)
{
    // The unique connection lets this be called again for the same group without the slot running
    // twice for one signal.
    connect(group, &GroupControl::signal_groupCabinetsSelect, this, &ScreenScene::slot_setGroupProperty,
            Qt::UniqueConnection);
    connect(group, &GroupControl::signal_updateGroupProperty, this, &ScreenScene::slot_setGroupProperty,
            Qt::UniqueConnection);
}

void ScreenScene::cabinetSetGroupAction()
{
    // Nothing to group makes no (empty) undo step.
    if (GroupEditing::distinctCabinets(m_selectedItems).isEmpty() || !ScreenDocument::groupNumberAvailable())
        return;
    // Leaving the old groups and forming the new one belong to one user action, so setGroup runs
    // inside the macro.
    m_geometryMacro.begin();
    setGroup();
    m_geometryMacro.end();
    update();
}

// Works on m_selectedItems, not on the scene's live selection, and repeats the caller's checks so
// that it can also be called directly. Old groups are left before the new one is formed, so no
// cabinet is still a member elsewhere when formGroup takes it.
void ScreenScene::setGroup()
{
    const QList<QGraphicsItem*> cabinets = GroupEditing::distinctCabinets(m_selectedItems);
    if (cabinets.isEmpty() || !ScreenDocument::groupNumberAvailable())
        return;
    // Cabinets leave the groups they are in; the last one leaving dissolves
    // its group.
    const auto push = [this](QUndoCommand* command) { m_document->undoStack()->push(command); };
    // Each departure is followed at once by re-anchoring the group it returns. When A and B are
    // taken from a group of A, B and C, the group is re-anchored first for B and C, then for C.
    for (QGraphicsItem* item : cabinets)
        if (GroupControl* old = GroupEditing::leaveGroup(*m_document, item, push))
            reanchorGroupRotation(old, old->getRotationCenterControl());
    GroupControl* group = GroupEditing::formGroup(*m_document, cabinets);
    connectGroupSignals(group);
    GroupEditing::centreNewGroup(*m_document, group, cabinets);
    m_selectedItems.clear();
    clearSelection();
}

void ScreenScene::cabinetUnGroupAction()
{
    // A list of its own is needed: the groupDissolved handler clears the scene's selection, which
    // must not cut the loop below short.
    const QList<QGraphicsItem*> selection = selectedItems();
    if (GroupEditing::groupsOf(*m_document, selection).isEmpty())
        return;
    m_geometryMacro.begin();
    // The first cabinet of a group dissolves it; its other cabinets then
    // belong to no group and add nothing.
    for (QGraphicsItem* item : selection)
        unGroup(item);
    m_geometryMacro.end();
    update();
}

void ScreenScene::unGroup(QGraphicsItem* item)
{
    GroupEditing::dissolveGroupOf(*m_document, item);
}

// Meant to be called once for a scene. The handlers are lambdas, which Qt cannot connect uniquely,
// so a second call would make each of them run twice for one signal.
void ScreenScene::followDocumentGroups()
{
    // The records took their group fields; each item's scene place goes into
    // its record as the group takes it in or lets it go.
    const auto storePositions = [this](const QVector<CabinetId>& ids) {
        const QList<QGraphicsItem*> items = m_document->itemsOf(ids);
        for (QGraphicsItem* item : items)
            grouprecord::storePosition(item);
        return items;
    };
    connect(m_document, &ScreenDocument::cabinetsJoinedGroup, this,
            [this, storePositions](const QVector<CabinetId>& ids, GroupId id) {
                // The argument storePositions(ids) is evaluated before addCabinets starts, so the
                // records get the places the cabinets had before joining. A group that the
                // document no longer finds leaves the records alone too.
                if (GroupControl* group = m_document->groupItem(id))
                    GroupEditing::addCabinets(*m_document, storePositions(ids), group);
            });
    connect(m_document, &ScreenDocument::cabinetsLeftGroup, this,
            [this, storePositions](const QVector<CabinetId>& ids, GroupId id) {
                if (GroupControl* group = m_document->groupItem(id))
                    GroupEditing::removeCabinets(*m_document, storePositions(ids), group);
            });
    // One cabinet out of its group or back: placed, its place into its
    // record, the group refitted about its members.
    const auto oneMember = [this](CabinetId id, GroupId groupId, bool joins) {
        GroupControl* group = m_document->groupItem(groupId);
        CabinetControl* cabinet = m_document->cabinetItem(id);
        if (!group || !cabinet)
            return;
        // The handle follows the membership: a joining cabinet turns about the group's centre, a
        // leaving one about its own again.
        if (joins) {
            group->addItem(cabinet);
            if (RotationCenterControl* handle = cabinet->getRotationCenterControl())
                handle->setCenterPosition(group->getGroupCenter());
        } else {
            group->removeItem(cabinet);
            CabinetRotation::applyRotatePoint(cabinet, RotateCenter);
        }
        // Stored after the change of membership here, and before the refit, which needs the new
        // set of members.
        grouprecord::storePosition(cabinet);
        refitGroup(group);
        clearSelection();
        redraw();
    };
    connect(m_document, &ScreenDocument::cabinetTakenOutOfGroup, this,
            [oneMember](CabinetId id, GroupId group) { oneMember(id, group, false); });
    connect(m_document, &ScreenDocument::cabinetPutBackIntoGroup, this,
            [oneMember](CabinetId id, GroupId group) { oneMember(id, group, true); });
    followDocumentGroupMaking();
}

void ScreenScene::followDocumentGroupMaking()
{
    // The group in or out of the screen, the selection given up.
    const auto show = [this](GroupControl* group, bool in) {
        // Used by all four handlers below as their last step, when the members, frame and records
        // already agree.
        if (in)
            putItemIntoScene(group, true);
        else
            removeItemNoUndo(group, true);
        clearSelection();
        redraw();
    };
    connect(m_document, &ScreenDocument::groupMade, this, [this, show](GroupId key, const QVector<CabinetId>& ids) {
        GroupControl* group = m_document->groupItem(key);
        if (!group)
            return;
        const QList<QGraphicsItem*> items = m_document->itemsOf(ids);
        for (QGraphicsItem* item : items) {
            // All members go in before the frame is measured around them, and the centre is known
            // only after that. This is why the handles and the centres in the records wait for a
            // second loop.
            group->addItem(item);
            grouprecord::storePosition(item);
        }
        // The frame first, so that a new group's centre (taken from its
        // first rectangle) is the one written into the records.
        group->updatePosition(getRotatedItemsRect(items));
        const QPointF centre = group->getGroupCenter();
        for (QGraphicsItem* item : items) {
            grouprecord::setCentre(item, centre);
            // The cast relies on the document's ids standing for cabinets only. A cabinet without
            // a handle still gets the centre in its record.
            if (RotationCenterControl* handle = static_cast<CabinetControl*>(item)->getRotationCenterControl())
                handle->setCenterPosition(centre);
        }
        show(group, true);
    });
    // The members let go at their scene places: a group undone puts each
    // member's handle back on its own centre, a dissolved one tells of each
    // member's place.
    const auto release = [this](GroupControl* group, const QVector<CabinetId>& ids, bool dissolved) {
        for (QGraphicsItem* item : m_document->itemsOf(ids)) {
            // Out of the group first, then the position is stored, so the record holds the place
            // the cabinet has on its own.
            group->removeItem(item);
            grouprecord::storePosition(item);
            auto* cabinet = static_cast<CabinetControl*>(item);
            if (dissolved)
                emit cabinet->cabinetPositionChanged(cabinet);
            else
                CabinetRotation::applyRotatePoint(item, RotateCenter);
        }
    };
    connect(m_document, &ScreenDocument::groupUnmade, this,
            [this, show, release](GroupId key, const QVector<CabinetId>& ids) {
                if (GroupControl* group = m_document->groupItem(key)) {
                    // Members go before the group leaves the scene, because Qt takes an item's
                    // children out of the scene along with it.
                    release(group, ids, false);
                    show(group, false);
                }
            });
    connect(
        m_document, &ScreenDocument::groupDissolved, this,
        [this, show, release](GroupId key, const QVector<CabinetId>& ids, const ScreenDocument::GroupFields& fields) {
            if (GroupControl* group = m_document->groupItem(key)) {
                release(group, ids, true);
                // The group item itself is kept: groupRestored looks it up by its key and writes
                // the name and colour back from the recorded fields.
                group->setGroupName(QString());
                group->setGroupColor(fields.base);
                show(group, false);
            }
        });
    connect(m_document, &ScreenDocument::groupRestored, this,
            [this, show](GroupId key, const QVector<CabinetId>& ids, const ScreenDocument::GroupFields& fields) {
                GroupControl* group = m_document->groupItem(key);
                if (!group)
                    return;
                // Read before the frame is set, unlike in groupMade: this group already had its
                // first rectangle, so its centre is settled.
                const QPointF centre = group->getGroupCenter();
                const QList<QGraphicsItem*> items = m_document->itemsOf(ids);
                for (QGraphicsItem* item : items) {
                    if (RotationCenterControl* handle = static_cast<CabinetControl*>(item)->getRotationCenterControl())
                        handle->setCenterPosition(centre);
                    grouprecord::storePosition(item);
                    grouprecord::setCentre(item, centre);
                }
                group->setCabinets(items);
                group->setGroupId(fields.number);
                group->setGroupName(fields.name);
                group->setGroupColor(fields.colour);
                group->setGroupAngle(fields.angle);
                // The recorded frame is put back as it was instead of being measured around the
                // members, so the restored group has exactly its old rectangle.
                group->updatePosition(fields.frame);
                show(group, true);
            });
}

void ScreenScene::rebuildGroupsFromRecords()
{
    // The callback runs for a group made from the loaded cabinets: signals are connected before
    // the item enters the scene, and nothing is pushed on the undo stack from here.
    GroupEditing::rebuildFromRecords(*m_document, m_lastLoad.cabinets, [this](GroupControl* group) {
        connectGroupSignals(group);
        putItemIntoScene(group, true);
    });
}

void ScreenScene::slot_setGroupProperty(GroupControl* group)
{
    if (!group)
        return;
    GroupEditing::markShown(group, canRotateItems(group->getItems()));
    // Here the flag is true when the selection does not cover the whole group, whereas
    // showSelectedGroupProperty sends it for more than one group. In both, it goes out before the
    // group itself.
    emit signal_showMultipleGroupProperty(!isSelectionWholeGroup(group));
    emit signal_showGroupProperty(group);
}

void ScreenScene::setSelectedGroupPos(double x, double y)
{
    // No selection is passed: the move concerns the groups GroupEditing holds as marked. The view
    // is redrawn only when moveMarked reports true.
    if (GroupEditing::moveMarked(*m_document, m_geometryMacro, GroupEditing::axisOf(x, y), QPointF(x, y)))
        update();
}

void ScreenScene::setSelectedGroupPosX(double x)
{
    // The axis says which coordinate counts; the zero merely fills the other half of the point.
    if (GroupEditing::moveMarked(*m_document, m_geometryMacro, GroupEditing::Axis::X, QPointF(x, 0.0)))
        update();
}

void ScreenScene::setSelectedGroupPosY(double y)
{
    if (GroupEditing::moveMarked(*m_document, m_geometryMacro, GroupEditing::Axis::Y, QPointF(0.0, y)))
        update();
}

bool ScreenScene::setSelectedGroupName(const QString& name)
{
    // Checked before anything is renamed, so a refused name leaves the groups untouched. False can
    // also come from renameMarked, in which case no message is shown here.
    if (GroupEditing::nameTaken(*m_document, name)) {
        CustomMegBox::informationMessageBox(m_messageParent, tr("提示"), tr("该组名已经存在，请重新输入！"),
                                            tr("确定"));
        return false;
    }
    return GroupEditing::renameMarked(*m_document, name);
}

void ScreenScene::setSelectedGroupColor(const QColor& color)
{
    GroupEditing::recolourMarked(*m_document, color);
}

void ScreenScene::slot_addCabinetsToGroup(bool)
{
    // The group is found by the text of the action that was triggered, so that text must be the
    // group's name. Called directly and not through a signal, sender() is null and nothing
    // happens.
    const QAction* action = qobject_cast<QAction*>(sender());
    GroupControl* target = action ? GroupEditing::groupNamed(*m_document, action->text()) : nullptr;
    if (target && GroupEditing::joinGroup(*m_document, m_geometryMacro, target, selectedCabinetItems()))
        update();
}

void ScreenScene::groupCabinetHaveDBClick(QGraphicsItem* item)
{
    // Every cabinet reports its double clicks; only a grouped one is taken
    // on its own (the next selected-item list then stays as it is).
    CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
    if (!cabinet || !cabinet->isInGroup())
        return;
    // The list is replaced, not extended, so setGroup, which reads it, would then take this one
    // cabinet out of its group.
    m_selectedItems.clear();
    m_selectedItems.append(item);
    m_groupDoubleClicked = true;
}
