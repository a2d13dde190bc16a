#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "CabinetProgramModelData.h"

#include <QList>
#include <QObject>

// The program entries of a card (owned).
class STATUSMODEL_EXPORT VersionModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)

public:
    VersionModelData();
    VersionModelData(const VersionModelData& other);
    ~VersionModelData() override;
    VersionModelData& operator=(const VersionModelData& other);

    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    enum_collectType getECollectType() const { return enum_collectType(m_collectType); }
    void setECollectType(const enum_collectType& value) { setCollectType(value); }

    QList<CabinetProgramModelData*> getListProgramInfo() const { return m_listProgramInfo; }
    // Holds copies of the given entries; they stay with the caller.
    void setListProgramInfo(QList<CabinetProgramModelData*>& list);

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    QList<CabinetProgramModelData*> m_listProgramInfo;
    int m_collectType = collectVersion;
};
