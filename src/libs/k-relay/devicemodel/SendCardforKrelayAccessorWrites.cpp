// Direct writes: one setting of a video processor, written at once. A
// setting is one write or a short chain of writes; the chain stops at the
// first failed write and ends the operation once, with its own text.

#include "SendCardforKrelayAccessor.h"
#include "KRelayLater.h"

#include "AudioParas.h"
#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlyphs.h"
#include "propertyParas.h"
#include "AudioParas.h"
#include "Color.h"
#include "DeviceDataAdapterForKrelay.h"
#include "LCDProperty.h"
#include "SystemProperty.h"
#include "TessmateConfig.h"
#include "VideoProcessProperty.h"
#include "audioInputProperty.h"
#include "colorParas.h"
#include "systemParas.h"
#include "thresholdParas.h"
#include <QMap>
#include "IPaxServerBaseProxy.h"
#include "SpecialPacketMode.h"
#include "InputSourceParam.h"
#include "controlParas.h"
#include "inputParas.h"
#include "KRelayLog.h"
#include "KRelayTimeScale.h"
#include "MirrorFlipParas.h"
#include "MosaicParas.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "PipParas.h"
#include "RequestLane.h"
#include "ScalingParas.h"
#include "TGProtocolParser.h"
#include "outputParas.h"
#include "selfTestParas.h"
#include "selfTestParasPrylOther.h"
#include "thresholdParas.h"

#include <QTimer>
#include <cmath>

