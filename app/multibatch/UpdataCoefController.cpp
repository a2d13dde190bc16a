/*
 * Writes coefficient matrices to cards one area at a time, driven by replies and timers instead of
 * a loop. updateCoefs checks the matrices and picks the first batch, prepareBatchAreas builds that
 * batch's write list, and writeNextArea sends one entry; onWritten waits and calls writeNextArea
 * again until the list and then the batches run out. m_batchPosition and m_areaIndex hold the
 * place between these steps. m_generation tells a waiting callback whether its run is still the
 * current one, and the run's ends all pass through finish.
 */
#include "UpdataCoefController.h"

#include "AreaCoefRecord.h"
#include "BatchModelManager.h"
#include "MultiBatchLog.h"
#include "MultiBatchWait.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "SingleBatchData.h"
#include "calibmath/CoefMatrixOps.h"

#include "IPaxServerBaseProxy.h"
#include "InstanceServer.h"
#include "PackageRequestWriteData.h"
#include "PaxServerMessageProxy.h"
#include "RequestLane.h"
#include "SpecialPacketMode.h"
#include "TGProtocolParser.h"

UpdataCoefController::UpdataCoefController(IPaxServerBaseProxy* proxy, QObject* parent)
    : QObject(parent), m_proxy(proxy), m_lane(new RequestLane(proxy, this))
{
    qRegisterMetaType<update_type>("update_type");
}

// Closes an open sequence and frees the write areas, but emits no result for a run still under
// way.
UpdataCoefController::~UpdataCoefController()
{
    if (m_specialOpen)
        closeSpecialSequence();
    clearWriteAreas();
}

// The lane sends the writes while proxy() carries the special packet calls, so both must be
// switched together.
void UpdataCoefController::setServerProxy(IPaxServerBaseProxy* proxy)
{
    m_proxy = proxy;
    m_lane->setProxy(proxy);
}

// m_proxy is a QPointer and turns null when its object is destroyed; from then on, as when none
// was set, the shared server instance is used.
IPaxServerBaseProxy* UpdataCoefController::proxy() const
{
    return m_proxy ? m_proxy.data() : static_cast<IPaxServerBaseProxy*>(InstanceServer::getInstance());
}

// Integer division makes this step up every 16 pixels: 64 x 32 gives (4 + 1) * (2 + 1) * 30 = 450
// ms, and anything below 16 x 16 gives 30 ms.
int UpdataCoefController::areaWaitTime(int width, int height)
{
    return (width / 16 + 1) * (height / 16 + 1) * WaitFactor;
}

// Looks the batch up anew on each call because the model can change between two writes. The result
// is null once the position lies past the list.
SingleBatchData* UpdataCoefController::currentBatch() const
{
    BatchModelManager* model = BatchModelManager::getInstance();
    const QStringList uuids = model->getBatchUuidList();
    return m_batchPosition < uuids.size() ? model->getBatchData(uuids.at(m_batchPosition)) : nullptr;
}

// A single-batch run selects by index alone, whether or not the batch is applied. A run over all
// batches takes each one for sample areas, but only applied ones for apply areas.
bool UpdataCoefController::inScope(const SingleBatchData* batch) const
{
    if (m_singleBatch)
        return batch->getBatchIndex() == m_batchIndex;
    return !m_applyAreas || batch->getIsApplied();
}

// Checks the whole run before the first write, so that a bad matrix in a later batch does not
// leave earlier batches already written. Batches out of scope or without areas are passed over,
// since nothing would be sent for them.
bool UpdataCoefController::matricesAreSound() const
{
    for (SingleBatchData* batch : BatchModelManager::getInstance()->getBatchMap()) {
        if (!inScope(batch))
            continue;
        const QList<ScanBoardSelectedAreaInfo*>& areas =
            m_applyAreas ? batch->getListApplyAreaInfo() : batch->getListAreaInfo();
        if (areas.isEmpty())
            continue;
        // SendToScanner has to be usable even in a held-matrices run, where it is the fallback for
        // areas without a held matrix.
        bool usable = isCoefMatrixUsable(batch->getSendToScanner().toValues(), CoefRangeTolerance);
        if (m_heldMatrices && m_applyAreas)
            for (const ScanBoardSelectedAreaInfo* area : areas)
                usable = usable && isCoefMatrixUsable(matrixFor(batch, *area), CoefRangeTolerance);
        if (!usable) {
            qCWarning(lcMultiBatch).noquote() << "UpdataCoefController: batch" << batch->getUuidStr()
                                              << "has no matrix a card can take; nothing is written";
            return false;
        }
        if (m_singleBatch)
            break;
    }
    return true;
}

