/*
 * Runs each change to the cards as a chain: matrices are read through m_original, the matrix to
 * send is put in each batch's SendToScanner record, and m_update writes it. Between the links,
 * control comes back through the slots connected in the constructor, so an operation's outcome
 * arrives by signal and a method's return value says only whether it was accepted. The batches
 * live in the BatchModelManager singleton; this object keeps just the uuid, the restore flag and
 * the last failure between the links. SendToScanner and these members are shared by all
 * operations, so one must end before the next begins.
 */
#include "MultiBatchController.h"

#include "BatchAdjustColorGamut.h"
#include "BatchCoefficient.h"
#include "BatchModelManager.h"
#include "GunMeasurementPrecision.h"
#include "MultiBatchLog.h"
#include "OriginalCoefController.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "SingleBatchData.h"
#include "UpdataCoefController.h"
#include "calibmath/ChromaRegions.h"
#include "calibmath/CoefMatrixOps.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Tells whether a batch takes part in the start and the reset. A null batch and one with no sample
// states are both passed over.
bool hasStates(const SingleBatchData* batch)
{
    return batch && !batch->getBatchSData().isEmpty();
}

// Follows the order of the uuid list. A lookup's result is passed on as it comes, so callers test
// each entry for null.
QList<SingleBatchData*> batchesInOrder()
{
    BatchModelManager* model = BatchModelManager::getInstance();
    QList<SingleBatchData*> out;
    for (const QString& uuid : model->getBatchUuidList())
        out.append(model->getBatchData(uuid));
    return out;
}

} // namespace

// Copies index for index; out must have room for nine ints.
void batchCoefToArray(const BatchCoefficient& coef, int out[9])
{
    const CoefValues c = coef.toValues();
    for (int i = 0; i < 9; ++i)
        out[i] = c[i];
}

// Counterpart of batchCoefToArray. All nine values are set in one call, and their range is not
// checked here.
void arrayToBatchCoef(const int values[9], BatchCoefficient& coef)
{
    CoefValues c;
    for (int i = 0; i < 9; ++i)
        c[i] = values[i];
    coef.setValues(c);
}

void batchGamutToArray(const BatchAdjustColorGamut& gamut, double out[9])
{
    const GamutValues g = gamut.toValues();
    for (int i = 0; i < 9; ++i)
        out[i] = g[i];
}

// The new gamut has no parent, so the caller owns it and must delete it or give it one.
BatchAdjustColorGamut* arrayToBatchGamut(const double values[9])
{
    GamutValues g;
    for (int i = 0; i < 9; ++i)
        g[i] = values[i];
    auto* gamut = new BatchAdjustColorGamut;
    gamut->setValues(g);
    return gamut;
}

// With value 0.31268 and n = 4 the scale is 10000, 3126.8 rounds to 3127 and the result is 0.3127.
double roundToDecimals(double value, int n)
{
    const double scale = std::pow(10.0, n);
    const double rounded = std::round(value * scale) / scale;
    qCDebug(lcMultiBatch) << "roundToDecimals" << rounded;
    return rounded;
}

// The first caller's thread becomes the thread of this object. That thread needs a running event
// loop, or the deferred ends set up with QTimer are not delivered.
MultiBatchController* MultiBatchController::getInstance()
{
    // Lives until the process ends.
    static MultiBatchController* instance = new MultiBatchController;
    return instance;
}

// Both helpers are children of this object and are destroyed with it.
MultiBatchController::MultiBatchController()
    : m_original(new OriginalCoefController(nullptr, this)), m_update(new UpdataCoefController(nullptr, this))
{
    // The windows may listen from another thread.
    qRegisterMetaType<update_type>("update_type");
    // The start's read and an apply's read come back on separate signals, since they continue in
    // different slots.
    connect(m_original, &OriginalCoefController::signal_notifyResult, this,
            &MultiBatchController::slot_completeReadResult);
    connect(m_original, &OriginalCoefController::signal_notifyApplyCoefResult, this,
            &MultiBatchController::slot_completeReadApplyAreaResult);
    connect(m_update, &UpdataCoefController::signal_notifyUpdataResult, this,
            &MultiBatchController::slot_completeUpdateAdjust);
}

MultiBatchController::~MultiBatchController() = default;

