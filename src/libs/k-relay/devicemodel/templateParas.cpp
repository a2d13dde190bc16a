/*
 * Gives locked access to the preset slots, with the index checked before the array is touched.
 */
#include "templateParas.h"

namespace krelay {

templateParas::templateParas() = default;

templateParas::templateParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

templateParas::~templateParas() = default;

int templateParas::getTemplateValue(int index) const
{
    // Index 15 is the last slot; 16 gives 0, the same value an unfilled slot holds.
    if (index < 0 || index >= SlotCount)
        return 0;
    QReadLocker locker(m_pLock);
    return m_aTemplate[index];
}

void templateParas::setTemplateValue(int index, int value)
{
    // An index outside the slots is ignored, and the caller gets no notice of it.
    if (index < 0 || index >= SlotCount)
        return;
    QWriteLocker locker(m_pLock);
    m_aTemplate[index] = value;
}

} // namespace krelay
