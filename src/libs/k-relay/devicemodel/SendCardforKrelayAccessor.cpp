#include "SendCardforKrelayAccessor.h"
#include "KRelayLater.h"

#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "EquipmentInfo.h"
#include "EventArgs.h"
#include "IPaxServerBaseProxy.h"
#include "KRelayLog.h"
#include "LinkSettings.h"
#include "NotifyRegisterErrorEventArgs.h"
#include "PaxServerMessageProxy.h"
#include "RequestLane.h"
#include "ResultDataBase.h"
#include "SendCardAccessorEDID.h"
#include "WinMsg.h"
#include "firmwareParas.h"
#include "loadProgramAcc.h"

#include <QTimer>

namespace krelay {

SendCardforKrelayAccessor::SendCardforKrelayAccessor(IPaxServerBaseProxy* proxy)
    : IKrelayAccessor(proxy), m_pServerProxy(proxy), m_lane(new RequestLane(proxy, this))
{
    m_eTagApply = Tag_None;
    m_pEDIDAccessor = new SendCardAccessorEDID(proxy);
    m_pEDIDAccessor->setParent(this);
    m_pLoadProgramAcc = new loadProgramAcc(proxy);
    connect(m_pLoadProgramAcc, &loadProgramAcc::signal_NotifyCompletedApply, this,
            &SendCardforKrelayAccessor::signal_NotifyCompletedApply, Qt::DirectConnection);
    // The end of a load reaches the accessor only while its update runs
    // (updateFirmware connects it), so that no other operation is ended by it.
    connect(m_pEDIDAccessor, &HardwareInteractBase::OnNotifyCompletedEvent, this,
            &HardwareInteractBase::OnNotifyCompletedEvent);
    connect(m_pEDIDAccessor, &SendCardAccessorEDID::signal_NotifyCompletedApply, this,
            &SendCardforKrelayAccessor::signal_NotifyCompletedApply, Qt::DirectConnection);
    wireProxy();
}

SendCardforKrelayAccessor::~SendCardforKrelayAccessor()
{
    delete m_pLoadProgramAcc;
    m_pLoadProgramAcc = nullptr;
    delete m_pEDIDAccessor;
    m_pEDIDAccessor = nullptr;
}

void SendCardforKrelayAccessor::wireProxy()
{
    if (!m_pServerProxy)
        return;
    disconnect(m_pServerProxy, nullptr, this, nullptr);
    // The proxy may run on a thread of its own and its records live only
    // while it emits: copies travel to this thread, queued.
    connect(m_pServerProxy, &IPaxServerBaseProxy::CompleteConnectAllController, this,
            [this](void* sender, EventArgs* args) {
                EventArgs copy = args ? *args : EventArgs();
                QMetaObject::invokeMethod(this, [this, sender, copy]() mutable { on_completeConnectAllController(sender, &copy); },
                                          Qt::QueuedConnection);
            },
            Qt::DirectConnection);
    connect(m_pServerProxy, &IPaxServerBaseProxy::NotifyRegisterErrEvent, this,
            [this](void* sender, NotifyRegisterErrorEventArgs* args) {
                NotifyRegisterErrorEventArgs copy = args ? *args : NotifyRegisterErrorEventArgs();
                QMetaObject::invokeMethod(this, [this, sender, copy]() mutable { slot_notifyRegisterErrEvent(sender, &copy); },
                                          Qt::QueuedConnection);
            },
            Qt::DirectConnection);
}

const QStringList& SendCardforKrelayAccessor::tagTexts()
{
    static const QStringList texts{
        "m_writeDviMode", "m_writeDviSelect", "m_Set_ReturnFactory", "m_Set_Saveallparas",
        "VideoInputSourceSharpnessData", "VideoInputsourceCHA", "VideoInputsourceCHB", "PresetLoad",
        "PresetLoadStatus", "PresetSave", "PresetDelete", "WindowSwap", "VGAautio", "ADC", "3DReduceNoise",
        "SmartGery", "DeInterlace", "LCDLockUnlock", "ChannelEffect", "PIPTransparency", "LeftFirstThenRight",
        "Model3D", "Temperatureimit", "VoltageLimit", "VedioVolume", "DisPlayControl", "MosaicMode",
        "MosaicTotalWidthAndHeight", "MosaicAreaRect", "VoiceMode", "ScalingMode", "ScreenOffsetX_Y",
        "InputCutRect", "PIPCropDisable", "WindowRect", "PIPWindowRect", "PIPCropRect", "AudioOpen", "Splices",
        "DataBits", "DMXadd", "DVISource", "PIPDisable", "SelfTest", "SelfTestPrylOther", "setSync", "HotBack",
        "ApplyAll", "MosaicAllParas", "PIPLayout", "3DOpenFlg", "WriteMirrorFlip1_3", "ReadMirrorFlip1_3",
        "WriteMirrorFlip4_6", "ReadMirrorFlip4_6", "WriteZeroFrameDelay", "ReadZeroFrameDelay",
        "ReadSourceSignalState", "ReadOPTPortState", "ReadDisableSplice", "writeOneKeyBackup", "readRestoreConfig",
        "readBackupFinishFlag", "m_readRestoreFinishFlag", "m_writeRestoreFinishFlag", "readBackupFileHeader",
        "readBackupFile", "writeRestoreHeader", "writeRestoreData", "readRestoreWait", "ReadDeviceTemperature",
        "ReadDeviceVoltage", "ReadLimitTemperature", "ReadLimitVoltage", "readVideoAllData", "readInputSourceData",
        "readDviModel", "readDviParas", "CommunicationProtocol", "HasDVISignal", "ProgramAndMark", "HotBackdata",
        "RedundantStatus1_4", "RedundantStatus5_8", "RedundantStatus9_16", "NetworkMasterAndSlavePrylOther",
        "NetworkLinkPrylOther", "NetworkMasterAndSlaveNextPrylOther", "NetworkLinkNextPrylOther",
        "NetworkMasterAndSlaveLastPrylOther", "NetworkLinkLastPrylOther", "m_Read_AudioPrylOther",
        "m_Read_3DParasPrylOther", "m_Read_3DOpenFlg", "writesender_UDiskPlaySound", "writesender_UDiskPlayRoundMode",
        "writesender_UDiskInterfaceChoose", "writesender_UDiskPlayVolume", "writesender_UdiskPlayControl",
        "IsSupportDeviceRename", "EnabledDeviceRename", "DeviceRenameFileNumber", "writeDeviceRename",
        "writeDeviceRenameFilePseudoLength", "setFileSendCompleted", "m_writeDviOffsetX", "m_writeDviOffsetY",
        "readDviOffsetX", "readDviOffsetY", "readHWVersionFlag", "writeSourceType", "readSendCardEDID",
        "writeSendCardSourceType", "writeSendCardEDID", "writeDataBits", "writeColor", "writeMosaic",
        "writeMosaicMode", "writeScalingOffsetX_Y", "writeLayoutInputCurRect", "writeScalingInputCut",
        "writeScalingWindow", "writeScalingMode", "writeScalingOther", "writePipLayout", "writePipWindow",
        "writePipCrop", "writePipCropDisable", "writePipDisable", "writePipTransparency", "writeSync",
        "writeSourceOffsetX", "writeSourceOffsetY", "writeChannelEffect", "write3DOpen", "write3DLeftFirstThenRight",
        "write3DMode", "writeHardwareLCDLock", "writeSmartGrey", "writeDeInterlacet", "writeZeroFrameDelay",
        "writewrite3DDenoise", "writeAudioOpen", "writeVoiceMode", "writeVolume", "writeTemperatureLimit",
        "writeVoltageLimit", "writeMirrorFlipPort1_3", "writeMirrorFlipPort4_6", "writeScreenMontageCtrl"};
    return texts;
}

// ---- set-up ------------------------------------------------------------------------

void SendCardforKrelayAccessor::setTagApply(enum_TagApply tag)
{
    IKrelayAccessor::setTagApply(tag);
    if (m_pEDIDAccessor)
        m_pEDIDAccessor->setTagApply(tag);
    if (m_pLoadProgramAcc)
        m_pLoadProgramAcc->setOperationTag(tag);
}

void SendCardforKrelayAccessor::setReadBackMode(int mode)
{
    IKrelayAccessor::setReadBackMode(mode);
    passModeToEdid(m_bReadingBack);
}

void SendCardforKrelayAccessor::passModeToEdid(bool readingBack)
{
    if (m_pEDIDAccessor)
        m_pEDIDAccessor->setRollbackType(readingBack ? enum_RollbackType(m_iReadBackMode) : Rollback_None);
}

void SendCardforKrelayAccessor::setDeviceAddress(const ST_DeviceAddress& address)
{
    IKrelayAccessor::setDeviceAddress(address);
    if (m_parasLookup && address.deviceIndex != 0xFF) {
        if (DeviceSendCardParas* paras = m_parasLookup(address.portName, address.deviceIndex)) {
            m_pDeviceParas = paras;
            if (m_pEDIDAccessor)
                m_pEDIDAccessor->setDeviceParas(paras);
        }
    }
    if (m_pEDIDAccessor)
        m_pEDIDAccessor->setTargetAddress(address.toTargetAddress());
}

void SendCardforKrelayAccessor::cancelOperation()
{
    IKrelayAccessor::cancelOperation();
    m_lane->newRun();
    if (m_pEDIDAccessor) {
        disconnect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedSwitchSourceEDID, this, nullptr);
        disconnect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedWriteSourceEDID, this, nullptr);
        disconnect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedReadSourceEDID, this, nullptr);
        m_pEDIDAccessor->cancel();
    }
}

