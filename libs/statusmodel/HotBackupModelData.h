#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "BackInfoModelData.h"

#include <QList>
#include <QObject>

// A stand-alone list of redundancy links (owned).
class STATUSMODEL_EXPORT HotBackupModelData : public QObject
{
    Q_OBJECT

public:
    HotBackupModelData();
    HotBackupModelData(const HotBackupModelData& other);
    ~HotBackupModelData() override;
    HotBackupModelData& operator=(const HotBackupModelData& other);


    QList<BackInfoModelData*> getListModelSendCardRedundancy() const { return m_links; }
    // Holds copies; the given links stay with the caller.
    void setListModelSendCardRedundancy(QList<BackInfoModelData*> list);

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    QList<BackInfoModelData*> m_links;
};
