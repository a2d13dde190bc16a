#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "CardBasicInformation.h"
#include "DeviceScanCardParas.h"

#include <QObject>

// One receiving-card type: its basic data and flags (both owned).
class STATUSMODEL_EXPORT DeviceScanCardBase : public QObject
{
    Q_OBJECT

public:
    DeviceScanCardBase();
    DeviceScanCardBase(const DeviceScanCardBase& other);
    ~DeviceScanCardBase() override;
    DeviceScanCardBase& operator=(const DeviceScanCardBase& other);


    CardBasicInformation* basicInformation() const { return m_basic; }
    DeviceScanCardParas* cardParas() const { return m_paras; }
    // Copy the given record's values into the owned one.
    void setBasicInformation(const CardBasicInformation& basic);
    void setCardParas(const DeviceScanCardParas& paras);

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    CardBasicInformation* m_basic = nullptr;
    DeviceScanCardParas* m_paras = nullptr;
};
