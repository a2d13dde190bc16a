// The apply operations of the parameter records: each stores the new value
// where the record has one (through its own locked setter) and asks the
// device data adapter to queue the operation for the record's owner. The
// adapter's queue does not touch the record, so no lock is held twice.

#include "AudioParas.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "FnParas.h"
#include "KRelayLog.h"
#include "MirrorFlipParas.h"
#include "MosaicParas.h"
#include "ParasRecordBase.h"
#include "PipParas.h"
#include "PortInfo.h"
#include "ScalingParas.h"
#include "UDiskParas.h"
#include "colorParas.h"
#include "controlParas.h"
#include "firmwareParas.h"
#include "inputParas.h"
#include "outputParas.h"
#include "propertyParas.h"
#include "selfTestParas.h"
#include "selfTestParasPrylOther.h"
#include "sourceParas.h"
#include "systemParas.h"
#include "templateParas.h"
#include "thresholdParas.h"

namespace krelay {

// Copies the owner's identity into out, which is left alone when false comes back. The queueing
// macro below relies on this check, so a record without an owner queues nothing.
bool ParasRecordBase::ownerIdentity(DeviceBaseInfo* out) const
{
    if (!m_pOwner || !out)
        return false;
    *out = m_pOwner->getDeviceBaseInfo();
    return true;
}

// Runs the queueing call with the owner's identity; nothing without an owner.
#define KRELAY_QUEUE_FOR_OWNER(call)                                                                               \
    do {                                                                                                         \
        DeviceBaseInfo owner;                                                                                    \
        if (ownerIdentity(&owner))                                                                               \
            DeviceDataAdapterForKrelay::getInstance()->call;                                                     \
    } while (false)

// ---- control, presets, name, input ------------------------------------------------------

void controlParas::switchMainSource(int source) { KRELAY_QUEUE_FOR_OWNER(switchMainSource(owner, source)); }
// Nothing is stored in the record here; the source number goes to the queue as it came, without a
// range check.
void controlParas::switchBackSource(int source) { KRELAY_QUEUE_FOR_OWNER(switchBackSource(owner, source)); }

// The unnamed ApplyToDevice argument only selects this overload. The call without it reaches the
// plain setter, which just stores; passing the tag on would make the method call itself.
void controlParas::setDisplayMode(int mode, ApplyToDevice)
{
    setDisplayMode(mode);
    KRELAY_QUEUE_FOR_OWNER(setDisplayMode(owner, mode));
}

// The three template operations differ only in the adapter call. The slot is not stored in the
// record.
void templateParas::loadTemplate(int slot) { KRELAY_QUEUE_FOR_OWNER(loadTemplate(owner, slot)); }
void templateParas::saveTemplate(int slot) { KRELAY_QUEUE_FOR_OWNER(saveTemplate(owner, slot)); }
void templateParas::deleteTemplate(int slot) { KRELAY_QUEUE_FOR_OWNER(deleteTemplate(owner, slot)); }

// Hands over the record instead of a value, so the new name must be set in it before this call.
void propertyParas::applyNewName() { KRELAY_QUEUE_FOR_OWNER(renameDevice(owner, this)); }

void inputParas::setEDID(int source) { KRELAY_QUEUE_FOR_OWNER(setEDID(owner, source)); }
void inputParas::switchEDID(int source) { KRELAY_QUEUE_FOR_OWNER(switchEDID(owner, source)); }

// ---- output and pictures ----------------------------------------------------------------

void outputParas::setSync(bool on)
{
    // Written directly to the member, and before the queueing, so the flag changes even when there
    // is no owner to queue for.
    m_bSync = on;
    KRELAY_QUEUE_FOR_OWNER(syncSource(owner, on));
}

void outputParas::setPIPLayoutValue(int layout)
{
    m_iPIPLayoutValue = layout;
    KRELAY_QUEUE_FOR_OWNER(setPIPLayout(owner, layout));
}

// Written out without the macro because several adapter calls share one identity and the last
// depends on the owner's capability. Without an owner nothing happens at all.
void outputParas::applyOffset(int x, int y)
{
    DeviceBaseInfo owner;
    if (!ownerIdentity(&owner))
        return;
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // The two offset calls that follow name no device, so the adapter's device list has to be set
    // to this owner first.
    adapter->setListDeviceBase({owner}, {});
    adapter->SetDviOffsetX(x);
    adapter->SetDviOffsetY(y);
    // The owner cannot be null here, since ownerIdentity has just succeeded, but its capability
    // can be. The extra screen offset goes out only to devices that report the address as
    // supported.
    const DeviceCapability* cap = m_pOwner->getDeviceCapability();
    if (cap && cap->IsSupport0220Address)
        adapter->setVideoScreenOffset(owner, x, y);
}

// Takes no values of its own: like the other apply calls that pass this, it expects the caller to
// have filled the record first.
void colorParas::applyColor() { KRELAY_QUEUE_FOR_OWNER(setColor(owner, this)); }
void MosaicParas::applyMosaicParas() { KRELAY_QUEUE_FOR_OWNER(setMosaicParas(owner, this)); }
void ScalingParas::applyScalingParas() { KRELAY_QUEUE_FOR_OWNER(setScalingParas(owner, this)); }

// The switch is kept in the record and sent as a plain flag; the scaling values themselves go
// through applyScalingParas.
void ScalingParas::applyToOthers(bool on)
{
    setApplyOtherOpen(on);
    KRELAY_QUEUE_FOR_OWNER(setScalingParasToOthers(owner, on));
}

void PipParas::applyPipParas() { KRELAY_QUEUE_FOR_OWNER(setPipParas(owner, this)); }

// Unlike its neighbours this names no owner and does not check for one, so the request reaches the
// adapter even from a record that has no owner.
void PipParas::swapMainAndBack()
{
    DeviceDataAdapterForKrelay::getInstance()->swapMainBack();
}

void MirrorFlipParas::applyMirrorFlip() { KRELAY_QUEUE_FOR_OWNER(setMirrorFlip(owner, this)); }
void selfTestParas::applySelfTest() { KRELAY_QUEUE_FOR_OWNER(setSelfTest(owner, this)); }
void selfTestParasPrylOther::applySelfTest() { KRELAY_QUEUE_FOR_OWNER(setSelfTestOther(owner, this)); }
void thresholdParas::applyThreshold() { KRELAY_QUEUE_FOR_OWNER(setThreshold(owner, this)); }
// Only the owner's identity is passed, neither the record nor a file.
void firmwareParas::upgradeFirmware() { KRELAY_QUEUE_FOR_OWNER(firmwareUpgrade(owner)); }

// ---- system -------------------------------------------------------------------------------

void systemParas::setChannelEffect(int effect, ApplyToDevice)
{
    // Shown only when debug output is enabled for the category, whose default level is info.
    qCDebug(lcKRelay, "systemParas::setChannelEffect begin.");
    setChannelEffect(effect);
    KRELAY_QUEUE_FOR_OWNER(setChannelEffect(owner, effect));
}

// Same pattern as the other tagged setters: store first, then queue. Without an owner the record
// still takes the new value, it is just not sent.
void systemParas::setLeftFirstThenRightType(int type, ApplyToDevice)
{
    setLeftFirstThenRightType(type);
    KRELAY_QUEUE_FOR_OWNER(set3DSettings(owner, type));
}

void systemParas::setThe3DMode(int mode, ApplyToDevice)
{
    setThe3DMode(mode);
    KRELAY_QUEUE_FOR_OWNER(set3DMode(owner, mode));
}

void systemParas::setDenoise(int level, ApplyToDevice)
{
    setDenoise(level);
    KRELAY_QUEUE_FOR_OWNER(set3DDenoise(owner, level));
}

void systemParas::setSmartGrey(bool on, ApplyToDevice)
{
    setSmartGrey(on);
    KRELAY_QUEUE_FOR_OWNER(setSmartGrey(owner, on));
}

void systemParas::setDeInterlace(bool on, ApplyToDevice)
{
    setDeInterlace(on);
    KRELAY_QUEUE_FOR_OWNER(setDeInterlace(owner, on));
}

void systemParas::setHardwareLCDLock(bool on, ApplyToDevice)
{
    setHardwareLCDLock(on);
    KRELAY_QUEUE_FOR_OWNER(setHardwareLCDLock(owner, on));
}

// Needs no ApplyToDevice tag, because the storing setter has a different name and the two cannot
// be confused.
void systemParas::set3DOpen(bool on)
{
    setIs3DOpen(on);
    KRELAY_QUEUE_FOR_OWNER(set3D(owner, on));
}

void systemParas::setZeroDelay(int delay, ApplyToDevice)
{
    setZeroDelay(delay);
    KRELAY_QUEUE_FOR_OWNER(setZeroDelay(owner, delay));
}

// Any non-zero start becomes true, so 1 and 255 ask for the same thing and only 0 gives false.
void systemParas::oneKeyBackup(unsigned char start) { KRELAY_QUEUE_FOR_OWNER(oneKeyBackup(owner, start != 0)); }
void systemParas::restoreSystemConfig(int choice) { KRELAY_QUEUE_FOR_OWNER(restoreSystemConfig(owner, choice)); }
void systemParas::vgaAutoAdjust() { KRELAY_QUEUE_FOR_OWNER(setVGAAutoAdjust(owner)); }
void systemParas::adcCalibration() { KRELAY_QUEUE_FOR_OWNER(setADCCalibration(owner)); }

// ---- function key, source backup ----------------------------------------------------------

void FnParas::setFnFunction(int code, ApplyToDevice)
{
    setFnFunction(code);
    KRELAY_QUEUE_FOR_OWNER(setFnKey(owner, code));
}

void sourceParas::setBackupSources(const QList<SourceBackup>& list, ApplyToDevice)
{
    // The argument is a reference and may refer to the record's own list, which the setter is
    // about to replace. The copy keeps the values steady for both calls and is cheap, as QList
    // shares its data until one side changes.
    const QList<SourceBackup> copy = list;
    setBackupSources(copy);
    KRELAY_QUEUE_FOR_OWNER(setBackupSource(owner, copy));
}

// ---- audio and U disk ---------------------------------------------------------------------

void AudioParas::setVolume(unsigned char volume, ApplyToDevice)
{
    // An unchanged volume is not queued again. The comparison is with the record, not the device:
    // if the plain setter has already stored 40, a tagged call with 40 sends nothing, while 41 is
    // stored and sent.
    if (getVolume() == volume)
        return;
    setVolume(volume);
    KRELAY_QUEUE_FOR_OWNER(setVolume(owner, int(volume)));
}

// Has no such comparison, so repeating the current state queues the operation once more.
void AudioParas::setAudioOpen(bool on, ApplyToDevice)
{
    setAudioOpen(on);
    KRELAY_QUEUE_FOR_OWNER(setAudioOpen(owner, on));
}

void AudioParas::setVoiceMode(int mode, ApplyToDevice)
{
    setVoiceMode(mode);
    KRELAY_QUEUE_FOR_OWNER(setVoiceMode(owner, mode));
}

void UDiskParas::setUDiskVolume(unsigned char volume, ApplyToDevice)
{
    // The same rule as for the audio volume: a value equal to the record's ends the call before
    // anything is stored or queued.
    if (getUDiskVolume() == volume)
        return;
    setUDiskVolume(volume);
    KRELAY_QUEUE_FOR_OWNER(setUDiskVolume(owner, volume));
}

// The port is stored as a byte and widened to int only for the adapter call.
void UDiskParas::setUDiskPort(unsigned char port, ApplyToDevice)
{
    setUDiskPort(port);
    KRELAY_QUEUE_FOR_OWNER(setUDiskPort(owner, int(port)));
}

void UDiskParas::setLoopMode(int mode, ApplyToDevice)
{
    setLoopMode(mode);
    KRELAY_QUEUE_FOR_OWNER(setLoopMode(owner, mode));
}

void UDiskParas::setSoundSwitch(bool on, ApplyToDevice)
{
    setSoundSwitch(on);
    KRELAY_QUEUE_FOR_OWNER(setSoundSwitch(owner, on));
}

// Asking for the same operation twice queues it twice, since the stored value is not compared
// first.
void UDiskParas::setPlayOperation(int operation, ApplyToDevice)
{
    setPlayOperation(operation);
    KRELAY_QUEUE_FOR_OWNER(setPlayOperation(owner, operation));
}

#undef KRELAY_QUEUE_FOR_OWNER

} // namespace krelay