// Picks the held matrix stored under the area's place key. Sample areas, areas without a rectangle
// and places with no entry get the batch's SendToScanner.
CoefValues UpdataCoefController::matrixFor(const SingleBatchData* batch, const ScanBoardSelectedAreaInfo& area) const
{
    if (m_heldMatrices && m_applyAreas && !area.SelectedRectInSB.isEmpty()) {
        const auto held = batch->heldApplyCoefs().constFind(SingleBatchData::placeKey(area));
        if (held != batch->heldApplyCoefs().constEnd())
            return *held;
    }
    return batch->getSendToScanner().toValues();
}

void UpdataCoefController::updateCoefs(update_type type, int batchIndex, bool singleBatch, bool applyAreas,
                                       Matrix matrix)
{
    // Starting a run replaces one still under way: the new generation makes its pending wait
    // return without effect, and its open sequence is closed before the state is overwritten. The
    // replaced run emits no result of its own.
    m_lane->newRun();
    ++m_generation;
    if (m_specialOpen)
        closeSpecialSequence();
    m_type = type;
    m_batchIndex = batchIndex;
    m_singleBatch = singleBatch;
    m_applyAreas = applyAreas;
    m_heldMatrices = matrix == HeldMatrices;
    m_areaIndex = 0;
    // Must be set before the early exits below, because finish does nothing and emits nothing
    // while no run is marked as running.
    m_running = true;
    m_matrixRefused = false;
    if (!m_proxy)
        m_lane->setProxy(proxy());
    BatchModelManager* model = BatchModelManager::getInstance();
    if (model->batchCount() == 0)
        return finish(false);
    if (!matricesAreSound()) {
        m_matrixRefused = true;
        return finish(false);
    }
    m_batchPosition = 0;
    if (singleBatch) {
        const QStringList uuids = model->getBatchUuidList();
        // Starts past the end, so an index that no batch has makes nextBatch end the run without a
        // write.
        m_batchPosition = uuids.size();
        for (int i = 0; i < uuids.size(); ++i)
            if (model->getBatchData(uuids.at(i))->getBatchIndex() == batchIndex) {
                m_batchPosition = i;
                break;
            }
    }
    nextBatch();
}

void UpdataCoefController::nextBatch()
{
    if (m_batchPosition >= BatchModelManager::getInstance()->batchCount())
        return finish(true);
    if (prepareBatchAreas())
        writeNextArea();
}

// Fills m_writeAreas for the current batch. On false, finish has already been called and the
// caller must just return.
bool UpdataCoefController::prepareBatchAreas()
{
    clearWriteAreas();
    SingleBatchData* batch = currentBatch();
    if (!batch) {
        finish(false);
        return false;
    }
    m_batchUuid = batch->getUuidStr();
    const QList<ScanBoardSelectedAreaInfo*>& areas
        = m_applyAreas ? batch->getListApplyAreaInfo() : batch->getListAreaInfo();
    // m_writeMatrices stays empty here, which is how writeAreaCoefs knows to use the batch's
    // SendToScanner.
    if (!m_heldMatrices || !m_applyAreas) {
        m_writeAreas = buildWriteAreas(areas);
        return true;
    }
    // Areas are merged only with areas that get the same matrix.
    QVector<CoefValues> matrices;
    // groups runs parallel to matrices: groups[i] holds the areas that get matrices[i].
    QVector<QList<ScanBoardSelectedAreaInfo*>> groups;
    for (ScanBoardSelectedAreaInfo* area : areas) {
        const CoefValues matrix = matrixFor(batch, *area);
        const int at = matrices.indexOf(matrix);
        if (at < 0) {
            matrices << matrix;
            groups << QList<ScanBoardSelectedAreaInfo*>{area};
        } else {
            groups[at] << area;
        }
    }
    for (int i = 0; i < groups.size(); ++i) {
        const QList<ScanBoardSelectedAreaInfo*> built = buildWriteAreas(groups.at(i));
        m_writeAreas += built;
        // Merging can shrink a group, so the matrix is repeated once per built area and not per
        // source area. Three areas merged into one add one entry, which keeps both lists aligned
        // on m_areaIndex.
        m_writeMatrices.insert(m_writeMatrices.size(), built.size(), matrices.at(i));
    }
    return true;
}

