#pragma once

#include "EditorTypes.h"

#include <QList>

class CabinetControl;
class DeviceBaseInfo;
class DeviceControl;
class QGraphicsItem;
class QGraphicsScene;

// The device edit mode of a screen's frames: one frame at a time is edited;
// its cabinets move inside it while every other cabinet and line is frozen,
// and the frame's button shows how to leave the mode (or, outside it,
// whether the device turns or only shifts).
namespace DeviceEditMode {

// Same communication port name and device index: the key of a device frame.
bool sameDevice(const DeviceBaseInfo* a, const DeviceBaseInfo* b);
// What a device's frame offers outside the edit mode: turning, or only
// shifting.
OperateDeviceItemStatus operationOf(const DeviceBaseInfo* device);
// A frame other than the given one that is in its edit mode, if any.
DeviceControl* frameOtherThan(const QList<DeviceControl*>& frames, const DeviceControl* frame);
// Whether a frame in `scene` drives the cabinet's device.
bool hasFrameFor(const QList<DeviceControl*>& frames, const QGraphicsScene* scene, const CabinetControl* cabinet);
// An item entering the screen while `edited` is in its edit mode (null:
// none is) is frozen like those there when the edit began, a line unless
// both its ends are the frame's.
void follow(QGraphicsItem* item, const DeviceControl* edited);
// The frame's button for entering or leaving its mode; the operation the
// scene then announces.
OperateDeviceItemStatus dressButton(DeviceControl* frame, bool enter);
// The frame's cabinets enter or leave the mode, the others and their lines
// are frozen or thawed.
void applyToCabinets(const QList<CabinetControl*>& cabinets, DeviceControl* frame, bool enter);
// After a move in the edit mode, a cabinet of a turning device shows its
// rotation handle in `scene` again.
void showTurnHandle(CabinetControl* cabinet, QGraphicsScene* scene);
// The buttons' tool tips in the current language; without a current frame
// each frame's own model decides whether it turns.
void retranslateButtons(const QList<DeviceControl*>& frames, DeviceControl* current, bool editMode);

} // namespace DeviceEditMode
