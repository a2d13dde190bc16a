/*
 * Reads the colour restore switch and record from one cabinet, and writes or saves colour restore
 * settings on a list of targets. A read is two steps in a row, the switch and then the record,
 * which ends up in restoreInfo. A send or save is a run: its requests go out through a limited
 * window, each reply is counted, and the last one triggers a single report. Reads and runs have
 * separate lanes and busy flags, so one does not block the other. setListDeviceBase has to come
 * before a send or save, as it supplies the targets.
 */
#include "ColourGamutAccessor.h"

#include "CIEValue.h"
#include "CabinetInfo.h"
#include "ColorRestoreInfo.h"
#include "ColourLog.h"
#include "DeviceBaseInfo.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "PortInfo.h"
#include "RGBCIE.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

namespace {
// Opens every record; parseColorRestoreInfo rejects data in which one of the four bytes differs.
const char Signature[4] = {0x47, 0x63, 0x09, 0x6D};
constexpr int TypeOffset = 4;
// Each set takes 24 bytes: four x, y pairs (16) and four luminances (8). Hence 16 + 24 = 40 for
// the target and 40 + 24 = 64 for the matrix, whose 16 words end at byte 96. RecordSize must cover
// that.
constexpr int OriginalOffset = 16;
constexpr int TargetOffset = 40;
constexpr int MatrixOffset = 64;
constexpr int MatrixWordsInRecord = 16;
// Codes as stored in the record, not the kinds ColorRestoreInfo holds: kind 1 is written as 0x00,
// kind 2 as 0x01 and any other as 0xFF. Reading turns every other code into kind 0.
constexpr quint8 PalCode = 0x00;
constexpr quint8 NtscCode = 0x01;
constexpr quint8 CustomCode = 0xFF;

// A field value: the value in field units, rounded to the nearest, clamped
// to what two bytes hold. A value that does not fit is a wrong measurement
// rather than a reason to write garbage, so it is said.
quint16 fieldValue(double value, double scale, const char* what)
{
    // Tested first because NaN would pass both range comparisons below and reach the integer
    // conversion, which is undefined for it.
    if (!std::isfinite(value)) {
        qCWarning(lcColour) << "colour restore record:" << what << "is not a number; written as 0";
        return 0;
    }
    // With scale 10 a luminance of 1796.57 becomes 17966, and 7000 becomes 70000, which is clamped
    // to 65535 and reads back as 6553.5. Rounding comes before the range test, so a tiny negative
    // such as -0.00004 at scale 10000 gives 0 without a warning.
    const double scaled = std::round(value * scale);
    if (scaled < 0 || scaled > 65535) {
        qCWarning(lcColour) << "colour restore record:" << what << value << "is out of range; clamped";
        return scaled < 0 ? 0 : 65535;
    }
    return quint16(scaled);
}

// Low byte first: 6900 (0x1AF4) is stored as F4 1A. Both positions must lie inside the array.
void putWord(QByteArray& bytes, int offset, quint16 word)
{
    bytes[offset] = char(word & 0xFF);
    bytes[offset + 1] = char(word >> 8);
}

// A position past the end reads as 0, so short data yields zeros instead of an access out of
// bounds. The offset must not be negative.
quint8 byteAt(const QByteArray& data, int offset)
{
    return offset < data.size() ? quint8(data.at(offset)) : 0;
}

quint16 wordAt(const QByteArray& data, int offset)
{
    return ColourGamutAccessor::makeWord(byteAt(data, offset), byteAt(data, offset + 1));
}

// The order red, green, blue, white fixes where each colour lands in the record. The set must not
// be null.
QList<const CIEValue*> valuesOf(const RGBCIE* set)
{
    return {set->getRLed(), set->getGLed(), set->getBLed(), set->getWLed()};
}

// Blue (i = 2) of the set at offset 16 has x at 24, y at 26 and luminance at 36. readSet uses the
// same arithmetic, so the two must change together.
void writeSet(QByteArray& bytes, int offset, const RGBCIE* set)
{
    const QList<const CIEValue*> values = valuesOf(set);
    for (int i = 0; i < 4; ++i) {
        putWord(bytes, offset + 4 * i, fieldValue(values.at(i)->Cx(), 10000.0, "a chromaticity x"));
        putWord(bytes, offset + 4 * i + 2, fieldValue(values.at(i)->Cy(), 10000.0, "a chromaticity y"));
        putWord(bytes, offset + 16 + 2 * i, fieldValue(values.at(i)->Lum(), 10.0, "a luminance"));
    }
}

// Undoes writeSet, filling the set's existing values in place; 6900 comes back as 0.69. The label
// only marks the log lines.
void readSet(const QByteArray& data, int offset, RGBCIE* set, const QString& label)
{
    const QList<CIEValue*> values{set->getRLed(), set->getGLed(), set->getBLed(), set->getWLed()};
    const char colours[4] = {'R', 'G', 'B', 'W'};
    for (int i = 0; i < 4; ++i) {
        CIEValue* value = values.at(i);
        value->setCx(wordAt(data, offset + 4 * i) / 10000.0);
        value->setCy(wordAt(data, offset + 4 * i + 2) / 10000.0);
        value->setLum(wordAt(data, offset + 16 + 2 * i) / 10.0);
        const QString c = label + QLatin1Char(colours[i]);
        qCDebug(lcColour).noquote() << c + QStringLiteral("Cx....") << value->Cx() << QStringLiteral("...") + c
                                    + QStringLiteral("Cy...") << value->Cy()
                                    << QStringLiteral("...") + c + QStringLiteral("Lum...") << value->Lum();
    }
}

// Copies the address out by value, so the result stays usable after the cabinet is gone. Callers
// check beforehand that the cabinet has its device info.
DeviceBase targetOfCabinet(const CabinetInfo* cabinet)
{
    DeviceBase target;
    const DeviceBaseInfo* device = cabinet->getDeviceInfo();
    target.portName = device->getCommPortName();
    target.senderIndex = quint8(device->getDeviceID());
    target.portIndex = quint8(cabinet->getUnPortID());
    target.scannerIndex = cabinet->getUnConnectID();
    return target;
}
} // namespace

