#include "ScreenTeardown.h"

#include "CabinetControl.h"
#include "DeviceControl.h"
#include "GroupControl.h"
#include "ScreenDocument.h"

namespace ScreenTeardown {

void freeOwnedItems(ScreenDocument& document, const QGraphicsScene* scene, const QList<QGraphicsItem*>& clipboard)
{
    const QList<QGraphicsItem*> cabinets = document.getCabinetItems();
    document.forgetAllCabinets();

    // Groups let their cabinets go before anything is freed.
    for (GroupControl* group : document.groups()) {
        const QList<QGraphicsItem*> members = group->getItems();
        for (QGraphicsItem* member : members)
            group->removeItem(member);
    }
    for (QGraphicsItem* item : clipboard) {
        if (qgraphicsitem_cast<CabinetControl*>(item))
            delete item;
    }
    // No cabinet keeps a pointer to a line or a frame that may go first.
    for (QGraphicsItem* item : cabinets) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        cabinet->removeLines(true, true);
        cabinet->setDeviceControl(nullptr);
    }

    for (GroupControl* group : document.groups()) {
        if (group->scene() != scene)
            delete group;
    }
    document.forgetAllGroups();
    for (DeviceControl* frame : document.deviceFrames())
        delete frame;
    document.forgetAllDeviceFrames();
    for (QGraphicsItem* item : cabinets) {
        if (item->scene() != scene)
            delete item;
    }
}

void freeIfOutOf(QGraphicsItem* item, const QGraphicsScene* scene)
{
    if (item && item->scene() != scene)
        delete item;
}

} // namespace ScreenTeardown