// Both helpers get the same proxy, so that matrices are read from and written to the same cards.
void MultiBatchController::setServerProxy(IPaxServerBaseProxy* proxy)
{
    m_original->setServerProxy(proxy);
    m_update->setServerProxy(proxy);
}

// A zero timer fires on a later pass of the event loop. The start has its own result signal, so
// its type is told apart; other types come back with the failure. With this object as context, the
// call is dropped if the object is gone by then.
void MultiBatchController::failLater(update_type type)
{
    QTimer::singleShot(0, this, [this, type] {
        if (type == StartAdjust)
            emit signal_readOriginalCoefResult(false);
        else
            emit signal_completeUpdateAdjust(false, type);
    });
}

// False means that nothing was requested, no signal will follow, and startRefusals holds at least
// one entry. True means that the read was requested and the outcome is still to come.
bool MultiBatchController::startAdjust()
{
    m_applyMode = false;
    m_failure = Failure::None;
    m_startRefusals.clear();
    // Records a refusal and returns false, so the later checks can refuse in one statement. The
    // loop ignores the return value in order to go on collecting.
    const auto refuse = [this](StartProblem problem, const QString& batch) {
        m_startRefusals.append({problem, batch});
        return false;
    };
    BatchModelManager* model = BatchModelManager::getInstance();
    // Every batch is looked at: the operator hears all that is missing at once.
    for (const SingleBatchData* batch : batchesInOrder()) {
        if (!batch) {
            refuse(StartProblem::NoSample, QString());
            continue;
        }
        const QString name = batch->getBatchName();
        if (batch->getBatchSData().isEmpty())
            refuse(StartProblem::NoSample, name);
        // Only the first rectangle of the first area is read.
        if (batch->getListAreaInfo().isEmpty())
            refuse(StartProblem::NoArea, name);
        else if (batch->getListAreaInfo().first()->SelectedRectInSB.isEmpty())
            refuse(StartProblem::NoRectangle, name);
        // A zero in any of the three readings counts as not measured. A batch with two such guns
        // still gets one entry, and an empty gun list passes here.
        const QList<GunMeasurementPrecision*>& guns = batch->getBatchGunCfg();
        if (std::any_of(guns.cbegin(), guns.cend(), [](const GunMeasurementPrecision* gun) {
                return gun->Lum == 0 || gun->Cx == 0 || gun->Cy == 0;
            }))
            refuse(StartProblem::NoPrimaries, name);
    }
    // Faults of single batches come before the count. A lone batch without a sample is reported as
    // NoSample, not as TooFewBatches, while an empty model passes this point and is refused below.
    if (!m_startRefusals.isEmpty())
        return false;
    // A fresh run compares batches and needs two of them; a resumed one only writes stored
    // results, so one is enough.
    if (model->getOpreType() != BatchModelManager::ResumedAdjustment) {
        if (model->batchCount() < 2)
            return refuse(StartProblem::TooFewBatches, QString());
        // The map itself is thrown away. What stays is the rounded gamut the call writes into each
        // batch, from which slot_completeReadResult later computes.
        QMap<int, QVector<double>> scratch;
        if (!collectMeasuredGamuts(scratch))
            return refuse(StartProblem::PrimaryOutOfPlace, QString());
    } else if (model->batchCount() == 0) {
        return refuse(StartProblem::TooFewBatches, QString());
    }
    m_original->readOriginalCoefs(QString(), false);
    return true;
}

