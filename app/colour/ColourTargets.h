#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class CabinetInfo;
class DeviceBaseInfo;
class DeviceDataAdapter;
class PortInfo;

// The adjustment targets of one colour panel (lists of records the main
// window owns) and the rule by which a commit reaches them: a value goes
// out only when it differs from what was last sent to these targets, and
// only through the device data adapter, to exactly these targets. The
// adapter hands each command over and returns; its results arrive through
// its completion table.
class ColourTargets
{
public:
    enum class Outcome { Sent, Unchanged, Refused };

    // Each replaces its list; a changed list forgets what was sent.
    void setDeviceList(const QList<DeviceBaseInfo*>& devices);
    void setPortList(const QList<PortInfo*>& ports);
    void setCabinetList(const QList<CabinetInfo*>& cabinets);
    QList<DeviceBaseInfo*> deviceList() const { return m_devices; }
    QList<PortInfo*> portList() const { return m_ports; }
    QList<CabinetInfo*> cabinetList() const { return m_cabinets; }
    bool isEmpty() const { return m_devices.isEmpty() && m_ports.isEmpty() && m_cabinets.isEmpty(); }

    // Hands the targets to the adapter and calls send unless value is what
    // was last sent under key. A refused send forgets the key, so that the
    // next commit tries again.
    Outcome send(const QString& key, const QVariant& value, const std::function<bool(DeviceDataAdapter*)>& call);
    // The next commit of every kind goes out whatever it holds.
    void forgetSent() { m_sent.clear(); }

    // The process's adapter; tests may put their own in its place.
    static DeviceDataAdapter* adapter();

private:
    QList<DeviceBaseInfo*> m_devices;
    QList<PortInfo*> m_ports;
    QList<CabinetInfo*> m_cabinets;
    QHash<QString, QVariant> m_sent;
};
