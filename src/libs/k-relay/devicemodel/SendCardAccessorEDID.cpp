/*
 * Reads, writes and switches the EDID of a device's video source as a chain of requests, each sent
 * from the completion of the one before. A read selects each channel of the source, reads its
 * EDID, then the bit depth, and puts a changed selection back; a write first settles how the
 * inputs are spliced, then per channel reads the EDID, builds the new one from it and writes it.
 * m_bWriteEDID and m_bSwitchEDID tell the shared steps which operation runs, and m_iIndexDVI
 * counts the channels. begin() opens an operation and finish() closes it with the signal of its
 * kind.
 */
#include "SendCardAccessorEDID.h"
#include "KRelayLater.h"

#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayEdidCodec.h"
#include "KRelayLog.h"
#include "KRelayTimeScale.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"
#include "inputParas.h"

#include <QTimer>

namespace krelay {

namespace {

const QString TagReadEdid = QStringLiteral("readSenderEDIDSpace");
const QString TagWriteSourceType = QStringLiteral("writesenderSourceType");
const QString TagWriteEdid = QStringLiteral("writeSenderEDIDSpace");
const QString TagReadHDEnable = QStringLiteral("m_readHDEnable");
const QString TagReadDviOf4K = QStringLiteral("m_ReadDviOf4KInfo");
const QString TagWriteHDEnable = QStringLiteral("m_writeHDEnable");
const QString TagWriteDviOf4K = QStringLiteral("m_WriteDviOf4KInfo");
const QString TagReadMosaic = QStringLiteral("m_ReadDviMosaicInfo");
const QString TagReadSourceType = QStringLiteral("readsenderSourceType");

// Covers five codes: kind 0x40 takes in 0x40 to 0x44, and 0x45 is outside.
bool inKind(int type, int kind)
{
    return type >= kind && type <= kind + 4;
}

// Null when the reply has no package or one of another type, so callers check it before parsing.
PackageRequestReadData* readReply(const RequestReply& reply)
{
    return dynamic_cast<PackageRequestReadData*>(reply.package);
}

} // namespace

SendCardAccessorEDID::SendCardAccessorEDID(IPaxServerBaseProxy* proxy)
    : HardwareInteractBase(proxy), m_lane(new RequestLane(proxy, this))
{
}

SendCardAccessorEDID::~SendCardAccessorEDID() = default;

// Kinds for which updateSourceEDID() sends nothing and reports success. A switch does not ask
// this; it asks endsSwitchEarly(), which lacks 0xB0 and 0xC0, so a switch to 0xB2 still goes on to
// read an EDID.
bool SendCardAccessorEDID::isNoEdidSource(int t)
{
    return inKind(t, 0x00) || inKind(t, 0x40) || inKind(t, 0x70) || inKind(t, 0x80) || inKind(t, 0xB0)
           || inKind(t, 0xC0);
}

bool SendCardAccessorEDID::endsSwitchEarly(int t)
{
    return inKind(t, 0x00) || inKind(t, 0x70) || inKind(t, 0x80) || inKind(t, 0x40);
}

// Writes of this class go to desAddr, reads to deviceIndex. Null clears only the record; the old
// target stays, and an operation that needs the device fails in its check of m_pParas before it
// sends anything.
void SendCardAccessorEDID::setDeviceParas(DeviceSendCardParas* paras)
{
    m_pParas = paras;
    if (!paras)
        return;
    m_target.portName = paras->getDeviceBaseInfo().getCommPortName();
    m_target.desAddr = static_cast<unsigned char>(paras->getDeviceBaseInfo().getDeviceID());
    m_target.portAddr = 0xFF;
    m_target.scanBoardAddr = 0xFFFF;
}

DeviceCapability* SendCardAccessorEDID::capability() const
{
    return m_pParas ? m_pParas->getDeviceCapability() : nullptr;
}

inputParas* SendCardAccessorEDID::inputRecord() const
{
    return m_pParas ? m_pParas->getInputParas() : nullptr;
}

InputSourceParam* SendCardAccessorEDID::sourceRecord() const
{
    inputParas* input = inputRecord();
    return input ? input->sourceParam(m_iSourceType) : nullptr;
}

// -1 means the type is unknown to the device or there is no capability; 0 is a known type without
// entries. The two must not be merged: a write with -1 goes on as a single channel, with 0 it ends
// as failed.
int SendCardAccessorEDID::entryCount(int sourceType) const
{
    const DeviceCapability* cap = capability();
    if (!cap || !cap->m_videoSourceInputs.contains(sourceType))
        return -1;
    return cap->m_videoSourceInputs.value(sourceType).number;
}

bool SendCardAccessorEDID::setsInput() const
{
    const DeviceCapability* cap = capability();
    return cap && cap->m_inputProperty && cap->m_inputProperty->SetInput;
}

quint16 SendCardAccessorEDID::modelId() const
{
    const DeviceCapability* cap = capability();
    return cap ? cap->ModelID : 0;
}

// Goes by the number of entries, not by m_iCountDVI. For type 0x50 with four entries, index 0
// gives 0x51 even in a write that handles only one channel; with one entry the key is 0x50 itself.
int SendCardAccessorEDID::channelKey() const
{
    return entryCount(m_iSourceType) > 1 ? m_iSourceType + m_iIndexDVI + 1 : m_iSourceType;
}

// cancel() has to run before the flags are set because it also clears m_bRunning. The selection
// flags start false, so end() puts nothing back that this operation has not read and moved itself.
void SendCardAccessorEDID::begin()
{
    // A new operation: whatever an earlier one still waits for is dropped.
    cancel();
    m_bRunning = true;
    m_bSelectionKnown = false;
    m_bSelectionMoved = false;
    m_bRollbackPending = false;
}

void SendCardAccessorEDID::cancel()
{
    m_lane->newRun();
    if (m_pSplicesTimer) {
        m_pSplicesTimer->stop();
        m_pSplicesTimer->deleteLater();
        m_pSplicesTimer = nullptr;
    }
    disconnect(this, &SendCardAccessorEDID::sigCompletedWriteSplices, this, &SendCardAccessorEDID::completedWriteSplices);
    m_bRunning = false;
}

// A read that has moved the selection takes one more request before it reports: with 0x10 found at
// the start and 0x52 selected last, 0x10 is written back. Writes and switches keep what they
// selected.
void SendCardAccessorEDID::end(bool success)
{
    if (!m_bRunning)
        return;
    const bool read = !m_bSwitchEDID && !m_bWriteEDID;
    if (read && m_bSelectionMoved && m_bSelectionKnown && m_ucSelection != m_ucSelectionBefore) {
        restoreSelection(success);
        return;
    }
    finish(success);
}

void SendCardAccessorEDID::finish(bool success)
{
    if (!m_bRunning)
        return;
    // A failure noted by notifyFailure() also answers the read-back that was waiting, before the
    // operation's own signal. The flag is cleared first so that this is sent once.
    if (m_bRollbackPending) {
        m_bRollbackPending = false;
        const int run = m_lane->run();
        emit sig_compltedExcuteAdapterRollback(m_eCurrentTag, false);
        // Whoever listens may have started the next operation meanwhile.
        if (!m_bRunning || run != m_lane->run())
            return;
    }
    m_bRunning = false;
    if (m_bSwitchEDID)
        emit sigCompletedSwitchSourceEDID(success);
    else if (m_bWriteEDID)
        emit sigCompletedWriteSourceEDID(success);
    else
        emit sigCompletedReadSourceEDID(success);
}

// Reports the failure and then ends the operation, so a step that calls it must return at once.
// When the operation serves a read-back, the text of that kind replaces the caller's; for
// Rollback_ReadEDID it is emptied.
void SendCardAccessorEDID::notifyFailure(const QString& text)
{
    if (!m_bRunning)
        return;
    ST_OperationRes result;
    result.m_eTag = m_eCurrentTag;
    result.m_bSuccess = false;
    result.m_bInProgress = false;
    result.m_strMessage = text;
    const DeviceCapability* cap = capability();
    result.m_strDevice = QStringLiteral("%1-%2").arg(cap ? cap->Name : QString()).arg(int(m_target.desAddr) + 1);
    switch (m_eCurrentRollback) {
    case Rollback_ReadMainPicture: result.m_strMessage = tr("回读主画面参数失败"); break;
    case Rollback_ReadAll: result.m_strMessage = tr("回读所有参数失败"); break;
    case Rollback_ReadSecondPicture: result.m_strMessage = tr("回读副画面参数失败"); break;
    case Rollback_ReadEDID: result.m_strMessage.clear(); break;
    default: break;
    }
    emit signal_NotifyCompletedApply(result);
    m_bRollbackPending = m_eCurrentRollback != Rollback_None;
    end(false);
}

bool SendCardAccessorEDID::send(PackageBase* request, const QString& tag, Step step)
{
    // The lane answers every send once, a refusal or its own time-out too.
    return m_lane->send(request, [this, step](const RequestReply& reply) { (this->*step)(reply); }, tag);
}

// ---- read and switch ------------------------------------------------------------

void SendCardAccessorEDID::updateSourceEDID(int sourceType)
{
    m_bWriteEDID = false;
    m_bSwitchEDID = false;
    if (isNoEdidSource(sourceType)) {
        // Nothing to read: ends at once, from the event loop.
        cancel();
        // The run is taken after cancel(), so an operation begun before the event loop gets here
        // changes it and the signal is dropped. m_bRunning is false by now, so finish() would stay
        // silent and the signal is emitted directly.
        const int run = m_lane->run();
        krelayLater(this, 0, [this, run] {
            if (run == m_lane->run())
                emit sigCompletedReadSourceEDID(true);
        });
        return;
    }
    qCDebug(lcKRelay, "update device begin for updateSourceEDID begin.");
    m_iSourceType = sourceType;
    begin();
    readSourceEDID(sourceType);
}

// Runs the read chain with m_bSwitchEDID set. For the kinds in endsSwitchEarly() it stops after
// the selection; for the others the EDID and bit depth are read into the record as well.
void SendCardAccessorEDID::switchSourceEDID(int sourceType)
{
    m_bWriteEDID = false;
    m_bSwitchEDID = true;
    m_iSourceType = sourceType;
    begin();
    readSourceEDID(sourceType);
}

// Chooses the way in by the number of entries: above one the splice block is read first, exactly
// one needs the cascade mode, zero or an unknown type fails. A device whose capability lacks
// SetInput works under the type 0xFF, as one channel without a selection.
void SendCardAccessorEDID::readSourceEDID(int sourceType)
{
    inputParas* input = inputRecord();
    if (!m_pParas || !capability() || !input) {
        notifyFailure(tr("读取EDID时参数无效,无法获取源预定数目"));
        return;
    }
    if (!setsInput())
        m_iSourceType = 0xFF;
    input->sourceRecord(m_iSourceType);
    if (m_iSourceType == 0xFF) {
        m_iCountDVI = 1;
        m_iIndexDVI = 0;
        writeSenderSourceType();
        return;
    }
    const int count = entryCount(sourceType);
    if (count < 0) {
        notifyFailure(tr("读取EDID时无法得到正确的源类型"));
        return;
    }
    m_iIndexDVI = 0;
    m_iCountDVI = count;
    if (count > 1)
        readSplices();
    else if (count == 1)
        readMosaicSplices();
    else
        notifyFailure(tr("读取EDID时参数无效,无法获取源预定数目"));
}

void SendCardAccessorEDID::readMosaicSplices()
{
    send(TGProtocolParser::readsenderCascadeModeofDVI(m_target.portName, m_target.deviceIndex, StepTimeoutMs,
                                                      TagReadMosaic),
         TagReadMosaic, &SendCardAccessorEDID::completeReadMosaicSplices);
}

void SendCardAccessorEDID::readSplices()
{
    send(TGProtocolParser::ReadDviOf4KInfo(m_target.portName, m_target.deviceIndex, StepTimeoutMs, TagReadDviOf4K),
         TagReadDviOf4K, &SendCardAccessorEDID::completedReadSplices);
}

// For ModelCorvaU the byte is stored in the record of type 0x50, whatever type is being read; for
// other models it is only checked.
void SendCardAccessorEDID::completeReadMosaicSplices(const RequestReply& reply)
{
    QByteArray bytes;
    PackageRequestReadData* read = readReply(reply);
    if (!reply.succeeded() || !read || !TGProtocolParser::parseCascadeModeofDVI(read, &bytes) || bytes.size() != 1) {
        notifyFailure(QString());
        return;
    }
    if (modelId() == ModelCorvaU) {
        if (InputSourceParam* dual = inputRecord()->sourceParam(0x50))
            dual->setSplices(quint8(bytes.at(0)));
    }
    // A read moves the selection only to put it back: first what it is now.
    if (!m_bSwitchEDID && !m_bWriteEDID)
        readSelection();
    else
        writeSenderSourceType();
}

void SendCardAccessorEDID::readSelection()
{
    send(TGProtocolParser::readsenderSourceType(m_target.portName, m_target.deviceIndex, StepTimeoutMs,
                                                TagReadSourceType),
         TagReadSourceType, &SendCardAccessorEDID::completedReadSelection);
}

void SendCardAccessorEDID::completedReadSelection(const RequestReply& reply)
{
    QByteArray bytes;
    PackageRequestReadData* read = readReply(reply);
    if (!reply.succeeded() || !read || !TGProtocolParser::parsesenderSourceType(read, &bytes) || bytes.size() != 1) {
        notifyFailure(QString());
        return;
    }
    // Both start equal; only m_ucSelection follows later writes, and end() compares the two to see
    // whether anything has to be put back.
    m_ucSelection = m_ucSelectionBefore = quint8(bytes.at(0));
    m_bSelectionKnown = true;
    writeSenderSourceType();
}

// m_bSelectionMoved is cleared first: a failure here leads through notifyFailure() back to end(),
// which would otherwise start the same restore again.
void SendCardAccessorEDID::restoreSelection(bool readSucceeded)
{
    m_bReadSucceeded = readSucceeded;
    m_bSelectionMoved = false;
    send(TGProtocolParser::writesenderSourceType(m_target.portName, m_target.desAddr, StepTimeoutMs, TagWriteSourceType,
                                                 false, QByteArray(1, char(m_ucSelectionBefore))),
         TagWriteSourceType, &SendCardAccessorEDID::completedRestoreSelection);
}

void SendCardAccessorEDID::completedRestoreSelection(const RequestReply& reply)
{
    // When the read itself had failed, only finish(false) runs, so a failure already notified is
    // not notified twice.
    if (!reply.succeeded()) {
        // A read that leaves the device changed has not succeeded.
        if (m_bReadSucceeded)
            notifyFailure(tr("设置当前要操作的源失败"));
        else
            finish(false);
        return;
    }
    m_ucSelection = m_ucSelectionBefore;
    finish(m_bReadSucceeded);
}

void SendCardAccessorEDID::completedReadSplices(const RequestReply& reply)
{
    if (!reply.succeeded()) {
        notifyFailure(QString());
        return;
    }
    QByteArray block;
    PackageRequestReadData* read = readReply(reply);
    if (!read || !TGProtocolParser::parseDviOf4KInfo(read, &block) || block.size() != KRelayEdidCodec::SpliceBlockSize) {
        notifyFailure(tr("读取位深时数据解析错误"));
        return;
    }
    InputSourceParam* record = sourceRecord();
    if (!record) {
        notifyFailure(QString());
        return;
    }
    KRelayEdidCodec::decodeSpliceBlock(block, record);
    // The splice block carries the current selection in byte 45, which saves the separate request
    // of readSelection(). The exact size check above has to come before this index.
    m_ucSelection = m_ucSelectionBefore = quint8(block.at(45));
    m_bSelectionKnown = true;
    if (m_iIndexDVI < m_iCountDVI)
        writeSenderSourceType();
    else
        end(false);
}

// Read, switch and write all pass here for each channel. Type 0x50 with four channels to handle
// selects 0x51, 0x52, 0x53 and 0x54 in turn; with a single channel it selects 0x50.
void SendCardAccessorEDID::writeSenderSourceType()
{
    if (entryCount(m_iSourceType) < 0) {
        readEDIDInfos();
        return;
    }
    if (m_iIndexDVI >= m_iCountDVI) {
        end(false);
        return;
    }
    int code = m_iSourceType;
    if (m_iCountDVI >= 2) {
        code = m_iSourceType + m_iIndexDVI + 1;
        // On ModelCorvaT the type 0x10 is selected by its own code whatever the channel.
        if (modelId() == ModelCorvaT && m_iSourceType == 0x10)
            code = 0x10;
    }
    if (!setsInput()) {
        readEDIDInfos();
        return;
    }
    m_ucSelection = static_cast<unsigned char>(code);
    send(TGProtocolParser::writesenderSourceType(m_target.portName, m_target.desAddr, StepTimeoutMs,
                                                 TagWriteSourceType, false, QByteArray(1, char(code))),
         TagWriteSourceType, &SendCardAccessorEDID::completedwriteSenderSourceType);
}

void SendCardAccessorEDID::completedwriteSenderSourceType(const RequestReply& reply)
{
    if (!reply.succeeded()) {
        notifyFailure(tr("设置当前要操作的源失败"));
        return;
    }
    m_bSelectionMoved = true;
    if (m_bSwitchEDID && endsSwitchEarly(m_iSourceType)) {
        end(true);
        return;
    }
    // A write reads as well, because buildWriteEDID() works from the EDID the device holds.
    readEDIDInfos();
}

void SendCardAccessorEDID::readEDIDInfos()
{
    if (m_iIndexDVI >= m_iCountDVI) {
        end(false);
        return;
    }
    // Reads go to the device itself, also while a write goes to several.
    send(TGProtocolParser::readSenderEDIDSpace(m_target.portName, m_target.deviceIndex, EdidTimeoutMs, TagReadEdid),
         TagReadEdid, &SendCardAccessorEDID::completedReadEDIDInfos);
}

// Accepts only a complete EDID of EdidSize bytes. A read or switch stores it in the device's
// record and moves to the next channel; a write stores it in its own values, builds the new EDID
// from it and sends that.
void SendCardAccessorEDID::completedReadEDIDInfos(const RequestReply& reply)
{
    qCDebug(lcKRelay, "update device begin for ReadEDID reply.");
    QByteArray edid;
    PackageRequestReadData* read = readReply(reply);
    if (!reply.succeeded() || !read || !TGProtocolParser::parseSenderEDIDSpace(read, &edid)
        || edid.size() != KRelayEdidCodec::EdidSize) {
        notifyFailure(m_bWriteEDID ? QString() : tr("读取EDID错误"));
        return;
    }
    m_readEDID = edid;
    InputSourceParam* record = sourceRecord();
    InputSourceParam* values = m_bWriteEDID ? writeRecord() : record;
    if (!values) {
        notifyFailure(QString());
        return;
    }
    InputSourceEDIDParam* channel = values->edidRecord(channelKey());
    KRelayEdidCodec::storeReadEDID(m_readEDID, channel, m_bWriteEDID);
    if (m_bWriteEDID) {
        QString detail;
        const KRelayEdidCodec::BuildResult built =
            KRelayEdidCodec::buildWriteEDID(m_readEDID, channel, &m_writeEDID, &detail);
        // The device's record takes the timing as it goes out: the blankings
        // just read, the totals built from them.
        if (record)
            record->edidRecord(channelKey())->setTiming(channel->timing());
        // These two results are notified with a detail text; any other result short of Built ends
        // the write as failed without a message. Either way nothing has been written for this
        // channel, but the channels before it keep their new EDID.
        if (built == KRelayEdidCodec::BuildResult::ZeroClock || built == KRelayEdidCodec::BuildResult::OutOfField) {
            notifyFailure(tr("读取EDID错误") + detail);
            return;
        }
        if (built != KRelayEdidCodec::BuildResult::Built) {
            end(false);
            return;
        }
        qCDebug(lcKRelay) << "width=" << channel->getValWidth() << ",height=" << channel->getValHeight();
        writeEDIDBegin();
        return;
    }
    // The channel key depends on m_iIndexDVI, so the index may move on only after the EDID is
    // stored.
    ++m_iIndexDVI;
    if (m_iIndexDVI < m_iCountDVI) {
        qCDebug(lcKRelay) << "update device begin for writeSenderSourceType enter m_iIndexDVI = " << m_iIndexDVI
                          << "m_iCountDVI = " << m_iCountDVI;
        writeSenderSourceType();
    } else {
        readDataBits();
    }
}

// Runs once after the last channel, since the bit depth is kept per source and not per channel.
void SendCardAccessorEDID::readDataBits()
{
    send(TGProtocolParser::readHDEnable(m_target.portName, m_target.deviceIndex, StepTimeoutMs, TagReadHDEnable),
         TagReadHDEnable, &SendCardAccessorEDID::completedReadDataBits);
}

void SendCardAccessorEDID::completedReadDataBits(const RequestReply& reply)
{
    if (!reply.succeeded()) {
        notifyFailure(QString());
        return;
    }
    QByteArray bytes;
    PackageRequestReadData* read = readReply(reply);
    if (!read || !TGProtocolParser::parseHDEnable(read, &bytes) || bytes.size() != 1) {
        notifyFailure(tr("数据解析错误"));
        return;
    }
    InputSourceParam* record = sourceRecord();
    if (!record) {
        notifyFailure(QString());
        return;
    }
    record->setDataBits(KRelayEdidCodec::dataBitsFromDevice(quint8(bytes.at(0))));
    end(true);
}

// ---- write ------------------------------------------------------------------------

void SendCardAccessorEDID::writeSourceEDID(int sourceType, const InputSourceParam& values)
{
    // Works on a copy, as the requests go out over several event loop turns and the caller's
    // object may change or vanish meanwhile.
    m_writeValues.copyAllFrom(values);
    m_bWriteValues = true;
    startWrite(sourceType);
}

void SendCardAccessorEDID::writeSourceEDID(int sourceType)
{
    // Set before sourceRecord() is asked, which looks the record up by m_iSourceType; startWrite()
    // then derives the type again from sourceType.
    m_iSourceType = sourceType;
    if (!setsInput())
        m_iSourceType = 0xFF;
    const InputSourceParam* record = sourceRecord();
    m_bWriteValues = record != nullptr;
    if (record)
        m_writeValues.copyAllFrom(*record);
    startWrite(sourceType);
}

// A type with one entry, or one not listed, goes straight to the channel loop; more entries need
// the splice arrangement written first. With four entries the mosaic makes four rounds and any
// other arrangement one. A listed type with no entries ends as failed without a message.
void SendCardAccessorEDID::startWrite(int sourceType)
{
    m_bWriteEDID = true;
    m_bSwitchEDID = false;
    m_iSourceType = sourceType;
    begin();
    if (!m_pParas || !capability() || !inputRecord()) {
        notifyFailure(QString());
        return;
    }
    if (!setsInput())
        m_iSourceType = 0xFF;
    const int count = entryCount(m_iSourceType);
    if (count < 0 || count == 1) {
        m_iCountDVI = 1;
        m_iIndexDVI = 0;
        writeSenderSourceType();
        return;
    }
    if (count < 1) {
        end(false);
        return;
    }
    InputSourceParam* record = writeRecord();
    if (!record) {
        notifyFailure(QString());
        return;
    }
    m_iIndexDVI = 0;
    // The mosaic gives every channel an EDID of its own; otherwise one for the source.
    m_iCountDVI = record->getSplices() == InputSourceParam::Mosaic ? count : 1;
    writeSplices();
}

// The splice requests report through a signal of this object, which is connected only while a
// write waits for it; completedWriteSplices() and cancel() take the connection away.
void SendCardAccessorEDID::writeSplices()
{
    connect(this, &SendCardAccessorEDID::sigCompletedWriteSplices, this, &SendCardAccessorEDID::completedWriteSplices,
            Qt::UniqueConnection);
    writeSplicesChannelDVI();
}

// The mosaic needs only the mosaic request. Other arrangements send the splice block first and
// then, except on ModelCorvaT, the same request with false.
void SendCardAccessorEDID::writeSplicesChannelDVI()
{
    InputSourceParam* record = writeRecord();
    if (!record) {
        notifyFailure(QString());
        return;
    }
    if (record->getSplices() == InputSourceParam::Mosaic) {
        writeSplicesChannelDVIOne();
        return;
    }
    send(TGProtocolParser::WriteDviOf4KInfo(m_target.portName, m_target.desAddr, StepTimeoutMs, TagWriteDviOf4K,
                                            false, KRelayEdidCodec::buildSpliceBlock(*record, m_ucSelection)),
         TagWriteDviOf4K, &SendCardAccessorEDID::completedWriteSplicesChannelDVI);
}

void SendCardAccessorEDID::completedWriteSplicesChannelDVI(const RequestReply& reply)
{
    if (!reply.succeeded()) {
        emit sigCompletedWriteSplices(false);
        return;
    }
    if (modelId() == ModelCorvaT)
        startSplicesTimer();
    else
        writeSplicesChannelDVIOne();
}

void SendCardAccessorEDID::writeSplicesChannelDVIOne()
{
    InputSourceParam* record = writeRecord();
    if (!record) {
        notifyFailure(QString());
        return;
    }
    send(TGProtocolParser::writesenderMosaicorMultiSendersType(m_target.portName, m_target.desAddr, StepTimeoutMs,
                                                               TagWriteDviOf4K,
                                                               record->getSplices() == InputSourceParam::Mosaic),
         TagWriteDviOf4K, &SendCardAccessorEDID::completedWriteSplicesChannelDVIOne);
}

void SendCardAccessorEDID::completedWriteSplicesChannelDVIOne(const RequestReply& reply)
{
    if (!reply.succeeded()) {
        emit sigCompletedWriteSplices(false);
        return;
    }
    startSplicesTimer();
}

// Both ways through a successful splice write end here. The timer is kept in m_pSplicesTimer so
// that cancel() can stop it; otherwise a dropped write would go on when it fires.
void SendCardAccessorEDID::startSplicesTimer()
{
    // The device rearranges its inputs: a timer, never a wait inside a completion.
    m_pSplicesTimer = new QTimer(this);
    m_pSplicesTimer->setSingleShot(true);
    m_pSplicesTimer->setInterval(KRelayTimeScale::modelled(SpliceWaitMs));
    connect(m_pSplicesTimer, &QTimer::timeout, this, &SendCardAccessorEDID::slotWriteSplicesChannelDVIOne);
    m_pSplicesTimer->start();
}

void SendCardAccessorEDID::slotWriteSplicesChannelDVIOne()
{
    if (m_pSplicesTimer) {
        m_pSplicesTimer->stop();
        m_pSplicesTimer->deleteLater();
        m_pSplicesTimer = nullptr;
    }
    emit sigCompletedWriteSplices(true);
}

void SendCardAccessorEDID::completedWriteSplices(bool success)
{
    disconnect(this, &SendCardAccessorEDID::sigCompletedWriteSplices, this, &SendCardAccessorEDID::completedWriteSplices);
    // A failed splice write ends the write: nothing more goes to a device
    // whose arrangement is not known.
    if (!success) {
        notifyFailure(QString());
        return;
    }
    writeSenderSourceType();
}

// Writes the EDID only after the device has confirmed the selection. A type not listed, or a
// device without SetInput, is written without one. A write of one channel selects the plain type,
// such as 0x50, while its record is kept under 0x51 when the type has more entries.
void SendCardAccessorEDID::writeEDIDBegin()
{
    if (entryCount(m_iSourceType) < 0) {
        writeEDID();
        return;
    }
    if (m_iIndexDVI >= m_iCountDVI) {
        end(false);
        return;
    }
    const int code = m_iCountDVI < 2 ? m_iSourceType : m_iSourceType + m_iIndexDVI + 1;
    if (!setsInput()) {
        writeEDID();
        return;
    }
    m_ucSelection = static_cast<unsigned char>(code);
    send(TGProtocolParser::writesenderSourceType(m_target.portName, m_target.desAddr, StepTimeoutMs,
                                                 TagWriteSourceType, false, QByteArray(1, char(code))),
         TagWriteSourceType, &SendCardAccessorEDID::completedWriteEDIDBegin);
}

void SendCardAccessorEDID::completedWriteEDIDBegin(const RequestReply& reply)
{
    if (!reply.succeeded()) {
        notifyFailure(tr("设置当前要操作的源失败"));
        return;
    }
    writeEDID();
}

void SendCardAccessorEDID::writeEDID()
{
    send(TGProtocolParser::writeSenderEDIDSpace(m_target.portName, m_target.desAddr, EdidTimeoutMs, TagWriteEdid, false,
                                                m_writeEDID),
         TagWriteEdid, &SendCardAccessorEDID::CompletedWriteEDID);
}

void SendCardAccessorEDID::CompletedWriteEDID(const RequestReply& reply)
{
    if (!reply.succeeded()) {
        notifyFailure(QString());
        return;
    }
    // The next channel starts again with its selection and a fresh read, so each new EDID is based
    // on that channel's own. The bit depth follows once, after the last one.
    ++m_iIndexDVI;
    if (m_iIndexDVI < m_iCountDVI)
        writeSenderSourceType();
    else
        writeDataBits();
}

// Falls back to 8 bits when there is no write record. The Databit12 flag only goes to the log.
void SendCardAccessorEDID::writeDataBits()
{
    const DeviceCapability* cap = capability();
    const bool databit12 = cap && cap->m_inputProperty && cap->m_inputProperty->Databit12;
    qCDebug(lcKRelay) << "enableDatabit12 =" << (databit12 ? "true" : "false");
    const InputSourceParam* record = writeRecord();
    const unsigned char bits =
        KRelayEdidCodec::dataBitsToDevice(record ? record->getDataBits() : KRelayEdidCodec::BitDepth8);
    send(TGProtocolParser::writeHDEnable(m_target.portName, m_target.desAddr, StepTimeoutMs, TagWriteHDEnable, false,
                                         QByteArray(1, char(bits))),
         TagWriteHDEnable, &SendCardAccessorEDID::completedWriteDataBits);
}

void SendCardAccessorEDID::completedWriteDataBits(const RequestReply& reply)
{
    if (!reply.succeeded()) {
        notifyFailure(QString());
        return;
    }
    // The selection made by the write stays on the device, since end() puts it back only for
    // reads.
    end(true);
}

} // namespace krelay
