// The screens of each device and their source-mapping areas: one per device
// and screen, from the screens' wired cabinets (the editor's scenes hold them).
#include "EditorCommonFunction.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceControl.h"
#include "DeviceBaseInfo.h"
#include "SceneView.h"
#include "ScreenInfoInDevice.h"
#include "ScreenScene.h"

#include <algorithm>

// Adds to screens without clearing it. The lists and their entries are new objects, but the
// cabinets inside them are the pointers the frame returned, not copies.
void EditorCommonFunction::getAllScreenRectInfo(QList<SceneView*> views, QList<DeviceBaseInfo*> devices,
                                                QMap<DeviceBaseInfo*, QList<ScreenCabinetsInDevice*>*>& screens)
{
    for (DeviceBaseInfo* device : qAsConst(devices)) {
        for (SceneView* view : qAsConst(views)) {
            DeviceControl* frame = view ? view->deviceControl(device) : nullptr;
            ScreenScene* scene = view ? view->getScreenScene() : nullptr;
            if (!frame || !scene)
                continue;
            const QList<CabinetInfo*> wired = frame->getCabinetInfos(true);
            if (wired.isEmpty())
                continue;
            // The reference lets a new device's null entry be filled in place. It is taken only
            // after the check for wired cabinets, so a device without them gets no entry.
            QList<ScreenCabinetsInDevice*>*& list = screens[device];
            if (!list)
                list = new QList<ScreenCabinetsInDevice*>;
            list->append(new ScreenCabinetsInDevice{scene->getUuid(), wired});
        }
    }
}

// Returns true if at least one area was made. It looks through the scene's cabinets and not the
// device's frame, so a cabinet needs no frame to count. The areas are freed with
// deleteAllScreenRectInfo().
bool EditorCommonFunction::getScreenZoneInfo(QList<SceneView*> views, QList<DeviceBaseInfo*> devices, bool zoneOrigin,
                                       QMap<DeviceBaseInfo*, QList<ScreenInfoInDevice*>*>& zones)
{
    bool made = false;
    for (DeviceBaseInfo* device : qAsConst(devices)) {
        if (!device)
            continue;
        for (SceneView* view : qAsConst(views)) {
            ScreenScene* scene = view ? view->getScreenScene() : nullptr;
            if (!scene)
                continue;
            QList<CabinetInfo*> wired;
            const QList<CabinetControl*> items = scene->cabinetsInScene();
            for (CabinetControl* item : items) {
                CabinetInfo* cabinet = item->getCabinetInfo();
                const DeviceBaseInfo* owner = cabinet ? cabinet->getDeviceInfo() : nullptr;
                // The owner is compared by value, so a different object for the same device
                // matches too.
                if (owner && *owner == *device && cabinet->getUnPortID() >= 0 && cabinet->getUnConnectID() != 0xFFFF)
                    wired.append(cabinet);
            }
            if (wired.isEmpty())
                continue;
            // The first cabinet is the head of the lowest chain, whatever
            // order the scene keeps its items in.
            std::stable_sort(wired.begin(), wired.end(), [](const CabinetInfo* a, const CabinetInfo* b) {
                // Port first, then place in the chain: the pairs (1, 0), (0, 2), (0, 1) become (0,
                // 1), (0, 2), (1, 0).
                return a->getUnPortID() != b->getUnPortID() ? a->getUnPortID() < b->getUnPortID()
                                                            : a->getUnConnectID() < b->getUnConnectID();
            });
            QPointF origin;
            QSize size;
            // The size from getZone() is used in both modes, the origin only with zoneOrigin.
            getZone(&wired, origin, size);
            auto* area = new ScreenInfoInDevice;
            area->screenUuid = scene->getUuid();
            area->width = size.width();
            area->height = size.height();
            // The origin is cut to a whole number, so 12.7 becomes 12. Without zoneOrigin the area
            // starts at the offset of the first cabinet, which is why the list is sorted before
            // this.
            area->x = zoneOrigin ? int(origin.x()) : wired.first()->getOffsetX();
            area->y = zoneOrigin ? int(origin.y()) : wired.first()->getOffsetY();
            QList<ScreenInfoInDevice*>*& list = zones[device];
            if (!list)
                list = new QList<ScreenInfoInDevice*>;
            list->append(area);
            made = true;
        }
    }
    return made;
}

// Frees the areas and their lists and empties the map, so no freed list stays reachable. The
// devices used as keys are not deleted.
void EditorCommonFunction::deleteAllScreenRectInfo(QMap<DeviceBaseInfo*, QList<ScreenInfoInDevice*>*>& zones)
{
    for (QList<ScreenInfoInDevice*>* list : qAsConst(zones)) {
        if (!list)
            continue;
        qDeleteAll(*list);
        delete list;
    }
    zones.clear();
}