// Shared by all accessors: called with true when a run starts and with false when it ends. Each
// call goes to the hook set at that moment, so swapping it in mid-run splits the pair.
ColourGamutAccessor::RunHook ColourGamutAccessor::s_runHook;

void ColourGamutAccessor::setRunHook(RunHook hook)
{
    s_runHook = std::move(hook);
}

ColourGamutAccessor::ColourGamutAccessor(IPaxServerBaseProxy* proxy)
    : HardwareInteractBase(proxy)
    , restoreInfo(new ColorRestoreInfo)
    , m_readLane(new RequestLane(proxy, this))
    , m_runLane(new RequestLane(proxy, this))
{
}

ColourGamutAccessor::~ColourGamutAccessor()
{
    // A run cut short by the accessor's end still lifts what it held.
    if (m_runKind != RunKind::None && s_runHook)
        s_runHook(false);
    // Steps still waiting have not been handed to the lane, so their packages are freed here.
    for (const WaitingStep& step : qAsConst(m_waiting))
        delete step.package;
    delete restoreInfo;
}

void ColourGamutAccessor::setListDeviceBase(QList<DeviceBaseInfo*> devices, QList<PortInfo*> ports,
                                            QList<CabinetInfo*> cabinets)
{
    // The old list is replaced, not extended. A device entry addresses all its ports and cards, a
    // port entry all cards on that port, a cabinet entry one card. Overlaps are not merged: a
    // device listed along with one of its ports has that port addressed twice.
    deviceBaseList.clear();
    for (const DeviceBaseInfo* device : qAsConst(devices)) {
        if (!device)
            continue;
        DeviceBase target;
        target.portName = device->getCommPortName();
        target.senderIndex = quint8(device->getDeviceID());
        target.portIndex = AllPorts;
        target.scannerIndex = AllCards;
        deviceBaseList.append(target);
    }
    for (const PortInfo* port : qAsConst(ports)) {
        if (!port)
            continue;
        DeviceBase target;
        target.portName = port->getCommPortName();
        target.senderIndex = quint8(port->getDeviceID());
        target.portIndex = port->getPortIndex();
        target.scannerIndex = AllCards;
        deviceBaseList.append(target);
    }
    for (const CabinetInfo* cabinet : qAsConst(cabinets)) {
        if (cabinet && cabinet->getDeviceInfo())
            deviceBaseList.append(targetOfCabinet(cabinet));
    }
}

