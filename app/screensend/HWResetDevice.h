#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class DeviceBaseInfo;
class IPaxServerBaseProxy;
class RequestLane;
struct RequestReply;

// Restores one sending device to its factory state: overwrites the start of
// its software space and its hot-backup information with "0000", then sends
// the restore-factory command inside special packet sequence 7. One object
// per reset; the caller deletes it after signal_resetComplete.
//
// A started reset ends with exactly one signal_resetComplete: a failed,
// refused or unanswered step, or a refused opening of the special sequence,
// ends it with false. The special sequence is closed on every end, also
// when startReset returns false; no signal follows then.
class HWResetDevice : public QObject
{
    Q_OBJECT

public:
    static constexpr int OverwriteLength = 4;
    static constexpr int OverwriteTimeout = 5000;
    static constexpr int FactoryTimeout = 12000;
    static constexpr int HotBackupBase = 0x05065000;
    static constexpr int SpecialPackId = 7;
    static constexpr int SpecialPackTimeout = 5;
    static constexpr unsigned char AllPorts = 0xFF;
    static constexpr unsigned short AllCards = 0xFFFF;

    explicit HWResetDevice(IPaxServerBaseProxy* proxy);
    ~HWResetDevice() override;

    // The one device to reset (not owned).
    void setTargetDevices(DeviceBaseInfo* device);
    // False without a target device, while a reset runs, or when the proxy
    // refused the first write; nothing follows then.
    bool startReset();

signals:
    void signal_resetComplete(bool success, DeviceBaseInfo* device);

private:
    void slot_resetSoftSpaceCompleteRequest(const RequestReply& reply);
    void slot_resetHotBackupCompleteRequest(const RequestReply& reply);
    void slot_resetDeviceCompleteRequest(const RequestReply& reply);

    bool resetSoftSpace(DeviceBaseInfo* device);
    bool resetHotBackup(DeviceBaseInfo* device);
    bool restoreFactoryValues(DeviceBaseInfo* device);
    void closeSpecialSequence();
    // Emits; the last thing a step does.
    void finishReset(bool success);
    QString where() const;

    const QString m_tagResetDevice = QStringLiteral("ResetDeviceFlag");
    const QString m_tagSoftSpace = QStringLiteral("ResetSoftSpaceFlag");
    const QString m_tagBackup = QStringLiteral("ResetBackupFlag");
    const QByteArray m_overwriteData = QByteArray(OverwriteLength, '0');

    // Not owned; the link may go before this object.
    QPointer<IPaxServerBaseProxy> m_proxy;
    RequestLane* m_lane = nullptr;
    DeviceBaseInfo* m_device = nullptr;
    // Taken from the device when the reset starts.
    QString m_portName;
    unsigned char m_deviceIndex = 0;
    bool m_running = false;
    bool m_specialOpen = false;
};
