#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "SmartTopologyModelData.h"
#include "CableConnectModelData.h"

#include <QList>
#include <QObject>

// The smart-module values of a cabinet: validity, the flash topology and
// the cable groups (owned).
class STATUSMODEL_EXPORT SmartModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)

public:
    SmartModelData();
    SmartModelData(const SmartModelData& other);
    ~SmartModelData() override;
    SmartModelData& operator=(const SmartModelData& other);

    bool getIsValid() const { return m_isValid; }
    void setIsValid(bool value) { m_isValid = value; }

    SmartTopologyModelData* getSmartTopologyModelData() const { return m_topology; }
    // Copies the given topology into the owned one.
    void setSmartTopologyModelData(SmartTopologyModelData* topology);
    QList<CableConnectModelData*> getListCableConnectModelData() const { return m_cables; }
    // shallow: take the given groups over (those held before stay with the
    // caller); otherwise hold copies, the given ones staying with the caller.
    void setListCableConnectModelData(QList<CableConnectModelData*>& list, bool shallow);

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    SmartTopologyModelData* m_topology = nullptr;
    QList<CableConnectModelData*> m_cables;
    bool m_isValid = false;
};