void SendCardforKrelayAccessor::setCurrentDevice(DeviceSendCardParas* paras)
{
    if (!paras)
        return;
    m_pDeviceParas = paras;
    m_deviceAddress.portName = paras->getDeviceBaseInfo().getCommPortName();
    m_deviceAddress.deviceIndex = static_cast<unsigned char>(paras->getDeviceBaseInfo().getDeviceID());
    m_deviceAddress.outputPort = 0xFF;
    m_deviceAddress.receivingCard = 0xFFFF;
    if (m_pEDIDAccessor) {
        m_pEDIDAccessor->setDeviceParas(paras);
        m_pEDIDAccessor->setTargetAddress(m_deviceAddress.toTargetAddress());
    }
}

QString SendCardforKrelayAccessor::serverAbsence() const
{
    // The server went before its exit was noticed: no window answers under
    // its title. Only a link of the real proxy has one to look for.
    const bool gone = m_bServerLost
                      || (dynamic_cast<PaxServerMessageProxy*>(m_pServerProxy)
                          && winmsg::FindWindowW(LinkSettings::serverWindowTitle()) == 0);
    if (!gone)
        return QString();
    // One that was never registered with was never there.
    return DeviceDataAdapterForKrelay::linkFailureText(m_bEverLinked
                                                           ? DeviceDataAdapterForKrelay::LinkFailure::Exited
                                                           : DeviceDataAdapterForKrelay::LinkFailure::NotConnected);
}

