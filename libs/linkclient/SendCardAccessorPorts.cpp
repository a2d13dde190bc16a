// SendCardAccessor: DVI offsets, mirror and flip, mapping and saving.

#include "SendCardAccessor.h"

#include "IPaxServerBaseProxy.h"
#include "LinkSettings.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "TGProtocolParser.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

constexpr int kTimeoutMs = 3000;
// Beyond the link's own time-out handling, before a save stops waiting.
constexpr int kSaveGraceMs = 1000;

QByteArray offsetBytes(int offset)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(offset & 0xFF);
    bytes[1] = char((offset >> 8) & 0xFF);
    return bytes;
}

QString resolvedPath(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).isAbsolute())
        return path;
    return QDir(QCoreApplication::applicationDirPath()).filePath(path);
}

} // namespace

void SendCardAccessor::SetDviOffsetX(DeviceBase device, int offset, bool)
{
    sendWrite(TGProtocolParser::writeDviOffsetX(device.portName, device.senderIndex, kTimeoutMs, m_tagWriteDviOffsetX,
                                                false, offsetBytes(offset)),
              m_tagWriteDviOffsetX, &SendCardAccessor::CompletedDVIOffestInfos);
}

void SendCardAccessor::SetDviOffsetY(DeviceBase device, int offset, bool)
{
    sendWrite(TGProtocolParser::writeDviOffsetY(device.portName, device.senderIndex, kTimeoutMs, m_tagWriteDviOffsetY,
                                                false, offsetBytes(offset)),
              m_tagWriteDviOffsetY, &SendCardAccessor::CompletedDVIOffestInfos);
}

void SendCardAccessor::setVideoScreenOffset(QString portName, uchar senderIndex, short x, short y)
{
    sendWrite(TGProtocolParser::pryl_writesenderVideoscreenoffsetX_Y(portName, senderIndex, kTimeoutMs, QString(), x, y),
              QString(), &SendCardAccessor::CompletedVideoSenderOffestInfos);
}

void SendCardAccessor::CompletedDVIOffestInfos(void*, PackageBase* package)
{
    if (!isOurs(package)) {
        PackageBase::clear(package);
        return;
    }
    // Kind 0 either way: a failed package reports its own failure codes.
    const QString tag = package->getTag();
    if (tag == m_tagWriteDviOffsetX)
        report(package, true, &ResultOperationFlags::dviOffsetXWritten, ResultSuccess);
    else if (tag == m_tagWriteDviOffsetY)
        report(package, true, &ResultOperationFlags::dviOffsetYWritten, ResultSuccess);
    releaseLater(package);
}

void SendCardAccessor::CompletedVideoSenderOffestInfos(void*, PackageBase* package)
{
    releaseLater(package);
}

void SendCardAccessor::ReadMirrorFlip1_3(QString portName, uchar senderIndex)
{
    sendRead(TGProtocolParser::readMirrorFlip1_3(portName, senderIndex, kTimeoutMs, m_tagReadMirrorFlip1_3),
             m_tagReadMirrorFlip1_3, &SendCardAccessor::slot_CompletedReadMirrorFlip);
}

void SendCardAccessor::ReadMirrorFlip4_6(QString portName, uchar senderIndex)
{
    sendRead(TGProtocolParser::readMirrorFlip4_6(portName, senderIndex, kTimeoutMs, m_tagReadMirrorFlip4_6),
             m_tagReadMirrorFlip4_6, &SendCardAccessor::slot_CompletedReadMirrorFlip);
}

void SendCardAccessor::writeMirrorFlipPort1_3(QString portName, uchar senderIndex, QList<uchar>& values)
{
    m_mirrorValues = values;
    // Without a value the builder refuses, and the refusal is reported.
    const QByteArray data = values.isEmpty() ? QByteArray() : QByteArray(1, char(values.at(0)));
    sendWrite(TGProtocolParser::writeMirrorFlip1_3(portName, senderIndex, kTimeoutMs, m_tagWriteMirrorFlip1_3, false,
                                                   data),
              m_tagWriteMirrorFlip1_3, &SendCardAccessor::slot_CompletedParameterMirrorFlipPort);
}

void SendCardAccessor::writeMirrorFlipPort4_6(QString portName, uchar senderIndex, QList<uchar>& values)
{
    const QByteArray data = values.size() < 2 ? QByteArray() : QByteArray(1, char(values.at(1)));
    sendWrite(TGProtocolParser::writeMirrorFlip4_6(portName, senderIndex, kTimeoutMs, m_tagWriteMirrorFlip4_6, false,
                                                   data),
              m_tagWriteMirrorFlip4_6, &SendCardAccessor::slot_CompletedParameterMirrorFlipPort);
}

