#pragma once

#include "EditorTypes.h"
#include "GroupGeometry.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <functional>

class CabinetControl;
class DeviceControl;
class GeometryMacro;
class GroupControl;
class QGraphicsItem;
class RotationCenterControl;
class ScreenDocument;

// Turning cabinets and groups: the maths, the turn of the items about their
// rotation centres, the rotation-centre handles and the checks that decide
// whether a turn is allowed. Works on the items and the document it is
// given; the scene keeps the handles' place in the scene and the signals.
namespace CabinetRotation {

// p turned about centre by radians (clockwise on the screen, y down).
QPointF rotatePoint(const QPointF& p, const QPointF& centre, double radians);
// The signed angle (degrees, clockwise positive) a drag from previousPoint
// to currentPoint turns about centre; 0 next to the centre.
double dragAngle(const QPointF& previousPoint, const QPointF& currentPoint, const QPointF& centre);
bool isClockwiseTurn(const QPointF& a, const QPointF& b, const QPointF& centre);

// Device frames of the cabinets, each once, in the cabinets' order.
QList<DeviceControl*> framesOf(const QList<QGraphicsItem*>& cabinets);

// The groups of the cabinets, each once, in the cabinets' order.
QList<GroupControl*> groupsOf(const ScreenDocument& document, const QList<QGraphicsItem*>& cabinets);

// Whether the cabinet's sending device can turn its cabinets.
bool deviceTurns(const CabinetControl* cabinet);
// Whether every cabinet among the items sits in a device frame that turns.
bool cabinetsTurn(const QList<QGraphicsItem*>& items);
// Whether every one of the cabinets (none is no) has a scanner that turns
// its picture; reorient steps each of those a quarter turn on.
bool canReorient(const QList<QGraphicsItem*>& cabinets);
void reorient(const QList<QGraphicsItem*>& cabinets);

void rotateItemAbout(QGraphicsItem* item, double angle, const QPointF& origin);
// Turns the group to angle about centre, its cabinets' records and its
// rotation knob with it.
void rotateGroup(GroupControl* group, double angle, const QPointF& centre);
// The rotation knob of a cabinet or group at its angle, on its centre.
void placeRotationHandle(QGraphicsItem* item);
// A group's frame and turn, named by id, and the group given them back (a
// step's undo), its knob placed too unless withHandle is off.
GroupGeometry groupGeometry(const GroupControl* group, GroupId id);
void restoreGroupFrame(GroupControl* group, const GroupGeometry& kept, bool withHandle = true);
// The item keeps its turn about the handle's new place.
void reanchorCabinet(CabinetControl* cabinet, RotationCenterControl* handle);
void reanchorGroup(GroupControl* group, RotationCenterControl* handle);
// Puts the rotation centre of a cabinet or group on a point of its outline,
// unless that lies left of or above its device frame.
void applyRotatePoint(QGraphicsItem* item, enumRotatePoint point);
// applyRotatePoint for those of the cabinets whose device turns.
void applyCabinetsRotatePoint(const QList<QGraphicsItem*>& cabinets, enumRotatePoint point);

// The device frame a group's first cabinet sits in.
DeviceControl* frameOfGroup(GroupControl* group);
// A pressed handle stays on or right of and below the frame's top-left.
void holdHandleInFrame(RotationCenterControl* handle, const QRectF& frame);
// A rotation centre typed in a panel: a non-zero x or y replaces the
// handle's, for each cabinet whose device turns, or each selected group
// (the walk stops at a group without handle or frame).
void setCabinetsRotationCenter(const QList<QGraphicsItem*>& cabinets, double x, double y);
void setSelectedGroupsRotationCenter(const QList<GroupControl*>& groups, double x, double y);

// Turns the cabinets (or groups) to angle, or by it when relative, as undo
// steps inside the macro; false, with nothing done, when there is none or
// the turn would take a cabinet off the canvas.
bool rotateCabinets(ScreenDocument& document, GeometryMacro& macro, const QList<QGraphicsItem*>& cabinets, double angle,
                    bool relative);
bool rotateGroups(ScreenDocument& document, GeometryMacro& macro, const QList<GroupControl*>& groups, double angle,
                  bool relative);

// One live step of the rotation lever: the selected groups and the
// selected cabinets whose device turns, each turned by step. Unless revert,
// a step that would take a cabinet off the canvas is put back bit for bit
// and false returned. Otherwise done gets the turned groups while the
// device frames and the cabinets' announcements are still held.
bool leverStep(const QList<GroupControl*>& groups, const QList<QGraphicsItem*>& selected, double step, bool revert,
               const std::function<void(const QList<GroupControl*>& turned)>& done);

} // namespace CabinetRotation
