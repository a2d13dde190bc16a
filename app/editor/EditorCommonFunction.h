#pragma once

#include "CabinetItemsRect.h"
#include "CommonFunction.h"

#include <QList>
#include <QMap>
#include <QRectF>
#include <QUuid>

class CabinetControl;
class CabinetInfo;
class DeviceBaseInfo;
class QGraphicsItem;
class SceneView;
class ScreenInfoInDevice;

// One screen in which a device drives cabinets: the screen's identifier and
// the device's wired cabinets there (the scene's own records, not copies).
// Whoever holds a map of them deletes these records and their lists.
struct ScreenCabinetsInDevice
{
    QUuid uuid;
    QList<CabinetInfo*> cabinets;
};

// The questions of CommonFunction that need the editor's items, scenes and
// views (the hardware library has none of them): bounding rectangles of
// cabinet items, copies of the cabinets each device frame holds, and the
// screens and zones of every device.
class EditorCommonFunction : public CommonFunction
{
public:
    EditorCommonFunction() = delete;

    // The cabinet items of a list only; the outline an item shows.
    static QRectF getCabinetItemsRectRegion(QList<QGraphicsItem*> items) { return cabinetItemsRect(items); }
    static QRectF getCabinetItemsSceneRectRegion(QList<QGraphicsItem*> items) { return cabinetItemsRect(items); }

    // Every screen's cabinet items, the views in their order and each
    // screen's cabinets in placing order; and their records (the scenes'
    // own).
    static QList<CabinetControl*> screensCabinetItems(const QList<SceneView*>& views);
    static QList<CabinetInfo*> screensCabinets(const QList<SceneView*>& views);
    // The cabinet items of the device's frame in every view that has one,
    // first view first.
    static QList<CabinetControl*> deviceCabinetItems(const QList<SceneView*>& views, DeviceBaseInfo* device);

    // A new list of new copies of the device's cabinets in every view that
    // has a frame for it, first view first; relative: positions (with the
    // rotation undone) and rotation centres measured from the frame's
    // top-left. The caller owns the list and the copies.
    static QList<CabinetInfo*>* getDeviceCabinets(QList<SceneView*> views, DeviceBaseInfo* device, bool wiredOnly,
                                                  bool relative);
    // getDeviceCabinets per device; a device listed twice keeps the list made last.
    static QMap<DeviceBaseInfo*, QList<CabinetInfo*>*> getDeviceCabinetsMap(QList<SceneView*> views,
                                                                            QList<DeviceBaseInfo*> devices,
                                                                            bool wiredOnly, bool relative);
    // getDeviceCabinets for each device of the given models that drives a
    // wired cabinet in the current view's scene (its first cabinet's record
    // is the key). The caller owns the map, its lists and the copies.
    static QMap<DeviceBaseInfo*, QList<CabinetInfo*>*>* getSceneDevicesCabinetsMap(QList<SceneView*> views,
                                                                                   SceneView* currentView,
                                                                                   QList<int> modelIds,
                                                                                   bool wiredOnly, bool relative);
    // Per device, one record per view whose frame of it holds wired
    // cabinets, in view order; appended to what the map holds already.
    static void getAllScreenRectInfo(QList<SceneView*> views, QList<DeviceBaseInfo*> devices,
                                     QMap<DeviceBaseInfo*, QList<ScreenCabinetsInDevice*>*>& screens);
    // The zone of each device on each screen where it drives wired cabinets;
    // false when there is none. zoneOrigin false: x and y are the first
    // cabinet's offsets.
    static bool getScreenZoneInfo(QList<SceneView*> views, QList<DeviceBaseInfo*> devices, bool zoneOrigin,
                                  QMap<DeviceBaseInfo*, QList<ScreenInfoInDevice*>*>& zones);
    // Deletes every record and every list and empties the map.
    static void deleteAllScreenRectInfo(QMap<DeviceBaseInfo*, QList<ScreenInfoInDevice*>*>& zones);
};
