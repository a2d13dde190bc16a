#include "IKrelayAccessor.h"
#include "KRelayLater.h"

#include "KRelayLog.h"

#include <QPointer>
#include <QTimer>

namespace krelay {

IKrelayAccessor::IKrelayAccessor(IPaxServerBaseProxy* proxy) : HardwareInteractBase(proxy)
{
}

IKrelayAccessor::~IKrelayAccessor() = default;

void IKrelayAccessor::setTagApply(enum_TagApply tag)
{
    m_eTagApply = tag;
}

void IKrelayAccessor::setReadBackMode(int mode)
{
    m_iReadBackMode = mode;
}

void IKrelayAccessor::setDeviceAddress(const ST_DeviceAddress& address)
{
    m_deviceAddress = address;
}

void IKrelayAccessor::cancelOperation()
{
    ++m_uGeneration;
    m_bReadingBack = false;
}

void IKrelayAccessor::notifyOperationResult(enum_TagApply tag, const QString& message, bool success, bool notify)
{
    if (success)
        return;
    ST_OperationRes result;
    result.m_eTag = tag;
    result.m_bSuccess = false;
    result.m_bQuiet = notify;
    result.m_strMessage = message;
    // The read-back texts name the read-back, so they are used only while one runs.
    if (m_bReadingBack) {
        switch (m_iReadBackMode) {
        case Rollback_ReadAll: result.m_strMessage = tr("回读所有参数失败"); break;
        case Rollback_ReadMainPicture: result.m_strMessage = tr("回读主画面参数失败"); break;
        case Rollback_ReadSecondPicture: result.m_strMessage = tr("回读副画面参数失败"); break;
        case Rollback_ReadEDID: result.m_strMessage.clear(); break;
        default: break;
        }
    }
    // A step that failed because the server went is not the device's fault:
    // the cause is named, not the step that met it. The server's own notice
    // (no operation) keeps its text.
    const QString absence = tag == Tag_None ? QString() : serverAbsence();
    if (!absence.isEmpty())
        result.m_strMessage = absence;
    emit signal_NotifyCompletedApply(result);
}

void IKrelayAccessor::endOperation(bool success)
{
    emit sig_compltedExcuteAdapter(m_eTagApply, success);
}

void IKrelayAccessor::endReadBack(bool success)
{
    m_bReadingBack = false;
    emit sig_compltedExcuteAdapterRollback(m_eTagApply, success);
}

void IKrelayAccessor::failLater(const QString& message)
{
    const quint64 generation = m_uGeneration;
    const enum_TagApply tag = m_eTagApply;
    const bool readingBack = m_bReadingBack;
    krelayLater(this, 0, [this, generation, tag, readingBack, message] {
        if (generation != m_uGeneration)
            return;
        notifyOperationResult(tag, message, false, true);
        if (readingBack) {
            m_bReadingBack = false;
            emit sig_compltedExcuteAdapterRollback(tag, false);
        } else {
            emit sig_compltedExcuteAdapter(tag, false);
        }
    });
}

void IKrelayAccessor::unsupported(const char* operation)
{
    qCWarning(lcKRelay, "K-Relay accessor: %s is not available", operation);
    failLater(tr("当前版本不支持此操作"));
}

void IKrelayAccessor::unsupportedReadBack(const char* operation)
{
    beginReadBack();
    unsupported(operation);
}

void IKrelayAccessor::setVideoAllParas(unsigned char, unsigned char, unsigned char, short, int)
{
    unsupported("setVideoAllParas");
}

void IKrelayAccessor::switchMainSource(int)
{
    unsupported("switchMainSource");
}

void IKrelayAccessor::switchBackSource(int)
{
    unsupported("switchBackSource");
}

void IKrelayAccessor::setDisplayControl(int)
{
    unsupported("setDisplayControl");
}

void IKrelayAccessor::loadTemplate(int)
{
    unsupported("loadTemplate");
}

void IKrelayAccessor::saveTemplate(int)
{
    unsupported("saveTemplate");
}

void IKrelayAccessor::deleteTemplate(int)
{
    unsupported("deleteTemplate");
}

void IKrelayAccessor::setThresholdParas(thresholdParas*)
{
    unsupported("setThresholdParas");
}

void IKrelayAccessor::setFnKey(int)
{
    unsupported("setFnKey");
}

void IKrelayAccessor::writeSourceBackup(QList<SourceBackup>)
{
    unsupported("writeSourceBackup");
}

void IKrelayAccessor::setADC()
{
    unsupported("setADC");
}

void IKrelayAccessor::setVGAAuto()
{
    unsupported("setVGAAuto");
}

void IKrelayAccessor::setDeInterlace(bool)
{
    unsupported("setDeInterlace");
}

void IKrelayAccessor::setSmartGrey(bool)
{
    unsupported("setSmartGrey");
}

void IKrelayAccessor::set3DDenoise(int)
{
    unsupported("set3DDenoise");
}

void IKrelayAccessor::set3DModel(int)
{
    unsupported("set3DModel");
}

void IKrelayAccessor::setLeftFirstThenRight(bool)
{
    unsupported("setLeftFirstThenRight");
}

void IKrelayAccessor::setChannelEffect(int)
{
    unsupported("setChannelEffect");
}

void IKrelayAccessor::setHardwareLCDLock(bool)
{
    unsupported("setHardwareLCDLock");
}

void IKrelayAccessor::setZeroFrameDelay(int)
{
    unsupported("setZeroFrameDelay");
}

void IKrelayAccessor::setMosaicParas(MosaicParas*)
{
    unsupported("setMosaicParas");
}

void IKrelayAccessor::applyScalingParas(ScalingParas*)
{
    unsupported("applyScalingParas");
}

void IKrelayAccessor::setScalingToOthers(bool)
{
    unsupported("setScalingToOthers");
}

void IKrelayAccessor::applyPipParas(PipParas*)
{
    unsupported("applyPipParas");
}

void IKrelayAccessor::setCascadeModeOfDVI(int)
{
    unsupported("setCascadeModeOfDVI");
}

void IKrelayAccessor::setHDEnable(int)
{
    unsupported("setHDEnable");
}

void IKrelayAccessor::setDviSelectMode(int)
{
    unsupported("setDviSelectMode");
}

void IKrelayAccessor::writeSourceEDID(int, const InputSourceParam*)
{
    unsupported("writeSourceEDID");
}

void IKrelayAccessor::switchSourceEDID(int)
{
    unsupported("switchSourceEDID");
}

void IKrelayAccessor::setVolume(unsigned char)
{
    unsupported("setVolume");
}

void IKrelayAccessor::setVoiceEnable(bool)
{
    unsupported("setVoiceEnable");
}

void IKrelayAccessor::setVoiceMode(int)
{
    unsupported("setVoiceMode");
}

void IKrelayAccessor::setVideoSync(bool)
{
    unsupported("setVideoSync");
}

void IKrelayAccessor::setPIPLayout(unsigned char)
{
    unsupported("setPIPLayout");
}

void IKrelayAccessor::set3DEnable(bool)
{
    unsupported("set3DEnable");
}

void IKrelayAccessor::setSelfTest(selfTestParas*)
{
    unsupported("setSelfTest");
}

void IKrelayAccessor::setSelfTestOther(selfTestParasPrylOther*)
{
    unsupported("setSelfTestOther");
}

void IKrelayAccessor::refreshDevice(DeviceSendCardParas*)
{
    unsupported("refreshDevice");
}

void IKrelayAccessor::resetDevice()
{
    unsupported("resetDevice");
}

void IKrelayAccessor::updateFirmware(const DeviceBaseInfo&)
{
    unsupported("updateFirmware");
}

void IKrelayAccessor::connectAllControllers()
{
    unsupported("connectAllControllers");
}

void IKrelayAccessor::saveAllParas()
{
    unsupported("saveAllParas");
}

void IKrelayAccessor::swapWindows()
{
    unsupported("swapWindows");
}

void IKrelayAccessor::setUDiskPlayControl(int)
{
    unsupported("setUDiskPlayControl");
}

void IKrelayAccessor::setUDiskPlaySound(bool)
{
    unsupported("setUDiskPlaySound");
}

void IKrelayAccessor::setUDiskPlayVolume(unsigned char)
{
    unsupported("setUDiskPlayVolume");
}

void IKrelayAccessor::setUDiskPlayRoundMode(int)
{
    unsupported("setUDiskPlayRoundMode");
}

void IKrelayAccessor::setUDiskInterface(int)
{
    unsupported("setUDiskInterface");
}

void IKrelayAccessor::renameDevice(propertyParas*)
{
    unsupported("renameDevice");
}

void IKrelayAccessor::setMirrorFlip(MirrorFlipParas*)
{
    unsupported("setMirrorFlip");
}

void IKrelayAccessor::startOneKeyBackup(bool)
{
    unsupported("startOneKeyBackup");
}

void IKrelayAccessor::restoreSystemConfig(int)
{
    unsupported("restoreSystemConfig");
}

void IKrelayAccessor::writeAllParas()
{
    unsupported("writeAllParas");
}

void IKrelayAccessor::readBackAll()
{
    unsupportedReadBack("readBackAll");
}

void IKrelayAccessor::readBackMainPicture()
{
    unsupportedReadBack("readBackMainPicture");
}

void IKrelayAccessor::readBackSecondPicture()
{
    unsupportedReadBack("readBackSecondPicture");
}

void IKrelayAccessor::readBackSourceEDID()
{
    unsupportedReadBack("readBackSourceEDID");
}

} // namespace krelay
