#include "ScannerAccessor.h"

#include "ChipRegistorConfigBase.h"
#include "GainCaculatorAccessor.h"
#include "IPaxServerBaseProxy.h"
#include "LinkSettings.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "TGProtocolParser.h"
#include "VellCurrencyCommon.h"

#include <QDebug>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QPointer>

#include <limits>
#include <memory>

namespace {

Q_LOGGING_CATEGORY(lcScanner, "tessmate.linkclient.scanner", QtInfoMsg)

using Flags = ResultOperationFlags;

// Beyond the proxy's own deadline for a request: the proxy fails an
// unanswered request itself, this only catches one that never completes.
constexpr int WatchdogGraceMs = 1000;

constexpr int BlockSize = 512;
constexpr int CabinetInfoSize = 28;
constexpr uint16_t AllCards = 0xFFFF;

quint16 le16(const QByteArray& bytes, int offset)
{
    return quint16(quint8(bytes.at(offset)) | (quint8(bytes.at(offset + 1)) << 8));
}

quint8 byteAt(const QByteArray& bytes, int offset)
{
    return quint8(bytes.at(offset));
}

} // namespace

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

void ScannerAccessor::construct()
{
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this, &ScannerAccessor::expireOverdue);
}

ScannerAccessor::~ScannerAccessor()
{
    // A send waiting in its own loop returns without touching the accessor.
    if (m_sendLoop)
        m_sendLoop->quit();
}

// ---- request bookkeeping ---------------------------------------------------

bool ScannerAccessor::sendRead(PackageRequestReadData* request, Kind kind, const QString& tag)
{
    if (!request) {
        qWarning().noquote() << "ScannerAccessor: no request could be built for" << tag;
        return false;
    }
    if (!m_serverProxy) {
        qWarning().noquote() << "ScannerAccessor: no server proxy for" << tag;
        PackageBase::clear(request);
        return false;
    }
    request->setUserToken(this);
    connect(request, &PackageBase::CompleteRequestEvent, this, &ScannerAccessor::CompletedReadScannerInfos,
            Qt::AutoConnection);
    const int serial = request->getSerialNum();
    Pending pending;
    pending.kind = kind;
    pending.tag = tag;
    pending.deadline.setRemainingTime(qMax(request->getTimeout(), LinkSettings::timeoutFloorMs())
                                      + LinkSettings::timeoutMarginMs() + WatchdogGraceMs);
    m_pending.insert(serial, pending);
    if (!m_serverProxy->SendRequestReadData(request)) {
        m_pending.remove(serial);
        qWarning().noquote() << "ScannerAccessor: the proxy refused" << tag;
        PackageBase::clear(request);
        return false;
    }
    armWatchdog();
    return true;
}

bool ScannerAccessor::sendWriteRequest(PackageRequestWriteData* request, Kind kind, const QString& tag, Slot slot,
                                       Qt::ConnectionType type, int flag, bool partner, bool marksDone)
{
    bool sent = false;
    if (!request) {
        qWarning().noquote() << "ScannerAccessor: no request could be built for" << tag;
    } else if (!m_serverProxy) {
        qWarning().noquote() << "ScannerAccessor: no server proxy for" << tag;
        PackageBase::clear(request);
    } else {
        request->setUserToken(this);
        connect(request, &PackageBase::CompleteRequestEvent, this, slot, type);
        const int serial = request->getSerialNum();
        Pending pending;
        pending.kind = kind;
        pending.tag = tag;
        pending.send = m_send;
        pending.flag = flag;
        pending.partner = partner;
        pending.marksDone = marksDone;
        pending.deadline.setRemainingTime(qMax(request->getTimeout(), LinkSettings::timeoutFloorMs())
                                          + LinkSettings::timeoutMarginMs() + WatchdogGraceMs);
        m_pending.insert(serial, pending);
        if (m_serverProxy->SendRequestWriteData(request)) {
            sent = true;
            armWatchdog();
        } else {
            m_pending.remove(serial);
            qWarning().noquote() << "ScannerAccessor: the proxy refused" << tag;
            PackageBase::clear(request);
        }
    }
    if (kind == Kind::Write && m_sendBusy)
        ++m_writesTried;
    if (!sent && kind == Kind::Write) {
        Outcome notSent;
        notSent.tag = tag;
        notSent.sent = false;
        notSent.pack = PackageResults::sendError;
        failedFlag = true;
        if (m_sendBusy)
            recordFailure(notSent, flag, partner);
        else
            reportFailure(notSent, true, flag, partner);
    }
    return sent;
}

