#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "ConfigureProperty.h"

#include <QList>
#include <QObject>

// The user configuration: its feature switches (owned), in file order.
class STATUSMODEL_EXPORT UserConfigureInfo : public QObject
{
    Q_OBJECT

public:
    UserConfigureInfo();
    UserConfigureInfo(const UserConfigureInfo& other);
    ~UserConfigureInfo() override;
    UserConfigureInfo& operator=(const UserConfigureInfo& other);


    QList<ConfigureProperty*> getListConfigureProperty() const { return m_entries; }
    // Holds new entries with the given ids and flags; the given ones stay with
    // the caller.
    void setListConfigureProperty(QList<ConfigureProperty*>& list);

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    QList<ConfigureProperty*> m_entries;
};