namespace krelay {

namespace {

// Base of the registers that a device with IsSupport0220Address has. Offsets are added to it:
// Block + 0x15 is 0x02200015, which runWriteStep() splits into 0x0220 and 0x0015.
constexpr quint32 Block = 0x02200000;

// Keeps the low byte only, so a bool gives 0 or 1, -1 gives 0xFF and 300 gives 0x2C. Callers must
// bring values that fit a byte.
QByteArray one(int value)
{
    return QByteArray(1, char(value & 0xFF));
}

} // namespace

// Low byte first, whatever the host's byte order. 1920 (0x0780) becomes 80 07, and -30 becomes E2
// FF, so negative values travel as 16-bit two's complement; bits above the sixteenth are dropped.
QByteArray SendCardforKrelayAccessor::le16(int value)
{
    QByteArray b(2, '\0');
    b[0] = char(value & 0xFF);
    b[1] = char((value >> 8) & 0xFF);
    return b;
}

// Decides between the Block registers and the older ones. A true result also proves that
// m_pDeviceParas and its capability are not null, which setVoiceEnable() relies on; with either
// missing the answer is false.
bool SendCardforKrelayAccessor::isProcessor() const
{
    const DeviceCapability* cap = m_pDeviceParas ? m_pDeviceParas->getDeviceCapability() : nullptr;
    return cap && cap->IsSupport0220Address;
}

// ---- the chain runner ---------------------------------------------------------------------

void SendCardforKrelayAccessor::runWrites(const QList<WriteStep>& steps)
{
    // A new run is taken before the list is replaced. A step or poll still waiting on a timer
    // compares its run number when it wakes, and so does not act on the new list.
    m_lane->newRun();
    m_listWrites = steps;
    m_iWriteIndex = 0;
    if (m_listWrites.isEmpty()) {
        // Nothing to send: the setting is done as it stands.
        const quint64 generation = m_uGeneration;
        // Completion is put off to the event loop, so the caller returns before the operation
        // ends, as it does with a real write. If the generation has moved on by then, this end
        // belongs to an older operation and is dropped.
        krelayLater(this, 0, [this, generation] {
            if (generation != m_uGeneration)
                return;
            if (m_eTagApply == Tag_ApplyConfigFile)
                applyWritesDone();
            else
                endOperation(true);
        });
        return;
    }
    runWriteStep();
}

// Sends the step at m_iWriteIndex and is called again from its completion, so one write is in
// flight at a time and the order of the list is the order on the device. The index must lie inside
// a list that is not empty.
void SendCardforKrelayAccessor::runWriteStep()
{
    // A copy, not a reference: the wait below changes the list entry, and the list is cleared
    // before the last completion is through.
    const WriteStep step = m_listWrites.at(m_iWriteIndex);
    // The wait is zeroed in the list, so that the second call for the same step sends it and does
    // not wait again. The local copy still holds the length for the timer.
    if (step.waitBeforeMs > 0) {
        // A timer, not a wait inside the completion: the link stays free meanwhile.
        m_listWrites[m_iWriteIndex].waitBeforeMs = 0;
        const int run = m_lane->run();
        krelayLater(this, KRelayTimeScale::modelled(step.waitBeforeMs), [this, run] {
            if (run == m_lane->run() && m_iWriteIndex < m_listWrites.size())
                runWriteStep();
        });
        return;
    }
    // Type 1 steps go to the receiving cards with all-ones selectors, type 0 steps to the device
    // with zeros. The 32-bit address travels as two halves: 0x13050001 becomes 0x1305 and 0x0001.
    const bool cards = step.deviceType == 1;
    auto* request = new PackageRequestWriteData(
        m_deviceAddress.portName, 0xFE, m_deviceAddress.deviceIndex, static_cast<unsigned char>(step.deviceType),
        cards ? 0xFF : 0, cards ? 0xFFFF : 0, static_cast<unsigned short>(step.address >> 16),
        static_cast<unsigned short>(step.address & 0xFFFF), 0, step.timeoutMs, step.tag, false, step.bytes,
        step.bytes.size());
    // The index moves on only after a successful reply. A failed one goes to writeFailed(), and
    // the steps behind it are never sent; writes already done are not taken back.
    sendRequest(request, step.tag, [this, step](const RequestReply& reply) {
        if (!reply.succeeded()) {
            writeFailed(reply, step.failText);
            return;
        }
        if (step.switchesSplicingOff) {
            // The panels show what the device now has, whatever the later steps do.
            outputParas* output = m_pDeviceParas ? m_pDeviceParas->getOutputParas() : nullptr;
            if (MosaicParas* mosaic = output ? output->getMosaicParas() : nullptr)
                mosaic->setMosaicMode(0);
        }
        // Further steps are started from here, so what follows the size test runs once per chain,
        // after its last write.
        ++m_iWriteIndex;
        if (m_iWriteIndex < m_listWrites.size()) {
            runWriteStep();
            return;
        }
        m_listWrites.clear();
        // The layout and scaling mode go with one picture chain only.
        m_bSpliceFirst = false;
        // A preset operation ends when the device says how it went, not
        // with its trigger's write: the device may refuse the slot.
        if (m_eTagApply == Tag_LoadTemplate || m_eTagApply == Tag_SaveTemplate || m_eTagApply == Tag_DeleteTemplate)
            readPresetLoadState();
        else if (m_eTagApply == Tag_ApplyConfigFile)
            applyWritesDone();
        else
            endOperation(true);
    });
}

// Reports first and ends the operation second. The step's text was kept untranslated with
// QT_TRANSLATE_NOOP and is translated here, so the context named there must stay that of this
// class. A null or empty text gives an empty string.
void SendCardforKrelayAccessor::writeFailed(const RequestReply& reply, const char* text)
{
    m_listWrites.clear();
    m_bSpliceFirst = false;
    reportWriteFailure(reply, text && *text ? tr(text) : QString());
    endOperation(false);
    // The main program holds its own sending until it hears how the apply went.
    if (m_eTagApply == Tag_ApplyConfigFile)
        tellMainProgram(sendFailText());
}

void SendCardforKrelayAccessor::reportWriteFailure(const RequestReply& reply, const QString& text)
{
    // One result per operation: a refusal with the code "not supported" says
    // why, with a box, in place of the failing step's own text.
    if (reply.ack == 4)
        notifyOperationResult(m_eTagApply, tr("不支持"), false, false);
    else
        notifyOperationResult(m_eTagApply, text, false, true);
}

// ---- single writes ------------------------------------------------------------------------

void SendCardforKrelayAccessor::setVideoAllParas(unsigned char contrast, unsigned char acutance,
                                                 unsigned char saturation, short hue, int)
{
    // Six bytes in fixed order: a zero, contrast, acutance, saturation, then the hue as two bytes,
    // low first. writeAllParas() builds the same record for the same address, so a change of
    // layout must be made in both.
    QByteArray b;
    b.append(char(0)).append(char(contrast)).append(char(acutance)).append(char(saturation)).append(le16(hue));
    runWrites({{0x13050001, b, QStringLiteral("VideoInputSourceSharpnessData")}});
}

// The write is only the trigger. When it succeeds runWriteStep() starts polling the save state,
// provided m_eTagApply is Tag_SaveTemplate; the poll count is cleared first so that each save has
// the full number of tries.
void SendCardforKrelayAccessor::saveTemplate(int preset)
{
    m_iPresetPolls = 0;
    runWrites({{Block + 0x71, one(preset), QStringLiteral("PresetSave")}});
}

// Works as saveTemplate() does, with Tag_DeleteTemplate choosing the state byte that is polled.
void SendCardforKrelayAccessor::deleteTemplate(int preset)
{
    m_iPresetPolls = 0;
    runWrites({{Block + 0x72, one(preset), QStringLiteral("PresetDelete")}});
}

void SendCardforKrelayAccessor::setFnKey(int function)
{
    // The function of the device's Fn key, one byte (0 black screen, 1 lock,
    // 2 normal display, 3 dual picture).
    runWrites({{Block + 0x80, one(function), QStringLiteral("FnKey")}});
}

// The byte is a constant 0; the write itself is the command. The longer timeout replaces the
// step's default, and its place in the list means the fail text and device type have to be spelled
// out before it.
void SendCardforKrelayAccessor::setADC()
{
    runWrites({{Block + 0xF0, one(0), QStringLiteral("ADC"), "", 0, LongRequestTimeoutMs}});
}

// A bare trigger with the long timeout, like setADC().
void SendCardforKrelayAccessor::setVGAAuto()
{
    runWrites({{Block + 0xEF, one(0), QStringLiteral("VGAautio"), "", 0, LongRequestTimeoutMs}});
}

// A bare trigger as well, but with the default timeout.
void SendCardforKrelayAccessor::swapWindows()
{
    runWrites({{Block + 0xEE, one(0), QStringLiteral("WindowSwap")}});
}

void SendCardforKrelayAccessor::setDeInterlace(bool on)
{
    runWrites({{Block + 0xF3, one(on), QStringLiteral("DeInterlace")}});
}

void SendCardforKrelayAccessor::setSmartGrey(bool on)
{
    runWrites({{Block + 0xF2, one(on), QStringLiteral("SmartGery")}});
}

void SendCardforKrelayAccessor::set3DDenoise(int level)
{
    runWrites({{Block + 0xF1, one(level), QStringLiteral("3DReduceNoise")}});
}

void SendCardforKrelayAccessor::set3DModel(int mode)
{
    runWrites({{0x02000042, one(mode), QStringLiteral("Model3D")}});
}

// On is 0x32 here, not 1. writeAllParas() sends the same register and compares the stored property
// with 50, which is that same value.
void SendCardforKrelayAccessor::setLeftFirstThenRight(bool leftFirst)
{
    runWrites({{0x02000041, one(leftFirst ? 0x32 : 0), QStringLiteral("LeftFirstThenRight")}});
}

void SendCardforKrelayAccessor::setChannelEffect(int effect)
{
    qCDebug(lcKRelay, "setChannelEffect begin.");
    runWrites({{Block + 0x29, one(effect), QStringLiteral("ChannelEffect")}});
}

void SendCardforKrelayAccessor::setHardwareLCDLock(bool lock)
{
    runWrites({{Block + 0xF7, one(lock), QStringLiteral("LCDLockUnlock")}});
}

void SendCardforKrelayAccessor::setZeroFrameDelay(int delay)
{
    runWrites({{0x02000074, one(delay), QStringLiteral("WriteZeroFrameDelay")}});
}

void SendCardforKrelayAccessor::setScalingToOthers(bool on)
{
    runWrites({{Block + 0x2A, one(on), QStringLiteral("ApplyAll")}});
}

void SendCardforKrelayAccessor::setCascadeModeOfDVI(int mode)
{
    runWrites({{0x020001A4, one(mode), QStringLiteral("Splices")}});
}

void SendCardforKrelayAccessor::setHDEnable(int dataBits)
{
    runWrites({{0x03100109, one(dataBits), QStringLiteral("DataBits")}});
}

// Two bytes from 0x02000022 on: the constant 0x5A, then the type. switchChannelSource() sends the
// same 0x5A to this address and its select code to 0x02000023 as two separate writes.
void SendCardforKrelayAccessor::setDviSelectMode(int type)
{
    QByteArray b;
    b.append(char(0x5A)).append(char(type & 0xFF));
    runWrites({{0x02000022, b, QStringLiteral("DVISource")}});
}

void SendCardforKrelayAccessor::setVideoSync(bool on)
{
    runWrites({{Block + 0xF4, one(on), QStringLiteral("setSync")}});
}

void SendCardforKrelayAccessor::setPIPLayout(unsigned char layout)
{
    runWrites({{Block + 0x44, one(layout), QStringLiteral("PIPLayout")}});
}

// On is 0xA8 and off is 0, as in the write3DOpen step of writeAllParas(); a plain 1 would be
// another value to the register.
void SendCardforKrelayAccessor::set3DEnable(bool on)
{
    runWrites({{0x02000039, one(on ? 0xA8 : 0), QStringLiteral("3DOpenFlg")}});
}

void SendCardforKrelayAccessor::saveAllParas()
{
    runWrites({{0x01000001, one(0), QStringLiteral("m_Set_Saveallparas")}});
}

void SendCardforKrelayAccessor::setUDiskPlayControl(int operation)
{
    runWrites({{Block + 0x100, one(operation), QStringLiteral("writesender_UdiskPlayControl")}});
}

void SendCardforKrelayAccessor::setUDiskPlaySound(bool on)
{
    runWrites({{Block + 0x110, one(on), QStringLiteral("writesender_UDiskPlaySound")}});
}

void SendCardforKrelayAccessor::setUDiskPlayVolume(unsigned char volume)
{
    runWrites({{Block + 0x111, one(volume), QStringLiteral("writesender_UDiskPlayVolume")}});
}

void SendCardforKrelayAccessor::setUDiskPlayRoundMode(int mode)
{
    runWrites({{Block + 0x114, one(mode), QStringLiteral("writesender_UDiskPlayRoundMode")}});
}

void SendCardforKrelayAccessor::setUDiskInterface(int port)
{
    runWrites({{Block + 0x115, one(port), QStringLiteral("writesender_UDiskInterfaceChoose")}});
}

// ---- display control ----------------------------------------------------------------------

void SendCardforKrelayAccessor::setDisplayControl(int mode)
{
    // On a processor one register takes the mode as it comes, with no range check here; the check
    // on the mode applies to the older form below.
    if (isProcessor()) {
        runWrites({{Block + 0x50, one(mode), QStringLiteral("DisPlayControl")}});
        return;
    }
    // The older form drives the receiving cards' lock, self-test and kill
    // registers; every package is completed, so a failure of any is seen.
    const QString tag = QStringLiteral("DisPlayControl");
    switch (mode) {
    case 0:
        // Normal display clears all three registers, the self-test one (0x02000101) included.
        // Modes 1 and 2 set one of the other two to 0xFF and clear its counterpart, so those two
        // are not left on together; they do not touch the self-test register.
        runWrites({{0x02000102, one(0), tag, "", 1}, {0x02000101, one(0), tag, "", 1}, {0x02000100, one(0), tag, "", 1}});
        break;
    case 1: runWrites({{0x02000102, one(0xFF), tag, "", 1}, {0x02000100, one(0), tag, "", 1}}); break;
    case 2: runWrites({{0x02000102, one(0), tag, "", 1}, {0x02000100, one(0xFF), tag, "", 1}}); break;
    // An unknown mode sends nothing, yet the operation still has to end, which failLater() sees
    // to.
    default: failLater(tr("显示控制模式无效")); break;
    }
}

// ---- audio --------------------------------------------------------------------------------

void SendCardforKrelayAccessor::setVoiceEnable(bool on)
{
    if (!isProcessor()) {
        failLater(tr("当前设备不支持音频的开启/关闭"));
        return;
    }
    // m_pDeviceParas needs no test here, since isProcessor() has just answered true.
    const AudioParas* audio = m_pDeviceParas->getAudioParas();
    QList<WriteStep> steps{{Block + 0xA0, one(on), QStringLiteral("AudioOpen")}};
    // The stored volume and voice mode follow the switch, in that order, on switching off as well
    // as on. Without an audio record the switch goes alone.
    if (audio) {
        steps.append({Block + 0xA1, one(audio->getVolume()), QStringLiteral("VedioVolume")});
        steps.append({Block + 0xA2, one(audio->getVoiceMode()), QStringLiteral("VoiceMode")});
    }
    runWrites(steps);
}

// The new volume comes from the argument, the voice mode behind it from the record. The mode's
// register differs by device: Block + 0xA2 on a processor, 0x0200000B otherwise.
void SendCardforKrelayAccessor::setVolume(unsigned char volume)
{
    const AudioParas* audio = m_pDeviceParas ? m_pDeviceParas->getAudioParas() : nullptr;
    QList<WriteStep> steps{{Block + 0xA1, one(volume), QStringLiteral("VedioVolume")}};
    if (audio)
        steps.append(isProcessor() ? WriteStep{Block + 0xA2, one(audio->getVoiceMode()), QStringLiteral("VoiceMode")}
                                   : WriteStep{0x0200000B, one(audio->getVoiceMode()), QStringLiteral("VoiceMode")});
    runWrites(steps);
}

// Picks the register by the same rule as setVolume(); the two must agree, or one would set a
// register the other does not.
void SendCardforKrelayAccessor::setVoiceMode(int mode)
{
    runWrites({{isProcessor() ? Block + 0xA2 : 0x0200000B, one(mode), QStringLiteral("VoiceMode")}});
}

// ---- thresholds, mirror, self test --------------------------------------------------------

void SendCardforKrelayAccessor::setThresholdParas(thresholdParas* paras)
{
    // One record for both writes: the given one, else the device's own.
    const thresholdParas* limits = paras ? paras : (m_pDeviceParas ? m_pDeviceParas->getThresholdParas() : nullptr);
    // Nothing is sent without a record. The operation still ends, with an empty text.
    if (!limits) {
        failLater(QString());
        return;
    }
    // Upper limit first, then lower, each a signed 16-bit number: 60 and -10 give 3C 00 F6 FF.
    QByteArray temperature = le16(int(qint16(limits->getTemperatureUpperLimit())))
                             + le16(int(qint16(limits->getTemperatureLowerLimit())));
    // Voltages travel in tenths and are rounded, not cut: 5.5 becomes 55 (37 00). Plain truncation
    // could lose a tenth when the product lands just below a whole number.
    QByteArray voltage = le16(int(std::lround(limits->getVoltageUpperLimit() * 10)))
                         + le16(int(std::lround(limits->getVoltageLowerLimit() * 10)));
    // Two steps in one chain: if the temperature write fails, the voltage write is not sent, and
    // the text shown is that of the step that failed.
    runWrites({{Block + 0xE4, temperature, QStringLiteral("Temperatureimit"),
                QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "设置温度阈值失败")},
               {Block + 0xE8, voltage, QStringLiteral("VoltageLimit"),
                QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "设置电压阈值失败")}});
}