void ColourGamutAccessor::setColorRestoreInfo(ColorRestoreInfo* info)
{
    // Copies the content; info remains the caller's and restoreInfo keeps its own object.
    if (info && info != restoreInfo)
        *restoreInfo = *info;
}

ushort ColourGamutAccessor::makeWord(uchar low, uchar high)
{
    // The sum is formed as int and reaches at most 255 + 255 * 256 = 65535, so the cast loses
    // nothing.
    return ushort(low + high * 256);
}

// ---- records -----------------------------------------------------------------

void ColourGamutAccessor::parseColorRestoreInfo(const QByteArray& data)
{
    if (!restoreInfo)
        return;
    for (int i = 0; i < 4; ++i) {
        // On a mismatch only the valid flag changes; gamuts, kind and words keep their earlier
        // values, so look at isDataValid before using them.
        if (byteAt(data, i) != quint8(Signature[i])) {
            restoreInfo->setDataValid(false);
            return;
        }
    }
    restoreInfo->setDataValid(true);
    const quint8 code = byteAt(data, TypeOffset);
    restoreInfo->setTagetType(code == PalCode ? 1 : code == NtscCode ? 2 : 0);
    readSet(data, OriginalOffset, restoreInfo->getOriganalCIE(), QString());
    readSet(data, TargetOffset, restoreInfo->getTagetCIE(), QStringLiteral("target"));
    QList<quint16> words;
    for (int i = 0; i < MatrixWordsInRecord; ++i)
        words.append(wordAt(data, MatrixOffset + 2 * i));
    restoreInfo->setCoefficientWords(words);
}

QByteArray ColourGamutAccessor::buildColorRestoreInfoData(const ColorRestoreInfo* info)
{
    if (!info)
        return {};
    // Bytes that no field covers, such as 5 to 15, go out as 0xFF. So do matrix words missing from
    // a short list, which would read back as 65535.
    QByteArray bytes(RecordSize, char(0xFF));
    for (int i = 0; i < 4; ++i)
        bytes[i] = Signature[i];
    const int kind = info->getTagetType();
    bytes[TypeOffset] = char(kind == 1 ? PalCode : kind == 2 ? NtscCode : CustomCode);
    writeSet(bytes, OriginalOffset, info->getOriganalCIE());
    writeSet(bytes, TargetOffset, info->getTagetCIE());
    const QList<quint16> words = info->getCoefficientWords();
    if (words.size() > MatrixWordsInRecord)
        qCWarning(lcColour) << "colour restore record: only the first" << MatrixWordsInRecord << "matrix words fit";
    for (int i = 0; i < qMin(words.size(), MatrixWordsInRecord); ++i)
        putWord(bytes, MatrixOffset + 2 * i, words.at(i));
    return bytes;
}

QByteArray ColourGamutAccessor::buildMatrixAndEnableRecord(const ColorRestoreInfo* info, bool enable)
{
    QByteArray bytes(MatrixRecordSize, char(0xFF));
    // The switch always takes byte 0; without info the rest stays 0xFF.
    bytes[0] = enable ? SwitchOn : SwitchOff;
    if (!info)
        return bytes;
    const QList<quint16> words = info->getCoefficientWords();
    int next = 1;
    // The rows sit at indexes 0-2, 4-6 and 8-10 of the word list. Indexes 3 and 7 are the zeros
    // closing a row and are skipped, and the loop stops before the one at 11, so at most nine
    // entries follow the switch.
    for (int i = 0; i < words.size() && i <= 10 && next < MatrixRecordSize; ++i) {
        if (i == 3 || i == 7)
            continue;
        bytes[next++] = char(words.at(i) & 0xFF);
    }
    return bytes;
}

