#pragma once

#include "k-relay_export.h"

#include "DrawerItem.h"

#include <QMap>
#include <QString>

namespace krelay {

class DeviceSendCardParas;

// One port of the device tree: model name, port and "数量 N" in the header.
class KRELAY_EXPORT DrawerItemKrelay : public DrawerItem
{
    Q_OBJECT
    // Read by the end-to-end roads, which reach the plug-in only through meta-objects.
    Q_PROPERTY(QString portName READ portName CONSTANT)

public:
    DrawerItemKrelay(QString portName, QMap<int, DeviceSendCardParas*> devices, QWidget* parent);
    ~DrawerItemKrelay() override;

    void initHeader();
    void updateLanguage();
    QMap<int, DeviceSendCardParas*> devices() const { return m_devices; }
    QString modelName() const { return m_deviceName; }
    QString portName() const { return m_portName; }
    // The model name an entry of these devices shows: the highest device id
    // with a description decides.
    static QString modelNameOf(const QMap<int, DeviceSendCardParas*>& devices);

private:
    QString m_deviceName;
    QString m_portName;
    QMap<int, DeviceSendCardParas*> m_devices;
};

} // namespace krelay
