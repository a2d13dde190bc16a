/*
 * Gives the record its deep copies: assignment clones ExtendCG and every record in the three
 * pointer maps, and the destructor deletes them, so no two objects share a record. The copy
 * constructor runs the default constructor first and then assigns.
 */
#include "ColorGamutInfo.h"

#include "BatchAdjustColorGamut.h"
#include "BatchCoefficient.h"
#include "BatchStateData.h"

ColorGamutInfo::ColorGamutInfo()
    : ExtendCG(new BatchAdjustColorGamut)
{
}

ColorGamutInfo::ColorGamutInfo(const ColorGamutInfo& other)
    : ColorGamutInfo()
{
    *this = other;
}

ColorGamutInfo& ColorGamutInfo::operator=(const ColorGamutInfo& o)
{
    // Without this test clearRecords would delete the very records that are about to be copied.
    if (this == &o)
        return *this;
    clearRecords();
    for (auto it = o.BatchColorGamut.cbegin(); it != o.BatchColorGamut.cend(); ++it)
        BatchColorGamut.insert(it.key(), new BatchAdjustColorGamut(*it.value()));
    for (auto it = o.ExtendCoefResult.cbegin(); it != o.ExtendCoefResult.cend(); ++it)
        ExtendCoefResult.insert(it.key(), new BatchCoefficient(*it.value()));
    for (auto it = o.BatchSData.cbegin(); it != o.BatchSData.cend(); ++it) {
        auto* state = new BatchStateData;
        *state = *it.value();
        BatchSData.insert(it.key(), state);
    }
    DicBatchName = o.DicBatchName;
    // ExtendCG is public, so it may be null on either side; a null source leaves the present
    // values standing.
    if (!ExtendCG)
        ExtendCG = new BatchAdjustColorGamut;
    if (o.ExtendCG)
        *ExtendCG = *o.ExtendCG;
    return *this;
}

ColorGamutInfo::~ColorGamutInfo()
{
    clearRecords();
    delete ExtendCG;
}

void ColorGamutInfo::clearRecords()
{
    qDeleteAll(BatchColorGamut);
    BatchColorGamut.clear();
    qDeleteAll(ExtendCoefResult);
    ExtendCoefResult.clear();
    qDeleteAll(BatchSData);
    BatchSData.clear();
}