void UpdataCoefController::writeNextArea()
{
    SingleBatchData* batch = currentBatch();
    // The position may point at another batch after the wait, if the model changed. The write
    // areas belong to m_batchUuid, so the run fails instead of sending them with another batch's
    // matrix.
    if (!batch || batch->getUuidStr() != m_batchUuid)
        return finish(false);
    if (!m_singleBatch && m_applyAreas && !batch->getIsApplied()) {
        ++m_batchPosition;
        m_areaIndex = 0;
        return nextBatch();
    }
    // Also reached at once for a batch without areas, which is then passed over like a completed
    // one.
    if (m_areaIndex >= m_writeAreas.size()) {
        if (m_singleBatch)
            return finish(true);
        ++m_batchPosition;
        m_areaIndex = 0;
        return nextBatch();
    }
    writeAreaCoefs(m_writeAreas.at(m_areaIndex));
}

void UpdataCoefController::writeAreaCoefs(const ScanBoardSelectedAreaInfo* area)
{
    SingleBatchData* batch = currentBatch();
    // Checked at the start; the batch may have been given another matrix since.
    const CoefValues values
        = m_writeMatrices.isEmpty() ? batch->getSendToScanner().toValues() : m_writeMatrices.value(m_areaIndex);
    if (!isCoefMatrixUsable(values, CoefRangeTolerance)) {
        m_matrixRefused = true;
        return finish(false);
    }
    // Converted only after the check, which must see the values as the batch holds them.
    const CoefValues matrix = coefMatrixToSend(values);
    // first() relies on copyAreaList having dropped areas without a rectangle.
    const QRect rect = area->SelectedRectInSB.first();
    const ScanBoardRegionInfo* region = area->getScanBoardInfo();
    if (!openSpecialSequence())
        return finish(false);
    PackageRequestWriteData* package = TGProtocolParser::setAreaCoefsOperate(
        region->getPortName(), static_cast<unsigned char>(region->getSenderIndex()),
        static_cast<unsigned char>(region->getPortIndex()), static_cast<unsigned short>(region->getConnectIndex()),
        RequestTimeout, m_tag, AreaCoefRecord::build(AreaCoefRecord::Write, rect, matrix));
    if (package)
        package->setReserved2(SpecialPackId);
    // Worked out now and captured by value, so the reply handler does not need the area, which
    // clearWriteAreas may have deleted by then.
    const int waitMs = areaWaitTime(rect.width(), rect.height());
    m_lane->send(package, [this, waitMs](const RequestReply& reply) { onWritten(reply, waitMs); });
}

void UpdataCoefController::onWritten(const RequestReply& reply, int waitMs)
{
    // One sequence per write: the server's special mode is never left open
    // between writes or after the run.
    closeSpecialSequence();
    if (!reply.succeeded()) {
        qCWarning(lcMultiBatch) << "UpdataCoefController: an area write failed";
        return finish(false);
    }
    const int generation = m_generation;
    // The index advances only after the wait, so the next write starts no sooner. A run that was
    // replaced or finished meanwhile fails the test in the callback and goes no further.
    MultiBatchWait::wait(qMax(waitMs, WaitFactor), this, [this, generation] {
        if (generation != m_generation || !m_running)
            return;
        ++m_areaIndex;
        writeNextArea();
    });
}

void UpdataCoefController::clearWriteAreas()
{
    qDeleteAll(m_writeAreas);
    m_writeAreas.clear();
    m_writeMatrices.clear();
}

// Returns new objects that the caller owns, so merging can delete its inputs without touching the
// batch's own records.
QList<ScanBoardSelectedAreaInfo*> UpdataCoefController::copyAreaList(const QList<ScanBoardSelectedAreaInfo*>& areas)
{
    QList<ScanBoardSelectedAreaInfo*> out;
    for (const ScanBoardSelectedAreaInfo* area : areas) {
        // An area without a rectangle has nothing to write.
        if (area->SelectedRectInSB.isEmpty())
            continue;
        auto* copy = new ScanBoardSelectedAreaInfo;
        *copy = *area;
        out.append(copy);
    }
    return out;
}

