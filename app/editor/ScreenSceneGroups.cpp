// Groups of cabinets: forming, dissolving, joining, leaving, properties.
// Not built yet: these change nothing and answer "no"; their menu actions stay disabled.
#include "ScreenScene.h"

#include "CabinetControl.h"
#include "GroupControl.h"

// ---- groups ----------------------------------------------------------------------

GroupControl* ScreenScene::getGroupOfItem(QGraphicsItem* item) const
{
    CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
    if (!cabinet || !cabinet->isInGroup()) {
        return nullptr;
    }
    for (GroupControl* group : m_groups) {
        if (group->getItems().contains(item)) {
            return group;
        }
    }
    return nullptr;
}

void ScreenScene::collectGroupOfItem(QGraphicsItem* item, QList<GroupControl*>& groups) const
{
    GroupControl* group = getGroupOfItem(item);
    if (group && !groups.contains(group)) {
        groups.append(group);
    }
}
bool ScreenScene::isSelectionWholeGroup(GroupControl*) const { return false; }
bool ScreenScene::isSelectionOutsideOneGroup() const { return false; }
void ScreenScene::setSelectedGroupPos(double, double) {}
bool ScreenScene::setSelectedGroupName(const QString&) { return false; }
void ScreenScene::setSelectedGroupColor(const QColor&) {}
void ScreenScene::setGroup() {}
void ScreenScene::unGroup(QGraphicsItem*) {}
bool ScreenScene::canUnGroup() { return false; }
bool ScreenScene::collectSelectedGroups() { return false; }
void ScreenScene::addCabinetsToGroup(const QList<QGraphicsItem*>&, GroupControl*) {}
void ScreenScene::removeCabinetsFromGroup(const QList<QGraphicsItem*>&, GroupControl*) {}
void ScreenScene::rebuildGroupsFromRecords() {}
bool ScreenScene::showSelectedGroupProperty() { return false; }
void ScreenScene::cabinetSetGroupAction() {}
void ScreenScene::cabinetUnGroupAction() {}
void ScreenScene::slot_setGroupProperty(GroupControl*) {}
void ScreenScene::groupCabinetHaveDBClick(QGraphicsItem*) {}
void ScreenScene::slot_addCabinetsToGroup(bool) {}
