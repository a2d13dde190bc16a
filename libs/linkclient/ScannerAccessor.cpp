/*
 * Reads and writes the parameters of receiving cards through one request lane, whose replies come
 * back to stepDone. A read is a chain in which a reply picks the next request, and a finished card
 * is emitted before the walk moves on. SendData writes to the listed targets, waits in a nested
 * event loop for the replies and reports one combined result. Batch saves have counters of their
 * own and end with a delayed signal. One read chain and one send run at a time, and code that
 * follows an emission or the nested loop checks that the accessor still exists.
 */
#include "ScannerAccessor.h"

#include "CatalogueShapes.h"
#include "ChipRegistorConfigBase.h"
#include "GainCaculatorAccessor.h"
#include "LinkClientLog.h"
#include "LinkSettings.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"
#include "VellCurrencyCommon.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

using Flags = ResultOperationFlags;

// Lengths in bytes that readStep demands before it decodes. The fixed offsets in decodeBlock (up
// to 304) and decodeCabinetInfo (up to 27) rely on that check and do none of their own.
constexpr int BlockSize = 512;
constexpr int CabinetInfoSize = 28;

// Low byte first: the bytes 0x80 0x02 give 0x0280, which is 640. The caller must make sure that
// offset + 1 lies inside the array.
quint16 le16(const QByteArray& bytes, int offset)
{
    return quint16(quint8(bytes.at(offset)) | (quint8(bytes.at(offset + 1)) << 8));
}

// The detour over quint8 keeps bytes from 128 up positive where char is signed; callers that want
// a signed value cast the result to qint8.
quint8 byteAt(const QByteArray& bytes, int offset)
{
    return quint8(bytes.at(offset));
}

} // namespace

// The read tags also steer the chain: readStep compares the tag of a reply with them to know which
// step has finished, so two read steps must not share a text.
const QString ScannerAccessor::TagReadScannerBase = QStringLiteral("readScannerBase");
const QString ScannerAccessor::TagWriteGlobalBrightness = QStringLiteral("writeGlobalBrightness");
const QString ScannerAccessor::TagWriteRedBrightness = QStringLiteral("writeRedBrightness");
const QString ScannerAccessor::TagWriteGreenBrightness = QStringLiteral("writeGreenBrightness");
const QString ScannerAccessor::TagWriteBlueBrightness = QStringLiteral("writeBlueBrightness");
const QString ScannerAccessor::TagWriteGamma = QStringLiteral("writeGamma");
const QString ScannerAccessor::TagWriteRedGammaTableData = QStringLiteral("writeRedGammaTableData");
const QString ScannerAccessor::TagWriteConfigRegister = QStringLiteral("writeConfigRegister");
const QString ScannerAccessor::TagSaveScanBoardParameters = QStringLiteral("SaveScanBoardParameters");
const QString ScannerAccessor::TagSelfTest = QStringLiteral("SelfTest");
const QString ScannerAccessor::TagLockMode = QStringLiteral("LockMode");
const QString ScannerAccessor::TagKillMode = QStringLiteral("KillMode");
const QString ScannerAccessor::TagWriteScanerMapping = QStringLiteral("WriteScanerCloseMappingTag");
const QString ScannerAccessor::TagScannerBoardModelId = QStringLiteral("ScannerBoardModelId");
const QString ScannerAccessor::TagScannerBoardAngle = QStringLiteral("ScannerBoardAngle");
const QString ScannerAccessor::TagScannerBoardCorrection = QStringLiteral("ScannerBoardCorrection");
const QString ScannerAccessor::TagWriteCabinetBaseInfoFlag = QStringLiteral("WriteCabinetBaseInfoFlag");
const QString ScannerAccessor::TagReadCabinetBaseInfo = QStringLiteral("ReadCabinetBaseInfo");
const QString ScannerAccessor::TagWriteColorTempRedData = QStringLiteral("writeColorTempRedData");
const QString ScannerAccessor::TagWriteColorTempVRedData = QStringLiteral("writeColorTempVRedData");
const QString ScannerAccessor::TagWriteColorTempGreenData = QStringLiteral("writeColorTempGreenData");
const QString ScannerAccessor::TagWriteColorTempBlueData = QStringLiteral("writeColorTempBlueData");
const QString ScannerAccessor::TagScannerBoardColourGamut = QStringLiteral("ScannerBoardColourGamut");
// Appended to the tag of a write that goes to the partner device, so "writeGamma" becomes
// "writeGammaslv" and the two replies can be told apart.
const QString ScannerAccessor::BackupTagSuffix = QStringLiteral("slv");

ScannerAccessor::ScannerAccessor()
    : HardwareInteractBase()
{
    construct();
}

ScannerAccessor::ScannerAccessor(IPaxServerBaseProxy* proxy)
    : HardwareInteractBase(proxy)
{
    construct();
}

// Both constructors end here, so the lane that sendRead and sendWriteRequest use exists before
// either can be called.
void ScannerAccessor::construct()
{
    m_lane = new RequestLane(m_serverProxy, this);
}

// The loop object lives in the stack frame of SendData, so it is told to quit and not deleted.
// SendData then finds its QPointer empty, frees its unsent result and returns.
ScannerAccessor::~ScannerAccessor()
{
    // A send waiting in its own loop returns without touching the accessor.
    if (m_sendLoop)
        m_sendLoop->quit();
}

// ---- requests --------------------------------------------------------------

bool ScannerAccessor::sendRead(PackageRequestReadData* request, const QString& tag)
{
    // The step is captured by value because the reply arrives after this function has returned.
    Step step;
    step.kind = Kind::Read;
    return m_lane->send(request, [this, step](const RequestReply& reply) { stepDone(step, reply); }, tag);
}

// Common exit of write, save and cabinet-flag requests. It notes in a Step what the reply handler
// will need, raises the counters that belong to the kind and hands the package to the lane. False
// means the package did not go out.
bool ScannerAccessor::sendWriteRequest(PackageRequestWriteData* request, Kind kind, const QString& tag, int flag,
                                       bool partner, bool marksDone)
{
    Step step;
    step.kind = kind;
    // The number of the running send travels with the step, so writeStep can tell a reply of this
    // send from one that belongs to another.
    step.send = m_send;
    step.flag = flag;
    step.partner = partner;
    step.marksDone = marksDone;
    // Writes made while SendData runs are collected into its one result; a write called on its own
    // reports for itself.
    step.ofSend = kind == Kind::Write && m_sendBusy;
    // The counters go up before the lane is called, so a report that arrives during the call finds
    // its write or save already counted. The lane's report brings m_writesOut or m_savesOut down
    // again, also for a refused request.
    if (step.ofSend) {
        ++m_writesTried;
        ++m_writesOut;
    }
    if (kind == Kind::Save)
        ++m_savesOut;
    const bool sent = m_lane->send(request, [this, step](const RequestReply& reply) { stepDone(step, reply); }, tag);
    if (sent)
        return true;
    // A write that never went out stops the targets behind it at once, and
    // counts among the failures of its send or batch before any that come
    // back later; the lane's report of it only closes the step.
    if (kind == Kind::Write) {
        failedFlag = true;
        if (step.ofSend)
            recordFailure(notSent(tag), flag, partner);
    } else if (kind == Kind::Save && !m_saveFailed) {
        m_saveFailed = true;
        m_saveFailure = notSent(tag);
    }
    return false;
}

