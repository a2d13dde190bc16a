#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "BackInfoModelData.h"
#include "DeviceModelData.h"

#include <QList>
#include <QObject>
#include <QString>

// One communication port with its sending devices and redundancy links
// (both owned).
class STATUSMODEL_EXPORT SendCardPortModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString CommPortName READ getStrCommPortName WRITE setStrCommPortName)

public:
    SendCardPortModelData();
    SendCardPortModelData(const SendCardPortModelData& other);
    ~SendCardPortModelData() override;
    SendCardPortModelData& operator=(const SendCardPortModelData& other);

    QString getStrCommPortName() const { return m_commPortName; }
    void setStrCommPortName(const QString& value) { m_commPortName = value; }

    QList<BackInfoModelData*> getListModelSendCardRedundancy() const { return m_links; }
    QList<DeviceModelData*> getListModelSendCardUnit() const { return m_devices; }
    // Hold copies of the given records and delete the given ones.
    void setListModelSendCardRedundancy(QList<BackInfoModelData*> list);
    void setListModelSendCardUnit(QList<DeviceModelData*> list);

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    QList<BackInfoModelData*> m_links;
    QList<DeviceModelData*> m_devices;
    QString m_commPortName = QString();
};
