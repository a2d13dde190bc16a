#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// One fan of a card: its index and its speed in revolutions per minute.
class STATUSMODEL_EXPORT FansModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
    Q_PROPERTY(int FanVeloty READ getFanVeloty WRITE setFanVeloty)
    Q_PROPERTY(int FanIndex READ getFanIndex WRITE setFanIndex)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)

public:
    FansModelData();
    FansModelData(const FansModelData& other);
    ~FansModelData() override;
    FansModelData& operator=(const FansModelData& other);

    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    int getFanVeloty() const { return m_fanVeloty; }
    void setFanVeloty(const int& value) { m_fanVeloty = value; }
    int getFanIndex() const { return m_fanIndex; }
    void setFanIndex(const int& value) { m_fanIndex = value; }
    bool getIsValid() const { return m_isValid; }
    void setIsValid(bool value) { m_isValid = value; }
    enum_collectType getECollectType() const { return enum_collectType(m_collectType); }
    void setECollectType(const enum_collectType& value) { setCollectType(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    int m_collectType = collectFans;
    int m_fanVeloty = 0;
    int m_fanIndex = 0;
    bool m_isValid = false;
};
