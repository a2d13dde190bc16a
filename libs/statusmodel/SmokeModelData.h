#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// The smoke state of a card; true is the alarm state.
class STATUSMODEL_EXPORT SmokeModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool stausSmoke READ getStausSmoke WRITE setStausSmoke)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)

public:
    SmokeModelData();
    SmokeModelData(const SmokeModelData& other);
    ~SmokeModelData() override;
    SmokeModelData& operator=(const SmokeModelData& other);

    bool getStausSmoke() const { return m_stausSmoke; }
    void setStausSmoke(const bool& value) { m_stausSmoke = value; }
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
    bool m_stausSmoke = false;
    bool m_isValid = false;
    int m_collectType = collectSmoke;
};