// Stands in for a reply when nothing was sent: sent is false and the package result is a send
// error, which is how later code tells a refusal from a failed exchange.
ScannerAccessor::Outcome ScannerAccessor::notSent(const QString& tag)
{
    Outcome outcome;
    outcome.tag = tag;
    outcome.sent = false;
    outcome.pack = PackageResults::sendError;
    return outcome;
}

// Turns a lane reply into the form the step handlers work with. Data is taken over for a completed
// read alone, so a failed read leaves the array empty and the size checks in readStep reject it.
ScannerAccessor::Outcome ScannerAccessor::outcomeOf(const RequestReply& reply, bool withData)
{
    // The lane's codes stand as they are, also for a refusal or a time-out.
    Outcome outcome;
    outcome.tag = reply.tag;
    // Refused and Unbuilt are the two kinds in which no package left; a time-out still counts as
    // sent.
    outcome.sent = reply.kind != RequestReply::Kind::Refused && reply.kind != RequestReply::Kind::Unbuilt;
    outcome.ack = reply.ack;
    outcome.comm = reply.comm;
    outcome.pack = reply.pack;
    if (withData && reply.completed()) {
        // The reply carries a general package pointer, so the cast confirms that it is a read
        // package before its data is used.
        if (auto* read = dynamic_cast<PackageRequestReadData*>(reply.package)) {
            if (outcome.tag == TagReadScannerBase) {
                // Only a complete block counts; anything else reads as empty.
                if (!TGProtocolParser::parseScannerBase(read, &outcome.data))
                    outcome.data.clear();
            } else {
                outcome.data = read->data();
            }
        }
    }
    return outcome;
}

// Single entry for lane replies, which sends each outcome to the handler of its kind. The handlers
// may end in signals whose receivers delete the accessor, so nothing here touches a member after
// them.
void ScannerAccessor::stepDone(const Step& step, const RequestReply& reply)
{
    const Outcome outcome = outcomeOf(reply, step.kind == Kind::Read);
    switch (step.kind) {
    case Kind::Read:
        // A read that never went out ends the chain; one that failed, the port.
        if (!outcome.sent)
            abortReadChain(outcome, false, -1);
        else
            readStep(outcome);
        break;
    // The cabinet flag is a write inside a read chain: unsent, it ends the chain and is reported
    // as a write under the mapping flag.
    case Kind::CabinetFlag:
        if (!outcome.sent)
            abortReadChain(outcome, true, Flags::MappingWrittenIndex);
        else
            cabinetFlagStep(outcome);
        break;
    case Kind::Write:
        writeStep(step, outcome);
        break;
    case Kind::Save:
        // An unsent save was already counted as the batch's failure when it was refused.
        --m_savesOut;
        saveStep(outcome);
        break;
    }
}

// Sends a failure out as a result of its own, outside the collected result of SendData. A flag of
// -1 marks no operation, as for reads. The receiver may delete the accessor during
// NotifyCompletedEvent, so callers that go on afterwards must guard themselves with a QPointer.
void ScannerAccessor::reportFailure(const Outcome& outcome, bool isWrite, int flag, bool partner)
{
    auto* result = new ResultDataOfDevice;
    applyOutcome(result, outcome);
    result->setIsWrite(isWrite);
    if (flag >= 0)
        result->operationFlags[flag] = true;
    result->partnerFailed = partner;
    NotifyCompletedEvent(result);
}

void ScannerAccessor::applyOutcome(ResultDataOfDevice* result, const Outcome& outcome)
{
    result->setResultType(ResultRequestFailed);
    result->setAckResult(outcome.ack);
    result->setCommResult(outcome.comm);
    result->setPackageResult(outcome.pack);
    // Nothing went out: the kind stays that of a failed request.
    if (!outcome.sent)
        result->setResultType(ResultRequestFailed);
}

// ---- reading ---------------------------------------------------------------

void ScannerAccessor::setDeviceMsg(const DeviceInfo& info)
{
    deviceInfoWord = info.toWord();
}

void ScannerAccessor::setColorTempRGBValue(int red, int green, int blue)
{
    colorTempRed = red;
    colorTempGreen = green;
    colorTempBlue = blue;
}

ScanBoardMsg ScannerAccessor::getReadData() const
{
    return lastWriteSet;
}

// Makes the fraction that decodeCabinetInfo adds to a whole number. Code 5 gives 0.05, 99 gives
// 0.99, while 100 gives 0.1 and 125 gives 0.125, so the value drops where the scale changes at
// 100.
float ScannerAccessor::convertInttoFloat(unsigned char code)
{
    // Hundredths, as the cabinet information writer stores them (3.05 is
    // 3 and 5); three-digit codes are thousandths.
    if (code < 100)
        return float(code * 0.01);
    return float(code * 0.001);
}

// Moves the address to the first card of the next port and returns false, with the address
// unchanged, when there is none. The port count is the low byte of the word set by setDeviceMsg.
// With 4 ports, index 2 advances to 3 and index 3 ends the walk; a count of 0 gives -1 as the
// limit and ends it at once. setDeviceMsg therefore has to come before a walk over several ports.
bool ScannerAccessor::GetReadNextAddr(DeviceBase* device) const
{
    const int portCount = int(deviceInfoWord & 0xFF);
    if (!device || int(device->portIndex) >= portCount - 1)
        return false;
    device->scannerIndex = 0;
    ++device->portIndex;
    return true;
}

// Starts a read chain. With readAllScanners set it walks from port 0, card 0 over the ports of the
// sender; otherwise it reads the one card addressed. A call during a running chain gets a failure
// report and leaves that chain alone, since both would share currentDevice and readResult.
void ScannerAccessor::ReadCurrentDeviceOfScanner(DeviceBase device)
{
    if (m_readBusy) {
        qCWarning(lcLinkClient, "ScannerAccessor: a read chain is running; the new one is refused");
        Outcome refused;
        refused.sent = false;
        refused.pack = PackageResults::sendError;
        reportFailure(refused, false, -1);
        return;
    }
    // Starts from a default address and takes over the listed fields, so nothing of the previous
    // chain stays behind.
    currentDevice = DeviceBase();
    currentDevice.senderIndex = device.senderIndex;
    currentDevice.portIndex = device.portIndex;
    currentDevice.scannerIndex = device.scannerIndex;
    currentDevice.readAllScanners = device.readAllScanners;
    currentDevice.spare1 = device.spare1;
    currentDevice.portName = device.portName;
    if (currentDevice.readAllScanners) {
        currentDevice.portIndex = 0;
        currentDevice.scannerIndex = 0;
    }
    // Set before the first request, because a reply or refusal clears it again through finishCard
    // or endReadChain.
    m_readBusy = true;
    ReadOneScanner(currentDevice);
}

