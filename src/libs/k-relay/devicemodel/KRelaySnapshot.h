#pragma once

// The values a setting carries: a copy of the record taken when the setting
// is queued, kept alive by the setting. A device read queued ahead of the
// setting (a selection's or refresh's) decodes the device's values into the
// aggregate's records before the write goes out; the write must still send
// what the operator set.

#include "MosaicParas.h"
#include "PipParas.h"
#include "ST_AdapterSetting.h"
#include "ScalingParas.h"
#include "outputParas.h"
#include "propertyParas.h"
#include "selfTestParas.h"
#include "selfTestParasPrylOther.h"

namespace krelay {

namespace KRelaySnapshot {

template <typename Record>
Record* snapshot(ST_AdapterSetting& setting, Record* record)
{
    if (!record)
        return nullptr;
    auto* copy = new Record;
    *copy = *record;
    setting.m_pSnapshot.reset(copy);
    return copy;
}

template <>
inline selfTestParas* snapshot(ST_AdapterSetting& setting, selfTestParas* record)
{
    if (!record)
        return nullptr;
    auto* copy = new selfTestParas;
    copy->setTestType(record->getTestType());
    copy->setTestPicture(record->getTestPicture());
    copy->setBrightness(record->getBrightness());
    copy->setSpacing(record->getSpacing());
    copy->setSpeed(record->getSpeed());
    setting.m_pSnapshot.reset(copy);
    return copy;
}

template <>
inline selfTestParasPrylOther* snapshot(ST_AdapterSetting& setting, selfTestParasPrylOther* record)
{
    if (!record)
        return nullptr;
    auto* copy = new selfTestParasPrylOther;
    copy->setTestPicture(record->getTestPicture());
    setting.m_pSnapshot.reset(copy);
    return copy;
}

// The rename sends the new name only.
template <>
inline propertyParas* snapshot(ST_AdapterSetting& setting, propertyParas* record)
{
    if (!record)
        return nullptr;
    auto* copy = new propertyParas;
    copy->setNewName(record->getNewName());
    copy->setVersion(record->getVersion());
    setting.m_pSnapshot.reset(copy);
    return copy;
}

// The picture chain writes the splice, the second picture and the scaling
// together: the whole output record is copied, and the setting names the
// copy's part (the chain finds the rest through its parent).
inline outputParas* outputSnapshot(ST_AdapterSetting& setting, const QObject* part)
{
    const auto* output = part ? qobject_cast<const outputParas*>(part->parent()) : nullptr;
    if (!output)
        return nullptr;
    auto* copy = new outputParas(static_cast<DeviceSendCardParas*>(nullptr));
    *copy = *output;
    setting.m_pSnapshot.reset(copy);
    return copy;
}

template <>
inline PipParas* snapshot(ST_AdapterSetting& setting, PipParas* record)
{
    if (outputParas* copy = outputSnapshot(setting, record))
        return copy->getPipParas();
    if (!record)
        return nullptr;
    auto* copy = new PipParas;
    *copy = *record;
    setting.m_pSnapshot.reset(copy);
    return copy;
}

template <>
inline ScalingParas* snapshot(ST_AdapterSetting& setting, ScalingParas* record)
{
    if (outputParas* copy = outputSnapshot(setting, record))
        return copy->getScalingParas();
    if (!record)
        return nullptr;
    auto* copy = new ScalingParas;
    *copy = *record;
    setting.m_pSnapshot.reset(copy);
    return copy;
}

// The EDID write's values: the input's record, splices, bit depth and
// channel EDIDs; nothing carried for no record (the write then reads the
// device's).
inline void carrySource(ST_AdapterSetting& setting, const InputSourceParam* record)
{
    setting.m_bInputSourceParam = record != nullptr;
    if (record)
        setting.m_inputSourceParam.copyAllFrom(*record);
}

} // namespace KRelaySnapshot

} // namespace krelay
