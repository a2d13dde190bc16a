/*
 * Holds one working-status code as plain values with Qt properties. The code is kept as a bare int
 * and is not interpreted here; a new record has status 0 with IsValid false, so only the flag
 * shows whether the 0 was reported.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// The working status code of a card.
class STATUSMODEL_EXPORT WorkModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int status READ getStatus WRITE setStatus)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)

public:
    WorkModelData();
    WorkModelData(const WorkModelData& other);
    ~WorkModelData() override;
    // Parent and object name stay as they are on the target; the three fields alone are taken
    // over.
    WorkModelData& operator=(const WorkModelData& other);

    int getStatus() const { return m_status; }
    void setStatus(int value) { m_status = value; }
    bool getIsValid() const { return m_isValid; }
    void setIsValid(bool value) { m_isValid = value; }
    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    enum_collectType getECollectType() const { return enum_collectType(m_collectType); }
    // Goes through the int setter, so both setters write the same field: collectWorkStatus is
    // stored as 1012.
    void setECollectType(const enum_collectType& value) { setCollectType(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    int m_status = 0;
    bool m_isValid = false;
    int m_collectType = collectWorkStatus;
};