// First request of a card. The parameter block it asks for supplies most of the values, and the
// reply continues in readStep.
bool ScannerAccessor::ReadOneScanner(DeviceBase device)
{
    PackageRequestReadData* request = TGProtocolParser::readScannerBase(
        device.portName, device.senderIndex, device.portIndex, device.scannerIndex, RequestTimeoutMs,
        TagReadScannerBase);
    return sendRead(request, TagReadScannerBase);
}

// Generates the single-register reads. Each differs in its protocol builder and its tag, and the
// tag decides which branch of readStep receives the reply.
#define SCANNER_SINGLE_READ(function, builder, TAG)                                                                \
    bool ScannerAccessor::function(DeviceBase device)                                                              \
    {                                                                                                              \
        PackageRequestReadData* request = TGProtocolParser::builder(                                               \
            device.portName, device.senderIndex, device.portIndex, device.scannerIndex, RequestTimeoutMs, TAG);     \
        return sendRead(request, TAG);                                                                             \
    }

SCANNER_SINGLE_READ(readScannerBoardModelIDData, readScannerModeID, TagScannerBoardModelId)
SCANNER_SINGLE_READ(readScannerBoardAngleData, readScannerBoardAngle, TagScannerBoardAngle)
SCANNER_SINGLE_READ(readCorrectionTypeData, readCorrectionType, TagScannerBoardCorrection)
SCANNER_SINGLE_READ(readColorRestoreSwitch, readColorRestoreSwitch, TagScannerBoardColourGamut)
SCANNER_SINGLE_READ(readCabinetBaseInfo, readCabinetBaseInfo, TagReadCabinetBaseInfo)

#undef SCANNER_SINGLE_READ

bool ScannerAccessor::sendCabinetBaseInfoFlag(DeviceBase device)
{
    PackageRequestWriteData* request = TGProtocolParser::writeCabinetBaseInfoFlagWhileRead(
        device.portName, device.senderIndex, device.portIndex, device.scannerIndex, RequestTimeoutMs,
        TagWriteCabinetBaseInfoFlag);
    return sendWriteRequest(request, Kind::CabinetFlag, TagWriteCabinetBaseInfoFlag, Flags::MappingWrittenIndex,
                            false, false);
}

// Advances the chain by one reply. After the block comes the model id; a card whose id is
// CabinetInfoModelId then gets the cabinet flag write and the cabinet read, and other cards are
// finished at once. Data of the wrong length is treated like a failed read, so a walk leaves the
// port and a single read ends.
void ScannerAccessor::readStep(const Outcome& outcome)
{
    // A failure of any step means no further card answers on this port.
    if (!outcome.ok()) {
        // In a walk this is the normal end of a port: with cards 0 to 2 present, the read of card
        // 3 fails and the walk goes on with card 0 of the next port. No failure report is made for
        // it.
        nextPort();
        return;
    }
    const QByteArray& data = outcome.data;
    if (outcome.tag == TagReadScannerBase) {
        if (data.size() != BlockSize) {
            nextPort();
            return;
        }
        // decodeBlock starts a new readResult, so it has to run before the later steps add their
        // values to it.
        decodeBlock(data);
        readScannerBoardModelIDData(currentDevice);
    } else if (outcome.tag == TagScannerBoardModelId) {
        if (data.size() != 2) {
            nextPort();
            return;
        }
        readResult.modelId = le16(data, 0);
        readResult.device = currentDevice;
        if (readResult.modelId == CabinetInfoModelId)
            sendCabinetBaseInfoFlag(currentDevice);
        else
            finishCard(readResult);
    } else if (outcome.tag == TagScannerBoardAngle) {
        if (data.size() != 1) {
            nextPort();
            return;
        }
        // Read as signed: the byte 0xFF gives -1, not 255.
        readResult.angle = qint8(byteAt(data, 0));
        readResult.device = currentDevice;
        readCorrectionTypeData(currentDevice);
    } else if (outcome.tag == TagScannerBoardCorrection) {
        if (data.size() != 1) {
            nextPort();
            return;
        }
        readResult.correctionType = qint8(byteAt(data, 0));
        readResult.device = currentDevice;
        readColorRestoreSwitch(currentDevice);
    } else if (outcome.tag == TagScannerBoardColourGamut) {
        if (data.size() != 1) {
            nextPort();
            return;
        }
        // The register value 2 means on; other values read as off, the same rule as for byte 304
        // of the block.
        readResult.colorRestoreOn = byteAt(data, 0) == 2;
        readResult.device = currentDevice;
        if (readResult.modelId == CabinetInfoModelId)
            sendCabinetBaseInfoFlag(currentDevice);
        else
            finishCard(readResult);
    } else if (outcome.tag == TagReadCabinetBaseInfo) {
        if (data.size() != CabinetInfoSize) {
            nextPort();
            return;
        }
        // Works on a copy of what the earlier steps gathered, so the emitted card holds the block
        // values and the cabinet values together.
        ScanBoardMsg set = readResult;
        decodeCabinetInfo(data, &set);
        set.device = currentDevice;
        readResult = set;
        finishCard(set);
    }
}

// Reply to the flag write that must precede the cabinet read. On success the record is requested;
// a failed exchange is reported, unlike a failed read step, before the walk moves on.
void ScannerAccessor::cabinetFlagStep(const Outcome& outcome)
{
    if (!outcome.ok()) {
        // The card is not emitted; the walk goes on with the next port.
        QPointer<ScannerAccessor> self(this);
        reportFailure(outcome, true, Flags::MappingWrittenIndex);
        if (self)
            nextPort();
        return;
    }
    readCabinetBaseInfo(currentDevice);
}

