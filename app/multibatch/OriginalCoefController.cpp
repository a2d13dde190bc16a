/*
 * Reads averaged coefficients from the receiving cards as a chain of asynchronous steps: open the
 * special packet sequence, request the calculation, wait, read the matrix, close the sequence,
 * store the values. The chain then starts over for the next batch, or for the next area in apply
 * mode. Member fields hold the position between steps, so one object carries one run at a time.
 * Failing steps lead to finish(), which closes an open sequence and emits the result.
 */
#include "OriginalCoefController.h"

#include "AreaCoefRecord.h"
#include "BatchModelManager.h"
#include "MultiBatchLog.h"
#include "MultiBatchWait.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "SingleBatchData.h"

#include "IPaxServerBaseProxy.h"
#include "InstanceServer.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "PaxServerMessageProxy.h"
#include "RequestLane.h"
#include "SpecialPacketMode.h"
#include "TGProtocolParser.h"

OriginalCoefController::OriginalCoefController(IPaxServerBaseProxy* proxy, QObject* parent)
    : QObject(parent), m_proxy(proxy), m_lane(new RequestLane(proxy, this))
{
}

OriginalCoefController::~OriginalCoefController()
{
    // Destroying the object in the middle of an area must not leave the sequence open.
    if (m_specialOpen)
        closeSpecialSequence();
}

void OriginalCoefController::setServerProxy(IPaxServerBaseProxy* proxy)
{
    m_proxy = proxy;
    m_lane->setProxy(proxy);
}

IPaxServerBaseProxy* OriginalCoefController::proxy() const
{
    // The pointer turns null when the proxy is destroyed, and the process-wide server then takes
    // its place.
    return m_proxy ? m_proxy.data() : static_cast<IPaxServerBaseProxy*>(InstanceServer::getInstance());
}

int OriginalCoefController::calculationWaitMs(const QRect& rect)
{
    // Widened to 64 bits before multiplying, so large rectangles do not overflow. 1920 x 1080
    // gives 12150 ms; 128 x 128 gives 96, which is raised to 8000. The upper bound is ten minutes.
    const qint64 ms = qint64(rect.width()) * rect.height() * SpecialPackTimeout / 1024;
    return int(qBound<qint64>(MinimumCalculationMs, ms, 600000));
}

SingleBatchData* OriginalCoefController::currentBatch() const
{
    BatchModelManager* model = BatchModelManager::getInstance();
    // Apply mode looks its batch up by UUID, while a normal run walks the model's list by
    // position. The lookup is repeated at each step, because the batch may disappear between them.
    if (m_applyMode)
        return model->getBatchData(m_batchUuid);
    const QStringList uuids = model->getBatchUuidList();
    return m_batchPosition < uuids.size() ? model->getBatchData(uuids.at(m_batchPosition)) : nullptr;
}

void OriginalCoefController::readOriginalCoefs(const QString& batchUuid, bool applyMode)
{
    // A new start drops whatever an earlier run still has out.
    m_lane->newRun();
    // Waits are outside the lane, so newRun() alone would not stop them; the new number makes the
    // handler of an older wait do nothing.
    ++m_generation;
    if (m_specialOpen)
        closeSpecialSequence();
    m_applyMode = applyMode;
    m_batchUuid = batchUuid;
    m_batchPosition = 0;
    m_areaIndex = 0;
    m_running = true;
    // Only the lane gets the fallback. m_proxy stays null, so a later run asks for the
    // process-wide server again.
    if (!m_proxy)
        m_lane->setProxy(proxy());
    if (BatchModelManager::getInstance()->batchCount() == 0)
        return finish(false);
    if (applyMode) {
        // Matrices held from an earlier read must not mix with those of this run. A missing batch
        // is dealt with in requestAreaAverage().
        if (SingleBatchData* batch = currentBatch())
            batch->heldApplyCoefs().clear();
    }
    requestAreaAverage();
}

void OriginalCoefController::requestAreaAverage()
{
    // A normal run succeeds here, once the position has moved past the last batch.
    if (!m_applyMode && m_batchPosition >= BatchModelManager::getInstance()->batchCount())
        return finish(true);
    SingleBatchData* batch = currentBatch();
    if (!batch)
        return finish(false);
    // In a normal run m_areaIndex stays 0, so just the first sample area of each batch is read.
    const QList<ScanBoardSelectedAreaInfo*>& areas = m_applyMode ? batch->getListApplyAreaInfo() : batch->getListAreaInfo();
    if (m_areaIndex >= areas.size() || areas.at(m_areaIndex)->SelectedRectInSB.isEmpty()) {
        qCWarning(lcMultiBatch).noquote() << "OriginalCoefController: batch" << batch->getUuidStr()
                                          << "has no area with a rectangle to read";
        return finish(false);
    }
    const ScanBoardSelectedAreaInfo* area = areas.at(m_areaIndex);
    const ScanBoardRegionInfo* region = area->getScanBoardInfo();
    m_area = Area{region->getPortName(), region->getSenderIndex(), region->getPortIndex(), region->getConnectIndex(),
                  area->SelectedRectInSB.first()};
    // Remembered so that the later steps can tell whether they still have the same batch in hand.
    m_areaBatchUuid = batch->getUuidStr();
    if (!openSpecialSequence())
        return finish(false);
    PackageRequestWriteData* package = TGProtocolParser::setAreaCoefsOperate(
        m_area.portName, static_cast<unsigned char>(m_area.senderIndex), static_cast<unsigned char>(m_area.portIndex),
        static_cast<unsigned short>(m_area.connectIndex), RequestTimeout, m_calculateTag,
        AreaCoefRecord::build(AreaCoefRecord::Calculate, m_area.rect));
    // Marks the request with the id of the sequence just opened; the read request carries the same
    // one.
    if (package)
        package->setReserved2(SpecialPackId);
    m_lane->send(package, [this](const RequestReply& reply) { onCalculated(reply); });
}