void SendCardAccessor::slot_CompletedReadMirrorFlip(void*, PackageBase* package)
{
    if (!isOurs(package)) {
        PackageBase::clear(package);
        return;
    }
    const QString tag = package->getTag();
    const Flag flag = &ResultOperationFlags::deviceInfoRead;
    if (!package->isPackageSuccess()) {
        report(package, false, flag, ResultRequestFailed);
        PackageBase::clear(package);
        return;
    }
    auto* reply = dynamic_cast<PackageRequestReadData*>(package);
    QByteArray data;
    if (tag == m_tagReadMirrorFlip1_3) {
        if (reply && TGProtocolParser::parseMirrorFlip1_3(reply, &data) && !data.isEmpty()) {
            m_mirror1_3 = uchar(data.at(0));
            const QString portName = package->getPortName();
            const uchar senderIndex = uchar(package->getDesAddr());
            PackageBase::clear(package);
            ReadMirrorFlip4_6(portName, senderIndex);
            return;
        }
        report(package, false, flag, ResultParseFailed);
    } else if (tag == m_tagReadMirrorFlip4_6) {
        if (reply && TGProtocolParser::parseMirrorFlip4_6(reply, &data) && !data.isEmpty()) {
            m_mirror4_6 = uchar(data.at(0));
            emit signal_curMirrorData(m_mirror1_3, m_mirror4_6);
        } else {
            report(package, false, flag, ResultParseFailed);
        }
    }
    PackageBase::clear(package);
}

void SendCardAccessor::slot_CompletedParameterMirrorFlipPort(void*, PackageBase* package)
{
    if (!isOurs(package)) {
        PackageBase::clear(package);
        return;
    }
    const QString tag = package->getTag();
    if (!package->isPackageSuccess()) {
        report(package, true, &ResultOperationFlags::deviceInfoRead, ResultRequestFailed);
    } else if (tag == m_tagWriteMirrorFlip1_3) {
        writeMirrorFlipPort4_6(package->getPortName(), uchar(package->getDesAddr()), m_mirrorValues);
    } else if (tag == m_tagWriteMirrorFlip4_6) {
        emit signal_curPortMirrorEnd(true);
    }
    releaseLater(package);
}

bool SendCardAccessor::ReadMappingDataFromLocalFile(QString path, QByteArray& data)
{
    const QString file = resolvedPath(path);
    if (file.isEmpty() || !QFileInfo::exists(file))
        return false;
    QFile in(file);
    QByteArray content;
    if (in.open(QIODevice::ReadOnly)) {
        content = in.readAll();
        if (content.size() != in.size())
            content.clear();
        in.close();
    }
    data = content;
    return true;
}