// ---- read --------------------------------------------------------------------

bool ColourGamutAccessor::readColorRestore(CabinetInfo* cabinet)
{
    if (!cabinet || !cabinet->getDeviceInfo() || m_readRunning)
        return false;
    // The address, not the cabinet: it may be gone before the second step.
    currentCabinet = targetOfCabinet(cabinet);
    m_readRunning = true;
    m_readLane->newRun();
    return readColorRestoreSwitch(currentCabinet);
}

// A completed reply counts only while m_readRunning is set, as readColorRestore does; otherwise
// the slot drops it.
bool ColourGamutAccessor::readColorRestoreSwitch(const DeviceBase& target)
{
    return m_readLane->send(TGProtocolParser::readColorRestoreSwitch(target.portName, target.senderIndex,
                                                                     target.portIndex, target.scannerIndex,
                                                                     RequestTimeoutMs, tagSwitch),
                            [this](const RequestReply& reply) { readSwitchDone(reply); }, tagSwitch);
}

bool ColourGamutAccessor::readColorRestoreInfo(const DeviceBase& target)
{
    return m_readLane->send(TGProtocolParser::readColorRestoreInfo(target.portName, target.senderIndex,
                                                                   target.portIndex, target.scannerIndex,
                                                                   RequestTimeoutMs, tagInfo),
                            [this](const RequestReply& reply) { readInfoDone(reply); }, tagInfo);
}

void ColourGamutAccessor::readSwitchDone(const RequestReply& reply)
{
    if (reply.completed() && reply.package) {
        slot_completedReadColorRestoreSwitch(nullptr, reply.package);
        return;
    }
    // Cleared before the signal, so that a handler can start the next read at once. A failure here
    // ends the whole read, and no record signal follows.
    m_readRunning = false;
    emit signal_completedReadColorRestoreSwitch(this, false);
}

void ColourGamutAccessor::readInfoDone(const RequestReply& reply)
{
    if (reply.completed() && reply.package) {
        slot_completedReadColorRestoreInfo(nullptr, reply.package);
        return;
    }
    m_readRunning = false;
    emit signal_completedReadColorRestoreInfo(this, false);
}

void ColourGamutAccessor::slot_completedReadColorRestoreSwitch(void* token, PackageBase* package)
{
    Q_UNUSED(token)
    if (!m_readRunning || !package || package->getTag() != tagSwitch)
        return;
    // A package of another type gives null and thus empty data, which the size test then turns
    // into a failed read.
    auto* read = dynamic_cast<PackageRequestReadData*>(package);
    const QByteArray data = read ? read->data() : QByteArray();
    if (!package->isPackageSuccess() || data.size() != 1) {
        m_readRunning = false;
        emit signal_completedReadColorRestoreSwitch(this, false);
        return;
    }
    // Any byte other than SwitchOn counts as off. Success is not signalled at this point; the read
    // goes straight on to the record.
    switchOn = data.at(0) == SwitchOn;
    readColorRestoreInfo(currentCabinet);
}

void ColourGamutAccessor::slot_completedReadColorRestoreInfo(void* token, PackageBase* package)
{
    Q_UNUSED(token)
    if (!m_readRunning || !package || package->getTag() != tagInfo)
        return;
    // From here the read is over, whatever the outcome, and a handler of either signal below may
    // begin another.
    m_readRunning = false;
    auto* read = dynamic_cast<PackageRequestReadData*>(package);
    const QByteArray data = read ? read->data() : QByteArray();
    if (!package->isPackageSuccess() || data.size() != RecordSize) {
        emit signal_completedReadColorRestoreInfo(this, false);
        return;
    }
    parseColorRestoreInfo(data);
    // True says that a record of the right size arrived. Whether its signature matched is told by
    // restoreInfo's valid flag.
    emit signal_completedReadColorRestoreInfo(this, true);
}

