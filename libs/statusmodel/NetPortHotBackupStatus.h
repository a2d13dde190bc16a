#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// The redundancy state of one net port of a sending device.
class STATUSMODEL_EXPORT NetPortHotBackupStatus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsRedundant READ getIsRedundant WRITE setIsRedundant)
    Q_PROPERTY(int Result READ getResultType WRITE setResultType)

public:
    NetPortHotBackupStatus();
    NetPortHotBackupStatus(const NetPortHotBackupStatus& other);
    ~NetPortHotBackupStatus() override;
    NetPortHotBackupStatus& operator=(const NetPortHotBackupStatus& other);

    bool getIsRedundant() const { return m_isRedundant; }
    void setIsRedundant(bool value) { m_isRedundant = value; }
    int getResultType() const { return m_result; }
    void setResultType(int value) { m_result = value; }
    enum_portBK_type_reult getResult() const { return enum_portBK_type_reult(m_result); }
    void setResult(const enum_portBK_type_reult& value) { setResultType(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    bool m_isRedundant = false;
    int m_result = portBKLinkOff;
};
