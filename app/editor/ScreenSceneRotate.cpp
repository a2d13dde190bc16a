// Rotation of cabinets and groups, the rotation handles and points.
// Not built yet: these change nothing and answer "no"; their menu actions stay disabled.
#include "ScreenScene.h"

// ---- rotation ------------------------------------------------------------------

void ScreenScene::attachRotationHandles(QGraphicsItem*) {}
void ScreenScene::detachRotationHandles(QGraphicsItem*) {}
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
void ScreenScene::rotateByLever(double, bool) {}
void ScreenScene::applyRotatePoint(QGraphicsItem*, enumRotatePoint) {}
void ScreenScene::setCabinetRotatePoint(enumRotatePoint) {}
void ScreenScene::setGroupRotatePoint(enumRotatePoint) {}
void ScreenScene::setGroupRotationCenter(double, double) {}
void ScreenScene::slot_groupRotationCenterPosChanged(RotationCenterControl*, bool) {}
void ScreenScene::slot_cabinetRotationCenterPosChanged(RotationCenterControl*, bool) {}