// Fills a new set from the 512-byte block; nothing of the previous card survives. The caller has
// checked the length. The result becomes readResult, which the later steps of the same card
// extend.
void ScannerAccessor::decodeBlock(const QByteArray& block)
{
    ScanBoardMsg set;
    set.gammaValue = byteAt(block, 0);
    set.globalBrightness = byteAt(block, 1);
    set.redBrightness = byteAt(block, 2);
    set.greenBrightness = byteAt(block, 3);
    set.blueBrightness = byteAt(block, 4);
    set.chipType = byteAt(block, 12);
    set.loadWidth = le16(block, 23);
    set.loadHeight = le16(block, 25);
    set.grayDepth = byteAt(block, 37);
    set.grayRealizeType = byteAt(block, 38);
    set.correctionType = qint8(byteAt(block, 81));
    set.angle = qint8(byteAt(block, 155));
    // The mode sits in bits 4 and 5 of the byte. Two bits can hold 3, but the gamma calculation
    // knows modes 0 to 2, so a byte of 0x30 gives 3 and is limited to 2.
    const int lowGray = (byteAt(block, 179) >> 4) & 0x3;
    set.lowGrayMode = uint32_t(qMin(lowGray, 2));
    set.colorRestoreOn = byteAt(block, 304) == 2;

    // The gains travel in the driver-chip image, words at 141 to 148.
    std::unique_ptr<ChipRegistorConfigBase> chip(
        GainCaculatorAccessor::CreateRegistorConfig(static_cast<VellEnumDefine::ChipType>(set.chipType)));
    // A chip type without a configuration object or without gain support keeps the three gains at
    // 0; the rest of the set is still valid.
    if (chip && chip->chipInfo && chip->chipInfo->supportsGain) {
        // Rebuilds the part of the register image that the chip class parses: the type in byte 0
        // and the eight gain bytes from block offset 141 at image offsets 3 to 10. Replacing eight
        // bytes with eight keeps the image at its default length.
        QByteArray image(ChipRegistorConfigBase::DefaultRegisterLength, '\0');
        image[0] = char(set.chipType & 0xFF);
        image.replace(3, 8, block.mid(141, 8));
        chip->registerData = image;
        if (chip->parseRegisterData()) {
            set.redGain = chip->redGain;
            set.greenGain = chip->greenGain;
            set.blueGain = chip->blueGain;
        }
    }
    set.device = currentDevice;
    readResult = set;
}

// Decodes a 28-byte cabinet record. A record that starts with the signature holds little-endian
// whole parts followed by a fraction byte: 3 at offset 6 and 5 at offset 8 give a point space of
// 3.05. Without the signature the six values take fixed defaults, so a card with no stored record
// still yields a usable set.
void ScannerAccessor::decodeCabinetInfo(const QByteArray& record, ScanBoardMsg* set) const
{
    if (record.startsWith("KDCI")) {
        set->basePointSpace = float(le16(record, 6)) + convertInttoFloat(byteAt(record, 8));
        set->baseWordAt10 = le16(record, 10);
        set->baseWordAt12 = le16(record, 12);
        set->baseWeight = float(le16(record, 14)) + convertInttoFloat(byteAt(record, 16));
        set->basePower = float(le16(record, 18)) + convertInttoFloat(byteAt(record, 20));
        // This whole part is a single byte, unlike the 16-bit ones above.
        set->baseValueAt26 = float(byteAt(record, 26)) + convertInttoFloat(byteAt(record, 27));
    } else {
        set->basePointSpace = 5.0f;
        set->baseWordAt10 = 10;
        set->baseWordAt12 = 220;
        set->baseWeight = 500.0f;
        set->basePower = 500.0f;
        set->baseValueAt26 = 0.01f;
    }
    qCDebug(lcLinkClient).noquote() << "cabinet information" << record.toHex(' ') << "point space"
                                    << set->basePointSpace << "word 10" << set->baseWordAt10 << "word 12"
                                    << set->baseWordAt12 << "weight" << set->baseWeight << "power" << set->basePower
                                    << "value 26" << set->baseValueAt26;
}

// Continues a walk on the next port, or ends the chain when there is none. A single read has no
// next port, so a failed step of it arrives at endReadChain and produces the end signal without a
// card.
void ScannerAccessor::nextPort()
{
    if (currentDevice.readAllScanners && GetReadNextAddr(&currentDevice)) {
        ReadOneScanner(currentDevice);
        return;
    }
    endReadChain();
}

// Emits a completed card and, in a walk, asks for the next one on the same port. A successful
// single read ends with the card signal alone; CompleteAllScannerEventHandler is not raised for
// it.
void ScannerAccessor::finishCard(ScanBoardMsg set)
{
    // Taken before the emission, because a handler may start a new read after a single one and so
    // change currentDevice.
    const bool walk = currentDevice.readAllScanners;
    // The set already carries the address of the finished card, so moving the index on does not
    // alter what is emitted.
    ++currentDevice.scannerIndex;
    // Released before the signal, so a handler of a single read may start the next read straight
    // away. During a walk the chain stays busy and such a call is refused.
    if (!walk)
        m_readBusy = false;
    QPointer<ScannerAccessor> self(this);
    // The pointer refers to the local copy and is valid during the emission alone; a handler that
    // keeps the card must copy it.
    emit CompleteReadScannerEventHandler(this, &set);
    if (!self || !walk)
        return;
    // The card index that addresses every card ends a port in any case.
    if (currentDevice.scannerIndex == CatalogueShapes::kAllCards)
        nextPort();
    else
        ReadOneScanner(currentDevice);
}

// The busy mark goes down first, so a handler of the signal can start another chain.
void ScannerAccessor::endReadChain()
{
    m_readBusy = false;
    emit CompleteAllScannerEventHandler(this);
}

// Ends a chain whose next request could not be sent. The failure report goes out before the end
// signal, and the end signal is dropped if the report's receiver deleted the accessor.
void ScannerAccessor::abortReadChain(const Outcome& outcome, bool isWrite, int flag)
{
    QPointer<ScannerAccessor> self(this);
    reportFailure(outcome, isWrite, flag);
    if (self)
        endReadChain();
}

// ---- writing ---------------------------------------------------------------

void ScannerAccessor::setWriteDeviceList(const QList<DeviceBase>& devices)
{
    writeDeviceList = devices;
}

void ScannerAccessor::setSysBackupInfoList(const QList<BackInfo>& pairs)
{
    backupInfoList = pairs;
}

// Generates the public sends. The set arrives by value, so clearing its flags and raising one
// leaves the caller's set alone. Clearing matters because SendOneData carries out just the first
// flag it finds: a leftover sendGlobalBrightness would win over a gamma send.
#define SCANNER_PUBLIC_SEND(function, flag)                                                                        \
    void ScannerAccessor::function(ScanBoardMsg set)                                                               \
    {                                                                                                              \
        set.SetDefaultSendValue();                                                                                 \
        set.flag = true;                                                                                           \
        SendData(set);                                                                                             \
    }