bool SendCardforKrelayAccessor::hasEquipment() const
{
    return m_pServerProxy && !m_pServerProxy->EquipmentTable().isEmpty();
}

void SendCardforKrelayAccessor::readDeviceBaseInfoList(QList<DeviceBaseInfo>& list)
{
    if (!hasEquipment())
        return;
    m_listDeviceBaseInfo.clear();
    QMap<int, DeviceCapability*> byModel;
    for (auto it = m_mapDeviceCapability.constBegin(); it != m_mapDeviceCapability.constEnd(); ++it) {
        if (it.value())
            byModel.insert(it.value()->ModelID, it.value());
    }
    const EquipmentTableMap table = m_pServerProxy->EquipmentTable();
    list.clear();
    for (auto port = table.constBegin(); port != table.constEnd(); ++port) {
        const EquipmentInfo* info = port.value().data();
        if (!info)
            continue;
        const DeviceCapability* cap = nullptr;
        for (const DeviceCapability* c : qAsConst(byModel)) {
            if (c->m_sendProperty && quint16(c->ModelID) == quint16(info->moduleID())) {
                cap = c;
                break;
            }
        }
        if (!cap)
            continue;
        int ports = 0;
        if (cap->m_sendProperty->getNetCount() != -1)
            ports = cap->m_sendProperty->getNetCount();
        else if (cap->m_sendProperty->getCoaxialCount() != -1)
            ports = cap->m_sendProperty->getCoaxialCount();
        for (int index = 0; index < info->equipTypeCount(); ++index) {
            DeviceBaseInfo device(cap->ModelID, port.key(), static_cast<signed char>(index), true,
                                  static_cast<unsigned char>(ports));
            device.setDeviceName(cap->Name.isEmpty() ? QStringLiteral("NA") : cap->Name);
            list.append(device);
            m_listDeviceBaseInfo.append(device);
        }
    }
    if (m_pLoadProgramAcc)
        m_pLoadProgramAcc->setUpdataDevList(m_listDeviceBaseInfo);
}

