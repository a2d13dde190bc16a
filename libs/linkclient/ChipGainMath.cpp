/*
 * Converts between gain, step and current for the three colours of a ChipGainRecord. Each call
 * builds the chip's configuration through gainConfigOf and frees it on return, so no state is kept
 * between calls. Going from gain to current relies on the configuration's gainToCurrent; the
 * opposite direction looks a step up in the chip's table through lookupGainStep.
 */
#include "ChipGainMath.h"

#include "ChipRegistorConfigBase.h"
#include "CurrentGainStepInfo.h"
#include "GainCaculatorAccessor.h"
#include "LinkClientLog.h"

#include <memory>

namespace {

// The chip's configuration when it has a gain to convert, else null.
std::unique_ptr<ChipRegistorConfigBase> gainConfigOf(int chipType)
{
    std::unique_ptr<ChipRegistorConfigBase> config(
        GainCaculatorAccessor::CreateRegistorConfig(static_cast<VellEnumDefine::ChipType>(chipType)));
    // A configuration can exist for a chip without gain support, so the flag is tested as well as
    // the pointers.
    if (!config || !config->chipInfo || !config->chipInfo->supportsGain)
        return nullptr;
    return config;
}

} // namespace

bool ChipGainMath::isChipSupportGain(int chipType)
{
    return gainConfigOf(chipType) != nullptr;
}

// For example, step 32 of a table of i / 32 returns gain 2 + 4 x 32 = 130 and sets current to 1.0.
int ChipGainMath::lookupGainStep(int step, const CurrentGainStepInfo& table, float& current)
{
    const auto it = table.steps.constFind(step);
    if (it == table.steps.constEnd())
        return -1;
    current = it->current;
    return it->gain;
}

// A chip without gain leaves the whole record as it was, stepCount included, and the caller gets
// no signal of it.
void ChipGainMath::calcCurrentByGain(ChipGainRecord& record)
{
    const std::unique_ptr<ChipRegistorConfigBase> config = gainConfigOf(record.chipType);
    if (!config)
        return;
    config->gainToCurrent(record.blueGain, record.blueStep, record.blueCurrent);
    config->gainToCurrent(record.greenGain, record.greenStep, record.greenCurrent);
    config->gainToCurrent(record.redGain, record.redStep, record.redCurrent);
    record.stepCount = config->chipInfo->stepInfo.stepCount;
}

bool ChipGainMath::calcGainByCurrent(ChipGainRecord& record)
{
    const std::unique_ptr<ChipRegistorConfigBase> config = gainConfigOf(record.chipType);
    if (!config)
        return false;
    // The reference points into config, so it must not outlive this call.
    const CurrentGainStepInfo& table = config->chipInfo->stepInfo;
    bool complete = true;
    // A step outside the table keeps the colour's gain and current (a gain
    // of -1 would reach the card as the largest gain).
    auto convert = [&](int step, qint32& gain, float& current) {
        float found = current;
        const int value = lookupGainStep(step, table, found);
        if (value < 0) {
            // Only this colour is skipped; the others are still converted, so a false result can
            // come with a partly updated record.
            complete = false;
            return;
        }
        gain = value;
        current = found;
    };
    convert(record.blueStep, record.blueGain, record.blueCurrent);
    convert(record.greenStep, record.greenGain, record.greenCurrent);
    convert(record.redStep, record.redGain, record.redCurrent);
    return complete;
}

bool ChipGainMath::calcAllGainByCurrent(ChipGainRecord& record)
{
    const std::unique_ptr<ChipRegistorConfigBase> config = gainConfigOf(record.chipType);
    if (!config)
        return false;
    const int step = config->defaultStep();
    float current = 0.0f;
    const int gain = lookupGainStep(step, config->chipInfo->stepInfo, current);
    // Tested before the record is first written, so a failure changes none of its fields.
    if (gain < 0) {
        qCWarning(lcLinkClient, "ChipGainMath: chip type %d has no gain for its default step %d; the gains stay",
                  int(record.chipType), step);
        return false;
    }
    record.redStep = record.greenStep = record.blueStep = step;
    record.redGain = record.greenGain = record.blueGain = gain;
    record.redCurrent = record.greenCurrent = record.blueCurrent = current;
    record.stepCount = config->chipInfo->stepInfo.stepCount;
    return true;
}