void OriginalCoefController::onCalculated(const RequestReply& reply)
{
    if (!reply.succeeded()) {
        qCWarning(lcMultiBatch) << "OriginalCoefController: the average calculation failed";
        return finish(false);
    }
    // Captured by value, to be compared with the member when the wait is over.
    const int generation = m_generation;
    MultiBatchWait::wait(calculationWaitMs(m_area.rect), this, [this, generation] {
        if (generation == m_generation && m_running)
            readAverageMatrix();
    });
}

void OriginalCoefController::readAverageMatrix()
{
    SingleBatchData* batch = currentBatch();
    // In a normal run the batch is found by position. If batch 0 is removed during the wait,
    // position 0 names the next one, and without the UUID check it would receive a matrix that is
    // not its own.
    if (!batch || batch->getUuidStr() != m_areaBatchUuid) {
        qCWarning(lcMultiBatch) << "OriginalCoefController: the batch went away during the calculation";
        return finish(false);
    }
    PackageRequestReadData* package = TGProtocolParser::readAverMatrix(
        m_area.portName, static_cast<unsigned char>(m_area.senderIndex), static_cast<unsigned char>(m_area.portIndex),
        static_cast<unsigned short>(m_area.connectIndex), RequestTimeout, m_readTag);
    if (package)
        package->setReserved2(SpecialPackId);
    m_lane->send(package, [this](const RequestReply& reply) { onAverageRead(reply); });
}

void OriginalCoefController::onAverageRead(const RequestReply& reply)
{
    if (!reply.succeeded()) {
        qCWarning(lcMultiBatch) << "OriginalCoefController: the average matrix read failed";
        return finish(false);
    }
    // The card's work for this area is done, so the sequence is closed before the reply is judged;
    // the next area opens its own.
    closeSpecialSequence();
    SingleBatchData* batch = currentBatch();
    if (!batch || batch->getUuidStr() != m_areaBatchUuid)
        return finish(false);
    const auto* read = dynamic_cast<const PackageRequestReadData*>(reply.package);
    QList<int> values;
    // Exactly one block: a short or long reply is no average matrix.
    if (!read || read->data().size() != AreaCoefRecord::AverageSize
        || !AreaCoefRecord::parseAverageMatrix(read->data(), values) || values.size() < 9) {
        qCWarning(lcMultiBatch) << "OriginalCoefController: the average matrix reply is incomplete";
        return finish(false);
    }
    const CoefValues coefs = AreaCoefRecord::cardToFieldOrder(values);
    if (m_applyMode) {
        if (m_areaIndex == 0)
            batch->getOriginalCoefToApply()->setValues(coefs);
        // The key is made of the card's address and the rectangle, so each area's matrix can be
        // found again by its place.
        batch->heldApplyCoefs().insert(SingleBatchData::placeKey(m_area.portName, m_area.senderIndex, m_area.portIndex,
                                                                 m_area.connectIndex, m_area.rect),
                                       coefs);
        // Every apply area is read: their cards need not hold the same matrix.
        const QList<ScanBoardSelectedAreaInfo*>& areas = batch->getListApplyAreaInfo();
        // Moves to the next area that has a rectangle, passing over those without one. Running off
        // the end completes the run.
        do
            ++m_areaIndex;
        while (m_areaIndex < areas.size() && areas.at(m_areaIndex)->SelectedRectInSB.isEmpty());
        if (m_areaIndex >= areas.size())
            return finish(true);
        return requestAreaAverage();
    }
    batch->getOriginalCoef()->setValues(coefs);
    ++m_batchPosition;
    requestAreaAverage();
}

bool OriginalCoefController::openSpecialSequence()
{
    // The answer is available as soon as start() returns, and the flag is set only if it was
    // accepted, so a refused sequence is not closed later.
    const SpecialPacketAnswer answer = SpecialPacketMode(SpecialPackId, SpecialPackTimeout).start(proxy());
    m_specialOpen = answer.accepted();
    if (!m_specialOpen)
        qCWarning(lcMultiBatch) << "OriginalCoefController: the special packet sequence was not opened, answer"
                                << answer.code;
    return m_specialOpen;
}

void OriginalCoefController::closeSpecialSequence()
{
    SpecialPacketMode(SpecialPackId, SpecialPackTimeout).end(proxy());
    m_specialOpen = false;
}

void OriginalCoefController::finish(bool ok)
{
    // A run reports once; further calls after its end do nothing.
    if (!m_running)
        return;
    // Cleared before the signal goes out, so a connected slot may start the next run directly.
    m_running = false;
    if (m_specialOpen)
        closeSpecialSequence();
    if (m_applyMode)
        emit signal_notifyApplyCoefResult(ok);
    else
        emit signal_notifyResult(ok);
}