ScannerAccessor::Outcome ScannerAccessor::outcomeOf(PackageBase* package, bool withData)
{
    Outcome outcome;
    outcome.tag = package->getTag();
    outcome.ack = package->getAckCode();
    outcome.comm = package->getCommResult();
    outcome.pack = package->getPackageResults();
    if (withData) {
        if (auto* read = dynamic_cast<PackageRequestReadData*>(package)) {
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

bool ScannerAccessor::takeReply(PackageBase* package, const QStringList& tags, Pending* pending, Outcome* outcome)
{
    if (!package)
        return false;
    const auto it = m_pending.constFind(package->getSerialNum());
    const QString tag = package->getTag();
    bool known = package->getUserToken() == this && it != m_pending.constEnd() && it->tag == tag;
    if (known) {
        const QString base = it->partner && tag.endsWith(BackupTagSuffix) ? tag.chopped(BackupTagSuffix.size()) : tag;
        known = tags.contains(base);
    }
    if (!known) {
        // Not one of ours any more (its deadline passed) or not for this slot.
        PackageBase::clear(package);
        return false;
    }
    *pending = it.value();
    m_pending.erase(it);
    *outcome = outcomeOf(package, pending->kind == Kind::Read);
    PackageBase::clear(package);
    armWatchdog();
    return true;
}

void ScannerAccessor::armWatchdog()
{
    if (m_pending.isEmpty()) {
        m_watchdog.stop();
        return;
    }
    qint64 soonest = -1;
    for (const Pending& p : qAsConst(m_pending)) {
        const qint64 left = p.deadline.remainingTime();
        soonest = soonest < 0 ? left : qMin(soonest, left);
    }
    m_watchdog.start(int(qBound<qint64>(0, soonest, std::numeric_limits<int>::max())));
}

void ScannerAccessor::expireOverdue()
{
    QList<int> overdue;
    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it) {
        if (it->deadline.hasExpired())
            overdue.append(it.key());
    }
    QPointer<ScannerAccessor> self(this);
    for (const int serial : qAsConst(overdue)) {
        if (!self)
            return;
        const auto it = m_pending.find(serial);
        if (it == m_pending.end())
            continue;
        const Pending pending = it.value();
        m_pending.erase(it);
        qWarning().noquote() << "ScannerAccessor: no completion for" << pending.tag << "within its deadline";
        Outcome outcome;
        outcome.tag = pending.tag;
        outcome.comm = CommResults::timeout;
        switch (pending.kind) {
        case Kind::Read:
            readStep(outcome);
            break;
        case Kind::CabinetFlag:
            cabinetFlagStep(outcome);
            break;
        case Kind::Write:
            writeStep(pending, outcome);
            break;
        case Kind::Save:
            saveStep(outcome);
            break;
        }
    }
    if (self)
        armWatchdog();
}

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

float ScannerAccessor::convertInttoFloat(unsigned char code)
{
    // Hundredths, as the cabinet information writer stores them (3.05 is
    // 3 and 5); three-digit codes are thousandths.
    if (code < 100)
        return float(code * 0.01);
    return float(code * 0.001);
}

bool ScannerAccessor::GetReadNextAddr(DeviceBase* device) const
{
    const int portCount = int(deviceInfoWord & 0xFF);
    if (!device || int(device->portIndex) >= portCount - 1)
        return false;
    device->scannerIndex = 0;
    ++device->portIndex;
    return true;
}

void ScannerAccessor::ReadCurrentDeviceOfScanner(DeviceBase device)
{
    if (m_readBusy) {
        qWarning("ScannerAccessor: a read chain is running; the new one is refused");
        Outcome refused;
        refused.sent = false;
        refused.pack = PackageResults::sendError;
        reportFailure(refused, false, -1);
        return;
    }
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
    m_readBusy = true;
    ReadOneScanner(currentDevice);
}

bool ScannerAccessor::ReadOneScanner(DeviceBase device)
{
    PackageRequestReadData* request = TGProtocolParser::readScannerBase(
        device.portName, device.senderIndex, device.portIndex, device.scannerIndex, RequestTimeoutMs,
        TagReadScannerBase);
    if (sendRead(request, Kind::Read, TagReadScannerBase))
        return true;
    Outcome notSent;
    notSent.tag = TagReadScannerBase;
    notSent.sent = false;
    notSent.pack = PackageResults::sendError;
    abortReadChain(notSent, false, -1);
    return false;
}

#define SCANNER_SINGLE_READ(function, builder, TAG)                                                                \
    bool ScannerAccessor::function(DeviceBase device)                                                              \
    {                                                                                                              \
        PackageRequestReadData* request = TGProtocolParser::builder(                                               \
            device.portName, device.senderIndex, device.portIndex, device.scannerIndex, RequestTimeoutMs, TAG);     \
        if (sendRead(request, Kind::Read, TAG))                                                                    \
            return true;                                                                                           \
        Outcome notSent;                                                                                           \
        notSent.tag = TAG;                                                                                         \
        notSent.sent = false;                                                                                      \
        notSent.pack = PackageResults::sendError;                                                                  \
        abortReadChain(notSent, false, -1);                                                                        \
        return false;                                                                                              \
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
    if (sendWriteRequest(request, Kind::CabinetFlag, TagWriteCabinetBaseInfoFlag,
                         &ScannerAccessor::completeWriteCabinetBaseInfoFlag, Qt::AutoConnection,
                         Flags::MappingWrittenIndex, false, false))
        return true;
    Outcome notSent;
    notSent.tag = TagWriteCabinetBaseInfoFlag;
    notSent.sent = false;
    notSent.pack = PackageResults::sendError;
    abortReadChain(notSent, true, Flags::MappingWrittenIndex);
    return false;
}

void ScannerAccessor::CompletedReadScannerInfos(void*, PackageBase* package)
{
    Pending pending;
    Outcome outcome;
    if (!takeReply(package,
                   {TagReadScannerBase, TagScannerBoardModelId, TagScannerBoardAngle, TagScannerBoardCorrection,
                    TagScannerBoardColourGamut, TagReadCabinetBaseInfo},
                   &pending, &outcome))
        return;
    readStep(outcome);
}

void ScannerAccessor::completeWriteCabinetBaseInfoFlag(void*, PackageBase* package)
{
    Pending pending;
    Outcome outcome;
    if (!takeReply(package, {TagWriteCabinetBaseInfoFlag}, &pending, &outcome))
        return;
    cabinetFlagStep(outcome);
}

void ScannerAccessor::readStep(const Outcome& outcome)
{
    // A failure of any step means no further card answers on this port.
    if (!outcome.ok()) {
        nextPort();
        return;
    }
    const QByteArray& data = outcome.data;
    if (outcome.tag == TagReadScannerBase) {
        if (data.size() != BlockSize) {
            nextPort();
            return;
        }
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
        ScanBoardMsg set = readResult;
        decodeCabinetInfo(data, &set);
        set.device = currentDevice;
        readResult = set;
        finishCard(set);
    }
}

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
    const int lowGray = (byteAt(block, 179) >> 4) & 0x3;
    set.lowGrayMode = uint32_t(qMin(lowGray, 2));
    set.colorRestoreOn = byteAt(block, 304) == 2;

    // The gains travel in the driver-chip image, words at 141 to 148.
    std::unique_ptr<ChipRegistorConfigBase> chip(
        GainCaculatorAccessor::CreateRegistorConfig(static_cast<VellEnumDefine::ChipType>(set.chipType)));
    if (chip && chip->chipInfo && chip->chipInfo->supportsGain) {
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

void ScannerAccessor::decodeCabinetInfo(const QByteArray& record, ScanBoardMsg* set) const
{
    if (record.startsWith("KDCI")) {
        set->basePointSpace = float(le16(record, 6)) + convertInttoFloat(byteAt(record, 8));
        set->baseWordAt10 = le16(record, 10);
        set->baseWordAt12 = le16(record, 12);
        set->baseWeight = float(le16(record, 14)) + convertInttoFloat(byteAt(record, 16));
        set->basePower = float(le16(record, 18)) + convertInttoFloat(byteAt(record, 20));
        set->baseValueAt26 = float(byteAt(record, 26)) + convertInttoFloat(byteAt(record, 27));
    } else {
        set->basePointSpace = 5.0f;
        set->baseWordAt10 = 10;
        set->baseWordAt12 = 220;
        set->baseWeight = 500.0f;
        set->basePower = 500.0f;
        set->baseValueAt26 = 0.01f;
    }
    qCDebug(lcScanner).noquote() << "cabinet information" << record.toHex(' ') << "point space"
                                 << set->basePointSpace << "word 10" << set->baseWordAt10 << "word 12"
                                 << set->baseWordAt12 << "weight" << set->baseWeight << "power" << set->basePower
                                 << "value 26" << set->baseValueAt26;
}

void ScannerAccessor::nextPort()
{
    if (currentDevice.readAllScanners && GetReadNextAddr(&currentDevice)) {
        ReadOneScanner(currentDevice);
        return;
    }
    endReadChain();
}

void ScannerAccessor::finishCard(ScanBoardMsg set)
{
    const bool walk = currentDevice.readAllScanners;
    ++currentDevice.scannerIndex;
    if (!walk)
        m_readBusy = false;
    QPointer<ScannerAccessor> self(this);
    emit CompleteReadScannerEventHandler(this, &set);
    if (!self || !walk)
        return;
    // The card index that addresses every card ends a port in any case.
    if (currentDevice.scannerIndex == AllCards)
        nextPort();
    else
        ReadOneScanner(currentDevice);
}

void ScannerAccessor::endReadChain()
{
    m_readBusy = false;
    emit CompleteAllScannerEventHandler(this);
}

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
    ScanBoardMsg set;
    set.sendSave = true;
    SendData(set);
}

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

void ScannerAccessor::refuseSend(const ScanBoardMsg& set)
{
    qWarning("ScannerAccessor: a send is running; the new one is refused");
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

void ScannerAccessor::SendData(const ScanBoardMsg& set)
{
    if (m_sendBusy) {
        refuseSend(set);
        return;
    }
    m_sendBusy = true;
    ++m_send;
    failedFlag = false;
    doneFlag = false;
    m_failures.clear();
    m_writesTried = 0;

    auto* result = new ResultDataOfDevice;
    const QList<DeviceBase> targets = writeDeviceList;
    for (int i = 0; i < targets.size(); ++i) {
        // A target refused at once stops the rest; what went out is still awaited.
        if (i > 0 && failedFlag)
            break;
        SendOneData(targets.at(i), result, set);
    }

    QPointer<ScannerAccessor> self(this);
    if (writesInFlight() > 0) {
        QEventLoop loop;
        m_sendLoop = &loop;
        loop.exec();
        if (!self) {
            delete result;
            return;
        }
        m_sendLoop = nullptr;
    }
    m_sendBusy = false;

    if (m_writesTried == 0 && m_failures.isEmpty()) {
        // No target, or nothing the set asks for could be sent.
        qWarning("ScannerAccessor: the send had nothing to write");
        Outcome nothing;
        nothing.sent = false;
        nothing.pack = PackageResults::sendError;
        result->operationFlags = ResultOperationFlags();
        applyOutcome(result, nothing);
        for (const int flag : operationFlags(set))
            result->operationFlags[flag] = true;
    } else if (!m_failures.isEmpty()) {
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

int ScannerAccessor::writesInFlight() const
{
    int count = 0;
    for (const Pending& p : m_pending) {
        if (p.kind == Kind::Write && p.send == m_send)
            ++count;
    }
    return count;
}

void ScannerAccessor::recordFailure(const Outcome& outcome, int flag, bool partner)
{
    failedFlag = true;
    Failure failure;
    failure.outcome = outcome;
    failure.flag = flag;
    failure.partner = partner;
    m_failures.append(failure);
}

void ScannerAccessor::writeStep(const Pending& pending, const Outcome& outcome)
{
    const bool ofCurrentSend = m_sendBusy && pending.send == m_send;
    if (!outcome.ok()) {
        const bool colourBrightness = pending.flag == Flags::RedBrightnessWrittenIndex
            || pending.flag == Flags::GreenBrightnessWrittenIndex || pending.flag == Flags::BlueBrightnessWrittenIndex;
        const bool alreadyFailed = failedFlag;
        failedFlag = true;
        if (ofCurrentSend) {
            recordFailure(outcome, pending.flag, pending.partner);
        } else if (!(colourBrightness && alreadyFailed)) {
            // A single write outside a send reports its own failure.
            reportFailure(outcome, true, pending.flag, pending.partner);
            return;
        }
    } else if (pending.marksDone) {
        doneFlag = true;
    }
    if (ofCurrentSend && m_sendLoop && writesInFlight() == 0)
        m_sendLoop->quit();
}

bool ScannerAccessor::GetBackupDeviceInfo(DeviceBase device, DeviceBase* backup) const
{
    if (!backup)
        return false;
    for (const BackInfo& entry : backupInfoList) {
        if (entry.MSTComName != device.portName || quint8(entry.MSTDevice) != device.senderIndex)
            continue;
        backup->portName = entry.SLVComName;
        backup->senderIndex = quint8(entry.SLVDevice);
        if (device.portIndex == 255 || device.portIndex == quint8(entry.MSTPort)) {
            backup->portIndex = device.portIndex;
            backup->scannerIndex = device.scannerIndex;
            return true;
        }
    }
    return false;
}

void ScannerAccessor::sendWrite(const DeviceBase& target, const WriteBuilder& build, const QString& tag, Slot slot,
                                Qt::ConnectionType type, int flag, bool backup, bool marksDone)
{
    sendWriteRequest(build(target, tag), Kind::Write, tag, slot, type, flag, false, marksDone);
    if (!backup)
        return;
    DeviceBase partner;
    if (!GetBackupDeviceInfo(target, &partner))
        return;
    const QString partnerTag = tag + BackupTagSuffix;
    sendWriteRequest(build(partner, partnerTag), Kind::Write, partnerTag, slot, type, flag, true, marksDone);
}

QMap<int, QPair<int, int>> ScannerAccessor::getCrispViewMap()
{
    return {{-6, {58, 35}},  {-5, {68, 30}},  {-4, {80, 24}},  {-3, {92, 18}},   {-2, {110, 9}},
            {-1, {118, 5}},  {0, {128, 0}},   {1, {136, -4}},  {2, {144, -8}},   {3, {152, -12}},
            {4, {160, -16}}, {5, {168, -20}}, {6, {176, -24}}};
}

void ScannerAccessor::DelayTimeOut(int ms)
{
    const int rounds = qMax(0, ms) / 10 + 1;
    QEventLoop loop;
    QTimer::singleShot(rounds * 10, &loop, &QEventLoop::quit);
    loop.exec();
}

QByteArray ScannerAccessor::gammaTableOf(const ScanBoardMsg& set)
{
    const double gamma = double(qint8(set.gammaValue)) / 10.0;
    if (set.simpleGammaCurve)
        return VellCurrencyCommon::GetGammaValue(0, 0, gamma);
    int count = 0;
    std::unique_ptr<int[]> values(VellCurrencyCommon::CountGammaCurve(
        &count, gamma, set.grayDepth, 1.0, set.gammaCurveOption1, set.gammaCurveOption2,
        static_cast<LowGrayQueryMode>(set.lowGrayMode), static_cast<GrayRealizeType>(set.grayRealizeType), 0));
    QByteArray table;
    if (values)
        VellCurrencyCommon::GetGammaTable(values.get(), count, &table);
    return table;
}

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
              &ScannerAccessor::CompletedWriteGlobalBrightInfos, Qt::BlockingQueuedConnection,
              Flags::GlobalBrightnessWrittenIndex, true);
}

void ScannerAccessor::SendRBright(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target, SCANNER_VALUE_WRITE(writeRedBrightness, redBrightness), TagWriteRedBrightness,
              &ScannerAccessor::CompletedWriteRBrightInfos, Qt::BlockingQueuedConnection,
              Flags::RedBrightnessWrittenIndex, true);
}

void ScannerAccessor::SendGBright(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target, SCANNER_VALUE_WRITE(writeGreenBrightness, greenBrightness), TagWriteGreenBrightness,
              &ScannerAccessor::CompletedWriteGBrightInfos, Qt::BlockingQueuedConnection,
              Flags::GreenBrightnessWrittenIndex, true);
}

void ScannerAccessor::SendBBright(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target, SCANNER_VALUE_WRITE(writeBlueBrightness, blueBrightness), TagWriteBlueBrightness,
              &ScannerAccessor::CompletedWriteBBrightInfos, Qt::BlockingQueuedConnection,
              Flags::BlueBrightnessWrittenIndex, true);
}