void SendCardforKrelayAccessor::setMirrorFlip(MirrorFlipParas* paras)
{
    // The given record wins over the device's own, and both writes take their byte from the same
    // one.
    const MirrorFlipParas* mirror = paras ? paras : (m_pDeviceParas ? m_pDeviceParas->getMirrorFlipParas() : nullptr);
    if (!mirror) {
        failLater(QString());
        return;
    }
    qCDebug(lcKRelay) << "323123  " << mirror->getMirroVal4_6();
    // One byte for outputs 1 to 3, then one for 4 to 6. If the second fails the first stays in
    // force on the device.
    runWrites({{0x0200003A, one(mirror->getMirroVal1_3()), QStringLiteral("WriteMirrorFlip1_3"),
                QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "设置1-3网口镜像翻转失败")},
               {0x02000087, one(mirror->getMirroVal4_6()), QStringLiteral("WriteMirrorFlip4_6"),
                QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "设置4-6网口镜像翻转失败")}});
}

void SendCardforKrelayAccessor::setSelfTest(selfTestParas* paras)
{
    const selfTestParas* test = paras ? paras : (m_pDeviceParas ? m_pDeviceParas->getSelfTestParas() : nullptr);
    if (!test) {
        failLater(tr("自测试参数无效"));
        return;
    }
    // Picture numbers are counted through all groups, the device wants them within the group.
    // Groups 0 to 3 start at 0, 100, 200 and 300, any other at 301: picture 205 of group 2 is sent
    // as 5, picture 303 of group 4 as 2.
    const int group = test->getTestType();
    const int base = group >= 0 && group <= 3 ? 100 * group : 301;
    QByteArray b;
    // The register is the one setDisplayControl() writes on a processor, and the leading 3 stands
    // where that method puts its mode. Group, picture, brightness, spacing and speed follow, six
    // bytes in all.
    b.append(char(3)).append(char(group & 0xFF)).append(char((test->getTestPicture() - base) & 0xFF));
    b.append(char(test->getBrightness())).append(char(test->getSpacing())).append(char(test->getSpeed()));
    runWrites({{Block + 0x50, b, QStringLiteral("SelfTest")}});
}

