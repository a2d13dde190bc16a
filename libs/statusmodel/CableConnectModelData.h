#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "OneGroupRGBStatus.h"

#include <QList>
#include <QObject>

// Ribbon-cable check of one connector group, with its colour groups (owned).
class STATUSMODEL_EXPORT CableConnectModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
    Q_PROPERTY(bool IsOEOk READ getBIsOEOk WRITE setBIsOEOk)
    Q_PROPERTY(bool IsLatchOk READ getBIsLatchOk WRITE setBIsLatchOk)
    Q_PROPERTY(bool IsDCLKOk READ getBIsDCLKOk WRITE setBIsDCLKOk)
    Q_PROPERTY(bool IsCtrlOk READ getBIsCtrlOk WRITE setBIsCtrlOk)
    Q_PROPERTY(bool IsABCDOk READ getBIsABCDOk WRITE setBIsABCDOk)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)

public:
    CableConnectModelData();
    CableConnectModelData(const CableConnectModelData& other);
    ~CableConnectModelData() override;
    CableConnectModelData& operator=(const CableConnectModelData& other);

    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    bool getBIsOEOk() const { return m_isOEOk; }
    void setBIsOEOk(bool value) { m_isOEOk = value; }
    bool getBIsLatchOk() const { return m_isLatchOk; }
    void setBIsLatchOk(bool value) { m_isLatchOk = value; }
    bool getBIsDCLKOk() const { return m_isDCLKOk; }
    void setBIsDCLKOk(bool value) { m_isDCLKOk = value; }
    bool getBIsCtrlOk() const { return m_isCtrlOk; }
    void setBIsCtrlOk(bool value) { m_isCtrlOk = value; }
    bool getBIsABCDOk() const { return m_isABCDOk; }
    void setBIsABCDOk(bool value) { m_isABCDOk = value; }
    bool getIsValid() const { return m_isValid; }
    void setIsValid(bool value) { m_isValid = value; }
    enum_collectType getECollectType() const { return enum_collectType(m_collectType); }
    void setECollectType(const enum_collectType& value) { setCollectType(value); }

    QList<OneGroupRGBStatus*> getLsRGBStatus() const { return m_lsRGBStatus; }
    // shallow: take the given records over (those held before stay with the
    // caller); otherwise hold copies and delete the given records, emptying
    // the caller's list.
    void setLsRGBStatus(QList<OneGroupRGBStatus*>& list, bool shallow);

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    QList<OneGroupRGBStatus*> m_lsRGBStatus;
    int m_collectType = collectCable;
    bool m_isOEOk = false;
    bool m_isLatchOk = false;
    bool m_isDCLKOk = false;
    bool m_isCtrlOk = false;
    bool m_isABCDOk = false;
    bool m_isValid = false;
};
