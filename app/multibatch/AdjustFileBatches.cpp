/*
 * Turns the contents of an adjustment file into a list of batches, all or none. For each state
 * record it first checks that the name and the coefficient result exist, then builds the batch
 * from copies, so the file's data stays as it was. A failed check frees what was built so far.
 */
#include "AdjustFileBatches.h"

#include "BatchCoefficient.h"
#include "BatchStateData.h"
#include "ColorGamutInfo.h"
#include "GunMeasurementPrecision.h"
#include "SingleBatchData.h"

#include <QCoreApplication>
#include <QUuid>

QList<SingleBatchData*> AdjustFileBatches::build(const ColorGamutInfo& info, QString* why)
{
    QList<SingleBatchData*> batches;
    // Frees the batches of earlier keys: with keys 1, 2 and 3 and no name for 3, the batches of 1
    // and 2 are deleted.
    auto refuse = [&](const QString& reason) {
        qDeleteAll(batches);
        batches.clear();
        if (why)
            *why = reason;
        return QList<SingleBatchData*>();
    };
    if (info.BatchSData.isEmpty())
        return refuse(QCoreApplication::translate("AdjustFileBatches", "文件中没有批次"));
    for (auto it = info.BatchSData.cbegin(); it != info.BatchSData.cend(); ++it) {
        const int key = it.key();
        const BatchCoefficient* coef = info.ExtendCoefResult.value(key, nullptr);
        // The checks come before the allocation, so a refused key has no batch of its own to free.
        if (!it.value())
            return refuse(QCoreApplication::translate("AdjustFileBatches", "批次%1没有状态记录").arg(key));
        if (!info.DicBatchName.contains(key))
            return refuse(QCoreApplication::translate("AdjustFileBatches", "批次%1没有名称").arg(key));
        if (!coef)
            return refuse(QCoreApplication::translate("AdjustFileBatches", "批次%1没有系数结果").arg(key));
        auto* batch = new SingleBatchData(QUuid::createUuid(), key);
        batches.append(batch);
        batch->setBatchName(info.DicBatchName.value(key));
        *batch->getResultBatchCoef() = *coef;
        // The coefficients the panel shows and Apply writes in a run under way.
        *batch->getResultAdjustBatchCoef() = *coef;
        *batch->getBalanceAdjustBatchCoef() = *coef;
        *batch->getResultBatchSettingCoef() = *coef;
        auto* state = new BatchStateData;
        *state = *it.value();
        batch->setBatchSData({state});
        // One record per colour: a file naming a colour twice keeps its last values.
        for (const GunMeasurementPrecision* gun : state->getGunMPrecision()) {
            if (!gun)
                continue;
            auto* copy = new GunMeasurementPrecision;
            *copy = *gun;
            batch->setBatchGunCfg(copy);
        }
    }
    return batches;
}
