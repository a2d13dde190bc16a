#pragma once

#include "EditorTypes.h"
#include "StructCabinet.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <functional>

class CabinetControl;
class CabinetInfo;
class DeviceBaseInfo;
class GroupControl;
class QGraphicsItem;
class QGraphicsScene;

// What a pointer gesture on the screen scene hits and means. The scene turns
// the answers into selection changes and commands.
namespace PointerGestures {

// Item under a press: the topmost that is no device frame (frames lie under
// their cabinets).
QGraphicsItem* itemUnderPress(const QGraphicsScene& scene, const QPointF& scenePos);
// Item under a move or release: the topmost.
QGraphicsItem* topItemAt(const QGraphicsScene& scene, const QPointF& scenePos);
// The cabinets whose centre marks lie under the point, topmost first: what
// the pending line sweeps over there.
QList<CabinetControl*> marksAt(const QGraphicsScene& scene, const QPointF& scenePos);

// A left press on a cabinet: the working selection it starts, whether it hit
// the selection, and the cabinet a click toggles (null when there is none).
struct CabinetPress
{
    QList<QGraphicsItem*> selected;
    bool onSelection = false;
    QGraphicsItem* pressedItem = nullptr;
};
// With nothing selected the cabinet is selected and `collect` gives the
// working selection that makes (its handles are hidden); a Ctrl press only
// toggles it. Otherwise the selection's cabinets are the working selection.
CabinetPress pressOnCabinet(CabinetControl* hit, const QList<QGraphicsItem*>& selection, bool ctrlHeld,
                            const std::function<QList<QGraphicsItem*>()>& collect);

// Whether a cabinet's wiring is on the given port of the given device.
bool isOnPort(const CabinetInfo* info, qint16 deviceIndex, qint16 portIndex, const QString& portName);
// Whether two cabinets are wired to the same port of the same device.
bool onSamePort(const CabinetInfo* a, const CabinetInfo* b);
// The port of a wired cabinet, as the port selection announces it.
StructCabinet portOf(const CabinetInfo* info);
// Of the port's cabinets, the framed one other than `except` with the
// connect index `connect` on `device`'s port `port`.
CabinetControl* chainCabinetNumbered(const QList<QGraphicsItem*>& onPort, const CabinetControl* except,
                                     const DeviceBaseInfo* device, qint8 port, int connect);
// A pending line from a wired chain head keeps the head's device frame when
// it is dropped.
bool dropKeepsFrame(const CabinetControl* start);

// What the left release means, by the topmost item under it.
enum class Release {
    PassOnAndCollect, // the toolkit gets it; the working selection is read again
    PassOn, // the toolkit gets it
    CentreMark, // a drag re-reads the working selection, a click clears it
    GroupMemberAlone, // a double-clicked group member is taken on its own
    EndLine, // a double click on a cabinet ends the line drawing
    DoubleClickDone, // a double click on a cabinet means nothing more
};
Release releaseAt(const QGraphicsItem* top, bool doubleClicked, SceneMode mode);
// Whether the release reaches the toolkit.
bool passesOn(Release release);
// Whether the release ends a double click.
bool endsDoubleClick(Release release);
// Takes a double-clicked group member alone: the others of the working
// selection are deselected, its rotation handles shown where its frame in
// edit mode can turn it. The new working selection.
QList<QGraphicsItem*> takeAlone(CabinetControl* cabinet, const QList<QGraphicsItem*>& selected, bool deviceEditMode);
// Groups with a member no longer selected lose their mark.
void unmarkPartlySelected(const QList<GroupControl*>& groups);
// Whether a release at `to` ends a drag that began at `from` elsewhere.
bool movedAway(const QPointF& from, const QPointF& to);

// What a double click means.
enum class DoubleClick {
    Ignore, // not passed on
    Mark, // remembered until the release, then passed on
    BackToSelect, // the scene returns to the select mode, then passed on
    PassOn,
};
DoubleClick doubleClickIn(SceneMode mode, Qt::MouseButton button);

// Whether the released item's type refreshes the working selection.
bool isAuxiliaryItem(int type);

} // namespace PointerGestures
