// Members whose behaviour comes with the next share of the editor: rotation,
// groups, alignment, the clipboard, drops and device replacement, the device
// edit-mode requests and locate blinking. Until then they change nothing and
// answer "no"; their menu actions stay disabled.
#include "ScreenScene.h"

// ---- rotation ------------------------------------------------------------------

void ScreenScene::attachRotationHandles(QGraphicsItem*) {}
void ScreenScene::detachRotationHandles(QGraphicsItem*) {}
// A const query, like the two after it: asking must leave the scene as it is, since callers may
// ask as often as they like.
bool ScreenScene::canRotateItems(const QList<QGraphicsItem*>&) const { return false; }
bool ScreenScene::canRotateSelection() const { return false; }
bool ScreenScene::isSelectionReorientable() const { return false; }
void ScreenScene::reorientSelectedCabinets() {}
void ScreenScene::setCabinetRotationCenter(double, double) {}
void ScreenScene::reanchorCabinetRotation(CabinetControl*, RotationCenterControl*) {}
void ScreenScene::rotateItemAbout(QGraphicsItem*, double, const QPointF&) {}
void ScreenScene::rotateGroup(GroupControl*, double, const QPointF&) {}
void ScreenScene::reanchorGroupRotation(GroupControl*, RotationCenterControl*) {}
void ScreenScene::placeRotationHandle(QGraphicsItem*) {}
void ScreenScene::rotateSelectedCabinets(double, bool) {}
void ScreenScene::rotateSelectedGroups(double, bool) {}
// Called on each mouse move in RotateMode with the value of m_leverDrag.moveTo. That argument is
// worked out before the call, so the lever keeps following the pointer whatever happens here. The
// release goes through m_leverDrag.commit and not through this method.
void ScreenScene::rotateByLever(double, bool) {}
void ScreenScene::applyRotatePoint(QGraphicsItem*, enumRotatePoint) {}
void ScreenScene::setCabinetRotatePoint(enumRotatePoint) {}
void ScreenScene::setGroupRotatePoint(enumRotatePoint) {}
void ScreenScene::setGroupRotationCenter(double, double) {}
void ScreenScene::slot_groupRotationCenterPosChanged(RotationCenterControl*, bool) {}
void ScreenScene::slot_cabinetRotationCenterPosChanged(RotationCenterControl*, bool) {}

// ---- groups ----------------------------------------------------------------------

GroupControl* ScreenScene::getGroupOfItem(QGraphicsItem*) const { return nullptr; }
// The list belongs to the caller and is left as it came: an empty one stays empty, which reads as
// "in no group".
void ScreenScene::collectGroupOfItem(QGraphicsItem*, QList<GroupControl*>&) const {}
bool ScreenScene::isSelectionWholeGroup(GroupControl*) const { return false; }
// updateContextMenuActions hands this answer to the cabinet menu as canGroup.
bool ScreenScene::isSelectionOutsideOneGroup() const { return false; }
void ScreenScene::setSelectedGroupPos(double, double) {}
bool ScreenScene::setSelectedGroupName(const QString&) { return false; }
void ScreenScene::setSelectedGroupColor(const QColor&) {}
void ScreenScene::setGroup() {}
void ScreenScene::unGroup(QGraphicsItem*) {}
// Asked each time the cabinet menu is prepared, and passed on as canUngroup.
bool ScreenScene::canUnGroup() { return false; }
bool ScreenScene::collectSelectedGroups() { return false; }
void ScreenScene::addCabinetsToGroup(const QList<QGraphicsItem*>&, GroupControl*) {}
void ScreenScene::removeCabinetsFromGroup(const QList<QGraphicsItem*>&, GroupControl*) {}
void ScreenScene::rebuildGroupsFromRecords() {}
bool ScreenScene::showSelectedGroupProperty() { return false; }
// Target of actGroup. triggered carries a bool, which Qt drops for a slot without parameters.
void ScreenScene::cabinetSetGroupAction() {}
void ScreenScene::cabinetUnGroupAction() {}
void ScreenScene::slot_setGroupProperty(GroupControl*) {}
void ScreenScene::groupCabinetHaveDBClick(QGraphicsItem*) {}
// updateContextMenuActions connects every listed group entry to this one slot; the bool is the
// checked state that triggered sends.
void ScreenScene::slot_addCabinetsToGroup(bool) {}

// ---- clipboard and deletion ----------------------------------------------------------

void ScreenScene::copyCabinets() {}
void ScreenScene::receiveCopiedItems(const QList<QGraphicsItem*>&) {}
// Reached from actCut and from keyPressEvent. There a cut does not by itself end the key handling,
// so the selection and the screen data are still refreshed afterwards.
void ScreenScene::cutCabinets() {}
// When called from the scene menu, m_contextPos already holds the clicked scene position, and
// m_selectedItems is cleared only after the menu has closed.
void ScreenScene::pasteCabinets() {}
void ScreenScene::pasteCopiedItems() {}
void ScreenScene::sortCopiedItems() {}
// Target of actDelete, whereas actClear leads to deleteAllAction.
void ScreenScene::deleteSomethings() {}
void ScreenScene::clearScreen() {}
void ScreenScene::cabinetCopyAction() {}
void ScreenScene::cabinetCutAction() {}
void ScreenScene::cabinetDeleteAction() {}
void ScreenScene::pasteAction() {}
void ScreenScene::deleteAllAction() {}

// ---- drop, device replacement, device edit mode ----------------------------------------

void ScreenScene::disposeDropEvent(QGraphicsItem*, StructCabinet) {}
void ScreenScene::deleteDeviceCabinets(DeviceBaseInfo*) {}
void ScreenScene::replaceDevice(DeviceBaseInfo*, DeviceBaseInfo*) {}
void ScreenScene::releaseDeviceCabinets(signed char, const QString&) {}
void ScreenScene::keepDeviceCabinetsOrigin(DeviceControl*, bool) {}
void ScreenScene::slot_enterEditMode(DeviceControl*, bool) {}
void ScreenScene::slot_currDeviceModeChanged(OperateDeviceItemStatus) {}

// ---- locate blinking and cabinet requests ------------------------------------------------

void ScreenScene::startBeacon(const QList<QGraphicsItem*>&) {}
void ScreenScene::stopBeacon() {}
void ScreenScene::slot_beaconStatusChanged() {}
void ScreenScene::slot_startBeaconStatus() {}
void ScreenScene::slot_stopBeaconStatus() {}
// Target of actUpdatePara. Like the other menu targets it runs while the menu's exec() is still on
// the stack.
void ScreenScene::updateCabinetPara() {}
void ScreenScene::slot_sendCabinetFirmware() {}
