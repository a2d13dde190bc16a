#include "AdapterSettingThread.h"
#include "KRelayLater.h"

#include "KRelayLog.h"
#include "KRelayTimeScale.h"
#include "SendCardAccessOperation.h"

#include <QTimer>

namespace krelay {

namespace {

bool namesADevice(const DeviceBaseInfo& device)
{
    return !device.getCommPortName().isEmpty() || device.getDeviceID() >= 0;
}

} // namespace

AdapterSettingThread::AdapterSettingThread(QObject*) : QObject(nullptr)
{
    connect(SendCardAccessOperation::getInstance(), &SendCardAccessOperation::sig_compltedExcuteAdapter, this,
            &AdapterSettingThread::slot_compltedExcuteAdapter, Qt::DirectConnection);
}

AdapterSettingThread::~AdapterSettingThread()
{
    stopTimeoutTimer();
    if (m_bBusy)
        SendCardAccessOperation::getInstance()->cancel();
}

void AdapterSettingThread::setParas(IKrelayAccessor* accessor, const ParasMap& paras,
                                    const QList<DeviceBaseInfo>& devices)
{
    m_pAccessor = accessor;
    m_mapParas = paras;
    m_listDevice = devices;
    SendCardAccessOperation::getInstance()->setParas(accessor, paras, devices);
}

void AdapterSettingThread::setCurrentDevice(const DeviceBaseInfo& device)
{
    m_currentDevice = device;
    // The running setting carries its own device: this changes only later ones.
    if (!m_bBusy)
        SendCardAccessOperation::getInstance()->setCurrentDevice(device);
}

bool AdapterSettingThread::addAdapterSetting(ST_AdapterSetting setting)
{
    if (setting.m_eTagApply == Tag_None || m_listSetting.size() >= MaxQueued)
        return false;
    if (!namesADevice(setting.m_device))
        setting.m_device = m_currentDevice;
    m_listSetting.append(setting);
    return true;
}

int AdapterSettingThread::timeoutFor(const ST_AdapterSetting& setting) const
{
    if (setting.m_eTagApply == Tag_FactoryReset)
        return FactoryResetTimeoutMs;
    if (setting.m_eTagApply == Tag_FirmwareUpgrade)
        return FirmwareSilenceMs;
    if (setting.m_eTagApply == Tag_OneKeyBackup || setting.m_eTagApply == Tag_RestoreSystemConfig)
        return BackupTimeoutMs;
    if (setting.m_eTagApply == Tag_LoadTemplate || setting.m_eTagApply == Tag_RefreshDevice)
        return TimeoutPerDeviceMs;
    const QList<signed char> targets =
        SendCardAccessOperation::chooseTargets(setting.m_device, m_listDevice, setting.m_eTagApply);
    const bool allAtOnce = targets.size() == 1 && targets.first() == -1;
    const int factor = allAtOnce ? 1 : qMax(1, targets.size());
    return factor * TimeoutPerDeviceMs;
}

void AdapterSettingThread::runAdapterSetting()
{
    if (m_listSetting.isEmpty() || m_bBusy)
        return;
    ST_AdapterSetting setting = m_listSetting.first();
    if (setting.m_eTagApply == Tag_None) {
        m_listSetting.removeFirst();
    } else {
        m_bBusy = true;
        m_uRunning = m_uNextGeneration++;
        startTimeoutTimer(setting);
        excuteAdapterSetting(setting);
    }
    qCDebug(lcKRelay, "setting thread leave");
}

void AdapterSettingThread::startTimeoutTimer(const ST_AdapterSetting& setting)
{
    stopTimeoutTimer();
    m_iTimeout = timeoutFor(setting);
    m_pTimeoutTimer = new QTimer(this);
    m_pTimeoutTimer->setSingleShot(true);
    connect(m_pTimeoutTimer, &QTimer::timeout, this, &AdapterSettingThread::slotAdpterSettingTimer);
    m_pTimeoutTimer->setInterval(KRelayTimeScale::scaled(m_iTimeout));
    m_pTimeoutTimer->start();
}

void AdapterSettingThread::stopTimeoutTimer()
{
    if (!m_pTimeoutTimer)
        return;
    m_pTimeoutTimer->disconnect(this);
    m_pTimeoutTimer->stop();
    m_pTimeoutTimer->deleteLater();
    m_pTimeoutTimer = nullptr;
}

void AdapterSettingThread::notifyProgress(enum_TagApply tag)
{
    if (m_bBusy && m_pTimeoutTimer && !m_listSetting.isEmpty() && m_listSetting.first().m_eTagApply == tag)
        m_pTimeoutTimer->start();
}

void AdapterSettingThread::excuteAdapterSetting(const ST_AdapterSetting& setting)
{
    // No lock is held here: a receiver of the start report may queue more.
    ST_OperationRes start;
    start.m_eTag = setting.m_eTagApply;
    start.m_bSuccess = true;
    start.m_bInProgress = true;
    const quint64 generation = m_uRunning;
    emit signal_NotifyCompletedApply(start);
    if (generation != m_uRunning || !m_bBusy)
        return;
    SendCardAccessOperation* operation = SendCardAccessOperation::getInstance();
    operation->setCurrentDevice(setting.m_device);
    if (!operation->excuteAdapterSetting(setting)) {
        // No accessor: the setting cannot start; it ends as failed at once.
        krelayLater(this, 0, [this, setting, generation] {
            if (generation == m_uRunning && m_bBusy)
                slot_compltedExcuteAdapter(setting, false);
        });
    }
}

void AdapterSettingThread::slot_compltedExcuteAdapter(ST_AdapterSetting setting, bool success)
{
    if (!m_bBusy || m_listSetting.isEmpty()) {
        qCDebug(lcKRelay, "AdapterSettingThread::slot_compltedExcuteAdapter error");
        return;
    }
    if (setting.m_eTagApply != m_listSetting.first().m_eTagApply) {
        // The end of something else (a cancelled setting): the running one goes on.
        qCDebug(lcKRelay) << "AdapterSettingThread: an end of another setting ignored" << int(setting.m_eTagApply);
        return;
    }
    m_bBusy = false;
    stopTimeoutTimer();
    const ST_AdapterSetting done = m_listSetting.takeFirst();
    if (success) {
        if (done.m_eRollbackType != Rollback_None)
            emit signal_RollbackOK();
        // A failure is reported by the accessor where it happens; the
        // success is known only here, after the read-back.
        ST_OperationRes result;
        result.m_eTag = done.m_eTagApply;
        result.m_bSuccess = true;
        result.m_bInProgress = false;
        emit signal_NotifyCompletedApply(result);
        emit sig_compltedExcuteAdapter(done, true);
    } else {
        m_listSetting.clear();
        emit sig_compltedExcuteAdapter(done, false);
    }
}

void AdapterSettingThread::slotAdpterSettingTimer()
{
    stopTimeoutTimer();
    if (m_listSetting.isEmpty() || !m_bBusy)
        return;
    // The operation is dropped: its late completions end nothing.
    SendCardAccessOperation::getInstance()->cancel();
    m_bBusy = false;
    m_uRunning = 0;
    const ST_AdapterSetting timedOut = m_listSetting.takeFirst();
    m_listSetting.clear();
    ST_OperationRes result;
    result.m_eTag = timedOut.m_eTagApply;
    result.m_bSuccess = false;
    result.m_bInProgress = false;
    result.m_strMessage = tr("超时");
    emit signal_NotifyCompletedApply(result);
    // Every setting ends once: a timed-out one as failed.
    emit sig_compltedExcuteAdapter(timedOut, false);
}

} // namespace krelay