bool SendCardforKrelayAccessor::reconnectControllers()
{
    return m_pServerProxy && m_pServerProxy->ConnectController();
}

void SendCardforKrelayAccessor::stopLoadProgram()
{
    // Only the firmware update is stopped: the processing dialog's cancel
    // is offered for other operations too.
    if (m_pLoadProgramAcc && m_eTagApply == Tag_FirmwareUpgrade && m_pLoadProgramAcc->isLoading())
        m_pLoadProgramAcc->stopUpdate();
}

// ---- one request ----------------------------------------------------------------------

bool SendCardforKrelayAccessor::isSuccess(const RequestReply& reply)
{
    return reply.succeeded();
}

bool SendCardforKrelayAccessor::sendRequest(PackageBase* request, const QString& tag, const Completion& done)
{
    return m_lane->send(request, done, tag);
}

// ---- server events ---------------------------------------------------------------------

void SendCardforKrelayAccessor::slot_notifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args)
{
    if (m_bServerLost)
        return;
    m_bServerLost = true;
    notifyOperationResult(Tag_None, tr("服务退出"), false, true);
    emit sig_notifyRegisterErrEvent(sender, args);
}

void SendCardforKrelayAccessor::on_completeConnectAllController(void* sender, EventArgs* args)
{
    emit sig_completeConnectAllController(sender, args);
    // The reconnection's own flag: a refresh started meanwhile (a device
    // list's selection) takes the current tag, not the reconnection's end.
    const bool reconnecting = m_bConnecting;
    m_bConnecting = false;
    if (reconnecting)
        emit sig_compltedExcuteAdapter(Tag_ReconnectDevice, true);
}

void SendCardforKrelayAccessor::connectAllControllers()
{
    if (m_bConnecting)
        return;
    m_bConnecting = true;
    // An operation still running (a selection's refresh) keeps its tag: the
    // re-registration fails its requests, and that end is the refresh's own,
    // not the reconnection's. The reconnection reports under its own tag.
    if (!m_pServerProxy || !m_pServerProxy->ConnectController()) {
        // Nothing was asked of the server: the reconnection ends as failed.
        m_bConnecting = false;
        const quint64 generation = m_uGeneration;
        const QString message = tr("连接控制器失败");
        krelayLater(this, 0, [this, generation, message] {
            if (generation != m_uGeneration)
                return;
            notifyOperationResult(Tag_ReconnectDevice, message, false, true);
            emit sig_compltedExcuteAdapter(Tag_ReconnectDevice, false);
        });
    }
}

