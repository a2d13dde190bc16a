/*
 * Compares each batch of an imported model with the cabinets of the given screens and stops at the
 * first mismatch. For every area it gathers the areas of the same region, looks up the cabinet by
 * its port, device and connection numbers, and weighs the summed pixels against the cabinet's
 * size. Model and screens are only read, so a caller can run this before taking anything over.
 */
#include "MultiBatchImportCheck.h"

#include "BatchModelManager.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "SingleBatchData.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "ScreenDataInEditZone.h"

namespace {

// Equal regions: the same cabinet, port, screen and place on it.
bool sameRegion(const ScanBoardRegionInfo* a, const ScanBoardRegionInfo* b)
{
    // Compared by value: two region objects that describe the same place count as one region.
    return a->getPortName() == b->getPortName() && a->getScreenName() == b->getScreenName()
        && a->getSenderIndex() == b->getSenderIndex() && a->getPortIndex() == b->getPortIndex()
        && a->getConnectIndex() == b->getConnectIndex() && a->getX() == b->getX() && a->getY() == b->getY()
        && a->getWidth() == b->getWidth() && a->getHeight() == b->getHeight();
}

} // namespace

bool checkImportedBatchAreas(const BatchModelManager& checked, const QList<ScreenDataInEditZone*>& screens,
                             QString* why)
{
    // A model without batches passes, as there is nothing to refuse.
    for (SingleBatchData* batch : checked.getBatchMap()) {
        const QList<ScanBoardSelectedAreaInfo*>& areas = batch->getListAreaInfo();
        if (areas.isEmpty()) {
            if (why)
                *why = QStringLiteral("batch %1 has no sample area").arg(batch->getBatchName());
            return false;
        }
        for (ScanBoardSelectedAreaInfo* a : areas) {
            if (a->SelectedRectInSB.isEmpty()) {
                if (why)
                    *why = QStringLiteral("an area of batch %1 has no rectangle").arg(batch->getBatchName());
                return false;
            }
            QList<ScanBoardSelectedAreaInfo*> group;
            // The area matches itself, so the group has at least one entry and first() below is
            // valid. Three areas on one region form the same group three times, with the same
            // result each time.
            for (ScanBoardSelectedAreaInfo* b : areas)
                if (sameRegion(a->getScanBoardInfo(), b->getScanBoardInfo()))
                    group << b;
            const ScanBoardRegionInfo* r = group.first()->getScanBoardInfo();
            CabinetInfo* found = nullptr;
            for (ScreenDataInEditZone* screen : screens)
                for (CabinetInfo* c : screen->cabinets) {
                    const DeviceBaseInfo* device = c->getDeviceInfo();
                    // Cabinets without a device are passed over; the others must agree in all four
                    // values.
                    if (device && device->getCommPortName() == r->getPortName()
                        && int(device->getDeviceID()) == int(r->getSenderIndex())
                        && int(c->getUnPortID()) == int(r->getPortIndex())
                        && int(c->getUnConnectID()) == int(r->getConnectIndex())) {
                        found = c;
                        break;
                    }
                }
            if (!found) {
                if (why)
                    *why = QStringLiteral("batch %1 names a cabinet not on the screens").arg(batch->getBatchName());
                return false;
            }
            qint64 pixels = 0;
            for (ScanBoardSelectedAreaInfo* g : group) {
                // A later area of the group has not been through the check above yet, and first()
                // needs a list with an entry.
                if (g->SelectedRectInSB.isEmpty())
                    return false;
                const QRect rect = g->SelectedRectInSB.first();
                // QRect::right() is left + width - 1, hence the + 1: left 0 and right 63 make 64.
                // The first factor is widened so that the product is computed in 64 bits.
                pixels += qint64(rect.right() - rect.left() + 1) * (rect.bottom() - rect.top() + 1);
            }
            // Selecting the whole cabinet is allowed: two areas of 64 x 64 add up to 8192 pixels,
            // which just fits a cabinet of 128 x 64.
            if (qint64(found->getWidth()) * found->getHeight() < pixels) {
                if (why)
                    *why = QStringLiteral("batch %1 selects more than its cabinet").arg(batch->getBatchName());
                return false;
            }
        }
    }
    return true;
}
