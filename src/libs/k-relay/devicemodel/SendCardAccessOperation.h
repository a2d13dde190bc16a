#pragma once

#include "k-relay_export.h"

#include "DeviceBaseInfo.h"
#include "KRelayTagApply.h"
#include "ST_AdapterSetting.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class QTimer;

namespace krelay {

class DeviceSendCardParas;
class IKrelayAccessor;

// Applies one setting: chooses its target devices (the device alone, its
// associated devices one by one, or all of the port at once), hands each
// target to the accessor, waits for the write, runs the read-back the
// setting asks for and ends the setting once with sig_compltedExcuteAdapter.
// It neither queues nor times out; the apply worker does. GUI thread only.
class KRELAY_EXPORT SendCardAccessOperation : public QObject
{
    Q_OBJECT

public:
    using ParasMap = QMap<QString, QMap<int, DeviceSendCardParas*>>;

    static SendCardAccessOperation* getInstance();
    static void releaseInstance();

    void setParas(IKrelayAccessor* accessor, const ParasMap& paras, const QList<DeviceBaseInfo>& devices);
    void setCurrentDevice(const DeviceBaseInfo& device);
    const DeviceBaseInfo& currentDevice() const { return m_currentDevice; }

    // False only without an accessor. The setting's own device, when it has
    // one, is the device it is applied to.
    bool excuteAdapterSetting(ST_AdapterSetting setting);
    // Drops the running setting: its completions and read-back timer end
    // nothing any more, and the accessor forgets it.
    void cancel();
    bool isRunning() const { return m_bRunning; }

    // The targets of a setting for device on a port holding devices (their
    // indices); -1 stands for all devices of the port at once.
    static QList<signed char> chooseTargets(const DeviceBaseInfo& device, const QList<DeviceBaseInfo>& devices,
                                            enum_TagApply tag);
    // The read-back delay of a kind in ms (unscaled); -1 for none.
    int rollbackDelayMs(enum_RollbackType kind) const;

signals:
    void sig_compltedExcuteAdapter(krelay::ST_AdapterSetting setting, bool success);

public slots:
    void slot_compltedExcuteAdapter(krelay::enum_TagApply tag, bool success);
    void slot_compltedExcuteAdapterRollback(krelay::enum_TagApply tag, bool success);
    void slotAdapterRollbackTimer();

private:
    SendCardAccessOperation();
    ~SendCardAccessOperation() override;

    void addressTarget(int position, bool handOverTagAndMode);
    void sendAdapterSetting();
    void beginRollback();
    void startRollbackTimer(int ms);
    void advance();
    void finish(bool success);
    void disconnectAccessor();
    // Ends the running setting from the event loop, unless another one runs by then.
    void finishLater(bool success);

    static SendCardAccessOperation* s_instance;

    QPointer<IKrelayAccessor> m_pAccessor;
    ParasMap m_mapParas;
    QList<DeviceBaseInfo> m_listDevice;
    DeviceBaseInfo m_currentDevice;
    // The device of the running setting.
    DeviceBaseInfo m_settingDevice;
    QList<signed char> m_listTarget;
    int m_iTargetCount = 0;
    int m_iTargetPos = 0;
    ST_AdapterSetting m_currentSetting;
    bool m_bBroadcast = false;
    bool m_bRunning = false;
    // Raised for every setting handed over and every cancel.
    quint64 m_uGeneration = 0;
    QTimer* m_pRollbackTimer = nullptr;
};

} // namespace krelay