SCANNER_PUBLIC_SEND(SendGlobalBrightness, sendGlobalBrightness)
SCANNER_PUBLIC_SEND(SendALLBrightness, sendAllBrightness)
SCANNER_PUBLIC_SEND(SendRBrightness, sendRedBrightness)
SCANNER_PUBLIC_SEND(SendGBrightness, sendGreenBrightness)
SCANNER_PUBLIC_SEND(SendBBrightness, sendBlueBrightness)
SCANNER_PUBLIC_SEND(SendGammaValue, sendGamma)
SCANNER_PUBLIC_SEND(SendGainValue, sendGain)
SCANNER_PUBLIC_SEND(sendColorTempValue, sendColorTemp)
SCANNER_PUBLIC_SEND(SendSelfTestCmd, sendSelfTestCmd)
SCANNER_PUBLIC_SEND(SendMappingCmd, sendMapping)
SCANNER_PUBLIC_SEND(SendenableBitCmd, sendBitMode)
SCANNER_PUBLIC_SEND(SendBitCrispViewCmd, sendCrispView)

#undef SCANNER_PUBLIC_SEND

void ScannerAccessor::SaveScanBoardParameter()
{
    // No values are needed: a default set has its send flags down, so the save is the one
    // operation in it.
    ScanBoardMsg set;
    set.sendSave = true;
    SendData(set);
}

// Names the result flags of the operation a set asks for, used where a send ends without having
// written anything. The tests must keep the same order as those in SendOneData, since the first
// raised flag decides in both; otherwise a refusal would name a different operation from the one
// that would have run.
QList<int> ScannerAccessor::operationFlags(const ScanBoardMsg& set)
{
    if (set.sendGlobalBrightness)
        return {Flags::GlobalBrightnessWrittenIndex};
    if (set.sendColorTemp)
        return {Flags::ColorTempRedWrittenIndex, Flags::ColorTempVRedWrittenIndex, Flags::ColorTempGreenWrittenIndex,
                Flags::ColorTempBlueWrittenIndex};
    if (set.sendGamma)
        return {Flags::GammaWrittenIndex};
    if (set.sendGain)
        return {Flags::GainWrittenIndex};
    if (set.sendRedBrightness)
        return {Flags::RedBrightnessWrittenIndex};
    if (set.sendGreenBrightness)
        return {Flags::GreenBrightnessWrittenIndex};
    if (set.sendBlueBrightness)
        return {Flags::BlueBrightnessWrittenIndex};
    if (set.sendAllBrightness)
        return {Flags::RedBrightnessWrittenIndex, Flags::GreenBrightnessWrittenIndex,
                Flags::BlueBrightnessWrittenIndex};
    if (set.sendSave)
        return {Flags::ScannerParamsSavedIndex};
    if (set.sendSelfTestCmd)
        return {Flags::SelfTestWrittenIndex};
    if (set.sendMapping)
        return {Flags::MappingWrittenIndex};
    if (set.sendBitMode)
        return {Flags::BitModeWrittenIndex};
    if (set.sendCrispView)
        return {Flags::CrispViewWrittenIndex};
    return {};
}

// Answers a send that arrives while another is running. It builds its own result and leaves the
// counters and failures of the running send untouched.
void ScannerAccessor::refuseSend(const ScanBoardMsg& set)
{
    qCWarning(lcLinkClient, "ScannerAccessor: a send is running; the new one is refused");
    auto* result = new ResultDataOfDevice;
    Outcome refused;
    refused.sent = false;
    refused.pack = PackageResults::sendError;
    applyOutcome(result, refused);
    result->setIsWrite(true);
    for (const int flag : operationFlags(set))
        result->operationFlags[flag] = true;
    NotifyCompletedEvent(result);
}

// Runs one operation on the listed targets and returns once every write has been answered or
// refused. The nested event loop keeps delivering events, so other slots, new calls and even the
// deletion of the accessor can happen inside this call.
void ScannerAccessor::SendData(const ScanBoardMsg& set)
{
    if (m_sendBusy) {
        refuseSend(set);
        return;
    }
    m_sendBusy = true;
    // A new number for this send; writeStep compares it with the number stored in a step.
    ++m_send;
    failedFlag = false;
    doneFlag = false;
    m_failures.clear();
    m_writesTried = 0;
    m_writesOut = 0;

    auto* result = new ResultDataOfDevice;
    // A copy of the list, so a change through setWriteDeviceList during the sending does not
    // disturb the loop.
    const QList<DeviceBase> targets = writeDeviceList;
    for (int i = 0; i < targets.size(); ++i) {
        // A target refused at once stops the rest; what went out is still awaited.
        if (i > 0 && failedFlag)
            break;
        SendOneData(targets.at(i), result, set);
    }

    QPointer<ScannerAccessor> self(this);
    // Replies that came in during the sending have already lowered the count. If none is left the
    // loop must not be entered, because the quit that ends it has no further reply to come from.
    if (m_writesOut > 0) {
        QEventLoop loop;
        m_sendLoop = &loop;
        loop.exec();
        // The accessor was deleted while the loop ran: the result has not been handed on, so it is
        // freed here, and no member may be touched any more.
        if (!self) {
            delete result;
            return;
        }
        m_sendLoop = nullptr;
    }
    // Cleared before the result goes out, so a receiver can start the next send from its handler.
    m_sendBusy = false;

    // Writes tried and failures are checked together, because SendGaim and SendSelfTestCmdValue
    // can record a failure without trying a write.
    if (m_writesTried == 0 && m_failures.isEmpty()) {
        // No target, or nothing the set asks for could be sent.
        qCWarning(lcLinkClient, "ScannerAccessor: the send had nothing to write");
        Outcome nothing;
        nothing.sent = false;
        nothing.pack = PackageResults::sendError;
        result->operationFlags = ResultOperationFlags();
        applyOutcome(result, nothing);
        for (const int flag : operationFlags(set))
            result->operationFlags[flag] = true;
    } else if (!m_failures.isEmpty()) {
        // The marks set for the whole operation are wiped so that a failure report names just the
        // failed writes. The codes come from the first failure and the flags from all of them: if
        // red fails with a time-out and blue is refused later, the report has red's codes and
        // marks red and blue.
        result->operationFlags = ResultOperationFlags();
        applyOutcome(result, m_failures.first().outcome);
        for (const Failure& failure : qAsConst(m_failures)) {
            if (failure.flag >= 0)
                result->operationFlags[failure.flag] = true;
            result->partnerFailed = result->partnerFailed || failure.partner;
        }
        m_failures.clear();
    } else {
        result->setResultType(ResultSuccess);
    }
    result->setIsWrite(true);
    NotifyCompletedEvent(result);
}

// Collects a failure for the end of SendData. Order matters, as the first entry supplies the codes
// of the report; setting failedFlag also stops the targets that have not been reached.
void ScannerAccessor::recordFailure(const Outcome& outcome, int flag, bool partner)
{
    failedFlag = true;
    Failure failure;
    failure.outcome = outcome;
    failure.flag = flag;
    failure.partner = partner;
    m_failures.append(failure);
}