void SendCardforKrelayAccessor::setSelfTestOther(selfTestParasPrylOther* paras)
{
    const selfTestParasPrylOther* test =
        paras ? paras : (m_pDeviceParas ? m_pDeviceParas->getSelfTestParasPrylOther() : nullptr);
    if (!test) {
        failLater(tr("自测试参数无效"));
        return;
    }
    // One byte to the receiving cards (device type 1), into the register that display control mode
    // 0 sets back to 0. The picture number goes as it is, without the group offset of
    // setSelfTest().
    runWrites({{0x02000101, one(test->getTestPicture()), QStringLiteral("SelfTestPrylOther"), "", 1}});
}

// ---- mosaic and the picture chain ----------------------------------------------------------

void SendCardforKrelayAccessor::setMosaicParas(MosaicParas* paras)
{
    // The mosaic record hangs below the output record, so the device's own copy is reached in two
    // steps, either of which may be missing.
    const outputParas* output = m_pDeviceParas ? m_pDeviceParas->getOutputParas() : nullptr;
    const MosaicParas* mosaic = paras ? paras : (output ? output->getMosaicParas() : nullptr);
    if (!mosaic) {
        failLater(tr("设置拼接所有参数失败"));
        return;
    }
    // Thirteen bytes: the mode, then six 16-bit sizes in the order of the names. They are read as
    // Qt properties by name, and a name that no longer matches yields 0 without any error, so a
    // renamed property must be renamed here too.
    QByteArray b = one(mosaic->getMosaicMode());
    for (const char* name : {"MosaicTotalWidth", "MosaicTotalHeight", "MosaicAreaWidth", "MosaicAreaHeight",
                             "MosaicAreaOffsetX", "MosaicAreaOffsetY"})
        b.append(le16(mosaic->property(name).toInt()));
    runWrites({{Block + 0x15, b, QStringLiteral("MosaicAllParas"),
                QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "设置拼接所有参数失败")}});
}

// The output record a picture setting's part stands in: the copy the
// setting carries (or the device's own); the device's without a part.
static const outputParas* pictureRecords(const QObject* part, const DeviceSendCardParas* device)
{
    // The link is the QObject parent: a part whose parent is an output record brings its sibling
    // parts from that same copy. A null part, or one with another parent, leads to the device's
    // record.
    if (const auto* output = part ? qobject_cast<const outputParas*>(part->parent()) : nullptr)
        return output;
    return device ? device->getOutputParas() : nullptr;
}

// Finds the output record through the scaling part and hands on that record's picture-in-picture
// part, from which applyPipParas() finds its way back to the same record. The chain is thus
// written in one place only.
void SendCardforKrelayAccessor::applyScalingParas(ScalingParas* paras)
{
    const outputParas* output = pictureRecords(paras, m_pDeviceParas);
    applyPipParas(output ? output->getPipParas() : nullptr);
}