void ScannerAccessor::SendGamma(DeviceBase target, const ScanBoardMsg& set)
{
    // The value alone does not finish a gamma send: its table does.
    sendWrite(target, SCANNER_VALUE_WRITE(writeGamma, gammaValue), TagWriteGamma,
              &ScannerAccessor::CompletedWriteGammaInfos, Qt::BlockingQueuedConnection, Flags::GammaWrittenIndex,
              true, false);
}

void ScannerAccessor::SendGammaTable(DeviceBase target, const ScanBoardMsg& set)
{
    if (failedFlag)
        return;
    const QByteArray table = set.gammaTable;
    WriteBuilder build;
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
    sendWrite(target, build, TagWriteRedGammaTableData, &ScannerAccessor::CompletedWriteGammaTableInfos,
              Qt::BlockingQueuedConnection, Flags::GammaWrittenIndex, true);
}

void ScannerAccessor::SendGaim(DeviceBase target, const ScanBoardMsg& set)
{
    std::unique_ptr<ChipRegistorConfigBase> chip(
        GainCaculatorAccessor::CreateRegistorConfig(static_cast<VellEnumDefine::ChipType>(set.chipType)));
    QByteArray image;
    if (chip && chip->chipInfo && chip->chipInfo->supportsGain) {
        chip->redGain = quint8(set.redGain & 0xFF);
        chip->greenGain = quint8(set.greenGain & 0xFF);
        chip->blueGain = quint8(set.blueGain & 0xFF);
        chip->buildRegisterData();
        image = chip->registerData;
    }
    if (image.isEmpty()) {
        // A chip whose gain cannot be set, or that builds no image.
        qWarning("ScannerAccessor: chip type %u has no settable gain; nothing is written", set.chipType);
        Outcome notSent;
        notSent.tag = TagWriteConfigRegister;
        notSent.sent = false;
        notSent.pack = PackageResults::sendError;
        if (m_sendBusy)
            recordFailure(notSent, Flags::GainWrittenIndex, false);
        else
            reportFailure(notSent, true, Flags::GainWrittenIndex);
        return;
    }
    sendWrite(target,
              [image](const DeviceBase& a, const QString& tag) {
                  return TGProtocolParser::writeConfigRegister(a.portName, a.senderIndex, a.portIndex,
                                                               a.scannerIndex, RequestTimeoutMs, tag, false, image);
              },
              TagWriteConfigRegister, &ScannerAccessor::CompletedWriteGainInfos, Qt::BlockingQueuedConnection,
              Flags::GainWrittenIndex, true);
}

