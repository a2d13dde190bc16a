// Copies of the cabinets that the screens' device frames hold, per device,
// for the sends to the hardware: the caller owns the lists and the copies.
#include "EditorCommonFunction.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "SceneView.h"
#include "ScreenScene.h"

// Gathers the cabinet items in the order of the views. A null view or one without a screen scene
// adds nothing, and a view listed twice adds its items twice.
QList<CabinetControl*> EditorCommonFunction::screensCabinetItems(const QList<SceneView*>& views)
{
    QList<CabinetControl*> items;
    for (SceneView* view : views) {
        if (ScreenScene* scene = view ? view->getScreenScene() : nullptr)
            items += scene->cabinetsInScene();
    }
    return items;
}

// Items without a record are dropped, so the result can be shorter than that of
// screensCabinetItems() and the two lists must not be matched by index.
QList<CabinetInfo*> EditorCommonFunction::screensCabinets(const QList<SceneView*>& views)
{
    QList<CabinetInfo*> cabinets;
    for (const CabinetControl* item : screensCabinetItems(views)) {
        if (CabinetInfo* cabinet = item->getCabinetInfo())
            cabinets.append(cabinet);
    }
    return cabinets;
}

// Goes through the device's frame in each view, not through the whole scene, so a cabinet outside
// a frame is left out. Each item returned has a record.
QList<CabinetControl*> EditorCommonFunction::deviceCabinetItems(const QList<SceneView*>& views, DeviceBaseInfo* device)
{
    QList<CabinetControl*> items;
    for (SceneView* view : views) {
        DeviceControl* frame = view ? view->deviceControl(device) : nullptr;
        if (!frame)
            continue;
        for (QGraphicsItem* graphics : frame->getCabinetItems()) {
            // The frame hands out plain graphics items; the cast drops null entries and those that
            // are not cabinets.
            auto* cabinet = dynamic_cast<CabinetControl*>(graphics);
            if (cabinet && cabinet->getCabinetInfo())
                items.append(cabinet);
        }
    }
    return items;
}

// The result is never null: without a frame for the device it is an empty list, which still has to
// be deleted. With relative set, cabinets of two screens may share coordinates, as each frame has
// its own origin.
QList<CabinetInfo*>* EditorCommonFunction::getDeviceCabinets(QList<SceneView*> views, DeviceBaseInfo* device, bool wiredOnly,
                                                       bool relative)
{
    auto* copies = new QList<CabinetInfo*>;
    for (SceneView* view : qAsConst(views)) {
        DeviceControl* frame = view ? view->deviceControl(device) : nullptr;
        if (!frame)
            continue;
        const QPointF origin = frame->getOriginPoint();
        for (CabinetInfo* cabinet : frame->getCabinetInfos(wiredOnly)) {
            auto* copy = new CabinetInfo(*cabinet);
            if (relative) {
                // The corner with the rotation undone and the rotation
                // centre, both measured from the frame's top-left.
                const QPointF corner = getCabinetsRectRegionWithoutRotation({copy}).topLeft();
                // Only the copy is moved; the record in the scene keeps its place. With the origin
                // at (1000, 500), a corner at (1250, 500) becomes (250, 0).
                copy->setPositionX(corner.x() - origin.x());
                copy->setPositionY(corner.y() - origin.y());
                const QPointF centre = copy->getRotationCenter();
                copy->setRotationCenter(static_cast<float>(centre.x() - origin.x()),
                                        static_cast<float>(centre.y() - origin.y()));
            }
            copies->append(copy);
        }
    }
    return copies;
}

// Each device given gets an entry, with an empty list if it has no matching cabinets. The keys are
// compared as pointers, so two objects for the same device make two entries.
QMap<DeviceBaseInfo*, QList<CabinetInfo*>*> EditorCommonFunction::getDeviceCabinetsMap(QList<SceneView*> views,
                                                                                 QList<DeviceBaseInfo*> devices,
                                                                                 bool wiredOnly, bool relative)
{
    QMap<DeviceBaseInfo*, QList<CabinetInfo*>*> map;
    for (DeviceBaseInfo* device : qAsConst(devices)) {
        QList<CabinetInfo*>* copies = getDeviceCabinets(views, device, wiredOnly, relative);
        // A device listed twice arrives here with a list already stored. insert() would only
        // overwrite the pointer, so the earlier copies and their list are freed first.
        if (QList<CabinetInfo*>* earlier = map.value(device, nullptr)) {
            qDeleteAll(*earlier);
            delete earlier;
        }
        map.insert(device, copies);
    }
    return map;
}

// The current view decides which devices are listed, but the copies of each device come from all
// the views given. The map is never null; without a current scene it is empty.
QMap<DeviceBaseInfo*, QList<CabinetInfo*>*>* EditorCommonFunction::getSceneDevicesCabinetsMap(QList<SceneView*> views,
                                                                                        SceneView* currentView,
                                                                                        QList<int> modelIds,
                                                                                        bool wiredOnly, bool relative)
{
    auto* map = new QMap<DeviceBaseInfo*, QList<CabinetInfo*>*>;
    ScreenScene* scene = currentView ? currentView->getScreenScene() : nullptr;
    if (!scene)
        return map;
    QList<DeviceBaseInfo*> devices;
    for (CabinetInfo* cabinet : scene->getAllCabinetInfos()) {
        DeviceBaseInfo* device = cabinet ? cabinet->getDeviceInfo() : nullptr;
        // One cabinet that passes all these tests is enough to list its device. With modelIds
        // empty no device passes.
        if (!device || !cabinet->isBelongDevice() || !cabinet->isConnected()
            || !modelIds.contains(device->getDevModelID()))
            continue;
        bool known = false;
        // Devices are compared by value, as cabinets may point to different objects for the same
        // device. The first object met becomes the key, so a lookup with another, equal object's
        // pointer finds nothing.
        for (const DeviceBaseInfo* collected : qAsConst(devices))
            known = known || *collected == *device;
        if (!known)
            devices.append(device);
    }
    for (DeviceBaseInfo* device : qAsConst(devices))
        map->insert(device, getDeviceCabinets(views, device, wiredOnly, relative));
    return map;
}