void SendCardforKrelayAccessor::applyPipParas(PipParas* paras)
{
    // Both run the whole picture chain from one output record.
    const outputParas* output = pictureRecords(paras, m_pDeviceParas);
    const MosaicParas* mosaic = output ? output->getMosaicParas() : nullptr;
    const PipParas* pip = output ? output->getPipParas() : nullptr;
    const ScalingParas* scaling = output ? output->getScalingParas() : nullptr;
    // The chain writes from all three parts, so a missing one stops it before the first write.
    if (!mosaic || !pip || !scaling) {
        failLater(tr("副画面参数无效！"));
        return;
    }
    // Stays set while the chain runs; the last completion in runWriteStep() and writeFailed() both
    // clear it.
    m_bSpliceFirst = true;
    // Joins named properties as 16-bit values, low byte first: a width of 1920 and a height of
    // 1080 give 80 07 38 04. A property that does not exist counts as 0.
    const auto words = [](const QObject* record, std::initializer_list<const char*> names) {
        QByteArray b;
        for (const char* name : names)
            b.append(le16(record->property(name).toInt()));
        return b;
    };
    // Mode 0 switches splicing off, and the sizes go along unchanged, so the record has the same
    // thirteen bytes as in setMosaicParas().
    QByteArray noSplice = one(0) + words(mosaic, {"MosaicTotalWidth", "MosaicTotalHeight", "MosaicAreaWidth",
                                                  "MosaicAreaHeight", "MosaicAreaOffsetX", "MosaicAreaOffsetY"});
    // Nine bytes: the crop flag, then width, height and the two offsets. The flag alone is written
    // to the same address again in a later step.
    QByteArray crop = one(pip->property("PIPCropDisabl").toBool() ? 1 : 0)
                      + words(pip, {"PIPCropWidth", "PIPCropHeight", "PIPCropOffsetX", "PIPCropOffsetY"});
    // The order is part of the setting: splicing goes off first, then the second picture's window,
    // crop, switch and transparency, then the main picture's cut and window, with the scaling mode
    // last. Layout 0 is written before both groups. The first step's final true lets
    // runWriteStep() record that splicing is off.
    runWrites({
        {Block + 0x15, noSplice, QStringLiteral("ReadDisableSplice"), "", 0, RequestTimeoutMs, 0, true},
        {Block + 0x44, one(0), QStringLiteral("PIPLayout")},
        {Block + 0x33, words(pip, {"IPWindowWidth", "IPWindowHeight", "IPWindowOffsetX", "IPWindowOffsetY"}),
         QStringLiteral("PIPWindowRect"),
         QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "设置副画面窗体区域失败")},
        {Block + 0x3B, crop, QStringLiteral("PIPCropRect"),
         QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "设置副画面截取区域失败！")},
        {Block + 0x3B, one(pip->property("PIPCropDisabl").toBool() ? 1 : 0), QStringLiteral("PIPCropDisable"),
         QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "设置副画面截取开关失败！")},
        {Block + 0x30, one(pip->property("ShowPipParas").toBool() ? 1 : 0), QStringLiteral("PIPDisable"),
         QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "设置副画面功能开关失败！")},
        {Block + 0x32, one(pip->property("ipTransparency").toInt()), QStringLiteral("PIPTransparency")},
        {Block + 0x44, one(0), QStringLiteral("PIPLayout")},
        {Block + 0x05,
         words(scaling, {"m_iInputCutWidth", "m_iInputCutHeight", "m_iInputCutOffsetX", "m_iInputCutOffsetY"}),
         QStringLiteral("InputCutRect"),
         QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "设置屏幕截取区域失败！")},
        {Block + 0x0D, words(scaling, {"m_iWindowWidth", "m_iWindowHeight", "m_iWindowOffsetX", "m_iWindowOffsetY"}),
         QStringLiteral("WindowRect"), QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "设置窗体区域失败")},
        {Block + 0x00, one(scaling->getScalingMode()), QStringLiteral("ScalingMode"),
         QT_TRANSLATE_NOOP("krelay::SendCardforKrelayAccessor", "设置缩放模式失败!")},
    });
}

// ---- presets ------------------------------------------------------------------------------

void SendCardforKrelayAccessor::loadTemplate(int preset)
{
    // Cleared before the write, because its completion starts the polling that counts up from
    // here.
    m_iPresetPolls = 0;
    runWrites({{Block + 0x70, one(preset), QStringLiteral("PresetLoad")}});
}

void SendCardforKrelayAccessor::readPresetLoadState()
{
    // Each preset operation has its own state byte.
    using StateRead = PackageRequestReadData* (*)(const QString&, unsigned char, int, const QString&);
    // The pointer is chosen anew for each poll from m_eTagApply; any tag other than save or delete
    // reads the load state. The three readers must keep one signature.
    const StateRead read = m_eTagApply == Tag_SaveTemplate     ? &TGProtocolParser::pryl_readsenderPresetSaveState
                           : m_eTagApply == Tag_DeleteTemplate ? &TGProtocolParser::pryl_readsenderPresetDeleteState
                                                               : &TGProtocolParser::pryl_readsenderPresetLoadState;
    sendRead(read(m_deviceAddress.portName, m_deviceAddress.deviceIndex, RequestTimeoutMs, QStringLiteral("PresetLoadStatus")),
             QStringLiteral("PresetLoadStatus"), &SendCardforKrelayAccessor::completedPresetState);
}

// Reads the state byte as finished (2), refused (3) or, for any other value, still running. The
// first two end the operation, the last polls again up to the limit.
void SendCardforKrelayAccessor::completedPresetState(const RequestReply& reply)
{
    PackageRequestReadData* data = dynamic_cast<PackageRequestReadData*>(reply.package);
    if (!reply.succeeded() || !data) {
        notifyOperationResult(m_eTagApply, tr("解析加载模板状态失败"), false, true);
        endOperation(false);
        return;
    }
    // The state is exactly one byte; an empty or longer reply ends the operation rather than being
    // read in part.
    if (data->data().size() != 1) {
        notifyOperationResult(m_eTagApply, tr("读取加载模板状态失败"), false, true);
        endOperation(false);
        return;
    }
    const int state = quint8(data->data().at(0));
    if (state == 2) {
        endOperation(true);
        return;
    }
    // 3: the device refused (a slot it does not have, a preset not stored).
    if (state == 3) {
        notifyOperationResult(m_eTagApply, tr("失败，设备拒绝了此模板操作"), false, false);
        endOperation(false);
        return;
    }
    // Counts the unfinished replies, and the one that reaches PresetPollLimit fails at once. With
    // a limit of 3, two unfinished replies are followed by another read and the third ends the
    // operation.
    if (++m_iPresetPolls >= PresetPollLimit) {
        notifyOperationResult(m_eTagApply, tr("读取加载模板状态失败"), false, true);
        endOperation(false);
        return;
    }
    // The run is remembered so that a poll waking after a new chain or a reset has begun does not
    // read on its behalf.
    const int run = m_lane->run();
    krelayLater(this, KRelayTimeScale::scaled(PresetPollMs), [this, run] {
        if (run == m_lane->run())
            readPresetLoadState();
    });
}

// ---- rename -------------------------------------------------------------------------------

QByteArray SendCardforKrelayAccessor::nameBlock(const QString& name)
{
    // The block has its full 4096 bytes whatever the name's length, zeros behind the last
    // character. Characters go as 16-bit units, low byte first: "A" is 41 00. The loop bound keeps
    // both bytes of a unit inside the block.
    QByteArray block(4096, '\0');
    for (int i = 0; i < name.size() && 2 * i + 1 < block.size(); ++i) {
        block[2 * i] = char(name.at(i).unicode() & 0xFF);
        block[2 * i + 1] = char(name.at(i).unicode() >> 8);
    }
    return block;
}

