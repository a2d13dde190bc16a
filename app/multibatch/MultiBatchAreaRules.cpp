/*
 * Ties areas to the cabinets they lie on and builds the records for new ones. newArea writes a
 * cabinet's port name, sender, port index, connect index and screen name into the area's region;
 * liesOnCabinet and the two cardKey overloads compare by these same five values, so they have to
 * change together. placeSampleAreas goes from saved state records back to cabinets and makes its
 * areas through newArea. The functions share no state: what they need comes in as arguments.
 */
#include "MultiBatchAreaRules.h"

#include "BatchStateData.h"
#include "LampPanelInfo.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "SingleBatchData.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

namespace MultiBatchAreaRules {

QPoint devicePicturePosition(const CabinetInfo& cabinet, const QPoint& devicePoint, const LampPanelInfo* cell)
{
    // Summed in double and cut once at the end, so fractions in the parts still count: 10.25 less
    // an offset of 0.5 gives 9, where cutting each part first would give 10.
    double x = cabinet.getPosX() - devicePoint.x() - cabinet.getOffsetX() - cabinet.getScreenOffsetX();
    double y = cabinet.getPosY() - devicePoint.y() - cabinet.getOffsetY() - cabinet.getScreenOffsetY();
    if (cell) {
        x += cell->getX() - CellOrigin;
        y += cell->getY() - CellOrigin;
    }
    return QPoint(int(x), int(y));
}

QRect cellRect(const LampPanelInfo& cell)
{
    // Cell positions count from CellOrigin, not from zero: a cell at x 114 lies 64 pixels into the
    // card.
    return QRect(cell.getX() - CellOrigin, cell.getY() - CellOrigin, cell.getWidth(), cell.getHeight());
}

ScanBoardSelectedAreaInfo* newArea(const CabinetInfo& cabinet, const QPoint& devicePoint, const LampPanelInfo* cell)
{
    auto* area = new ScanBoardSelectedAreaInfo;
    ScanBoardRegionInfo* region = area->getScanBoardInfo();
    const DeviceBaseInfo* device = cabinet.getDeviceInfo();
    region->setXInPort(0);
    region->setYInPort(0);
    region->setConnectIndex(cabinet.getUnConnectID());
    // The region gets the cabinet's size even when the area is a single cell: areaRects compares
    // the rectangle with it to tell a part from a whole card.
    region->setHeight(int(cabinet.getHeight()));
    region->setWidth(int(cabinet.getWidth()));
    // X takes the scene Y and Y the scene X: the stored order of the files.
    region->setX(cabinet.getPositionY());
    region->setY(cabinet.getPositionX());
    region->setPortIndex(qint16(cabinet.getUnPortID()));
    region->setSenderIndex(device ? qint16(device->getDeviceID()) : -1);
    region->setPortName(device ? device->getCommPortName() : QString());
    region->setScreenName(cabinet.getScreenName());
    area->SelectedRectInSB = {cell ? cellRect(*cell) : QRect(0, 0, int(cabinet.getWidth()), int(cabinet.getHeight()))};
    area->SelectedSbPosInScreen = devicePicturePosition(cabinet, devicePoint, cell);
    return area;
}

BatchStateData* newSampleState(const CabinetInfo& cabinet, const LampPanelInfo* cell)
{
    auto* state = new BatchStateData;
    // The two cases count from different origins: a cell from its card's corner, a whole cabinet
    // from its scene position, which is what placeSampleAreas looks for later.
    if (cell) {
        state->SelectWidth = cell->getWidth();
        state->SelectHeight = cell->getHeight();
        state->StartX = cell->getX() - CellOrigin;
        state->StartY = cell->getY() - CellOrigin;
    } else {
        state->SelectWidth = int(cabinet.getWidth());
        state->SelectHeight = int(cabinet.getHeight());
        state->StartX = cabinet.getPositionX();
        state->StartY = cabinet.getPositionY();
    }
    return state;
}

bool liesOnCabinet(const ScanBoardSelectedAreaInfo& area, const CabinetInfo& cabinet)
{
    const ScanBoardRegionInfo* region = area.getScanBoardInfo();
    const DeviceBaseInfo* device = cabinet.getDeviceInfo();
    if (!region || !device)
        return false;
    // Both sides are narrowed to the same width before comparing, so a connect index held as -1 in
    // the region still equals 65535 on the cabinet.
    return region->getPortName() == device->getCommPortName()
           && qint16(region->getSenderIndex()) == qint16(device->getDeviceID())
           && qint16(region->getPortIndex()) == qint16(cabinet.getUnPortID())
           && quint16(region->getConnectIndex()) == cabinet.getUnConnectID()
           && region->getScreenName() == cabinet.getScreenName();
}

namespace {

// The separator keeps neighbouring numbers apart: sender 1 with output 12 and sender 11 with
// output 2 would otherwise both read 112.
QString keyOf(const QString& port, int sender, int output, int card, const QString& screen)
{
    return port + QChar(0x1f) + QString::number(sender) + QChar(0x1f) + QString::number(output) + QChar(0x1f)
           + QString::number(card) + QChar(0x1f) + screen;
}

} // namespace

QString cardKey(const ScanBoardSelectedAreaInfo& area)
{
    const ScanBoardRegionInfo* r = area.getScanBoardInfo();
    return r ? keyOf(r->getPortName(), qint16(r->getSenderIndex()), qint16(r->getPortIndex()),
                     quint16(r->getConnectIndex()), r->getScreenName())
             : QString();
}

QString cardKey(const CabinetInfo& cabinet)
{
    const DeviceBaseInfo* d = cabinet.getDeviceInfo();
    // The fallback holds no separator, so it can equal no key made by keyOf, and a cabinet without
    // a device finds no area that has a region.
    return d ? keyOf(d->getCommPortName(), qint16(d->getDeviceID()), qint16(cabinet.getUnPortID()),
                     cabinet.getUnConnectID(), cabinet.getScreenName())
             : QStringLiteral("-");
}

AreaIndex indexByCard(const QList<ScanBoardSelectedAreaInfo*>& areas)
{
    AreaIndex index;
    for (ScanBoardSelectedAreaInfo* a : areas)
        if (a)
            index[cardKey(*a)].append(a);
    return index;
}

QRect firstRect(const ScanBoardSelectedAreaInfo& area)
{
    return area.SelectedRectInSB.isEmpty() ? QRect() : area.SelectedRectInSB.first();
}

QList<QRect> areaRects(const QList<ScanBoardSelectedAreaInfo*>& areas, bool adjustedOnly)
{
    QList<QRect> out;
    for (const ScanBoardSelectedAreaInfo* area : areas) {
        // Areas that yield nothing are dropped, so positions in the result need not match
        // positions in the input.
        if (!area || area->SelectedRectInSB.isEmpty() || (adjustedOnly && !area->IsAreaApplied))
            continue;
        const QRect r = firstRect(*area);
        const ScanBoardRegionInfo* region = area->getScanBoardInfo();
        // Only the position is reset, the size is not clipped: on a 128 by 64 card a 128 by 64
        // rectangle at x 10 moves to the origin, and a 200 wide one stays 200 wide.
        if (region && r.width() >= region->getWidth() && r.height() >= region->getHeight())
            out << QRect(0, 0, r.width(), r.height());
        else
            out << r;
    }
    return out;
}

Operations decideOperations(bool anySelected, bool batchSelected, const HitFlags& hits, bool adjustmentStarted,
                            bool runUnderWay, bool runningMode)
{
    Operations ops;
    if (anySelected && batchSelected) {
        // Any hit rules out both adds. The otherSample and otherApply flags do nothing more than
        // that, while sample and apply each open their own removal.
        if (!hits.any()) {
            ops.addToSample = !adjustmentStarted;
            ops.addToApply = true;
        } else {
            ops.removeSample = hits.sample && !adjustmentStarted;
            ops.removeApply = hits.apply;
        }
    }
    // Comes last so that it overrides whatever the selection allowed above.
    if (runUnderWay || runningMode) {
        ops.addToSample = false;
        ops.removeSample = false;
    }
    return ops;
}

void placeSampleAreas(const QList<SingleBatchData*>& batches, const QList<CabinetInfo*>& cabinets,
                      const std::function<QPoint(CabinetInfo*)>& devicePoint)
{
    for (SingleBatchData* batch : batches) {
        // A batch that already has areas is left alone, so a second call does not double them.
        if (!batch || !batch->getListAreaInfo().isEmpty())
            continue;
        QList<CabinetInfo*> found;
        for (const BatchStateData* state : batch->getBatchSData()) {
            CabinetInfo* at = nullptr;
            for (CabinetInfo* c : cabinets) {
                if (c && c->getPositionX() == state->StartX && c->getPositionY() == state->StartY
                    && int(c->getWidth()) == state->SelectWidth && int(c->getHeight()) == state->SelectHeight) {
                    at = c;
                    break;
                }
            }
            // One record without a cabinet ends the search, leaving found shorter than the
            // records: with three records and the second unmatched it holds 1, and the batch gets
            // no areas.
            if (!at)
                break;
            found << at;
        }
        // Areas and state records go in pairs: all of them or none.
        if (found.size() != batch->getBatchSData().size())
            continue;
        for (CabinetInfo* c : qAsConst(found))
            batch->appendListAreaInfo(newArea(*c, devicePoint(c), nullptr));
    }
}

} // namespace MultiBatchAreaRules
