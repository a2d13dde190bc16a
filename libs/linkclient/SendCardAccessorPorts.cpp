// SendCardAccessor: DVI offsets, mirror and flip, mapping and saving.

#include "SendCardAccessor.h"

#include "LinkClientLog.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace {

// Carries out the port-level operations: offset writes, the paired mirror and flip requests, the
// front mapping and the saving of parameters. Mirror and flip work in two halves, ports 1-3 first,
// and the completion of the first half starts the second for the same card. The mapping goes the
// same way from the write to the save in flash, with one report for both. Saving differs: it
// blocks its caller in a local event loop for each device in turn, and shares its progress with
// the completion handler through member flags.
constexpr int kTimeoutMs = 3000;

// Low byte first, low 16 bits only: 300 (0x012C) becomes 2C 01, and -1 becomes FF FF.
QByteArray offsetBytes(int offset)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(offset & 0xFF);
    bytes[1] = char((offset >> 8) & 0xFF);
    return bytes;
}

} // namespace

void SendCardAccessor::SetDviOffsetX(DeviceBase device, int offset, bool)
{
    send(TGProtocolParser::writeDviOffsetX(device.portName, device.senderIndex, kTimeoutMs, m_tagWriteDviOffsetX,
                                           false, offsetBytes(offset)),
         m_tagWriteDviOffsetX, &SendCardAccessor::CompletedDVIOffestInfos);
}

void SendCardAccessor::SetDviOffsetY(DeviceBase device, int offset, bool)
{
    send(TGProtocolParser::writeDviOffsetY(device.portName, device.senderIndex, kTimeoutMs, m_tagWriteDviOffsetY,
                                           false, offsetBytes(offset)),
         m_tagWriteDviOffsetY, &SendCardAccessor::CompletedDVIOffestInfos);
}

void SendCardAccessor::setVideoScreenOffset(QString portName, uchar senderIndex, short x, short y)
{
    // Nothing is reported of this write.
    m_lane->send(TGProtocolParser::pryl_writesenderVideoscreenoffsetX_Y(portName, senderIndex, kTimeoutMs, QString(),
                                                                        x, y),
                 [](const RequestReply&) {});
}

void SendCardAccessor::CompletedDVIOffestInfos(const RequestReply& reply)
{
    // Kind 0 either way: a failed package reports its own failure codes.
    if (reply.tag == m_tagWriteDviOffsetX)
        report(reply, true, &ResultOperationFlags::dviOffsetXWritten, ResultSuccess);
    else if (reply.tag == m_tagWriteDviOffsetY)
        report(reply, true, &ResultOperationFlags::dviOffsetYWritten, ResultSuccess);
}

// Starts the read of both halves. Success is announced by signal_curMirrorData after the second
// half, a failure in either half by a report.
void SendCardAccessor::ReadMirrorFlip1_3(QString portName, uchar senderIndex)
{
    send(TGProtocolParser::readMirrorFlip1_3(portName, senderIndex, kTimeoutMs, m_tagReadMirrorFlip1_3),
         m_tagReadMirrorFlip1_3, &SendCardAccessor::slot_CompletedReadMirrorFlip);
}

// Called on its own, this still ends in the signal for both halves; the ports 1-3 value is then
// the one from the last good read, or 0 before any.
void SendCardAccessor::ReadMirrorFlip4_6(QString portName, uchar senderIndex)
{
    send(TGProtocolParser::readMirrorFlip4_6(portName, senderIndex, kTimeoutMs, m_tagReadMirrorFlip4_6),
         m_tagReadMirrorFlip4_6, &SendCardAccessor::slot_CompletedReadMirrorFlip);
}

void SendCardAccessor::writeMirrorFlipPort1_3(QString portName, uchar senderIndex, QList<uchar>& values)
{
    // Kept as a copy, because the caller's list may be gone when the first write completes and the
    // second needs its other byte.
    m_mirrorValues = values;
    // Without a value the builder refuses, and the refusal is reported.
    const QByteArray data = values.isEmpty() ? QByteArray() : QByteArray(1, char(values.at(0)));
    send(TGProtocolParser::writeMirrorFlip1_3(portName, senderIndex, kTimeoutMs, m_tagWriteMirrorFlip1_3, false,
                                              data),
         m_tagWriteMirrorFlip1_3, &SendCardAccessor::slot_CompletedParameterMirrorFlipPort);
}

void SendCardAccessor::writeMirrorFlipPort4_6(QString portName, uchar senderIndex, QList<uchar>& values)
{
    // Takes the second entry of the list. With a single entry the ports 1-3 byte has already been
    // written when this half is refused and reported.
    const QByteArray data = values.size() < 2 ? QByteArray() : QByteArray(1, char(values.at(1)));
    send(TGProtocolParser::writeMirrorFlip4_6(portName, senderIndex, kTimeoutMs, m_tagWriteMirrorFlip4_6, false,
                                              data),
         m_tagWriteMirrorFlip4_6, &SendCardAccessor::slot_CompletedParameterMirrorFlipPort);
}