// Rounds each measured primary into its batch's gamut record, then checks the rounded point
// against its colour region. The first primary out of place ends the walk with false, and records
// filled before it keep their new values. Batches without guns are skipped.
bool MultiBatchController::collectMeasuredGamuts(QMap<int, QVector<double>>& out)
{
    if (BatchModelManager::getInstance()->batchCount() < 2)
        return false;
    for (SingleBatchData* batch : batchesInOrder()) {
        if (!batch || batch->getBatchGunCfg().isEmpty())
            continue;
        BatchAdjustColorGamut* gamut = batch->getBatchAdjustColorGamut();
        for (const GunMeasurementPrecision* gun : batch->getBatchGunCfg()) {
            // The pointers pick the three fields of the gun's colour, so rounding and checking are
            // written once. A gun of another colour is skipped before they are used.
            double *lum = nullptr, *x = nullptr, *y = nullptr;
            switch (gun->GMPColor) {
            case GunMeasurementPrecision::Red:
                lum = &gamut->RedLum, x = &gamut->RedCx, y = &gamut->RedCy;
                break;
            case GunMeasurementPrecision::Green:
                lum = &gamut->GreenLum, x = &gamut->GreenCx, y = &gamut->GreenCy;
                break;
            case GunMeasurementPrecision::Blue:
                lum = &gamut->BlueLum, x = &gamut->BlueCx, y = &gamut->BlueCy;
                break;
            default:
                continue;
            }
            *lum = roundToDecimals(double(gun->Lum), 2);
            *x = roundToDecimals(double(gun->Cx), 4);
            *y = roundToDecimals(double(gun->Cy), 4);
            // The region is compared with the gun's colour as a number, so the region enumeration
            // and GMPColor must keep matching values. A gun marked Red whose point falls in the
            // green region fails here.
            if (int(classifyChromaticity(ChromaPoint{float(*x), float(*y)})) != gun->GMPColor)
                return false;
        }
        // The first batch with a given index wins; a later one with the same index is still
        // rounded and checked but not added.
        if (!out.contains(batch->getBatchIndex())) {
            const GamutValues g = gamut->toValues();
            out.insert(batch->getBatchIndex(), QVector<double>(g.v, g.v + 9));
        }
    }
    return true;
}

// Second link of the start: checks all original matrices, then fills every SendToScanner record,
// and only then asks for one write. A failure on the way therefore leaves the cards as they were.
void MultiBatchController::slot_completeReadResult(bool ok)
{
    if (!ok) {
        m_failure = Failure::Cards;
        return emit signal_readOriginalCoefResult(false);
    }
    BatchModelManager* model = BatchModelManager::getInstance();
    const QList<SingleBatchData*> batches = batchesInOrder();
    for (SingleBatchData* batch : batches) {
        if (!hasStates(batch))
            continue;
        CoefValues clamped;
        // The clamped matrix replaces the one read, so the calculation, later relative matrices
        // and the reset all work from the same values.
        clampCoefMatrix(batch->getOriginalCoef()->toValues(), clamped);
        batch->getOriginalCoef()->setValues(clamped);
        if (!isCoefMatrixInvertible(clamped)) {
            // Nothing can be computed from it; the start has failed.
            qCWarning(lcMultiBatch).noquote() << "the original matrix of batch" << batch->getUuidStr()
                                              << "cannot be inverted; nothing is written";
            m_failure = Failure::OriginalSingular;
            return emit signal_readOriginalCoefResult(false);
        }
    }
    if (model->getOpreType() == BatchModelManager::ResumedAdjustment) {
        for (SingleBatchData* batch : batches)
            if (hasStates(batch))
                batch->getSendToScanner() = *batch->getResultAdjustBatchCoef();
        // Index 0 with false addresses all batches; calls for one batch pass its index and true.
        // The last flag is true where apply areas are written. The type ApplyAreas makes this end
        // arrive as signal_completeUpdateAdjust, while a fresh start ends with
        // signal_readOriginalCoefResult.
        m_update->updateCoefs(ApplyAreas, 0, false, false);
        return;
    }
    // Both maps are keyed by batch index, so indices must be unique: two batches sharing one would
    // overwrite each other and get the same result.
    GamutMap gamuts;
    CoefMap originals;
    bool hasReference = false;
    int referenceKey = 0;
    for (SingleBatchData* batch : batches) {
        if (!hasStates(batch))
            continue;
        gamuts[batch->getBatchIndex()] = batch->getBatchAdjustColorGamut()->toValues();
        originals[batch->getBatchIndex()] = batch->getOriginalCoef()->toValues();
        // With several fixed batches the last in order becomes the reference. The key 0 means
        // nothing while hasReference is false.
        if (batch->getIsFixedBatch()) {
            hasReference = true;
            referenceKey = batch->getBatchIndex();
        }
    }
    const int type = model->getOpreType();
    const bool measured = type != BatchModelManager::WithoutColorimeter && type != BatchModelManager::ResumedAdjustment;
    CoefMap results;
    if (!calcBatchResultCoefs(measured, hasReference, gamuts, originals, referenceKey, results)) {
        // Stale or zero result sets would otherwise go to the cards.
        qCWarning(lcMultiBatch) << "the batch result coefficients could not be computed; nothing is written";
        m_failure = Failure::MatrixRefused;
        return emit signal_readOriginalCoefResult(false);
    }
    for (SingleBatchData* batch : batches) {
        if (!hasStates(batch))
            continue;
        // The computed matrix is kept in the batch as well as sent, since SendToScanner is
        // overwritten by the next operation.
        batch->getResultBatchSettingCoef()->setValues(results[batch->getBatchIndex()]);
        batch->getSendToScanner() = *batch->getResultBatchSettingCoef();
    }
    m_update->updateCoefs(StartAdjust, 0, false, false);
}