void ScannerAccessor::sendColorTemp(DeviceBase target, const ScanBoardMsg& set)
{
    sendColorTempRedData(target, set);
    sendColorTempGreenData(target, set);
    sendColorTempBlueData(target, set);
}

void ScannerAccessor::sendColorTempRedData(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target, SCANNER_VALUE_WRITE(writeColorTempRedValue, redBrightness), TagWriteColorTempRedData,
              &ScannerAccessor::completedWriteColorTempRedInfos, Qt::BlockingQueuedConnection,
              Flags::ColorTempRedWrittenIndex, true);
    sendWrite(target, SCANNER_VALUE_WRITE(writeColorTempVRedValue, redBrightness), TagWriteColorTempVRedData,
              &ScannerAccessor::completedWriteColorTempVRedInfos, Qt::BlockingQueuedConnection,
              Flags::ColorTempVRedWrittenIndex, true);
}

void ScannerAccessor::sendColorTempGreenData(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target, SCANNER_VALUE_WRITE(writeColorTempGreenValue, greenBrightness),
              TagWriteColorTempGreenData, &ScannerAccessor::completedWriteColorTempGreenInfos,
              Qt::BlockingQueuedConnection, Flags::ColorTempGreenWrittenIndex, true);
}

void ScannerAccessor::sendColorTempBlueData(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target, SCANNER_VALUE_WRITE(writeColorTempBlueValue, blueBrightness), TagWriteColorTempBlueData,
              &ScannerAccessor::completedWriteColorTempBlueInfos, Qt::BlockingQueuedConnection,
              Flags::ColorTempBlueWrittenIndex, true);
}