void SendCardAccessor::slot_CompletedReadMirrorFlip(const RequestReply& reply)
{
    const Flag flag = &ResultOperationFlags::deviceInfoRead;
    if (!answered(reply)) {
        report(reply, false, flag, ResultRequestFailed);
        return;
    }
    auto* read = dynamic_cast<PackageRequestReadData*>(reply.package);
    QByteArray data;
    if (reply.tag == m_tagReadMirrorFlip1_3) {
        if (read && TGProtocolParser::parseMirrorFlip1_3(read, &data) && !data.isEmpty()) {
            // Held in the member until the second half arrives, so that the signal can carry both
            // bytes.
            m_mirror1_3 = uchar(data.at(0));
            // Port and card address come from the answered package, not from m_writeDevice, so
            // both halves go to the card the caller named.
            ReadMirrorFlip4_6(reply.package->getPortName(), uchar(reply.package->getDesAddr()));
            return;
        }
        report(reply, false, flag, ResultParseFailed);
    } else if (reply.tag == m_tagReadMirrorFlip4_6) {
        if (read && TGProtocolParser::parseMirrorFlip4_6(read, &data) && !data.isEmpty()) {
            m_mirror4_6 = uchar(data.at(0));
            emit signal_curMirrorData(m_mirror1_3, m_mirror4_6);
        } else {
            report(reply, false, flag, ResultParseFailed);
        }
    }
}

// The end of the second write is announced by the signal alone. A failed half goes out as a
// report, and after a failed first half the second is not sent.
void SendCardAccessor::slot_CompletedParameterMirrorFlipPort(const RequestReply& reply)
{
    if (!answered(reply))
        report(reply, true, &ResultOperationFlags::deviceInfoRead, ResultRequestFailed);
    else if (reply.tag == m_tagWriteMirrorFlip1_3)
        writeMirrorFlipPort4_6(reply.package->getPortName(), uchar(reply.package->getDesAddr()), m_mirrorValues);
    else if (reply.tag == m_tagWriteMirrorFlip4_6)
        emit signal_curPortMirrorEnd(true);
}

bool SendCardAccessor::ReadMappingDataFromLocalFile(QString path, QByteArray& data)
{
    const QString file = PackageBase::localFilePath(path);
    if (file.isEmpty() || !QFileInfo::exists(file))
        return false;
    QFile in(file);
    QByteArray content;
    if (in.open(QIODevice::ReadOnly)) {
        content = in.readAll();
        // A file that was read only in part is treated like an unreadable one, so that no cut
        // mapping is passed on.
        if (content.size() != in.size())
            content.clear();
        in.close();
    }
    data = content;
    return true;
}

// Returns true once the write is on its way; the outcome follows in one report after the mapping
// has also been saved to flash, or after the first failure.
bool SendCardAccessor::WriteMappingFrontToScan(QString path, DeviceBase device)
{
    QByteArray data;
    if (!ReadMappingDataFromLocalFile(path, data)) {
        qCWarning(lcLinkClient).noquote() << "SendCardAccessor: no mapping file" << path << "- nothing sent";
        return false;
    }
    // An empty mapping would be stored to flash over the card's own, and a
    // longer one than the length field holds would go out cut short.
    if (data.isEmpty()) {
        qCWarning(lcLinkClient).noquote() << "SendCardAccessor: the mapping file" << path
                                          << "is empty or cannot be read - nothing sent";
        return false;
    }
    // The length is passed as an unsigned short: 65535 bytes still fit, while 65536 would be sent
    // as a length of 0.
    if (data.size() > MaxMappingSize) {
        qCWarning(lcLinkClient).noquote()
            << QStringLiteral("SendCardAccessor: the mapping file %1 holds %2 bytes, more than one write can carry "
                              "(%3) - nothing sent")
                   .arg(path)
                   .arg(data.size())
                   .arg(MaxMappingSize);
        return false;
    }
    PackageRequestWriteData* request = TGProtocolParser::WriteMappingFrontToScaner(
        device.portName, device.senderIndex, device.portIndex, device.scannerIndex, kTimeoutMs,
        m_tagWriteMappingFrontToScanner, false, data, static_cast<unsigned short>(data.size()));
    if (!request)
        return false;
    // The device is captured by value, because the completion runs after this call's parameters
    // are gone and needs the address for the flash step.
    return m_lane->send(request,
                        [this, device](const RequestReply& reply) { CompletedWriteMappingFrontToScan(device, reply); },
                        m_tagWriteMappingFrontToScanner);
}