QByteArray SendCardforKrelayAccessor::namePseudoFile(const QString& name, const CharacterDiscription* description)
{
    const QPair<QByteArray, QByteArray> glyphs = buildNameGlyphData(name, description, 0);
    // A fixed image of 12288 (0x3000) bytes: the first glyph part from 0, the second from 0x2000,
    // which leaves 4096 bytes for it.
    QByteArray file(12288, '\0');
    file.replace(0, glyphs.first.size(), glyphs.first);
    // The length replaced equals the length put in, so the bytes are overwritten and the image
    // does not grow. A second part of 5000 bytes is cut to 4096 on both sides of the call.
    file.replace(0x2000, qMin(glyphs.second.size(), file.size() - 0x2000), glyphs.second.left(file.size() - 0x2000));
    return file.left(12288);
}

void SendCardforKrelayAccessor::renameDevice(propertyParas* paras)
{
    propertyParas* record = paras ? paras : (m_pDeviceParas ? m_pDeviceParas->getPropertyParas() : nullptr);
    if (!record) {
        failLater(tr("设备名称无效"));
        return;
    }
    const QString name = record->getNewName();
    // The device keeps 32 code units; a longer name would overrun the index and glyph areas.
    if (name.size() > MaxNameUnits) {
        failLater(tr("设备名称过长"));
        return;
    }
    // The enabling write comes first and the file number second, ahead of the name they belong to.
    QList<WriteStep> steps{{0x0F800000, one(0x9A), QStringLiteral("EnabledDeviceRename")},
                           {0x0F800001, one(1), QStringLiteral("DeviceRenameFileNumber")},
                           {0x0F800100, nameBlock(name), QStringLiteral("writeDeviceRename")}};
    const DeviceCapability* cap = m_pDeviceParas ? m_pDeviceParas->getDeviceCapability() : nullptr;
    // The glyph image can be drawn only with a character description. With one, the chain grows
    // from three to five steps, and the completion mark comes last, after the image it closes.
    if (cap && cap->m_characterDiscription) {
        steps.append({0x0F801000, namePseudoFile(name, cap->m_characterDiscription),
                      QStringLiteral("writeDeviceRenameFilePseudoLength")});
        steps.append({0x0FF00001, one(1), QStringLiteral("setFileSendCompleted")});
    }
    runWrites(steps);
}

// ---- channel source -------------------------------------------------------------------------

namespace {

// Several sources share one select code: 0x20, 0x60 and 0xA0 all give 0x05. 0xFF stays 0xFF, and a
// source that is not listed gives 0x58, so a new source needs its own case unless that code is
// right for it.
unsigned char dviSelectOf(int source)
{
    switch (source) {
    case 0x20: case 0x60: case 0xA0: return 0x05;
    case 0x30: case 0x90: return 0x5F;
    case 0x40: return 0x01;
    case 0x50: return 0x61;
    case 0xC0: return 0x3F;
    case 0xFF: return 0xFF;
    default: return 0x58;
    }
}

} // namespace

void SendCardforKrelayAccessor::switchMainSource(int source)
{
    switchChannelSource(true, source);
}

void SendCardforKrelayAccessor::switchBackSource(int source)
{
    switchChannelSource(false, source);
}

void SendCardforKrelayAccessor::switchChannelSource(bool mainChannel, int source)
{
    const controlParas* control = m_pDeviceParas ? m_pDeviceParas->getControlParas() : nullptr;
    const inputParas* input = m_pDeviceParas ? m_pDeviceParas->getInputParas() : nullptr;
    // This is the source now shown on the channel, not the one asked for: the splice setting to be
    // undone belongs to it. Without a control record 0xFF is looked up instead.
    const int current = control ? (mainChannel ? control->getMainScreenSource() : control->getBackScreenSource()) : 0xFF;
    // A lookup only: a missing source adds nothing to the record.
    const InputSourceParam* param = input ? input->sourceParam(current) : nullptr;
    // 0xA8 is the value that means spliced; any other, or a source without an entry, adds no extra
    // step.
    const bool spliced = param && param->getSplices() == 0xA8;
    const DeviceCapability* cap = m_pDeviceParas ? m_pDeviceParas->getDeviceCapability() : nullptr;
    QList<WriteStep> steps;
    if (spliced)
        steps.append({0x020001A6, one(0), QString()});
    // The back channel has a single register. The main channel uses Block + 0x2D on devices with
    // the 0220 address, apart from model 0x1105, which like the older devices takes the pair
    // below.
    if (!mainChannel) {
        steps.append({Block + 0x31, one(source), QStringLiteral("VideoInputsourceCHB")});
    } else if (cap && cap->IsSupport0220Address && cap->ModelID != 0x1105) {
        steps.append({Block + 0x2D, one(source), QStringLiteral("VideoInputsourceCHA")});
    } else {
        // The mode byte goes before the select code. For source 0x40 the pair is 0x5A, then 0x01.
        steps.append({0x02000022, one(0x5A), QStringLiteral("m_writeDviMode")});
        steps.append({0x02000023, one(dviSelectOf(source)), QStringLiteral("m_writeDviSelect")});
    }
    // Step 0 is the splice-off write, so index 1 is the first write of the new source, and it
    // waits to give the device time. The entry exists because every branch above adds at least one
    // step.
    if (spliced)
        steps[1].waitBeforeMs = SpliceOffWaitMs;
    runWrites(steps);
}

// ---- factory reset ------------------------------------------------------------------------

void SendCardforKrelayAccessor::resetDevice()
{
    // Takes a new run, so delayed steps and polls from before the reset fall silent. The reset
    // does not go through runWrites(), which would otherwise do this.
    m_lane->newRun();
    const SpecialPacketMode mode(ResetSpecialId, 5);
    // The mode is closed even when its start was not accepted, and the operation then ends with a
    // text and without a reset.
    if (!mode.start(m_pServerProxy).accepted()) {
        // The reset is not sent outside its mode: the device would not take it.
        mode.end(m_pServerProxy);
        failLater(tr("服务正在处理其他请求"));
        return;
    }
    // The packet carries ResetSpecialId, the id the mode was opened with; the two must match the
    // end() call in the completion too. The payload is one byte, 1, with 30000 ms for the reply.
    auto* request = new PackageRequestWriteData(m_deviceAddress.portName, 0xFE, m_deviceAddress.deviceIndex, 0, 0xFF,
                                                0xFFFF, 0x0100, 0x0002, ResetSpecialId, 30000,
                                                QStringLiteral("m_Set_ReturnFactory"), false, one(1), 1);
    // The values needed later are copied out of the reply, because the delayed part runs after
    // this handler has returned.
    sendRequest(request, QStringLiteral("m_Set_ReturnFactory"), [this](const RequestReply& reply) {
        const bool ok = reply.succeeded();
        const int ack = reply.ack;
        const DeviceCapability* cap = m_pDeviceParas ? m_pDeviceParas->getDeviceCapability() : nullptr;
        // After a success the mode stays open while the device restarts, longer for models 0x1103
        // and 0x1105. After a failure there is nothing to wait for, so the wait is 0 and the same
        // path closes the mode.
        const int wait = ok ? (cap && (cap->ModelID == 0x1103 || cap->ModelID == 0x1105) ? LongResetWaitMs : ResetWaitMs) : 0;
        const int run = m_lane->run();
        krelayLater(this, KRelayTimeScale::modelled(wait), [this, run, ok, ack] {
            // The mode is closed on every end, the cancelled one included.
            SpecialPacketMode(ResetSpecialId, 5).end(m_pServerProxy);
            if (run != m_lane->run())
                return;
            // The result is shown and the operation ended only after the mode has been closed. An
            // ack of 4 is shown as "not supported", any other failure with an empty text.
            if (!ok) {
                notifyOperationResult(m_eTagApply, ack == 4 ? tr("不支持") : QString(), false, true);
                endOperation(false);
                return;
            }
            endOperation(true);
        });
    });
}