#undef SCANNER_VALUE_WRITE

void ScannerAccessor::SendSaveCmd(DeviceBase target)
{
    sendWrite(target,
              [](const DeviceBase& a, const QString& tag) {
                  return TGProtocolParser::writeSaveScanBoardParameters(a.portName, a.senderIndex, a.portIndex,
                                                                        a.scannerIndex, RequestTimeoutMs, tag, false);
              },
              TagSaveScanBoardParameters, &ScannerAccessor::CompletedSaveScanBoardParameter,
              Qt::BlockingQueuedConnection, Flags::ScannerParamsSavedIndex, false);
}

void ScannerAccessor::SendSelfTestCmdValue(DeviceBase target, const ScanBoardMsg& set)
{
    using Builder = PackageRequestWriteData* (*)(const QString&, unsigned char, unsigned char, unsigned short, int,
                                                 const QString&, bool, const QByteArray&);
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
        sendWriteRequest(request, Kind::Write, part.tag, &ScannerAccessor::CompletedSelfTestParameter,
                         Qt::AutoConnection, Flags::SelfTestWrittenIndex, false, true);
    }
    if (!any) {
        qWarning("ScannerAccessor: a self-test send names none of its parts; nothing is written");
        Outcome notSent;
        notSent.tag = TagSelfTest;
        notSent.sent = false;
        notSent.pack = PackageResults::sendError;
        if (m_sendBusy)
            recordFailure(notSent, Flags::SelfTestWrittenIndex, false);
        else
            reportFailure(notSent, true, Flags::SelfTestWrittenIndex);
    }
}