bool SendCardAccessor::WriteMappingFrontToScan(QString path, DeviceBase device)
{
    QByteArray data;
    if (!ReadMappingDataFromLocalFile(path, data)) {
        qWarning().noquote() << "SendCardAccessor: no mapping file" << path << "- nothing sent";
        return false;
    }
    // An empty mapping would be stored to flash over the card's own, and a
    // longer one than the length field holds would go out cut short.
    if (data.isEmpty()) {
        qWarning().noquote() << "SendCardAccessor: the mapping file" << path
                             << "is empty or cannot be read - nothing sent";
        return false;
    }
    if (data.size() > MaxMappingSize) {
        qWarning().noquote() << QStringLiteral("SendCardAccessor: the mapping file %1 holds %2 bytes, more than one "
                                              "write can carry (%3) - nothing sent")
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
    request->setUserToken(this);
    connect(request, &PackageBase::CompleteRequestEvent, this, &SendCardAccessor::CompletedWriteMappingFrontToScan,
            Qt::AutoConnection);
    const int serial = request->getSerialNum();
    m_mappingDevices.insert(serial, device);
    if (!m_serverProxy || !m_serverProxy->SendRequestWriteData(request)) {
        qWarning("SendCardAccessor: the mapping write was refused by the server link");
        m_mappingDevices.remove(serial);
        PackageBase::clear(request);
        return false;
    }
    return true;
}

bool SendCardAccessor::SolidifyMappingFrontToScan(DeviceBase device)
{
    PackageRequestWriteData* request = TGProtocolParser::SaveScannerFontLibToFlash(
        device.portName, device.senderIndex, device.portIndex, device.scannerIndex, kTimeoutMs,
        m_tagSolidifyMappingFrontToScanner, false);
    if (!request)
        return false;
    request->setUserToken(this);
    connect(request, &PackageBase::CompleteRequestEvent, this, &SendCardAccessor::CompletedWriteMappingFrontToScan,
            Qt::AutoConnection);
    if (!m_serverProxy || !m_serverProxy->SendRequestWriteData(request)) {
        qWarning("SendCardAccessor: the mapping solidify was refused by the server link");
        PackageBase::clear(request);
        return false;
    }
    return true;
}

void SendCardAccessor::CompletedWriteMappingFrontToScan(void*, PackageBase* package)
{
    if (!isOurs(package)) {
        PackageBase::clear(package);
        return;
    }
    const QString tag = package->getTag();
    const Flag flag = &ResultOperationFlags::frontMappingSolidified;
    if (tag == m_tagWriteMappingFrontToScanner) {
        DeviceBase device;
        const auto it = m_mappingDevices.find(package->getSerialNum());
        if (it != m_mappingDevices.end()) {
            device = it.value();
            m_mappingDevices.erase(it);
        } else {
            device.portName = package->getPortName();
            device.senderIndex = uchar(package->getDesAddr());
            device.portIndex = package->getPortAddr();
            device.scannerIndex = ushort(package->getScanBoardAddr());
        }
        if (!package->isPackageSuccess())
            report(package, true, flag, ResultRequestFailed);
        else if (!SolidifyMappingFrontToScan(device))
            reportCodes(true, flag, ResultRequestFailed, 0, CommResults::ok, PackageResults::sendError);
    } else if (tag == m_tagSolidifyMappingFrontToScanner) {
        report(package, true, flag, package->isPackageSuccess() ? ResultSuccess : ResultRequestFailed);
    }
    PackageBase::clear(package);
}

void SendCardAccessor::CompletedWriteScanerMapping(void*, PackageBase* package)
{
    if (!isOurs(package)) {
        PackageBase::clear(package);
        return;
    }
    const QString tag = package->getTag();
    const EResultType kind = package->isPackageSuccess() ? ResultSuccess : ResultRequestFailed;
    if (tag == m_tagWriteScanerCloseMapping)
        report(package, true, &ResultOperationFlags::scannerMappingClosed, kind);
    else if (tag == m_tagWriteScanerOpenMapping)
        report(package, true, &ResultOperationFlags::scannerMappingOpened, kind);
    PackageBase::clear(package);
}

void SendCardAccessor::SaveParameter(QList<DeviceBase> devices)
{
    if (devices.isEmpty())
        return;
    if (m_saveRunning) {
        // A save started from inside another one's wait would take over its flags.
        qWarning("SendCardAccessor: a save of sending-card parameters is already running; refused");
        reportCodes(true, &ResultOperationFlags::senderParamsSaved, ResultRequestFailed, 0, CommResults::ok,
                    PackageResults::sendError);
        return;
    }
    m_saveRunning = true;
    m_saveFailed = false;
    QString tag = m_tagSaveCmd;
    for (int i = 0; i < devices.size(); ++i) {
        m_saveDone = false;
        if (i == devices.size() - 1)
            tag = m_tagWriteSaveParameters;
        if (m_saveFailed)
            break;
        const DeviceBase& device = devices.at(i);
        PackageRequestWriteData* request =
            TGProtocolParser::writeSaveSendCardsParameters(device.portName, device.senderIndex, kTimeoutMs, tag, false);
        if (!request) {
            m_saveFailed = true;
            reportCodes(true, &ResultOperationFlags::senderParamsSaved, ResultRequestFailed, 0, CommResults::ok,
                        PackageResults::sendError);
            break;
        }
        m_saveSerial = request->getSerialNum();
        // A refused send completes at once through the slot.
        sendWrite(request, tag, &SendCardAccessor::CompletedParameterInfos);
        if (!m_saveDone && !waitForSave(kTimeoutMs)) {
            qWarning().noquote() << "SendCardAccessor: no answer to" << tag << "from" << device.portName
                                 << device.senderIndex << "- the save stops";
            m_saveDone = true;
            m_saveFailed = true;
            reportCodes(true, &ResultOperationFlags::senderParamsSaved, ResultRequestFailed, 0, CommResults::timeout,
                        PackageResults::ok);
        }
    }
    m_saveRunning = false;
    m_saveSerial = -1;
}

bool SendCardAccessor::waitForSave(int timeoutMs)
{
    // The link completes every accepted request by its time-out plus its
    // margin; the wait ends a little after that at the latest.
    const int bound = qMax(timeoutMs, LinkSettings::timeoutFloorMs()) + LinkSettings::timeoutMarginMs() + kSaveGraceMs;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    m_saveLoop = &loop;
    deadline.start(bound);
    if (!m_saveDone)
        loop.exec();
    m_saveLoop = nullptr;
    return m_saveDone;
}