bool MultiBatchController::writesHeldMatrices()
{
    // A run resumed from a file starts by writing the file's coefficients as
    // the cards' own matrices (the sample areas get them as they are). Its
    // further writes are the same kind of record: the matrix the cards are
    // to hold. A matrix relative to what a card holds would be taken as
    // that card's matrix, so cards that already hold the batch would get
    // the identity in its place.
    return BatchModelManager::getInstance()->getOpreType() == BatchModelManager::ResumedAdjustment;
}

// Takes the matrix the batch is to end up with, not a difference. It returns true even when
// nothing can be written; that failure comes later through failLater, so callers have one place to
// handle the end.
bool MultiBatchController::updateBatchCoef(const QString& uuid, const BatchCoefficient& coefs, update_type type)
{
    m_failure = Failure::None;
    SingleBatchData* batch = BatchModelManager::getInstance()->getBatchData(uuid);
    if (batch && writesHeldMatrices()) {
        batch->getSendToScanner().setValues(coefs.toValues());
        m_update->updateCoefs(type, batch->getBatchIndex(), true, false);
        return true;
    }
    // An unknown uuid ends here too, because the resumed branch above lets a null batch fall
    // through.
    if (!batch || !isCoefMatrixInvertible(batch->getOriginalCoef()->toValues())) {
        qCWarning(lcMultiBatch).noquote() << "no relative matrix for batch" << uuid << "; nothing is written";
        m_failure = Failure::OriginalSingular;
        failLater(type);
        return true;
    }
    // The target is expressed relative to the original matrix, which is why that must be
    // invertible. A target equal to the original gives the identity.
    batch->getSendToScanner().setValues(
        calcRelativeCoefMatrix(batch->getOriginalCoef()->toValues(), coefs.toValues()));
    m_update->updateCoefs(type, batch->getBatchIndex(), true, false);
    return true;
}

// Copies the result of the page in use, normal or colour temperature, into ResultBatchCoef. Being
// a copy, it is not touched by later changes to either source while the apply is under way.
bool MultiBatchController::prepareApplyResultCoef(SingleBatchData* batch)
{
    if (!batch || batch->getListApplyAreaInfo().isEmpty())
        return false;
    *batch->getResultBatchCoef() = BatchModelManager::getInstance()->getIsAdjustNomal()
                                       ? *batch->getResultAdjustBatchCoef()
                                       : *batch->getResultTempAdjustBatchCoef();
    return true;
}

// False means that no signal follows. The uuid and the restore flag are stored for
// slot_completeReadApplyAreaResult, which does the writing.
bool MultiBatchController::applyAdjust(const QString& uuid, bool restore)
{
    m_applyMode = true;
    m_restore = restore;
    m_batchUuid = uuid;
    m_failure = Failure::None;
    // No read is made here: it would replace the matrices kept for the withdrawal with those the
    // cards hold now. The slot does the checks that this branch skips.
    if (restore) {
        // Deferred, so that the caller hears the end after this returns.
        QTimer::singleShot(0, this, [this] { slot_completeReadApplyAreaResult(true); });
        return true;
    }
    BatchModelManager* model = BatchModelManager::getInstance();
    if (!model->getBatchUuidList().contains(uuid))
        return false;
    SingleBatchData* batch = model->getBatchData(uuid);
    if (model->getOpreType() != BatchModelManager::ResumedAdjustment && !prepareApplyResultCoef(batch))
        return false;
    // Needed for a resumed run, where the prepare step and its area test are skipped.
    if (!batch || batch->getListApplyAreaInfo().isEmpty())
        return false;
    m_original->readOriginalCoefs(uuid, true);
    return true;
}

