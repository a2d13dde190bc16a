#pragma once

#include "k-relay_export.h"

#include "DeviceBaseInfo.h"
#include "ST_AdapterSetting.h"
#include "ST_OperationRes.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class QTimer;

namespace krelay {

class DeviceSendCardParas;
class IKrelayAccessor;

// The apply worker: a FIFO of accepted settings, applied one at a time
// through SendCardAccessOperation, each under a time-out. Reports the start
// of each setting and its time-out, and ends every setting exactly once with
// sig_compltedExcuteAdapter. Lives on the GUI thread (not a thread despite
// its name); the adapter drives it with runAdapterSetting.
class KRELAY_EXPORT AdapterSettingThread : public QObject
{
    Q_OBJECT

public:
    using ParasMap = QMap<QString, QMap<int, DeviceSendCardParas*>>;

    static constexpr int TimeoutPerDeviceMs = 30000;
    // A factory reset waits for the device's restart; a firmware update is
    // watched by its progress: the time-out starts again at every report.
    static constexpr int FactoryResetTimeoutMs = 120000;
    static constexpr int FirmwareSilenceMs = 300000;
    // A backup waits for the device to gather it (up to ten minutes of
    // polls) and a restore for it to take it; both move megabytes.
    static constexpr int BackupTimeoutMs = 20 * 60000;
    static constexpr int MaxQueued = 64;

    explicit AdapterSettingThread(QObject* parent = nullptr);
    ~AdapterSettingThread() override;

    void setParas(IKrelayAccessor* accessor, const ParasMap& paras, const QList<DeviceBaseInfo>& devices);
    // The device of settings queued without one of their own.
    void setCurrentDevice(const DeviceBaseInfo& device);
    // Queues a copy behind the waiting ones; false when the queue is full or
    // the tag is none (nothing queued).
    bool addAdapterSetting(ST_AdapterSetting setting);
    // One step: hands the first waiting setting over unless one runs.
    void runAdapterSetting();
    // A progress report of the running setting (firmware): its watch starts again.
    void notifyProgress(enum_TagApply tag);

    bool isBusy() const { return m_bBusy; }
    int queuedCount() const { return m_listSetting.size(); }
    // The time-out the first waiting setting gets, in ms (unscaled).
    int timeoutFor(const ST_AdapterSetting& setting) const;

signals:
    void signal_NotifyCompletedApply(krelay::ST_OperationRes result);
    void signal_RollbackOK();
    void sig_compltedExcuteAdapter(krelay::ST_AdapterSetting setting, bool success);

public slots:
    void slot_compltedExcuteAdapter(krelay::ST_AdapterSetting setting, bool success);
    void slotAdpterSettingTimer();

private:
    void startTimeoutTimer(const ST_AdapterSetting& setting);
    void stopTimeoutTimer();
    void excuteAdapterSetting(const ST_AdapterSetting& setting);

    QTimer* m_pTimeoutTimer = nullptr;
    int m_iTimeout = TimeoutPerDeviceMs;
    QList<ST_AdapterSetting> m_listSetting;
    QPointer<IKrelayAccessor> m_pAccessor;
    ParasMap m_mapParas;
    QList<DeviceBaseInfo> m_listDevice;
    DeviceBaseInfo m_currentDevice;
    bool m_bBusy = false;
    // Which hand-over the running setting is: an end of an earlier one is stale.
    quint64 m_uRunning = 0;
    quint64 m_uNextGeneration = 1;
};

} // namespace krelay