// Closes one write. Inside a send it lowers the count, records a failed exchange and wakes
// SendData after the last reply; outside a send it reports the failure at once.
void ScannerAccessor::writeStep(const Step& step, const Outcome& outcome)
{
    const bool ofCurrentSend = step.ofSend && m_sendBusy && step.send == m_send;
    if (ofCurrentSend)
        --m_writesOut;
    // The return after the report matters: its receiver may have deleted the accessor, so the code
    // below must not run.
    if (!outcome.sent) {
        // Within a send it was recorded when it was refused.
        if (!step.ofSend) {
            reportFailure(outcome, true, step.flag, step.partner);
            return;
        }
    } else if (!outcome.ok()) {
        // Outside a send, a failed colour brightness write is reported if failedFlag was still
        // down. If red fails first, it is reported and raises the flag; when green then fails, no
        // second report is made. Other operations report each failure.
        const bool colourBrightness = step.flag == Flags::RedBrightnessWrittenIndex
            || step.flag == Flags::GreenBrightnessWrittenIndex || step.flag == Flags::BlueBrightnessWrittenIndex;
        // Must be read before the next line raises the flag, or the first colour failure would
        // look like a repeated one.
        const bool alreadyFailed = failedFlag;
        failedFlag = true;
        if (ofCurrentSend) {
            recordFailure(outcome, step.flag, step.partner);
        } else if (!(colourBrightness && alreadyFailed)) {
            // A single write outside a send reports its own failure.
            reportFailure(outcome, true, step.flag, step.partner);
            return;
        }
    } else if (step.marksDone) {
        doneFlag = true;
    }
    // m_sendLoop is null while targets are still being sent. A count that touches zero between two
    // targets therefore quits nothing, and SendData checks the count itself before it waits.
    if (ofCurrentSend && m_sendLoop && m_writesOut == 0)
        m_sendLoop->quit();
}

// Finds the partner of a target in the hot-backup pairs. Port name and sender index must match,
// and so must the port unless the target addresses all ports, where the first pair of that sender
// is taken. Port and card index carry over: port 1, card 3 is also port 1, card 3 on the partner.
// On false the output may be partly filled and must not be used.
bool ScannerAccessor::GetBackupDeviceInfo(DeviceBase device, DeviceBase* backup) const
{
    if (!backup)
        return false;
    for (const BackInfo& entry : backupInfoList) {
        if (entry.MSTComName != device.portName || quint8(entry.MSTDevice) != device.senderIndex)
            continue;
        backup->portName = entry.SLVComName;
        backup->senderIndex = quint8(entry.SLVDevice);
        if (device.portIndex == CatalogueShapes::kAllPorts || device.portIndex == quint8(entry.MSTPort)) {
            backup->portIndex = device.portIndex;
            backup->scannerIndex = device.scannerIndex;
            return true;
        }
    }
    return false;
}

// Sends one write and, if asked, the same write to the partner device. The builder is a function
// because the package has to be made twice, with different address and tag. The partner write is
// tried even if the first was refused, and both carry the same flag, so the partner argument is
// what tells their failures apart.
void ScannerAccessor::sendWrite(const DeviceBase& target, const WriteBuilder& build, const QString& tag, int flag,
                                bool backup, bool marksDone)
{
    sendWriteRequest(build(target, tag), Kind::Write, tag, flag, false, marksDone);
    if (!backup)
        return;
    DeviceBase partner;
    if (!GetBackupDeviceInfo(target, &partner))
        return;
    const QString partnerTag = tag + BackupTagSuffix;
    sendWriteRequest(build(partner, partnerTag), Kind::Write, partnerTag, flag, true, marksDone);
}

// Pairs of numbers sent for each crisp-view level. The first rises and the second falls with the
// level: -6 gives 58 and 35, 0 gives 128 and 0, 6 gives 176 and -24.
QMap<int, QPair<int, int>> ScannerAccessor::getCrispViewMap()
{
    return {{-6, {58, 35}},  {-5, {68, 30}},  {-4, {80, 24}},  {-3, {92, 18}},   {-2, {110, 9}},
            {-1, {118, 5}},  {0, {128, 0}},   {1, {136, -4}},  {2, {144, -8}},   {3, {152, -12}},
            {4, {160, -16}}, {5, {168, -20}}, {6, {176, -24}}};
}

// Computes the table a gamma send writes. The stored byte is tenths read as signed: 28 gives 2.8,
// while 200 would read as -56 and give -5.6.
QByteArray ScannerAccessor::gammaTableOf(const ScanBoardMsg& set)
{
    const double gamma = double(qint8(set.gammaValue)) / 10.0;
    if (set.simpleGammaCurve)
        return VellCurrencyCommon::GetGammaValue(0, 0, gamma);
    int count = 0;
    // The returned array is owned here and freed on leaving. A null array leaves the table empty.
    std::unique_ptr<int[]> values(VellCurrencyCommon::CountGammaCurve(
        &count, gamma, set.grayDepth, 1.0, set.gammaCurveOption1, set.gammaCurveOption2,
        static_cast<LowGrayQueryMode>(set.lowGrayMode), static_cast<GrayRealizeType>(set.grayRealizeType), 0));
    QByteArray table;
    if (values)
        VellCurrencyCommon::GetGammaTable(values.get(), count, &table);
    return table;
}

// Carries out one operation of the set on one target. The first raised flag wins and the others
// are ignored, so a set stands for one operation. The marks describe success; SendData wipes them
// when a write fails. A null result is accepted and simply not marked.
void ScannerAccessor::SendOneData(DeviceBase target, ResultDataOfDevice* result, ScanBoardMsg set)
{
    auto mark = [result](int flag) {
        if (result)
            result->operationFlags[flag] = true;
    };
    if (set.sendGlobalBrightness) {
        mark(Flags::GlobalBrightnessWrittenIndex);
        SendGlobalBright(target, set);
    } else if (set.sendColorTemp) {
        mark(Flags::ColorTempRedWrittenIndex);
        mark(Flags::ColorTempVRedWrittenIndex);
        mark(Flags::ColorTempGreenWrittenIndex);
        mark(Flags::ColorTempBlueWrittenIndex);
        sendColorTemp(target, set);
    } else if (set.sendGamma) {
        // The table has to be computed before the set is stored, so that getReadData returns it,
        // and lastWriteSet has to be in place before SendGammaTable, which takes the kind of curve
        // from there.
        set.gammaTable = gammaTableOf(set);
        lastWriteSet = set;
        lastWriteSet.device = target;
        mark(Flags::GammaWrittenIndex);
        SendGamma(target, set);
        SendGammaTable(target, set);
    } else if (set.sendGain) {
        mark(Flags::GainWrittenIndex);
        SendGaim(target, set);
    } else if (set.sendRedBrightness) {
        mark(Flags::RedBrightnessWrittenIndex);
        SendRBright(target, set);
    } else if (set.sendGreenBrightness) {
        mark(Flags::GreenBrightnessWrittenIndex);
        SendGBright(target, set);
    } else if (set.sendBlueBrightness) {
        mark(Flags::BlueBrightnessWrittenIndex);
        SendBBright(target, set);
    } else if (set.sendAllBrightness) {
        mark(Flags::RedBrightnessWrittenIndex);
        mark(Flags::GreenBrightnessWrittenIndex);
        mark(Flags::BlueBrightnessWrittenIndex);
        // Three separate writes, each with its own flag, so a report can show that green failed
        // while red and blue went through.
        SendRBright(target, set);
        SendGBright(target, set);
        SendBBright(target, set);
    } else if (set.sendSave) {
        mark(Flags::ScannerParamsSavedIndex);
        SendSaveCmd(target);
    } else if (set.sendSelfTestCmd) {
        mark(Flags::SelfTestWrittenIndex);
        SendSelfTestCmdValue(target, set);
    } else if (set.sendMapping) {
        mark(Flags::MappingWrittenIndex);
        SetMapping(target, set);
    } else if (set.sendBitMode) {
        mark(Flags::BitModeWrittenIndex);
        setBitMode(target, set);
    } else if (set.sendCrispView) {
        mark(Flags::CrispViewWrittenIndex);
        setCrispView(target, set);
    }
}