// Areas as large as their card need no merging and are kept as they are. Partial ones are merged
// and come first in the result.
QList<ScanBoardSelectedAreaInfo*> UpdataCoefController::buildWriteAreas(const QList<ScanBoardSelectedAreaInfo*>& areas)
{
    QList<ScanBoardSelectedAreaInfo*> whole, partial;
    for (ScanBoardSelectedAreaInfo* copy : copyAreaList(areas)) {
        const QRect r = copy->SelectedRectInSB.first();
        const ScanBoardRegionInfo* region = copy->getScanBoardInfo();
        if (r.width() == region->getWidth() && r.height() == region->getHeight())
            whole.append(copy);
        else
            partial.append(copy);
    }
    return groupAndMergeAreas(partial) + whole;
}

// Each round takes the first remaining area and gathers those on the same card with the same top
// edge, so the list shrinks until it is empty.
QList<ScanBoardSelectedAreaInfo*> UpdataCoefController::groupAndMergeAreas(QList<ScanBoardSelectedAreaInfo*> partial)
{
    QList<ScanBoardSelectedAreaInfo*> result;
    while (!partial.isEmpty()) {
        const ScanBoardSelectedAreaInfo* first = partial.first();
        QList<ScanBoardSelectedAreaInfo*> group, rest;
        for (ScanBoardSelectedAreaInfo* area : partial) {
            const bool same = *area->getScanBoardInfo() == *first->getScanBoardInfo()
                              && area->SelectedRectInSB.first().y() == first->SelectedRectInSB.first().y();
            (same ? group : rest).append(area);
        }
        partial = rest;
        sortAreasByLeft(group);
        result += mergeAdjacentAreas(group);
    }
    return result;
}

// Bubble sort by left edge. mergeAdjacentAreas compares neighbours only and depends on this order.
void UpdataCoefController::sortAreasByLeft(QList<ScanBoardSelectedAreaInfo*>& group)
{
    for (int pass = 0; pass < group.size(); ++pass)
        for (int i = 0; i + 1 < group.size() - pass; ++i)
            if (group.at(i)->SelectedRectInSB.first().left() > group.at(i + 1)->SelectedRectInSB.first().left())
                group.swapItemsAt(i, i + 1);
}

// Consumes the sorted group: its areas are deleted and new ones returned. Left edges 0, 16 and 40
// with widths 16, 16 and 8 give one area 32 wide at 0 and another 8 wide at 40, since 40 does not
// continue at 32.
QList<ScanBoardSelectedAreaInfo*> UpdataCoefController::mergeAdjacentAreas(QList<ScanBoardSelectedAreaInfo*>& group)
{
    QList<ScanBoardSelectedAreaInfo*> out;
    while (!group.isEmpty()) {
        ScanBoardSelectedAreaInfo* first = group.takeFirst();
        const QRect start = first->SelectedRectInSB.first();
        int width = start.width();
        while (!group.isEmpty() && group.first()->SelectedRectInSB.first().left() == start.left() + width) {
            ScanBoardSelectedAreaInfo* next = group.takeFirst();
            width += next->SelectedRectInSB.first().width();
            delete next;
        }
        auto* merged = new ScanBoardSelectedAreaInfo;
        *merged->getScanBoardInfo() = *first->getScanBoardInfo();
        merged->SelectedRectInSB = {QRect(start.left(), start.top(), width, start.height())};
        merged->SelectedSbPosInScreen = first->SelectedSbPosInScreen;
        out.append(merged);
        delete first;
    }
    return out;
}

// m_specialOpen follows the server's answer, so a refused sequence is not closed later by finish
// or the destructor.
bool UpdataCoefController::openSpecialSequence()
{
    const SpecialPacketAnswer answer = SpecialPacketMode(SpecialPackId, SpecialPackTimeout).start(proxy());
    m_specialOpen = answer.accepted();
    if (!m_specialOpen)
        qCWarning(lcMultiBatch) << "UpdataCoefController: the special packet sequence was not opened, answer"
                                << answer.code;
    return m_specialOpen;
}

void UpdataCoefController::closeSpecialSequence()
{
    SpecialPacketMode(SpecialPackId, SpecialPackTimeout).end(proxy());
    m_specialOpen = false;
}

// The running flag limits each run to one signal. The signal comes last, after the state is
// cleared, so a connected slot can call updateCoefs directly.
void UpdataCoefController::finish(bool ok)
{
    if (!m_running)
        return;
    m_running = false;
    if (m_specialOpen)
        closeSpecialSequence();
    clearWriteAreas();
    emit signal_notifyUpdataResult(ok, m_type);
}
