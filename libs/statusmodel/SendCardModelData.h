#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "SendCardPortModelData.h"

#include <QMap>
#include <QObject>
#include <QString>

// All sending devices: the ports by communication port name (owned).
class STATUSMODEL_EXPORT SendCardModelData : public QObject
{
    Q_OBJECT

public:
    SendCardModelData();
    SendCardModelData(const SendCardModelData& other);
    ~SendCardModelData() override;
    SendCardModelData& operator=(const SendCardModelData& other);


    QMap<QString, SendCardPortModelData*> getMapModelSendCardPort() const { return m_ports; }
    // copy: hold copies under the same keys and delete the given records;
    // otherwise take the given map over (the records held before stay with
    // the caller).
    void setMapModelSendCardPort(QMap<QString, SendCardPortModelData*> map, bool copy);
    void deleteMapSenderCard();
    void prepareForSerializeData() {}

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    QMap<QString, SendCardPortModelData*> m_ports;
};