void ScannerAccessor::SetMapping(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target,
              [on = set.mappingOn](const DeviceBase& a, const QString& tag) {
                  return TGProtocolParser::WriteScanerMapping(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                              RequestTimeoutMs, tag, false, on);
              },
              TagWriteScanerMapping, &ScannerAccessor::CompletedWriteScanerMapping, Qt::AutoConnection,
              Flags::MappingWrittenIndex, false);
}

void ScannerAccessor::setBitMode(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target,
              [on = set.bitMode18](const DeviceBase& a, const QString& tag) {
                  return TGProtocolParser::writeScanner18BitEnable(a.portName, a.senderIndex, a.portIndex,
                                                                   a.scannerIndex, RequestTimeoutMs, tag, on);
              },
              QString(), &ScannerAccessor::completeWritebitparam, Qt::AutoConnection, Flags::BitModeWrittenIndex,
              false);
}

void ScannerAccessor::setCrispView(DeviceBase target, const ScanBoardMsg& set)
{
    sendWrite(target,
              [on = set.crispViewOn, level = set.crispViewLevel](const DeviceBase& a, const QString& tag) {
                  // A level outside the table sends level 0, strength 0.
                  const QPair<int, int> entry = getCrispViewMap().value(level, qMakePair(0, 0));
                  return TGProtocolParser::setCrispViewInfo(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                            RequestTimeoutMs, tag, on, entry.first, entry.second);
              },
              QString(), &ScannerAccessor::completeWriteCrispViewparam, Qt::AutoConnection,
              Flags::CrispViewWrittenIndex, false);
}

