#pragma once

#include "EditorTypes.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <functional>
#include <optional>

class AlignCommand;
class CabinetControl;
class CabinetsSelectRectControl;
class DeviceControl;
class GroupControl;
class QGraphicsItem;
class RotationCenterControl;
class RotationCentreKeeper;
class ScreenDocument;

// Moving cabinets: the one move routine behind drags, key moves, position
// input, alignment and their undo, the turned bounding rectangle, the group
// refit, the key steps and the alignment offsets. Works on the document and
// the items it is given; the scene keeps the redraws and the signals.
namespace CabinetMoves {

// The cabinet items among items, in their order.
QList<QGraphicsItem*> cabinetItems(const QList<QGraphicsItem*>& items);

// Turned bounding rectangle of the cabinet items, each measured by its
// record's angle; fills outlines (relative to the rectangle's top-left)
// when given. QRectF(-1, -1, 0, 0) without a cabinet.
QRectF turnedItemsRect(const QList<QGraphicsItem*>& items, QList<QPolygonF>* outlines);

// What a move needs of the scene.
struct MoveHooks
{
    // Whether the scene knows the cabinet as the handle's owner.
    std::function<bool(CabinetControl*, RotationCenterControl*)> ownsHandle;
    // A group whose cabinets moved in part was refitted about the handle.
    std::function<void(RotationCenterControl*)> groupCentreMoved;
};

// Moves the cabinets by offset (back by it when isUndo), each group whose
// cabinets all move as a whole. With capture, each cabinet outside a group
// is read into it just before it moves.
void moveCabinets(const ScreenDocument& document, const QList<QGraphicsItem*>& cabinets, QPointF offset, QPointF start,
                  QPointF end, bool isUndo, RotationCentreKeeper* capture, const MoveHooks& hooks);

// The group's rectangle measured anew from its cabinets as the unturned
// group sees them; with announce false the caller announces their places.
void refitGroup(GroupControl* group, bool announce);

// A device frame whose device does not turn its cabinets follows their
// turned outline. False when it holds no cabinet; else dirty is what to
// redraw.
bool fitFrameToCabinets(DeviceControl* frame, QRectF* dirty);

// The move of an arrow key by the steps (mirrored in the back view);
// nothing for another key.
std::optional<QPointF> keyStep(int key, double stepX, double stepY, bool frontView);
// Whether cabinets bounded by bounds may take the key's step: they stay on
// the canvas, and with a device frame given do not cross its left or top.
bool keyStepFits(int key, const QRectF& bounds, const QPointF& offset, const QRectF* deviceFrame);

// Whether an angle (degrees) leaves a cabinet turned.
bool isTurnedAngle(double degrees);
// Whether any cabinet among them is turned.
bool anyTurned(const QList<QGraphicsItem*>& cabinets);
// The selection move frame over bounds, drawing the outlines; a turned
// cabinet does not snap.
void fitDragFrame(CabinetsSelectRectControl* frame, const QRectF& bounds, bool turned,
                  const QList<QPolygonF>& outlines);

// The cabinets an alignment of the selection moves: the selected ones and
// those of the selected groups.
QList<QGraphicsItem*> alignedCabinets(const ScreenDocument& document, const QList<QGraphicsItem*>& selected);
// The alignment of the selection (bounded by selection) as one command,
// not pushed: each selected group moves as one unit, by its own rectangle.
// outlines is where the turned measurements leave their outlines.
AlignCommand* alignment(ScreenDocument& document, const QList<QGraphicsItem*>& selected, const QRectF& selection,
                        CabinetAlignMentType type, QList<QPolygonF>* outlines);

} // namespace CabinetMoves