// ---- send and save runs ------------------------------------------------------

void ColourGamutAccessor::startRun(RunKind kind, int requests)
{
    m_runKind = kind;
    // The full count must stand before the first step goes out, as each finished step lowers it
    // and reaching zero ends the run.
    m_runPending = requests;
    m_runFailed = false;
    matrixSucceeded = true;
    saveSucceeded = true;
    m_runLane->newRun();
    if (s_runHook)
        s_runHook(true);
}

void ColourGamutAccessor::reportEmptyRun(RunKind kind)
{
    // Nothing to address is a run that did not do what was asked; it still
    // ends with its one report, after the call returned.
    QPointer<ColourGamutAccessor> self(this);
    // The zero timer fires from the event loop, with this object as its context, so nothing is
    // reported once the accessor is gone.
    QTimer::singleShot(0, this, [self, kind]() {
        if (!self)
            return;
        if (kind == RunKind::Send)
            emit self->signal_completedSendSetColorRestoreInfo(self.data(), false);
        else
            emit self->signal_completedSaveScanBoardParameters(self.data(), false);
    });
}

// At most MaxInFlight requests are with the lane at a time; the others queue here in order,
// together with the slot that will judge their reply.
void ColourGamutAccessor::sendStep(PackageBase* package, const QString& tag, StepSlot slot)
{
    if (m_inFlight < MaxInFlight)
        handOver(package, tag, slot);
    else
        m_waiting.append({package, tag, slot});
}

void ColourGamutAccessor::handOver(PackageBase* package, const QString& tag, StepSlot slot)
{
    // Raised before the send, so a reply that arrives within the call finds its request already
    // counted.
    ++m_inFlight;
    m_runLane->send(package,
                    [this, slot](const RequestReply& reply) {
                        // Given back before the step is judged, because judging the last step can
                        // end the run and let a handler start a new one, which needs the free
                        // place.
                        --m_inFlight;
                        if (reply.completed() && reply.package)
                            (this->*slot)(nullptr, reply.package);
                        else
                            runStepDone(false); // refused, not built or unanswered
                        // Refills after failures as well: one failed step marks the run but does
                        // not keep the remaining ones from being sent.
                        pumpWaiting();
                    },
                    tag);
}

void ColourGamutAccessor::pumpWaiting()
{
    while (m_inFlight < MaxInFlight && !m_waiting.isEmpty()) {
        // Taken off the queue before it is handed over, so a nested call of this method cannot
        // send the same step twice.
        const WaitingStep step = m_waiting.takeFirst();
        handOver(step.package, step.tag, step.slot);
    }
}

bool ColourGamutAccessor::sendColorRestore(ColorRestoreInfo* info, bool enable)
{
    // One run at a time: send and save share m_runKind, so either is refused while the other is
    // under way.
    if (!info || m_runKind != RunKind::None)
        return false;
    if (deviceBaseList.isEmpty()) {
        reportEmptyRun(RunKind::Send);
        return true;
    }
    // Both records are built once, up front, so every target gets the same bytes even if info
    // changes while steps are still waiting.
    const QByteArray matrix = buildMatrixAndEnableRecord(info, enable);
    const QByteArray record = buildColorRestoreInfoData(info);
    const QList<DeviceBase> targets = deviceBaseList;
    // Two requests for each target, the matrix with the switch and then the full record: three
    // targets make six steps.
    startRun(RunKind::Send, 2 * targets.size());
    for (int i = 0; i < targets.size(); ++i) {
        const DeviceBase& t = targets.at(i);
        // The last target's record carries its own tag, yet the slot treats both tags alike; the
        // end of the run depends on the count alone.
        const QString infoTag = i == targets.size() - 1 ? tagSendInfoLast : tagSendInfo;
        sendStep(TGProtocolParser::sendSetColorRestoreMatrixAndEnable(t.portName, t.senderIndex, t.portIndex,
                                                                      t.scannerIndex, RequestTimeoutMs, tagMatrix,
                                                                      matrix),
                 tagMatrix, &ColourGamutAccessor::slot_completedSendSetColorRestoreMatrixAndEnable);
        sendStep(TGProtocolParser::sendSetColorRestoreInfo(t.portName, t.senderIndex, t.portIndex, t.scannerIndex,
                                                           RequestTimeoutMs, infoTag, record),
                 infoTag, &ColourGamutAccessor::slot_completedSendSetColorRestoreInfo);
    }
    return true;
}