// Reached both at the end of an apply's read and from the deferred call of a restore; m_restore
// tells them apart.
void MultiBatchController::slot_completeReadApplyAreaResult(bool ok)
{
    const update_type type = m_restore ? RestoreApplyAreas : ApplyAreas;
    BatchModelManager* model = BatchModelManager::getInstance();
    // The apply areas' present matrices were read from their cards.
    m_failure = ok ? Failure::None : Failure::Cards;
    // The batch is looked up afresh by uuid, since the model may have changed while the read was
    // running.
    if (!ok || !model->getBatchUuidList().contains(m_batchUuid))
        return emit signal_completeUpdateAdjust(false, type);
    SingleBatchData* batch = model->getBatchData(m_batchUuid);
    if (!batch || batch->getListApplyAreaInfo().isEmpty())
        return emit signal_completeUpdateAdjust(false, type);
    if (m_restore) {
        // These are the matrices the areas held before the apply, to be held again as they are,
        // hence HeldMatrices rather than a relative matrix.
        batch->getSendToScanner() = *batch->getOriginalCoefToApply();
        m_update->updateCoefs(RestoreApplyAreas, batch->getBatchIndex(), true, true,
                              UpdataCoefController::HeldMatrices);
        return;
    }
    if (writesHeldMatrices()) {
        // The apply areas get the record the sample areas got; the matrices
        // read from them stay for Withdraw.
        batch->getSendToScanner() = *batch->getResultBatchCoef();
        m_update->updateCoefs(ApplyAreas, batch->getBatchIndex(), true, true);
        return;
    }
    if (!isCoefMatrixInvertible(batch->getOriginalCoefToApply()->toValues())) {
        qCWarning(lcMultiBatch).noquote() << "the apply area matrix of batch" << m_batchUuid
                                          << "cannot be inverted; nothing is written";
        m_failure = Failure::OriginalSingular;
        return emit signal_completeUpdateAdjust(false, ApplyAreas);
    }
    // Relative to what the apply areas hold, which can differ from the sample areas' original
    // matrix.
    batch->getSendToScanner().setValues(calcRelativeCoefMatrix(batch->getOriginalCoefToApply()->toValues(),
                                                               batch->getResultBatchCoef()->toValues()));
    m_update->updateCoefs(ApplyAreas, batch->getBatchIndex(), true, true);
}

// First half of the reset, for the sample areas. The apply areas follow only when this write has
// ended, because both halves use the same SendToScanner records.
bool MultiBatchController::resetToOriginalCoef()
{
    m_applyMode = false;
    m_failure = Failure::None;
    for (SingleBatchData* batch : batchesInOrder())
        if (hasStates(batch))
            batch->getSendToScanner() = *batch->getOriginalCoef();
    m_update->updateCoefs(ResetToOriginal, 0, false, false);
    return true;
}

// Second half of the reset. Batches are chosen by their apply areas here, not by their sample
// states.
void MultiBatchController::restoreApplyAreas()
{
    m_applyMode = false;
    for (SingleBatchData* batch : batchesInOrder())
        if (batch && !batch->getListApplyAreaInfo().isEmpty())
            batch->getSendToScanner() = *batch->getOriginalCoefToApply();
    m_update->updateCoefs(RestoreAllApplyAreas, 0, false, true, UpdataCoefController::HeldMatrices);
}

void MultiBatchController::slot_completeUpdateAdjust(bool ok, update_type type)
{
    // The refusal is asked about only after a failure; a failed write that was not refused is put
    // down to the cards.
    m_failure = ok ? Failure::None : m_update->matrixRefused() ? Failure::MatrixRefused : Failure::Cards;
    if (type == StartAdjust)
        return emit signal_readOriginalCoefResult(ok);
    // Nothing is emitted between the halves of a reset. Listeners hear its end with the type
    // RestoreAllApplyAreas.
    if (type == ResetToOriginal)
        return restoreApplyAreas();
    emit signal_completeUpdateAdjust(ok, type);
}
