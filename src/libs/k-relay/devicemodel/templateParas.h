#pragma once

#include "ParasRecordBase.h"

namespace krelay {

// The device's preset slots: one device value per slot, filled by the device read.
class KRELAY_EXPORT templateParas : public ParasRecordBase
{
    Q_OBJECT

public:
    // Apply operations: each asks the owner device to load, save or delete the preset.
    void loadTemplate(int slot);
    void saveTemplate(int slot);
    void deleteTemplate(int slot);
    static constexpr int SlotCount = 16;

    templateParas();
    explicit templateParas(DeviceSendCardParas* owner);
    ~templateParas() override;

    // 0 for an index outside 0 to 15.
    int getTemplateValue(int index) const;
    void setTemplateValue(int index, int value);

signals:
    void sigLoadTemplate(bool bSuccess);
    void sigSaveTemplate(bool bSuccess);
    void sigDeleteTemplate(bool bSuccess);
    // The same results with their operation (load, save or delete tag) and slot.
    void sigTemplateResult(int tag, int index, bool bSuccess);

private:
    int m_aTemplate[SlotCount] = {};
};

} // namespace krelay