// ---- write completions -----------------------------------------------------

#define SCANNER_WRITE_SLOT(slot, ...)                                                                              \
    void ScannerAccessor::slot(void*, PackageBase* package)                                                        \
    {                                                                                                              \
        Pending pending;                                                                                           \
        Outcome outcome;                                                                                           \
        if (takeReply(package, {__VA_ARGS__}, &pending, &outcome))                                                 \
            writeStep(pending, outcome);                                                                           \
    }

SCANNER_WRITE_SLOT(CompletedWriteGlobalBrightInfos, TagWriteGlobalBrightness)
SCANNER_WRITE_SLOT(CompletedWriteRBrightInfos, TagWriteRedBrightness)
SCANNER_WRITE_SLOT(CompletedWriteGBrightInfos, TagWriteGreenBrightness)
SCANNER_WRITE_SLOT(CompletedWriteBBrightInfos, TagWriteBlueBrightness)
SCANNER_WRITE_SLOT(CompletedWriteGammaInfos, TagWriteGamma)
SCANNER_WRITE_SLOT(CompletedWriteGammaTableInfos, TagWriteRedGammaTableData)
SCANNER_WRITE_SLOT(CompletedWriteGainInfos, TagWriteConfigRegister)
SCANNER_WRITE_SLOT(completedWriteColorTempRedInfos, TagWriteColorTempRedData)
SCANNER_WRITE_SLOT(completedWriteColorTempVRedInfos, TagWriteColorTempVRedData)
SCANNER_WRITE_SLOT(completedWriteColorTempGreenInfos, TagWriteColorTempGreenData)
SCANNER_WRITE_SLOT(completedWriteColorTempBlueInfos, TagWriteColorTempBlueData)
SCANNER_WRITE_SLOT(CompletedSaveScanBoardParameter, TagSaveScanBoardParameters)
SCANNER_WRITE_SLOT(CompletedSelfTestParameter, TagSelfTest, TagLockMode, TagKillMode)
SCANNER_WRITE_SLOT(CompletedWriteScanerMapping, TagWriteScanerMapping)
// The 18-bit and CrispView writes carry no tag text.
SCANNER_WRITE_SLOT(completeWritebitparam, QString())
SCANNER_WRITE_SLOT(completeWriteCrispViewparam, QString())