// The builders of the single writes: address, tag and the set's value.
#define SCANNER_VALUE_WRITE(builder, field)                                                                        \
    [value = int(set.field)](const DeviceBase& a, const QString& tag) {                                            \
        return TGProtocolParser::builder(a.portName, a.senderIndex, a.portIndex, a.scannerIndex, RequestTimeoutMs, \
                                         tag, false, value);                                                       \
    }

void ScannerAccessor::SendGlobalBright(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target, SCANNER_VALUE_WRITE(writeGlobalBrightness, globalBrightness), TagWriteGlobalBrightness,
              Flags::GlobalBrightnessWrittenIndex, true);
}

void ScannerAccessor::SendRBright(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target, SCANNER_VALUE_WRITE(writeRedBrightness, redBrightness), TagWriteRedBrightness,
              Flags::RedBrightnessWrittenIndex, true);
}

void ScannerAccessor::SendGBright(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target, SCANNER_VALUE_WRITE(writeGreenBrightness, greenBrightness), TagWriteGreenBrightness,
              Flags::GreenBrightnessWrittenIndex, true);
}

void ScannerAccessor::SendBBright(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target, SCANNER_VALUE_WRITE(writeBlueBrightness, blueBrightness), TagWriteBlueBrightness,
              Flags::BlueBrightnessWrittenIndex, true);
}

// Passes marksDone as false, so a successful value write leaves doneFlag down until the table has
// been accepted as well.
void ScannerAccessor::SendGamma(DeviceBase target, const ScanBoardMsg& set)
{
    // The value alone does not finish a gamma send: its table does.
    sendWrite(target, SCANNER_VALUE_WRITE(writeGamma, gammaValue), TagWriteGamma, Flags::GammaWrittenIndex, true,
              false);
}

// Writes the table that belongs to the value sent just before. If that value was refused at once,
// failedFlag is up and the table is held back. The flag is cleared when SendData starts, so a
// direct call after an earlier failure also sends nothing.
void ScannerAccessor::SendGammaTable(DeviceBase target, const ScanBoardMsg& set)
{
    if (failedFlag)
        return;
    const QByteArray table = set.gammaTable;
    WriteBuilder build;
    // The two curves go to different table addresses. The choice comes from lastWriteSet and not
    // from the argument, so both must describe the same send. The builders capture the table by
    // value because they can run twice, for target and partner.
    if (lastWriteSet.simpleGammaCurve) {
        build = [table](const DeviceBase& a, const QString& tag) {
            return TGProtocolParser::writeSender_RedGammaTableData(a.portName, a.senderIndex, a.portIndex,
                                                                   a.scannerIndex, RequestTimeoutMs, tag, false,
                                                                   table, 0);
        };
    } else {
        build = [table](const DeviceBase& a, const QString& tag) {
            return TGProtocolParser::writeRedGammaTableData(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                            RequestTimeoutMs, tag, false, table, 0);
        };
    }
    sendWrite(target, build, TagWriteRedGammaTableData, Flags::GammaWrittenIndex, true);
}

// Gains are not written as single values: the chip class packs them into a register image, which
// goes out as a whole. That is why the set's chip type must be right before a gain send.
void ScannerAccessor::SendGaim(DeviceBase target, const ScanBoardMsg& set)
{
    std::unique_ptr<ChipRegistorConfigBase> chip(
        GainCaculatorAccessor::CreateRegistorConfig(static_cast<VellEnumDefine::ChipType>(set.chipType)));
    QByteArray image;
    if (chip && chip->chipInfo && chip->chipInfo->supportsGain) {
        // Keeps the low byte: a gain of 300 (0x12C) goes out as 44 (0x2C).
        chip->redGain = quint8(set.redGain & 0xFF);
        chip->greenGain = quint8(set.greenGain & 0xFF);
        chip->blueGain = quint8(set.blueGain & 0xFF);
        chip->buildRegisterData();
        image = chip->registerData;
    }
    if (image.isEmpty()) {
        // A chip whose gain cannot be set, or that builds no image.
        qCWarning(lcLinkClient, "ScannerAccessor: chip type %u has no settable gain; nothing is written",
                  set.chipType);
        // No package exists, so no reply will come. Inside a send the failure joins the collected
        // ones and SendData reports it; on its own the call has to report directly, or the caller
        // would hear nothing.
        if (m_sendBusy)
            recordFailure(notSent(TagWriteConfigRegister), Flags::GainWrittenIndex, false);
        else
            reportFailure(notSent(TagWriteConfigRegister), true, Flags::GainWrittenIndex);
        return;
    }
    sendWrite(target,
              [image](const DeviceBase& a, const QString& tag) {
                  return TGProtocolParser::writeConfigRegister(a.portName, a.senderIndex, a.portIndex,
                                                               a.scannerIndex, RequestTimeoutMs, tag, false, image);
              },
              TagWriteConfigRegister, Flags::GainWrittenIndex, true);
}

// Four writes come from three colours, because red has two registers. Each has its own flag, and
// the values are taken from the brightness fields of the set.
void ScannerAccessor::sendColorTemp(DeviceBase target, const ScanBoardMsg& set)
{
    sendColorTempRedData(target, set);
    sendColorTempGreenData(target, set);
    sendColorTempBlueData(target, set);
}

void ScannerAccessor::sendColorTempRedData(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target, SCANNER_VALUE_WRITE(writeColorTempRedValue, redBrightness), TagWriteColorTempRedData,
              Flags::ColorTempRedWrittenIndex, true);
    // The second red register gets the same value as the first, under its own tag and flag.
    sendWrite(target, SCANNER_VALUE_WRITE(writeColorTempVRedValue, redBrightness), TagWriteColorTempVRedData,
              Flags::ColorTempVRedWrittenIndex, true);
}

