#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "SignalSourceTypeConfig.h"

#include <QList>
#include <QObject>

// Input-signal collection: the switch and one entry per watched input (owned).
class STATUSMODEL_EXPORT SignalSourceConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsCollect READ getIsCollect WRITE setIsCollect)

public:
    SignalSourceConfig();
    SignalSourceConfig(const SignalSourceConfig& other);
    ~SignalSourceConfig() override;
    SignalSourceConfig& operator=(const SignalSourceConfig& other);

    bool getIsCollect() const { return m_isCollect; }
    void setIsCollect(bool value) { m_isCollect = value; }

    QList<SignalSourceTypeConfig*> getListSourceTypeConfig() const { return m_entries; }
    // copy: hold copies (the given entries stay with the caller); otherwise
    // take the given entries over (those held before stay with the caller).
    void setListSourceTypeConfig(QList<SignalSourceTypeConfig*>& list, bool copy);

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    QList<SignalSourceTypeConfig*> m_entries;
    bool m_isCollect = true;
};