// Second step of the mapping, also callable alone. A false return is the only sign of a request
// that did not go out, since its handler stays silent in that case.
bool SendCardAccessor::SolidifyMappingFrontToScan(DeviceBase device)
{
    PackageRequestWriteData* request = TGProtocolParser::SaveScannerFontLibToFlash(
        device.portName, device.senderIndex, device.portIndex, device.scannerIndex, kTimeoutMs,
        m_tagSolidifyMappingFrontToScanner, false);
    if (!request)
        return false;
    return send(request, m_tagSolidifyMappingFrontToScanner, &SendCardAccessor::CompletedSolidifyMappingFrontToScan);
}

// A good write is not reported by itself; it leads to the flash step, which makes the report.
void SendCardAccessor::CompletedWriteMappingFrontToScan(const DeviceBase& device, const RequestReply& reply)
{
    // A write that never went out was answered by the false return.
    if (reply.kind == RequestReply::Kind::Refused || reply.kind == RequestReply::Kind::Unbuilt)
        return;
    const Flag flag = &ResultOperationFlags::frontMappingSolidified;
    // When the flash step cannot be sent, nobody else would report it, so sendError is reported
    // here with the acknowledge and link codes left good.
    if (!answered(reply))
        report(reply, true, flag, ResultRequestFailed);
    else if (!SolidifyMappingFrontToScan(device))
        reportCodes(true, flag, ResultRequestFailed, 0, CommResults::ok, PackageResults::sendError);
}

void SendCardAccessor::CompletedSolidifyMappingFrontToScan(const RequestReply& reply)
{
    // Refused: the mapping write's step (or the caller) has reported it.
    if (reply.kind == RequestReply::Kind::Refused || reply.kind == RequestReply::Kind::Unbuilt)
        return;
    report(reply, true, &ResultOperationFlags::frontMappingSolidified,
           answered(reply) ? ResultSuccess : ResultRequestFailed);
}

// Sends one device at a time and waits for its end in a local event loop. Other events of this
// thread keep running meanwhile, so the accessor can be called again or even destroyed during the
// wait.
void SendCardAccessor::SaveParameter(QList<DeviceBase> devices)
{
    if (devices.isEmpty())
        return;
    if (m_saveRunning) {
        // A save started from inside another one's wait would take over its flags.
        qCWarning(lcLinkClient, "SendCardAccessor: a save of sending-card parameters is already running; refused");
        reportCodes(true, &ResultOperationFlags::senderParamsSaved, ResultRequestFailed, 0, CommResults::ok,
                    PackageResults::sendError);
        return;
    }
    m_saveRunning = true;
    m_saveFailed = false;
    // Tells after the wait whether the accessor still exists; if it does not, no member may be
    // touched any more.
    QPointer<SendCardAccessor> self(this);
    QString tag = m_tagSaveCmd;
    for (int i = 0; i < devices.size(); ++i) {
        // Cleared before the send, so that an end arriving before the wait begins is remembered
        // and the loop is not entered. Otherwise nothing would be left to quit it.
        m_saveDone = false;
        // Only the last device carries the tag whose success is reported. Three devices go out as
        // saveCmd, saveCmd and writeSaveParameters; a single device gets the last tag at once.
        if (i == devices.size() - 1)
            tag = m_tagWriteSaveParameters;
        // The handler has already reported the failure, so the rest of the list is left without a
        // further report.
        if (m_saveFailed)
            break;
        const DeviceBase& device = devices.at(i);
        m_lane->send(
            TGProtocolParser::writeSaveSendCardsParameters(device.portName, device.senderIndex, kTimeoutMs, tag, false),
            [this, device](const RequestReply& reply) { CompletedSaveParameter(device, reply); }, tag);
        // The lane ends every step, a silent card's by its time-out.
        if (!m_saveDone) {
            QEventLoop loop;
            m_saveLoop = &loop;
            loop.exec();
            if (!self)
                return;
            // The loop object ends with this block, and a later completion must not find a pointer
            // to it.
            m_saveLoop = nullptr;
        }
    }
    m_saveRunning = false;
}

// Sets the flags that SaveParameter reads after its wait. Success with the tag of an earlier
// device is not reported, which keeps the save to one report.
void SendCardAccessor::CompletedSaveParameter(const DeviceBase& device, const RequestReply& reply)
{
    m_saveDone = true;
    if (reply.kind == RequestReply::Kind::TimedOut)
        qCWarning(lcLinkClient).noquote() << "SendCardAccessor: no answer to" << reply.tag << "from" << device.portName
                                          << device.senderIndex << "- the save stops";
    if (!answered(reply)) {
        m_saveFailed = true;
        report(reply, true, &ResultOperationFlags::senderParamsSaved, ResultRequestFailed);
    } else if (reply.tag == m_tagWriteSaveParameters) {
        report(reply, true, &ResultOperationFlags::senderParamsSaved, ResultSuccess);
    }
    // Comes after the report, so SaveParameter returns only when the report has been made. A save
    // started while report() runs is still refused, because m_saveRunning is cleared later. The
    // pointer is null when the end came before the wait.
    if (m_saveLoop)
        m_saveLoop->quit();
}