void ScannerAccessor::sendColorTempGreenData(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target, SCANNER_VALUE_WRITE(writeColorTempGreenValue, greenBrightness),
              TagWriteColorTempGreenData, Flags::ColorTempGreenWrittenIndex, true);
}

void ScannerAccessor::sendColorTempBlueData(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target, SCANNER_VALUE_WRITE(writeColorTempBlueValue, blueBrightness), TagWriteColorTempBlueData,
              Flags::ColorTempBlueWrittenIndex, true);
}

#undef SCANNER_VALUE_WRITE

// The save as an ordinary write of a send, counted and reported by SendData. It does not touch the
// batch counters of sendScannerSaveCmd and has no partner write.
void ScannerAccessor::SendSaveCmd(DeviceBase target)
{
    sendWrite(target,
              [](const DeviceBase& a, const QString& tag) {
                  return TGProtocolParser::writeSaveScanBoardParameters(a.portName, a.senderIndex, a.portIndex,
                                                                        a.scannerIndex, RequestTimeoutMs, tag, false);
              },
              TagSaveScanBoardParameters, Flags::ScannerParamsSavedIndex, false);
}

// Sends up to three one-byte commands in the fixed order lock, self-test, kill, each if its part
// flag is raised. They share one result flag, so the report does not show which part failed. No
// partner copy is sent.
void ScannerAccessor::SendSelfTestCmdValue(DeviceBase target, const ScanBoardMsg& set)
{
    using Builder = PackageRequestWriteData* (*)(const QString&, unsigned char, unsigned char, unsigned short, int,
                                                 const QString&, bool, const QByteArray&);
    // The tag is held by reference, which is valid because the tags are static members that
    // outlive this call.
    struct Part
    {
        bool on;
        uint8_t value;
        Builder builder;
        const QString& tag;
    };
    const Part parts[] = {
        {set.sendLockMode, set.lockModeValue, &TGProtocolParser::writeSetLockMode, TagLockMode},
        {set.sendSelfTestMode, set.selfTestModeValue, &TGProtocolParser::writeSelfTestMode, TagSelfTest},
        {set.sendKillMode, set.killModeValue, &TGProtocolParser::writeSetKillMode, TagKillMode},
    };
    bool any = false;
    for (const Part& part : parts) {
        if (!part.on)
            continue;
        any = true;
        PackageRequestWriteData* request = part.builder(target.portName, target.senderIndex, target.portIndex,
                                                        target.scannerIndex, RequestTimeoutMs, part.tag, false,
                                                        QByteArray(1, char(part.value)));
        sendWriteRequest(request, Kind::Write, part.tag, Flags::SelfTestWrittenIndex, false, true);
    }
    // sendSelfTestCmd alone asks for nothing. It counts as a failure, since SendData would
    // otherwise have no write to wait for and no record of why.
    if (!any) {
        qCWarning(lcLinkClient, "ScannerAccessor: a self-test send names none of its parts; nothing is written");
        if (m_sendBusy)
            recordFailure(notSent(TagSelfTest), Flags::SelfTestWrittenIndex, false);
        else
            reportFailure(notSent(TagSelfTest), true, Flags::SelfTestWrittenIndex);
    }
}

void ScannerAccessor::SetMapping(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target,
              [on = set.mappingOn](const DeviceBase& a, const QString& tag) {
                  return TGProtocolParser::WriteScanerMapping(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                              RequestTimeoutMs, tag, false, on);
              },
              TagWriteScanerMapping, Flags::MappingWrittenIndex, false);
}

void ScannerAccessor::setBitMode(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target,
              [on = set.bitMode18](const DeviceBase& a, const QString& tag) {
                  return TGProtocolParser::writeScanner18BitEnable(a.portName, a.senderIndex, a.portIndex,
                                                                   a.scannerIndex, RequestTimeoutMs, tag, on);
              },
              QString(), Flags::BitModeWrittenIndex, false);
}

void ScannerAccessor::setCrispView(DeviceBase target, const ScanBoardMsg& set)
{
    // Level 3 sends 152 and -12. A level beyond the table, such as 9, sends 0 and 0, which differs
    // from level 0 with its 128 and 0.
    sendWrite(target,
              [on = set.crispViewOn, level = set.crispViewLevel](const DeviceBase& a, const QString& tag) {
                  // A level outside the table sends level 0, strength 0.
                  const QPair<int, int> entry = getCrispViewMap().value(level, qMakePair(0, 0));
                  return TGProtocolParser::setCrispViewInfo(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                            RequestTimeoutMs, tag, on, entry.first, entry.second);
              },
              QString(), Flags::CrispViewWrittenIndex, false);
}

// ---- save batch ------------------------------------------------------------

void ScannerAccessor::sendScannerSaveCmd(DeviceBase device, bool last)
{
    // Set before the request goes out, so that a reply to the last save finds the batch closed and
    // can finish it.
    notifySaveDone = last;
    PackageRequestWriteData* request = TGProtocolParser::writeSaveScanBoardParameters(
        device.portName, device.senderIndex, device.portIndex, device.scannerIndex, RequestTimeoutMs,
        TagSaveScanBoardParameters, false);
    sendWriteRequest(request, Kind::Save, TagSaveScanBoardParameters, Flags::ScannerParamsSavedIndex, false, true);
}

void ScannerAccessor::saveStep(const Outcome& outcome)
{
    // The first failure is kept and later ones are dropped, so the batch gives one failure report
    // however many cards fail.
    if (!outcome.ok() && !m_saveFailed) {
        m_saveFailed = true;
        m_saveFailure = outcome;
    }
    checkSaveBatch();
}

// Finishes the batch once the last save has been announced and no reply is out. Both tests are
// needed: the first two of three replies may bring the count to zero before the third save is
// sent, and that must not end the batch. A failed batch gives its report first and still gets the
// completion signal.
void ScannerAccessor::checkSaveBatch()
{
    if (!notifySaveDone || m_savesOut > 0)
        return;
    notifySaveDone = false;
    QPointer<ScannerAccessor> self(this);
    if (m_saveFailed) {
        // The failure is copied and the batch state reset before the report, because a receiver
        // may start a new batch from its handler.
        const Outcome failure = m_saveFailure;
        m_saveFailed = false;
        m_saveFailure = Outcome();
        reportFailure(failure, true, Flags::ScannerParamsSavedIndex);
        if (!self)
            return;
    }
    // The cards store their parameters after they have answered; on the
    // time scale of the cards' own waits.
    QTimer::singleShot(LinkSettings::scaled(SaveSettleMs), this,
                       [this] { emit signal_scannerSaveParamCompleted(this); });
}