#undef SCANNER_WRITE_SLOT

// ---- save batch ------------------------------------------------------------

void ScannerAccessor::sendScannerSaveCmd(DeviceBase device, bool last)
{
    notifySaveDone = last;
    PackageRequestWriteData* request = TGProtocolParser::writeSaveScanBoardParameters(
        device.portName, device.senderIndex, device.portIndex, device.scannerIndex, RequestTimeoutMs,
        TagSaveScanBoardParameters, false);
    if (!sendWriteRequest(request, Kind::Save, TagSaveScanBoardParameters,
                          &ScannerAccessor::slot_completedSaveScannerParameter, Qt::BlockingQueuedConnection,
                          Flags::ScannerParamsSavedIndex, false, true)) {
        Outcome notSent;
        notSent.tag = TagSaveScanBoardParameters;
        notSent.sent = false;
        notSent.pack = PackageResults::sendError;
        saveStep(notSent);
    }
}

void ScannerAccessor::slot_completedSaveScannerParameter(void*, PackageBase* package)
{
    Pending pending;
    Outcome outcome;
    if (takeReply(package, {TagSaveScanBoardParameters}, &pending, &outcome))
        saveStep(outcome);
}

void ScannerAccessor::saveStep(const Outcome& outcome)
{
    if (!outcome.ok() && !m_saveFailed) {
        m_saveFailed = true;
        m_saveFailure = outcome;
    }
    checkSaveBatch();
}

void ScannerAccessor::checkSaveBatch()
{
    if (!notifySaveDone)
        return;
    for (const Pending& p : qAsConst(m_pending)) {
        if (p.kind == Kind::Save)
            return;
    }
    notifySaveDone = false;
    QPointer<ScannerAccessor> self(this);
    if (m_saveFailed) {
        const Outcome failure = m_saveFailure;
        m_saveFailed = false;
        m_saveFailure = Outcome();
        reportFailure(failure, true, Flags::ScannerParamsSavedIndex);
        if (!self)
            return;
    }
    // The cards store their parameters after they have answered.
    QTimer::singleShot(SaveSettleMs, this, [this] { emit signal_scannerSaveParamCompleted(this); });
}