// ---- firmware -------------------------------------------------------------------------------

void SendCardforKrelayAccessor::updateFirmware(const DeviceBaseInfo& device)
{
    if (!m_pLoadProgramAcc) {
        failLater(tr("固件升级不可用"));
        return;
    }
    QList<DeviceBaseInfo> sameModel;
    for (const DeviceBaseInfo& d : qAsConst(m_listDeviceBaseInfo)) {
        if (d.getDevModelID() == device.getDevModelID())
            sameModel.append(d);
    }
    connect(m_pLoadProgramAcc, &loadProgramAcc::signal_CompletedUpdate, this,
            &SendCardforKrelayAccessor::slot_CompletedUpdate, Qt::UniqueConnection);
    m_pLoadProgramAcc->setUpdataDevList(sameModel);
    // The folder of the operation's own device (the setting's address chose it).
    const firmwareParas* firmware = m_pDeviceParas ? m_pDeviceParas->getFirmwareParas() : nullptr;
    m_pLoadProgramAcc->update(firmware ? firmware->getProgramPath() : QString());
}

void SendCardforKrelayAccessor::slot_CompletedUpdate(bool success)
{
    disconnect(m_pLoadProgramAcc, &loadProgramAcc::signal_CompletedUpdate, this,
               &SendCardforKrelayAccessor::slot_CompletedUpdate);
    if (!success)
        notifyOperationResult(m_eTagApply, tr("固件升级失败"), false, true);
    endOperation(success);
}

// ---- EDID ------------------------------------------------------------------------------------

void SendCardforKrelayAccessor::switchSourceEDID(int source)
{
    m_iReadBackSource = source;
    passModeToEdid(false);
    connect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedSwitchSourceEDID, this,
            &SendCardforKrelayAccessor::slot_CompletedSwitchSourceEDID, Qt::UniqueConnection);
    m_pEDIDAccessor->switchSourceEDID(source);
}

void SendCardforKrelayAccessor::writeSourceEDID(int source, const InputSourceParam* values)
{
    m_iReadBackSource = source;
    passModeToEdid(false);
    connect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedWriteSourceEDID, this,
            &SendCardforKrelayAccessor::slot_CompletedWriteSourceEDID, Qt::UniqueConnection);
    if (values)
        m_pEDIDAccessor->writeSourceEDID(source, *values);
    else
        m_pEDIDAccessor->writeSourceEDID(source);
}

void SendCardforKrelayAccessor::readBackSourceEDID()
{
    beginReadBack();
    passModeToEdid(true);
    connect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedReadSourceEDID, this,
            &SendCardforKrelayAccessor::slot_CompletedReadRollbackSourceEDID, Qt::UniqueConnection);
    m_pEDIDAccessor->updateSourceEDID(m_iReadBackSource);
}

void SendCardforKrelayAccessor::slot_CompletedSwitchSourceEDID(bool success)
{
    disconnect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedSwitchSourceEDID, this,
               &SendCardforKrelayAccessor::slot_CompletedSwitchSourceEDID);
    endOperation(success);
}

void SendCardforKrelayAccessor::slot_CompletedWriteSourceEDID(bool success)
{
    disconnect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedWriteSourceEDID, this,
               &SendCardforKrelayAccessor::slot_CompletedWriteSourceEDID);
    endOperation(success);
}

void SendCardforKrelayAccessor::slot_CompletedReadRollbackSourceEDID(bool success)
{
    disconnect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedReadSourceEDID, this,
               &SendCardforKrelayAccessor::slot_CompletedReadRollbackSourceEDID);
    passModeToEdid(false);
    endReadBack(success);
}

} // namespace krelay
