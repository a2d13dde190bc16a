/*
 * Carries one adapter setting from request to a single completion signal, one target device after
 * another. excuteAdapterSetting() drops what still runs, picks the targets and sends the setting
 * to the first; the accessor's completion then leads either to advance() for the next target or to
 * a delayed read-back whose own completion calls advance(). m_bRunning and m_uGeneration are the
 * shared guard: late completions and postponed endings check them before they touch a newer
 * setting. setParas() has to supply an accessor before a setting can start, and m_currentSetting
 * holds the setting under way until finish() reports it.
 */
#include "SendCardAccessOperation.h"
#include "KRelayLater.h"

#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "IKrelayAccessor.h"
#include "KRelayLog.h"
#include "KRelayTimeScale.h"
#include "colorParas.h"

#include <QSet>
#include <QTimer>

namespace krelay {

SendCardAccessOperation* SendCardAccessOperation::s_instance = nullptr;

namespace {

constexpr int ReadAllDelayMs = 5000;
constexpr int PictureDelayMs = 3000;
constexpr int DefaultFactoryDelayMs = 5000;

// A device counts as named when it has a port or a non-negative ID; one of the two is enough.
// Otherwise excuteAdapterSetting() falls back to the current device.
bool hasIdentity(const DeviceBaseInfo& device)
{
    return !device.getCommPortName().isEmpty() || device.getDeviceID() >= 0;
}

} // namespace

SendCardAccessOperation* SendCardAccessOperation::getInstance()
{
    if (!s_instance)
        s_instance = new SendCardAccessOperation;
    return s_instance;
}

// Clears the pointer after the delete, so a later getInstance() builds a new object, which needs
// setParas() again.
void SendCardAccessOperation::releaseInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

SendCardAccessOperation::SendCardAccessOperation() = default;

SendCardAccessOperation::~SendCardAccessOperation()
{
    disconnectAccessor();
}

// The old accessor is disconnected only when it really changes, so repeating the call with the
// same one keeps a running setting's completion connected. The DeviceSendCardParas pointers are
// copied with the map but not owned, so they must stay valid as long as the map holds them.
void SendCardAccessOperation::setParas(IKrelayAccessor* accessor, const ParasMap& paras,
                                       const QList<DeviceBaseInfo>& devices)
{
    if (m_pAccessor != accessor)
        disconnectAccessor();
    m_pAccessor = accessor;
    m_mapParas = paras;
    m_listDevice = devices;
}

void SendCardAccessOperation::setCurrentDevice(const DeviceBaseInfo& device)
{
    m_currentDevice = device;
}

// Compares sets, so order and repeats in the associated list do not matter. With devices 0, 1 and
// 2 on the port, associated 2, 0, 1 gives {-1}, while associated 0, 1 gives {0, 1} and the two are
// addressed in turn.
QList<signed char> SendCardAccessOperation::chooseTargets(const DeviceBaseInfo& device,
                                                         const QList<DeviceBaseInfo>& devices, enum_TagApply tag)
{
    if (tag == Tag_RefreshDevice || tag == Tag_LoadTemplate)
        return {device.getDeviceID()};
    const QList<signed char> associated = device.getDeviceIDAssociate();
    if (associated.isEmpty())
        return {device.getDeviceID()};
    // All devices of the port at once only when the associated devices are
    // exactly the devices the port has, never for an empty or stale list.
    QSet<int> onPort;
    for (const DeviceBaseInfo& d : devices) {
        if (d.getCommPortName() == device.getCommPortName())
            onPort.insert(d.getDeviceID());
    }
    QSet<int> chosen;
    for (signed char id : associated)
        chosen.insert(id);
    if (!onPort.isEmpty() && chosen == onPort)
        return {-1};
    return associated;
}

bool SendCardAccessOperation::excuteAdapterSetting(ST_AdapterSetting setting)
{
    if (!m_pAccessor)
        return false;
    // Must come before the members below are overwritten: it stops the old read-back timer and
    // tells the accessor to forget the old write while m_bRunning still describes that write.
    cancel();
    m_settingDevice = hasIdentity(setting.m_device) ? setting.m_device : m_currentDevice;
    m_listTarget = chooseTargets(m_settingDevice, m_listDevice, setting.m_eTagApply);
    m_bBroadcast = m_listTarget.size() == 1 && m_listTarget.first() == -1;
    m_iTargetCount = m_listTarget.size();
    m_iTargetPos = 0;
    m_currentSetting = setting;
    ++m_uGeneration;
    // Set before anything is sent, because a completion that arrives during the send is ignored
    // unless m_bRunning is true.
    m_bRunning = true;
    addressTarget(0, true);
    sendAdapterSetting();
    return true;
}

// Disconnects before calling cancelOperation(), so a completion emitted from inside that call is
// not heard here. No completion signal follows a cancel; the caller has to treat the setting as
// ended.
void SendCardAccessOperation::cancel()
{
    ++m_uGeneration;
    disconnectAccessor();
    if (m_pRollbackTimer) {
        m_pRollbackTimer->stop();
        m_pRollbackTimer->deleteLater();
        m_pRollbackTimer = nullptr;
    }
    if (m_bRunning && m_pAccessor)
        m_pAccessor->cancelOperation();
    m_bRunning = false;
}

void SendCardAccessOperation::disconnectAccessor()
{
    if (!m_pAccessor)
        return;
    disconnect(m_pAccessor, &IKrelayAccessor::sig_compltedExcuteAdapter, this,
               &SendCardAccessOperation::slot_compltedExcuteAdapter);
    disconnect(m_pAccessor, &IKrelayAccessor::sig_compltedExcuteAdapterRollback, this,
               &SendCardAccessOperation::slot_compltedExcuteAdapterRollback);
}

// Translates a target into an address. For -1 deviceIndex becomes 0xFF and backupDeviceIndex names
// the setting's own device; for target 2 both are 2. A position outside the list falls back to the
// setting's device.
void SendCardAccessOperation::addressTarget(int position, bool handOverTagAndMode)
{
    const signed char entry = m_listTarget.value(position, m_settingDevice.getDeviceID());
    ST_DeviceAddress address;
    address.backupDeviceIndex = static_cast<unsigned char>(entry == -1 ? m_settingDevice.getDeviceID() : entry);
    address.deviceIndex = entry == -1 ? 0xFF : static_cast<unsigned char>(entry);
    address.outputPort = 0xFF;
    address.receivingCard = 0xFFFF;
    address.portName = m_settingDevice.getCommPortName();
    if (handOverTagAndMode) {
        m_pAccessor->setTagApply(m_currentSetting.m_eTagApply);
        m_pAccessor->setReadBackMode(m_currentSetting.m_eRollbackType);
    }
    m_pAccessor->setDeviceAddress(address);
}

// Connects before dispatching, so that a completion reported from within the accessor call is
// heard too. UniqueConnection keeps a repeated connect from delivering one completion twice.
void SendCardAccessOperation::sendAdapterSetting()
{
    IKrelayAccessor* a = m_pAccessor;
    const ST_AdapterSetting& s = m_currentSetting;
    connect(a, &IKrelayAccessor::sig_compltedExcuteAdapter, this, &SendCardAccessOperation::slot_compltedExcuteAdapter,
            Qt::UniqueConnection);
    qCDebug(lcKRelay) << "----------------------------adapterSetting.m_eTagApply" << int(s.m_eTagApply);
    switch (s.m_eTagApply) {
    case Tag_SetColor:
        if (!s.m_pColorParas) {
            a->notifyOperationResult(s.m_eTagApply, tr("参数无效"), false, true);
            finishLater(false);
            return;
        }
        a->setVideoAllParas(static_cast<unsigned char>(s.m_pColorParas->getContrast()),
                            static_cast<unsigned char>(s.m_pColorParas->getAcutance()),
                            static_cast<unsigned char>(s.m_pColorParas->getSaturation()),
                            static_cast<short>(s.m_pColorParas->getHue()), s.m_pColorParas->getBrightness());
        break;
    case Tag_SetCommParas:
        // Nothing to send for it: it ends at once, from the event loop.
        finishLater(true);
        break;
    case Tag_SwitchMainSource: a->switchMainSource(s.m_iValue); break;
    case Tag_SwitchBackSource: a->switchBackSource(s.m_iValue); break;
    case Tag_SetDisplayMode: a->setDisplayControl(s.m_iValue); break;
    case Tag_LoadTemplate: a->loadTemplate(s.m_iValue); break;
    case Tag_SaveTemplate: a->saveTemplate(s.m_iValue); break;
    case Tag_DeleteTemplate: a->deleteTemplate(s.m_iValue); break;
    case Tag_SetThreshold: a->setThresholdParas(s.m_pThresholdParas); break;
    case Tag_SetFnKey: a->setFnKey(s.m_iValue); break;
    case Tag_SetBackupSource: a->writeSourceBackup(s.m_listSourceBackup); break;
    case Tag_SetADCCalibration: a->setADC(); break;
    case Tag_SetVGAAutoAdjust: a->setVGAAuto(); break;
    case Tag_SetDeInterlace: a->setDeInterlace(s.m_bValue); break;
    case Tag_SetSmartGrey: a->setSmartGrey(s.m_bValue); break;
    case Tag_Set3DDenoise: a->set3DDenoise(s.m_iValue); break;
    case Tag_Set3DMode: a->set3DModel(s.m_iValue); break;
    case Tag_Set3DSettings: a->setLeftFirstThenRight(s.m_iValue == 50); break;
    case Tag_SetChannelEffect: a->setChannelEffect(s.m_iValue); break;
    case Tag_HardwareLCDLock: a->setHardwareLCDLock(s.m_bValue); break;
    case Tag_SetZeroDelay: a->setZeroFrameDelay(s.m_iValue); break;
    case Tag_SetMosaicParas: a->setMosaicParas(s.m_pMosaicParas); break;
    case Tag_SetScalingParas: a->applyScalingParas(s.m_pScalingParas); break;
    case Tag_SetScalingParasToOthers: a->setScalingToOthers(s.m_bValue); break;
    case Tag_SetPipParas: a->applyPipParas(s.m_pPipParas); break;
    case Tag_SetSplices: a->setCascadeModeOfDVI(s.m_iValue); break;
    case Tag_SetDataBits: a->setHDEnable(s.m_iValue); break;
    case Tag_SetSourceType: a->setDviSelectMode(s.m_iValue); break;
    case Tag_SetEDID:
        a->writeSourceEDID(s.m_iValue, s.m_bInputSourceParam ? &s.m_inputSourceParam : nullptr);
        break;
    case Tag_SwitchEDID: a->switchSourceEDID(s.m_iValue); break;
    // Keeps the low byte only: 255 stays 255, but 256 becomes 0, so callers have to stay within 0
    // to 255.
    case Tag_SetVolume: a->setVolume(static_cast<unsigned char>(s.m_iValue & 0xFF)); break;
    case Tag_SetAudioOpen: a->setVoiceEnable(s.m_bValue); break;
    case Tag_SetVoiceMode: a->setVoiceMode(s.m_iValue); break;
    case Tag_SyncSource: a->setVideoSync(s.m_bValue); break;
    case Tag_SetPIPLayout: a->setPIPLayout(static_cast<unsigned char>(s.m_iValue & 0xFF)); break;
    case Tag_Set3D: a->set3DEnable(s.m_bValue); break;
    case Tag_SetSelfTest: a->setSelfTest(s.m_pSelfTestParas); break;
    case Tag_SetSelfTestOther: a->setSelfTestOther(s.m_pSelfTestParasOther); break;
    case Tag_RefreshDevice: a->refreshDevice(s.m_pDeviceParas); break;
    case Tag_FactoryReset: a->resetDevice(); break;
    case Tag_FirmwareUpgrade: a->updateFirmware(m_settingDevice); break;
    case Tag_ReconnectDevice: a->connectAllControllers(); break;
    case Tag_Solidify: a->saveAllParas(); break;
    case Tag_SwapMainBack: a->swapWindows(); break;
    case Tag_SetPlayOperation: a->setUDiskPlayControl(s.m_iValue); break;
    case Tag_SetSoundSwitch: a->setUDiskPlaySound(s.m_bValue); break;
    case Tag_SetUDiskVolume: a->setUDiskPlayVolume(static_cast<unsigned char>(s.m_iValue & 0xFF)); break;
    case Tag_SetLoopMode: a->setUDiskPlayRoundMode(s.m_iValue); break;
    case Tag_SetUDiskPort: a->setUDiskInterface(s.m_iValue); break;
    case Tag_RenameDevice: a->renameDevice(s.m_pRenameParas); break;
    case Tag_SetMirrorFlip: a->setMirrorFlip(s.m_pMirrorFlipParas); break;
    case Tag_OneKeyBackup: a->startOneKeyBackup(s.m_bValue); break;
    case Tag_RestoreSystemConfig: a->restoreSystemConfig(s.m_iValue); break;
    case Tag_ApplyConfigFile: a->writeAllParas(); break;
    case Tag_None:
    default:
        // No operation: it ends as failed rather than never.
        finishLater(false);
        break;
    }
}

// Disconnects first, as advance() may connect the same signal again for the next target and a
// later disconnect would undo that.
void SendCardAccessOperation::slot_compltedExcuteAdapter(enum_TagApply tag, bool success)
{
    disconnect(m_pAccessor, &IKrelayAccessor::sig_compltedExcuteAdapter, this,
               &SendCardAccessOperation::slot_compltedExcuteAdapter);
    if (!m_bRunning)
        return;
    // A completion for another tag counts as a failure too. The first failed target ends the
    // setting, and the targets after it are not addressed.
    if (tag != m_currentSetting.m_eTagApply || !success) {
        finish(false);
        return;
    }
    if (rollbackDelayMs(m_currentSetting.m_eRollbackType) >= 0) {
        beginRollback();
        return;
    }
    advance();
}

// The next target is addressed only once the read-back has succeeded, so a failed read-back fails
// the setting although its write went through.
void SendCardAccessOperation::slot_compltedExcuteAdapterRollback(enum_TagApply tag, bool success)
{
    disconnect(m_pAccessor, &IKrelayAccessor::sig_compltedExcuteAdapterRollback, this,
               &SendCardAccessOperation::slot_compltedExcuteAdapterRollback);
    if (!m_bRunning)
        return;
    if (tag != m_currentSetting.m_eTagApply || !success) {
        finish(false);
        return;
    }
    advance();
}

// Hands over address, tag and read-back mode again for the next target, since a read-back in
// between has pointed the accessor at the setting's own device. With three targets the third call
// finds position 3 and finishes with success.
void SendCardAccessOperation::advance()
{
    ++m_iTargetPos;
    if (m_iTargetPos >= m_iTargetCount) {
        finish(true);
        return;
    }
    addressTarget(m_iTargetPos, true);
    sendAdapterSetting();
}

// Remembers the generation at posting time. Posted at 7, it does nothing once cancel() has raised
// the count to 8, even if a new setting runs by then.
void SendCardAccessOperation::finishLater(bool success)
{
    const quint64 generation = m_uGeneration;
    krelayLater(this, 0, [this, generation, success] {
        if (generation == m_uGeneration)
            finish(success);
    });
}

void SendCardAccessOperation::finish(bool success)
{
    if (!m_bRunning)
        return;
    // State and connections are cleared before the signal, so a listener may start the next
    // setting from its slot; cleared afterwards, the new run would be cut off. The signal takes
    // the setting by value, so overwriting m_currentSetting in that slot does not change what was
    // delivered.
    m_bRunning = false;
    disconnectAccessor();
    emit sig_compltedExcuteAdapter(m_currentSetting, success);
}

int SendCardAccessOperation::rollbackDelayMs(enum_RollbackType kind) const
{
    switch (kind) {
    case Rollback_ReadAll: return ReadAllDelayMs;
    case Rollback_ReadMainPicture:
    case Rollback_ReadSecondPicture:
    case Rollback_ReadEDID: return PictureDelayMs;
    // Uses the device's own restore time, kept in seconds: 8 gives 8000 ms. A port or device
    // without a record, a record without a capability and a time of zero or less fall back to 5000
    // ms.
    case Rollback_FactoryReset: {
        const QMap<int, DeviceSendCardParas*> port = m_mapParas.value(m_settingDevice.getCommPortName());
        const DeviceSendCardParas* paras = port.value(m_settingDevice.getDeviceID(), nullptr);
        if (paras && paras->getDeviceCapability() && paras->getDeviceCapability()->RestoreFactoryTime > 0)
            return paras->getDeviceCapability()->RestoreFactoryTime * 1000;
        return DefaultFactoryDelayMs;
    }
    default: return -1;
    }
}

void SendCardAccessOperation::beginRollback()
{
    startRollbackTimer(KRelayTimeScale::scaled(rollbackDelayMs(m_currentSetting.m_eRollbackType)));
}

void SendCardAccessOperation::startRollbackTimer(int ms)
{
    m_pRollbackTimer = new QTimer(this);
    m_pRollbackTimer->setSingleShot(true);
    m_pRollbackTimer->setInterval(ms);
    connect(m_pRollbackTimer, &QTimer::timeout, this, &SendCardAccessOperation::slotAdapterRollbackTimer);
    m_pRollbackTimer->start();
}

void SendCardAccessOperation::slotAdapterRollbackTimer()
{
    if (m_pRollbackTimer) {
        m_pRollbackTimer->stop();
        // Not deleted directly, because this runs inside the timer's own timeout signal; clearing
        // the pointer keeps cancel() from touching it again.
        m_pRollbackTimer->deleteLater();
        m_pRollbackTimer = nullptr;
    }
    if (!m_bRunning || !m_pAccessor)
        return;
    // The read-back always reads the device itself.
    ST_DeviceAddress address;
    // Even after a write with deviceIndex 0xFF the read-back names a single device. Tag and
    // read-back mode stay as they were handed over for the write.
    address.backupDeviceIndex = static_cast<unsigned char>(m_settingDevice.getDeviceID());
    address.deviceIndex = static_cast<unsigned char>(m_settingDevice.getDeviceID());
    address.portName = m_settingDevice.getCommPortName();
    m_pAccessor->setDeviceAddress(address);
    connect(m_pAccessor, &IKrelayAccessor::sig_compltedExcuteAdapterRollback, this,
            &SendCardAccessOperation::slot_compltedExcuteAdapterRollback, Qt::UniqueConnection);
    switch (m_currentSetting.m_eRollbackType) {
    case Rollback_ReadAll:
    case Rollback_FactoryReset: m_pAccessor->readBackAll(); break;
    case Rollback_ReadMainPicture: m_pAccessor->readBackMainPicture(); break;
    case Rollback_ReadSecondPicture: m_pAccessor->readBackSecondPicture(); break;
    case Rollback_ReadEDID: m_pAccessor->readBackSourceEDID(); break;
    default: advance(); break;
    }
}

} // namespace krelay