// ---- the parameter apply ------------------------------------------------------------------

void SendCardforKrelayAccessor::tellMainProgram(const QString& text)
{
    TessmateConfig::writeTessmateConfig(TessmateConfig::getTessmateConfigFilePath(), text);
}

// Gathers every step for the first device of the adapter's list before sending any, so a refusal
// found on the way leaves that device unwritten. The values come from that list entry, not from
// m_pDeviceParas. The completion reaches applyWritesDone() only if m_eTagApply is
// Tag_ApplyConfigFile.
void SendCardforKrelayAccessor::writeAllParas()
{
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    DeviceSendCardParas* p = adapter->applyList().isEmpty() ? nullptr : adapter->applyList().first();
    const DeviceCapability* cap = p ? p->getDeviceCapability() : nullptr;
    if (!p || !cap || (cap->DeviceType != 0 && cap->DeviceType != 1)) {
        // A device this chain cannot write still ends, and the main program hears it.
        failLater(tr("当前版本不支持此操作"));
        tellMainProgram(sendFailText());
        return;
    }
    const outputParas* output = p->getOutputParas();
    const systemParas* system = p->getSystemParas();
    QList<WriteStep> steps;
    // A: colour.
    const Color* colour = cap->m_color;
    // One supported colour value is enough for the whole record to be sent, since the register
    // takes all of them together.
    if (colour && (colour->Brightness || colour->Contrast || colour->Hue || colour->Saturation || colour->Sharpness)
        && p->getColorParas()) {
        const colorParas* c = p->getColorParas();
        QByteArray b;
        b.append(char(0)).append(char(c->getContrast())).append(char(c->getAcutance())).append(char(c->getSaturation()));
        b.append(le16(c->getHue()));
        steps.append({0x13050001, b, QStringLiteral("writeColor")});
    }
    // B: mosaic, or the picture-in-picture and scaling sequence.
    if (cap->DeviceType == 1 && output && output->getMosaicParas() && output->getPipParas() && output->getScalingParas()) {
        const MosaicParas* mosaic = output->getMosaicParas();
        const PipParas* pip = output->getPipParas();
        const ScalingParas* scaling = output->getScalingParas();
        const auto words = [](const QObject* record, std::initializer_list<const char*> names) {
            QByteArray b;
            for (const char* name : names)
                b.append(le16(record->property(name).toInt()));
            return b;
        };
        const QByteArray sizes = words(mosaic, {"MosaicTotalWidth", "MosaicTotalHeight", "MosaicAreaWidth",
                                                "MosaicAreaHeight", "MosaicAreaOffsetX", "MosaicAreaOffsetY"});
        // With splicing on, one write with mode and sizes is the whole block. With mode 0 the same
        // record is sent to switch splicing off, followed by the twelve picture-in-picture,
        // scaling and sync steps.
        if (mosaic->getMosaicMode() != 0) {
            steps.append({Block + 0x15, one(mosaic->getMosaicMode()) + sizes, QStringLiteral("writeMosaic")});
        } else {
            // Read once and used twice, in the crop record and in the single flag behind it, as in
            // applyPipParas().
            const bool crop = pip->property("PIPCropDisabl").toBool();
            // The stored layout is written twice, before the window steps and before the scaling
            // steps, where applyPipParas() writes 0.
            const int layout = output->getPIPLayoutValue();
            steps.append({Block + 0x15, one(0) + sizes, QStringLiteral("writeMosaicMode")});
            // The trailing value is waitBeforeMs: the pause comes before this write, after
            // splicing was switched off. The fields before it must be given to reach it. The crop
            // record below pauses in the same way.
            steps.append({Block + 0x44, one(layout), QStringLiteral("writePipLayout"), "", 0, RequestTimeoutMs,
                          ApplyPictureWaitMs});
            steps.append({Block + 0x33, words(pip, {"IPWindowWidth", "IPWindowHeight", "IPWindowOffsetX", "IPWindowOffsetY"}),
                          QStringLiteral("writePipWindow")});
            steps.append({Block + 0x3B, one(crop) + words(pip, {"PIPCropWidth", "PIPCropHeight", "PIPCropOffsetX", "PIPCropOffsetY"}),
                          QStringLiteral("writePipCrop"), "", 0, RequestTimeoutMs, ApplyPictureWaitMs});
            steps.append({Block + 0x3B, one(crop), QStringLiteral("writePipCropDisable")});
            steps.append({Block + 0x30, one(pip->property("ShowPipParas").toBool()), QStringLiteral("writePipDisable")});
            steps.append({Block + 0x32, one(pip->property("ipTransparency").toInt()), QStringLiteral("writePipTransparency")});
            steps.append({Block + 0x44, one(layout), QStringLiteral("writeLayoutInputCurRect")});
            steps.append({Block + 0x05, words(scaling, {"m_iInputCutWidth", "m_iInputCutHeight", "m_iInputCutOffsetX", "m_iInputCutOffsetY"}),
                          QStringLiteral("writeScalingInputCut")});
            steps.append({Block + 0x0D, words(scaling, {"m_iWindowWidth", "m_iWindowHeight", "m_iWindowOffsetX", "m_iWindowOffsetY"}),
                          QStringLiteral("writeScalingWindow")});
            steps.append({Block + 0x00, one(scaling->getScalingMode()), QStringLiteral("writeScalingMode")});
            steps.append({Block + 0x2A, one(scaling->isApplyOtherOpen()), QStringLiteral("writeScalingOther")});
            steps.append({Block + 0xF4, one(output->isSync()), QStringLiteral("writeSync")});
        }
    }
    // C: the system steps, in the order of their texts.
    const SystemProperty* sp = cap->m_systemProperty;
    if (system) {
        // The map sorts by key, and that sets the order of sending: digits come before capitals
        // and capitals before small letters, so the 3D steps go first, then channel effect up to
        // zero frame delay, and writewrite3DDenoise last. Renaming a key moves its step.
        QMap<QString, WriteStep> systemSteps;
        if (cap->m_videoProcessProperty && cap->m_videoProcessProperty->ChannelSwitchEffect)
            systemSteps.insert("writeChannelEffect", {Block + 0x29, one(system->getChannelEffect()), "writeChannelEffect"});
        if (sp && sp->Display3D) {
            systemSteps.insert("write3DOpen", {0x02000039, one(system->property("Is3DOpen").toBool() ? 0xA8 : 0), "write3DOpen"});
            // 50 is 0x32, the value setLeftFirstThenRight() sends for left first; any other stored
            // number is written as 0.
            systemSteps.insert("write3DLeftFirstThenRight",
                               {0x02000041, one(system->property("LeftFirstThenRightType").toInt() == 50 ? 0x32 : 0),
                                "write3DLeftFirstThenRight"});
            systemSteps.insert("write3DMode", {0x02000042, one(system->property("The3DMode").toInt()), "write3DMode"});
        }
        if (cap->m_lcdProperty && cap->m_lcdProperty->Lock)
            systemSteps.insert("writeHardwareLCDLock", {Block + 0xF7, one(system->property("HardwareLCDLock").toBool()), "writeHardwareLCDLock"});
        if (sp && sp->SmartGrey)
            systemSteps.insert("writeSmartGrey", {Block + 0xF2, one(system->property("SmartGrey").toBool()), "writeSmartGrey"});
        if (sp && sp->DeInterlace)
            systemSteps.insert("writeDeInterlacet", {Block + 0xF3, one(system->property("DeInterlace").toBool()), "writeDeInterlacet"});
        if (sp && sp->ZeroFrameDelay)
            systemSteps.insert("writeZeroFrameDelay", {0x02000074, one(system->property("ZeroDelay").toInt()), "writeZeroFrameDelay"});
        if (sp && sp->Denoise3D)
            systemSteps.insert("writewrite3DDenoise", {Block + 0xF1, one(system->property("Denoise").toInt()), "writewrite3DDenoise"});
        // qAsConst() keeps the range loop from detaching the map, so the entries are read without
        // a copy of it.
        for (const WriteStep& step : qAsConst(systemSteps))
            steps.append(step);
    }
    // D: audio.
    if (cap->m_audioInputProperty && cap->m_audioInputProperty->AudioInput) {
        if (!cap->IsSupport0220Address) {
            failLater(tr("当前设备不支持音频的开启/关闭"));
            tellMainProgram(sendFailText());
            return;
        }
        if (const AudioParas* audio = p->getAudioParas()) {
            steps.append({Block + 0xA0, one(audio->isAudioOpen()), QStringLiteral("writeAudioOpen")});
            steps.append({Block + 0xA2, one(audio->getVoiceMode()), QStringLiteral("writeVoiceMode")});
            steps.append({Block + 0xA1, one(audio->getVolume()), QStringLiteral("writeVolume")});
        }
    }
    // E: thresholds.
    const thresholdParas* limits = p->getThresholdParas();
    // Two models take the limits at these addresses although they may lack the 0220 capability,
    // which is why they are named one by one.
    if (limits && (cap->IsSupport0220Address || cap->ModelID == 0x1107 || cap->ModelID == 0x1108)) {
        steps.append({Block + 0xE4, le16(int(qint16(limits->getTemperatureUpperLimit()))) + le16(int(qint16(limits->getTemperatureLowerLimit()))),
                      QStringLiteral("writeTemperatureLimit")});
        // Tenths of a volt, rounded by adding a half before the cut: 5.5 gives 55.5 and is sent as
        // 55.
        steps.append({Block + 0xE8, le16(int(limits->getVoltageUpperLimit() * 10 + 0.5)) + le16(int(limits->getVoltageLowerLimit() * 10 + 0.5)),
                      QStringLiteral("writeVoltageLimit")});
    }
    // F: mirror and flip.
    const MirrorFlipParas* mirror = p->getMirrorFlipParas();
    // Mirror and flip are written only while the zero frame delay is 0, and only when the record
    // asks to be sent. Without a system record the delay is not known and the two steps are left
    // out.
    if (mirror && sp && sp->MirrorMode && system && system->property("ZeroDelay").toInt() == 0 && mirror->isNeedToSend()) {
        steps.append({0x0200003A, one(mirror->getMirroVal1_3()), QStringLiteral("writeMirrorFlipPort1_3")});
        steps.append({0x02000087, one(mirror->getMirroVal4_6()), QStringLiteral("writeMirrorFlipPort4_6")});
    }
    // G: the input source's EDID, after every write above.
    m_bApplyEdid = cap->m_inputProperty && cap->m_inputProperty->SetInput;
    if (m_bApplyEdid) {
        const inputParas* input = p->getInputParas();
        m_iEdidIndex = 0;
        // Without an input record source 0x10 is assumed. The count comes from the capability's
        // table, and a source that is not in it gives 0.
        m_iApplySource = input ? input->getSourceType() : 0x10;
        m_iEdidCount = cap->m_videoSourceInputs.contains(m_iApplySource)
                           ? cap->m_videoSourceInputs.value(m_iApplySource).number
                           : 0;
        // The members outlive one device, so what was read or written for the one before is
        // dropped.
        m_baReadEDID.clear();
        m_baWriteEDID.clear();
    }
    // The list may be empty when no capability asked for a write; runWrites() then still leads to
    // applyWritesDone(), so the apply does not stall.
    runWrites(steps);
}

// Closes the apply of one device and starts the next. The list's first entry is the device just
// done, the same one writeAllParas() took, so it must go before the next is chosen.
void SendCardforKrelayAccessor::finishApply()
{
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    adapter->removeFirstApplyDevice();
    // Decided before endOperation(), so that whatever the end sets off does not change the choice.
    // The main program is told to resume once, after the last device; until then the next one is
    // started.
    const bool last = adapter->applyList().isEmpty();
    endOperation(true);
    if (last)
        tellMainProgram(resumeText());
    else
        adapter->applyNextDevice();
}

} // namespace krelay
