// The setting queue's front: one queueing call per value type and one
// method per operation, the parameter file's send list and the offset
// writes that go beside the queue.

#include "DeviceDataAdapterForKrelay.h"

#include "AdapterSettingThread.h"
#include "DeviceBase.h"
#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "KRelaySnapshot.h"
#include "MirrorFlipParas.h"
#include "MosaicParas.h"
#include "PipParas.h"
#include "ScalingParas.h"
#include "colorParas.h"
#include "inputParas.h"
#include "propertyParas.h"
#include "selfTestParas.h"
#include "selfTestParasPrylOther.h"
#include "thresholdParas.h"
#include "SendCardforKrelayAccessor.h"
#include "TessmateConfig.h"
#include "sendProperty.h"

namespace krelay {

// Common end of the typed overloads below and of setEDID. The fill callback sets just the value
// fields and is called before this method returns, so a lambda may capture the caller's arguments
// by reference.
bool DeviceDataAdapterForKrelay::queueValue(const DeviceBaseInfo& device, enum_TagApply tag, enum_RollbackType kind,
                                            const std::function<void(ST_AdapterSetting&)>& fill)
{
    // Refusing here, before fill runs, means that no copy of a record is made for a setting that
    // cannot go out.
    if (!m_pAccessor || !m_pAccessor->hasEquipment())
        return false;
    // Without a worker the call still counts as handed over: true comes back although nothing was
    // queued and fill never ran. A caller must therefore not read true as a promise that a
    // completion report follows.
    if (!m_pSettingThread)
        return true;
    // Tag, read-back kind and device are in place before fill is called, so a callback that takes
    // a snapshot works on a setting that already names its device and operation.
    ST_AdapterSetting setting;
    setting.m_eTagApply = tag;
    setting.m_eRollbackType = kind;
    setting.m_device = device;
    fill(setting);
    return queueAdapterSetting(setting);
}

// The value is stored by plain assignment to the field named in the second argument. For a pointer
// type that shares the object with the caller, while the source backup list is copied as a list
// value.
#define KRELAY_QUEUE_OVERLOAD(Type, field)                                                                       \
    bool DeviceDataAdapterForKrelay::queueAdapterSetting(const DeviceBaseInfo& device, enum_TagApply tag,        \
                                                         enum_RollbackType kind, Type value)                     \
    {                                                                                                            \
        return queueValue(device, tag, kind, [&value](ST_AdapterSetting& s) { s.field = value; });              \
    }

// With int and bool as separate overloads, the argument's static type decides which field is
// filled: true goes to m_bValue, 1 to m_iValue. A caller that changes its parameter type silently
// changes the field that is written.
KRELAY_QUEUE_OVERLOAD(int, m_iValue)
KRELAY_QUEUE_OVERLOAD(bool, m_bValue)
// The refresh decodes into the aggregate itself.
KRELAY_QUEUE_OVERLOAD(DeviceSendCardParas*, m_pDeviceParas)
KRELAY_QUEUE_OVERLOAD(const QList<SourceBackup>&, m_listSourceBackup)

#undef KRELAY_QUEUE_OVERLOAD

// A record's values go as they are now, in a copy the setting keeps: a read
// queued ahead would otherwise put the device's old values into the record
// before the write.
#define KRELAY_QUEUE_RECORD(Type, field)                                                                         \
    bool DeviceDataAdapterForKrelay::queueAdapterSetting(const DeviceBaseInfo& device, enum_TagApply tag,        \
                                                         enum_RollbackType kind, Type* value)                    \
    {                                                                                                            \
        return queueValue(device, tag, kind,                                                                     \
                          [value](ST_AdapterSetting& s) { s.field = KRelaySnapshot::snapshot(s, value); });      \
    }

KRELAY_QUEUE_RECORD(colorParas, m_pColorParas)
KRELAY_QUEUE_RECORD(thresholdParas, m_pThresholdParas)
KRELAY_QUEUE_RECORD(selfTestParas, m_pSelfTestParas)
KRELAY_QUEUE_RECORD(selfTestParasPrylOther, m_pSelfTestParasOther)
KRELAY_QUEUE_RECORD(PipParas, m_pPipParas)
KRELAY_QUEUE_RECORD(MosaicParas, m_pMosaicParas)
KRELAY_QUEUE_RECORD(ScalingParas, m_pScalingParas)
KRELAY_QUEUE_RECORD(propertyParas, m_pRenameParas)
KRELAY_QUEUE_RECORD(MirrorFlipParas, m_pMirrorFlipParas)

#undef KRELAY_QUEUE_RECORD

// The methods of one operation: nothing without a selected device.
#define KRELAY_QUEUE_METHOD(name, Type, tag, kind)                                                               \
    void DeviceDataAdapterForKrelay::name(const DeviceBaseInfo& device, Type value)                              \
    {                                                                                                            \
        if (m_pSelectedParas)                                                                                    \
            queueAdapterSetting(device, tag, kind, value);                                                       \
    }

KRELAY_QUEUE_METHOD(setColor, colorParas*, Tag_SetColor, Rollback_None)
KRELAY_QUEUE_METHOD(switchMainSource, int, Tag_SwitchMainSource, Rollback_ReadAll)
KRELAY_QUEUE_METHOD(switchBackSource, int, Tag_SwitchBackSource, Rollback_ReadAll)
KRELAY_QUEUE_METHOD(loadTemplate, int, Tag_LoadTemplate, Rollback_ReadAll)
KRELAY_QUEUE_METHOD(setDisplayMode, int, Tag_SetDisplayMode, Rollback_None)
KRELAY_QUEUE_METHOD(saveTemplate, int, Tag_SaveTemplate, Rollback_None)
KRELAY_QUEUE_METHOD(deleteTemplate, int, Tag_DeleteTemplate, Rollback_None)
KRELAY_QUEUE_METHOD(setFnKey, int, Tag_SetFnKey, Rollback_None)
KRELAY_QUEUE_METHOD(set3DDenoise, int, Tag_Set3DDenoise, Rollback_None)
KRELAY_QUEUE_METHOD(set3DMode, int, Tag_Set3DMode, Rollback_None)
KRELAY_QUEUE_METHOD(set3DSettings, int, Tag_Set3DSettings, Rollback_None)
KRELAY_QUEUE_METHOD(setChannelEffect, int, Tag_SetChannelEffect, Rollback_None)
KRELAY_QUEUE_METHOD(setZeroDelay, int, Tag_SetZeroDelay, Rollback_None)
KRELAY_QUEUE_METHOD(setVolume, int, Tag_SetVolume, Rollback_None)
KRELAY_QUEUE_METHOD(setVoiceMode, int, Tag_SetVoiceMode, Rollback_None)
KRELAY_QUEUE_METHOD(restoreSystemConfig, int, Tag_RestoreSystemConfig, Rollback_None)
KRELAY_QUEUE_METHOD(setThreshold, thresholdParas*, Tag_SetThreshold, Rollback_None)
KRELAY_QUEUE_METHOD(setBackupSource, const QList<SourceBackup>&, Tag_SetBackupSource, Rollback_None)
KRELAY_QUEUE_METHOD(setDeInterlace, bool, Tag_SetDeInterlace, Rollback_None)
KRELAY_QUEUE_METHOD(setSmartGrey, bool, Tag_SetSmartGrey, Rollback_None)
KRELAY_QUEUE_METHOD(setHardwareLCDLock, bool, Tag_HardwareLCDLock, Rollback_None)
KRELAY_QUEUE_METHOD(setScalingParasToOthers, bool, Tag_SetScalingParasToOthers, Rollback_None)
KRELAY_QUEUE_METHOD(setAudioOpen, bool, Tag_SetAudioOpen, Rollback_None)
KRELAY_QUEUE_METHOD(syncSource, bool, Tag_SyncSource, Rollback_None)
KRELAY_QUEUE_METHOD(set3D, bool, Tag_Set3D, Rollback_None)
KRELAY_QUEUE_METHOD(oneKeyBackup, bool, Tag_OneKeyBackup, Rollback_None)
KRELAY_QUEUE_METHOD(setMosaicParas, MosaicParas*, Tag_SetMosaicParas, Rollback_ReadSecondPicture)
KRELAY_QUEUE_METHOD(setScalingParas, ScalingParas*, Tag_SetScalingParas, Rollback_ReadSecondPicture)
KRELAY_QUEUE_METHOD(setPipParas, PipParas*, Tag_SetPipParas, Rollback_ReadMainPicture)
KRELAY_QUEUE_METHOD(switchEDID, int, Tag_SwitchEDID, Rollback_SwitchEDID)
KRELAY_QUEUE_METHOD(setPIPLayout, int, Tag_SetPIPLayout, Rollback_ReadMainPicture)
KRELAY_QUEUE_METHOD(setSelfTest, selfTestParas*, Tag_SetSelfTest, Rollback_None)
KRELAY_QUEUE_METHOD(setSelfTestOther, selfTestParasPrylOther*, Tag_SetSelfTestOther, Rollback_None)
KRELAY_QUEUE_METHOD(setPlayOperation, int, Tag_SetPlayOperation, Rollback_ReadAll)
KRELAY_QUEUE_METHOD(setLoopMode, int, Tag_SetLoopMode, Rollback_ReadAll)
KRELAY_QUEUE_METHOD(setSoundSwitch, bool, Tag_SetSoundSwitch, Rollback_ReadAll)
KRELAY_QUEUE_METHOD(setUDiskPort, int, Tag_SetUDiskPort, Rollback_ReadAll)
KRELAY_QUEUE_METHOD(renameDevice, propertyParas*, Tag_RenameDevice, Rollback_None)
KRELAY_QUEUE_METHOD(setMirrorFlip, MirrorFlipParas*, Tag_SetMirrorFlip, Rollback_None)

#undef KRELAY_QUEUE_METHOD

void DeviceDataAdapterForKrelay::setADCCalibration(const DeviceBaseInfo& device)
{
    // m_pSelectedParas is a QPointer, so the test also fails once the selected aggregate has been
    // deleted. The literal 0 matches the int overload exactly and so wins over bool and the
    // pointer types; it fills m_iValue for an operation that takes no value from its caller.
    if (m_pSelectedParas)
        queueAdapterSetting(device, Tag_SetADCCalibration, Rollback_None, 0);
}

void DeviceDataAdapterForKrelay::setVGAAutoAdjust(const DeviceBaseInfo& device)
{
    if (m_pSelectedParas)
        queueAdapterSetting(device, Tag_SetVGAAutoAdjust, Rollback_None, 0);
}

void DeviceDataAdapterForKrelay::setUDiskVolume(const DeviceBaseInfo& device, unsigned char volume)
{
    // The cast settles on the int overload, so a volume of 200 arrives as 200 in m_iValue and not
    // as a flag. The read-all kind asks for the device's state to be read again after the write.
    if (m_pSelectedParas)
        queueAdapterSetting(device, Tag_SetUDiskVolume, Rollback_ReadAll, int(volume));
}

void DeviceDataAdapterForKrelay::firmwareUpgrade(const DeviceBaseInfo& device)
{
    if (m_pSelectedParas)
        queueAdapterSetting(device, Tag_FirmwareUpgrade, Rollback_None, 0);
}

// Written out by hand because the read-back kind depends on the input and because two things
// travel with the setting, the source number and the input's record. That is why it calls
// queueValue directly and not one of the typed overloads.
void DeviceDataAdapterForKrelay::setEDID(const DeviceBaseInfo& device, int source)
{
    if (!m_pSelectedParas)
        return;
    const DeviceCapability* cap = m_pSelectedParas->getDeviceCapability();
    // An input described with number 2 gives Rollback_ReadAll; number 1, an input missing from the
    // description or a model without a description gives Rollback_ReadEDID. Testing contains first
    // keeps a default-made entry from deciding.
    const bool links = cap && cap->m_videoSourceInputs.contains(source) && cap->m_videoSourceInputs.value(source).number > 1;
    // The input's record goes as it is now (the write's own copy), the one
    // the write would otherwise read: a device without the input selection
    // keeps its EDID under 0xFF.
    const bool setsInput = cap && cap->m_inputProperty && cap->m_inputProperty->SetInput;
    // The lookup goes by port name, then by device id. QMap::value inserts nothing: an unknown
    // port yields an empty inner map and that yields null, so an unknown device leaves paras,
    // input and record null one after the other.
    DeviceSendCardParas* paras = m_mapDeviceSendCardParas.value(device.getCommPortName()).value(device.getDeviceID(), nullptr);
    inputParas* input = paras ? paras->getInputParas() : nullptr;
    const InputSourceParam* record = input ? input->sourceParam(setsInput ? source : 0xFF) : nullptr;
    // Both captures are plain values, a number and a pointer. carrySource runs inside this call,
    // while the record still belongs to the aggregate found above.
    queueValue(device, Tag_SetEDID, links ? Rollback_ReadAll : Rollback_ReadEDID, [source, record](ST_AdapterSetting& s) {
        s.m_iValue = source;
        KRelaySnapshot::carrySource(s, record);
    });
}

void DeviceDataAdapterForKrelay::refreshDevice()
{
    // The selected aggregate itself is handed over, not a snapshot, since here it is the
    // destination of the read and not the source of a write. It must stay alive until the worker
    // is done with it.
    if (m_pSelectedParas)
        queueAdapterSetting(m_selectedDevice, Tag_RefreshDevice, Rollback_None, m_pSelectedParas.data());
}

void DeviceDataAdapterForKrelay::factoryReset()
{
    // The device is the stored selection, not an argument, and the operation has a read-back kind
    // of its own, so a reset can be followed up differently from an ordinary setting.
    if (m_pSelectedParas)
        queueAdapterSetting(m_selectedDevice, Tag_FactoryReset, Rollback_FactoryReset, 0);
}

void DeviceDataAdapterForKrelay::solidify()
{
    if (m_pSelectedParas)
        queueAdapterSetting(m_selectedDevice, Tag_Solidify, Rollback_None, 0);
}

void DeviceDataAdapterForKrelay::swapMainBack()
{
    // The swap changes what the main picture shows, so it asks for the same read-back as
    // setPipParas and setPIPLayout.
    if (m_pSelectedParas)
        queueAdapterSetting(m_selectedDevice, Tag_SwapMainBack, Rollback_ReadMainPicture, 0);
}

// ---- the send list ------------------------------------------------------------------------

void DeviceDataAdapterForKrelay::appendSendTagList(DeviceSendCardParas* paras)
{
    // Null is dropped, so list walkers meet no null from here. Duplicates are kept: a device
    // appended twice stands in the list twice. The list holds bare pointers, and clearing it
    // deletes no aggregate.
    if (paras)
        m_listApply.append(paras);
}

void DeviceDataAdapterForKrelay::sendFirstSendTag()
{
    // The first entry stays in the list here; removeFirstSendTag takes it off. Calling the two in
    // turn works through the list, and the call that finds it empty writes the resume text in
    // place of queueing an apply.
    if (m_listApply.isEmpty()) {
        TessmateConfig::writeTessmateConfig(TessmateConfig::getTessmateConfigFilePath(),
                                            SendCardforKrelayAccessor::resumeText());
        return;
    }
    // Exactly one answer: the apply's own end, or "KRelaySendFail" when it cannot start.
    applyNextDevice();
}

// ---- writes beside the queue -----------------------------------------------------------------

void DeviceDataAdapterForKrelay::setListDeviceBase(const QList<DeviceBaseInfo>& devices, const QList<PortInfo*>& ports)
{
    // The adapter owns the copies in both target lists. deleteLater puts their destruction off to
    // the event loop, and clearing the list straight afterwards keeps the dying objects from being
    // found through it.
    for (DeviceBaseInfo* d : qAsConst(m_listTargetDevice))
        d->deleteLater();
    m_listTargetDevice.clear();
    for (const DeviceBaseInfo& d : devices)
        m_listTargetDevice.append(new DeviceBaseInfo(d));
    for (PortInfo* p : qAsConst(m_listTargetPort))
        p->deleteLater();
    m_listTargetPort.clear();
    // Null ports are skipped, so positions may shift: with the second of three ports null, the
    // third ends up at index 1. The caller keeps its own PortInfo objects, as new ones are built
    // from their values.
    for (const PortInfo* p : ports) {
        if (p)
            m_listTargetPort.append(new PortInfo(p->getDevModelID(), p->getCommPortName(), p->getDeviceID(),
                                                 p->isHasChildPort(), p->getPortCount(), p->getPortIndex()));
    }
}

DeviceBase DeviceDataAdapterForKrelay::getFirstTargetDevice() const
{
    DeviceBase target;
    // These two indexes are set whether or not a target exists. With an empty target list, port
    // name and sender index stay as DeviceBase's constructor leaves them, so callers get a target
    // that names no listed device.
    target.portIndex = 0xFF;
    target.scannerIndex = 0xFFFF;
    if (!m_listTargetDevice.isEmpty() && m_listTargetDevice.first()) {
        target.portName = m_listTargetDevice.first()->getCommPortName();
        // The id is narrowed to eight bits: 3 stays 3, while 256 would become 0, so ids have to
        // lie within 0 to 255.
        target.senderIndex = quint8(m_listTargetDevice.first()->getDeviceID());
    }
    return target;
}

// Works on the first device given to setListDeviceBase, not on the selected one, so that list has
// to be set beforehand. True means the write was passed to the accessor; the outcome on the device
// is not part of it.
bool DeviceDataAdapterForKrelay::SetDviOffsetX(int x)
{
    if (!m_pAccessor || !m_pAccessor->hasEquipment())
        return false;
    const DeviceBase target = getFirstTargetDevice();
    const DeviceCapability* cap = getDeviceCapability(target);
    // Saving is requested just for a model whose description says so; without a description or its
    // send properties, save is false and the offset is still written.
    const bool save = cap && cap->m_sendProperty && cap->m_sendProperty->SendScreenAndSave;
    // The whole record is fetched, one field changed and the record put back, so the other values
    // survive: x = 5 leaves dviOffsetY as it was. A freshly made record would lose them.
    SenderDataInfo info(m_pAccessor->SendCardDataInfo());
    info.dviOffsetX = x;
    m_pAccessor->setSendCardDataInfo(info);
    m_pAccessor->SetDviOffsetX(target, x, save);
    return true;
}

bool DeviceDataAdapterForKrelay::SetDviOffsetY(int y)
{
    if (!m_pAccessor || !m_pAccessor->hasEquipment())
        return false;
    const DeviceBase target = getFirstTargetDevice();
    const DeviceCapability* cap = getDeviceCapability(target);
    const bool save = cap && cap->m_sendProperty && cap->m_sendProperty->SendScreenAndSave;
    // Same read, change and put back as for X, this time leaving dviOffsetX alone. Setting both
    // offsets takes two calls, and the second builds on the record stored by the first.
    SenderDataInfo info(m_pAccessor->SendCardDataInfo());
    info.dviOffsetY = y;
    m_pAccessor->setSendCardDataInfo(info);
    m_pAccessor->SetDviOffsetY(target, y, save);
    return true;
}

bool DeviceDataAdapterForKrelay::setVideoScreenOffset(const DeviceBaseInfo& device, int x, int y)
{
    // Unlike the two DVI offset methods, this one does not ask for equipment, takes its device
    // from the caller and sends x and y together. It leaves the accessor's sending card record
    // alone and makes no save decision.
    if (!m_pAccessor)
        return false;
    m_pAccessor->setVideoScreenOffset(device.getCommPortName(), quint8(device.getDeviceID()), x, y);
    return true;
}

} // namespace krelay