bool ColourGamutAccessor::saveScanBoardParameters()
{
    if (m_runKind != RunKind::None)
        return false;
    if (deviceBaseList.isEmpty()) {
        reportEmptyRun(RunKind::Save);
        return false;
    }
    // The loop works on a copy, so changing deviceBaseList during the run affects neither the
    // number of steps nor their tags.
    const QList<DeviceBase> targets = deviceBaseList;
    startRun(RunKind::Save, targets.size());
    for (int i = 0; i < targets.size(); ++i) {
        const DeviceBase& t = targets.at(i);
        const QString tag = i == targets.size() - 1 ? tagSaveLast : tagSave;
        sendStep(TGProtocolParser::writeSaveScanBoardParameters(t.portName, t.senderIndex, t.portIndex,
                                                                t.scannerIndex, RequestTimeoutMs, tag, false),
                 tag, &ColourGamutAccessor::slot_completedSaveScanBoardParameters);
    }
    return true;
}

// Packages of another run kind or tag are ignored and not counted.
void ColourGamutAccessor::slot_completedSendSetColorRestoreMatrixAndEnable(void* token, PackageBase* package)
{
    Q_UNUSED(token)
    if (m_runKind != RunKind::Send || !package || package->getTag() != tagMatrix)
        return;
    const bool ok = package->isPackageSuccess();
    if (!ok)
        matrixSucceeded = false;
    runStepDone(ok);
}

void ColourGamutAccessor::slot_completedSendSetColorRestoreInfo(void* token, PackageBase* package)
{
    Q_UNUSED(token)
    if (m_runKind != RunKind::Send || !package
        || (package->getTag() != tagSendInfo && package->getTag() != tagSendInfoLast))
        return;
    runStepDone(package->isPackageSuccess());
}

void ColourGamutAccessor::slot_completedSaveScanBoardParameters(void* token, PackageBase* package)
{
    Q_UNUSED(token)
    if (m_runKind != RunKind::Save || !package
        || (package->getTag() != tagSave && package->getTag() != tagSaveLast))
        return;
    // Takes the package's own verdict; a request that brought no package is counted as failed in
    // handOver instead.
    const bool ok = package->isPackageSuccess();
    if (!ok)
        saveSucceeded = false;
    runStepDone(ok);
}

void ColourGamutAccessor::runStepDone(bool success)
{
    // A step that reports when no run is active must not touch the count.
    if (m_runKind == RunKind::None)
        return;
    if (!success)
        m_runFailed = true;
    // Counting makes the order of replies irrelevant: with six steps the sixth to finish ends the
    // run, whichever it is.
    if (--m_runPending <= 0)
        finishRun();
}

void ColourGamutAccessor::finishRun()
{
    // Kind and result are saved and the state reset before the hook and the signal, so a handler
    // may start the next run right there, for example a save after a successful send.
    const RunKind kind = m_runKind;
    const bool ok = !m_runFailed;
    m_runKind = RunKind::None;
    m_runPending = 0;
    if (s_runHook)
        s_runHook(false);
    if (kind == RunKind::Send)
        emit signal_completedSendSetColorRestoreInfo(this, ok && matrixSucceeded);
    else if (kind == RunKind::Save)
        emit signal_completedSaveScanBoardParameters(this, ok && saveSucceeded);
}
