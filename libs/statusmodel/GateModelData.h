#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// The door state of a card; true is the alarm state.
class STATUSMODEL_EXPORT GateModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool stausGate READ getStatusGate WRITE setStatusGate)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)

public:
    GateModelData();
    GateModelData(const GateModelData& other);
    ~GateModelData() override;
    GateModelData& operator=(const GateModelData& other);

    bool getStatusGate() const { return m_stausGate; }
    void setStatusGate(bool value) { m_stausGate = value; }
    bool getIsValid() const { return m_isValid; }
    void setIsValid(bool value) { m_isValid = value; }
    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    enum_collectType getECollectType() const { return enum_collectType(m_collectType); }
    void setECollectType(const enum_collectType& value) { setCollectType(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    bool m_stausGate = false;
    bool m_isValid = false;
    int m_collectType = collectGate;
};
