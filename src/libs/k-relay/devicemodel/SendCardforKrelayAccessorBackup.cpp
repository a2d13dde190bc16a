// Device backup and restore: the device's configuration read as one ".pbk"
// file, and such a file written back wholly or in part. The backup is kept
// in memory and saved only once its checks hold; a restore reads the whole
// file first and writes nothing unless every part of it agrees.

#include "SendCardforKrelayAccessor.h"
#include "KRelayLater.h"

#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "IPaxServerBaseProxy.h"
#include "KRelayLog.h"
#include "KRelayPbk.h"
#include "KRelayTimeScale.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "systemParas.h"

#include "PrivateFolder.h"
#include "SafeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include <unistd.h>

namespace krelay {

namespace {

// Runs backup and restore of a device as chains of single requests, where the completion of one
// step sends the next. A backup starts the device's own job, polls it, then collects a 256-byte
// header and a stream into m_backupImage before checking and saving it. A restore turns a checked
// file into the write list m_listRestore, sends it entry by entry and, unless only receiving-card
// records were chosen, asks the device to confirm. Once requests are under way, both finish
// through backupEnd, which also takes the proxy out of high speed. Waits between steps belong to
// the lane's current run, so a new run drops them.
constexpr quint32 BackupStart = 0x1A000000;
constexpr quint32 BackupState = 0x1A000001;
constexpr quint32 RestoreFinish = 0x1A000002;
constexpr quint32 RestoreState = 0x1A000003;
constexpr quint32 BackupHeader = 0x1A000100;
constexpr quint32 BackupStream = 0x1A000101;

// The 32-bit register address travels as two 16-bit halves, so 0x1A000101 is sent as 0x1A00 and
// 0x0101. The tag given here is the same text the caller passes to sendBackupRequest.
PackageRequestWriteData* writePackage(const QString& port, unsigned char device, int deviceType, quint32 address,
                                      const QByteArray& bytes, const QString& tag)
{
    return new PackageRequestWriteData(port, 0xFE, device, static_cast<unsigned char>(deviceType), 0, 0,
                                       static_cast<unsigned short>(address >> 16),
                                       static_cast<unsigned short>(address & 0xFFFF), 0,
                                       SendCardforKrelayAccessor::RequestTimeoutMs, tag, false, bytes, bytes.size());
}

PackageRequestReadData* readPackage(const QString& port, unsigned char device, quint32 address, int length,
                                    const QString& tag)
{
    return new PackageRequestReadData(port, 0xFE, device, 0, 0, 0, static_cast<unsigned short>(address >> 16),
                                      static_cast<unsigned short>(address & 0xFFFF), 0,
                                      SendCardforKrelayAccessor::RequestTimeoutMs, tag, length);
}

// An absent package or one of another type gives an empty array, not an error. Callers therefore
// have to test the size before they index into the result.
QByteArray replyBytes(const RequestReply& reply)
{
    const auto* data = dynamic_cast<PackageRequestReadData*>(reply.package);
    return data ? data->data() : QByteArray();
}

} // namespace

QString SendCardforKrelayAccessor::defaultBackupFilePath()
{
    // The backup waits here until the operator saves it. The temporary
    // folder may be shared, and a name there can be planted by another user
    // (a link to one of ours, which the save would follow, or a file of
    // theirs, which would block every backup), so the file goes into a
    // folder only this user can enter; and one file per process, since two
    // programs of one user may back up at once.
    const QString folder
        = winmsg::PrivateFolder::resolveIn(QStandardPaths::writableLocation(QStandardPaths::TempLocation),
                                           QStringLiteral("tessmate-%1").arg(uint(::geteuid())), "backup folder");
    // The empty path is passed on as the failure sign; startOneKeyBackup refuses to begin when it
    // gets one.
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("/CorvaPX-%1.pbk").arg(QCoreApplication::applicationPid());
}

// Puts one failure rule in front of a whole chain: done runs only for a reply that succeeded, and
// any other reply ends the operation at once without a retry. Only ack 4 has a text of its own;
// other failures report an empty message.
bool SendCardforKrelayAccessor::sendBackupRequest(PackageBase* request, const QString& tag,
                                                  const std::function<void(const RequestReply&)>& done)
{
    return sendRequest(request, tag, [this, done](const RequestReply& reply) {
        if (!reply.succeeded()) {
            backupEnd(false, reply.ack == 4 ? tr("不支持") : QString());
            return;
        }
        done(reply);
    });
}

void SendCardforKrelayAccessor::afterDelay(int ms, const std::function<void()>& next)
{
    // The run number is taken when the wait begins and compared when it ends. If another operation
    // has called newRun() meanwhile, the numbers differ and the old chain stops silently instead
    // of mixing its requests into the new one.
    const int run = m_lane->run();
    krelayLater(this, KRelayTimeScale::modelled(ms), [this, run, next] {
        if (run == m_lane->run())
            next();
    });
}

void SendCardforKrelayAccessor::backupEnd(bool success, const QString& message)
{
    // High-speed polling is for the transfer only, whatever ended it.
    if (m_bHighSpeed && m_pServerProxy)
        m_pServerProxy->IsHighSpeed(false);
    m_bHighSpeed = false;
    // The image and the write list are emptied before the result is announced, so a listener that
    // starts another operation in response does not lose that operation's data to this clean-up.
    m_backupImage.clear();
    m_listRestore.clear();
    if (!success)
        notifyOperationResult(m_eTagApply, message, false, true);
    endOperation(success);
}

void SendCardforKrelayAccessor::notifyProgress(int value)
{
    // Progress uses the same signal as a result, marked by m_bInProgress. Values up to 100 go out
    // as plain digits, so 61 becomes "61" and -1 becomes "-1"; anything above 100, such as the 101
    // of a restore, becomes "finish".
    ST_OperationRes result;
    result.m_eTag = m_eTagApply;
    result.m_bSuccess = true;
    result.m_bInProgress = true;
    result.m_strMessage = value > 100 ? QStringLiteral("finish") : QString::number(value);
    emit signal_NotifyCompletedApply(result);
}

// ---- backup ----------------------------------------------------------------------------------

void SendCardforKrelayAccessor::startOneKeyBackup(bool start)
{
    m_lane->newRun();
    if (!start) {
        // Nothing to start: the operation ends as it stands.
        afterDelay(0, [this] { endOperation(true); });
        return;
    }
    // A path set beforehand is kept. The default is worked out only when none is set, and then
    // stays for later backups, each of which writes to the same file.
    if (m_strBackupPath.isEmpty())
        m_strBackupPath = defaultBackupFilePath();
    if (m_strBackupPath.isEmpty()) {
        failLater(tr("备份文件保存失败"));
        return;
    }
    m_backupImage.clear();
    m_iBackupPolls = 0;
    // The value written selects the job: 0x9A starts a backup here, while restoreSystemConfig
    // writes 0xBA to the same register. The first poll comes only after BackupStartWaitMs, 48
    // seconds, and that wait does not count against the poll limit.
    sendBackupRequest(writePackage(m_deviceAddress.portName, m_deviceAddress.deviceIndex, 0, BackupStart,
                                   QByteArray(1, char(0x9A)), QStringLiteral("writeOneKeyBackup")),
                      QStringLiteral("writeOneKeyBackup"),
                      [this](const RequestReply&) { afterDelay(BackupStartWaitMs, [this] { pollBackupState(); }); });
}

void SendCardforKrelayAccessor::pollBackupState()
{
    sendBackupRequest(
        readPackage(m_deviceAddress.portName, m_deviceAddress.deviceIndex, BackupState, 1,
                    QStringLiteral("readBackupFinishFlag")),
        QStringLiteral("readBackupFinishFlag"), [this](const RequestReply& reply) {
            const QByteArray b = replyBytes(reply);
            // An empty reply becomes -1, which matches none of the known states and so counts as
            // "not ready yet" rather than as a failure.
            const int state = b.isEmpty() ? -1 : quint8(b.at(0));
            if (state == 0x59) {
                backupEnd(false, tr("接收卡不存在"));
                return;
            }
            if (state == 0x5A) {
                backupEnd(false, tr("硬件备份过程出错"));
                return;
            }
            if (state != 0x58) {
                // The counter is raised before the test, so the 200th unfinished answer ends the
                // backup. That leaves 199 pauses of 3 seconds, about 597 seconds besides the time
                // of the requests themselves.
                if (++m_iBackupPolls >= BackupPollLimit) {
                    backupEnd(false, tr("硬件备份超时"));
                    return;
                }
                afterDelay(BackupPollMs, [this] { pollBackupState(); });
                return;
            }
            sendBackupRequest(readPackage(m_deviceAddress.portName, m_deviceAddress.deviceIndex, BackupHeader, 256,
                                          QStringLiteral("readBackupFileHeader")),
                              QStringLiteral("readBackupFileHeader"), [this](const RequestReply& header) {
                                  const QByteArray h = replyBytes(header);
                                  // The size must be exact, because bytes 2 to 5 are read next and
                                  // the later count takes 256 header bytes for granted.
                                  if (h.size() != 256) {
                                      backupEnd(false, QString());
                                      return;
                                  }
                                  m_backupImage = h;
                                  // The stream length is little-endian and excludes the header:
                                  // bytes 00 10 02 00 give 0x00021000, or 135168. The quint8 casts
                                  // matter where char is signed, since a byte such as 0x9A would
                                  // otherwise spread ones over the higher bits.
                                  m_uBackupSize = quint32(quint8(h.at(2))) | (quint32(quint8(h.at(3))) << 8)
                                                  | (quint32(quint8(h.at(4))) << 16) | (quint32(quint8(h.at(5))) << 24);
                                  // The length comes from the device, so it is bounded before any
                                  // of the stream is requested. This keeps a damaged header from
                                  // driving a huge download into memory.
                                  if (m_uBackupSize < 2 * KRelayPbk::TrailerSize
                                      || m_uBackupSize > quint32(KRelayPbk::MaxFileSize)) {
                                      backupEnd(false, tr("文件校验出错"));
                                      return;
                                  }
                                  if (m_pServerProxy)
                                      m_pServerProxy->IsHighSpeed(true);
                                  m_bHighSpeed = true;
                                  fetchBackupPart();
                              });
        });
}

void SendCardforKrelayAccessor::fetchBackupPart()
{
    // Counted by what arrived, so a short reply can never run the count below zero.
    const qint64 left = qint64(m_uBackupSize) + 256 - m_backupImage.size();
    // For a stream of 1000 bytes the total is 1256. With the header held, 1000 are left and 512
    // are requested; at 768 bytes held, 488 are left and that becomes the last request.
    const int length = int(qMin<qint64>(BackupPartSize, left));
    sendBackupRequest(
        readPackage(m_deviceAddress.portName, m_deviceAddress.deviceIndex, BackupStream, length,
                    QStringLiteral("readBackupFile")),
        QStringLiteral("readBackupFile"), [this, length](const RequestReply& reply) {
            const QByteArray part = replyBytes(reply);
            // A part of any other length ends the backup. Requests carry no offset, so a gap could
            // not be filled afterwards.
            if (part.size() != length) {
                backupEnd(false, QString());
                return;
            }
            m_backupImage += part;
            const qint64 total = qint64(m_uBackupSize) + 256;
            if (m_backupImage.size() < total) {
                // The header counts as progress too: 768 of 1256 bytes reports 61. The product is
                // formed in 64 bits, as a large image times 100 would overflow an int.
                notifyProgress(int(qint64(m_backupImage.size()) * 100 / total));
                fetchBackupPart();
                return;
            }
            const DeviceCapability* cap = m_pDeviceParas ? m_pDeviceParas->getDeviceCapability() : nullptr;
            // The check covers the header and stream together and needs only the verdict, hence no
            // output file. Without a device description the model is passed as -1.
            const KRelayPbk::Error error = KRelayPbk::parse(m_backupImage, cap ? int(cap->ModelID) : -1, nullptr);
            if (error == KRelayPbk::Error::SendCheck) {
                backupEnd(false, tr("发送卡校验值错误"));
                return;
            }
            if (error == KRelayPbk::Error::ReceiveCheck) {
                backupEnd(false, tr("接收卡校验值错误"));
                return;
            }
            if (error != KRelayPbk::Error::None) {
                backupEnd(false, tr("文件校验出错"));
                return;
            }
            QString why;
            if (!SafeFile::write(m_strBackupPath, m_backupImage, &why)) {
                backupEnd(false, tr("备份文件保存失败") + QStringLiteral(": ") + why);
                return;
            }
            notifyProgress(100);
            backupEnd(true, QString());
        });
}

// ---- restore ---------------------------------------------------------------------------------

void SendCardforKrelayAccessor::restoreSystemConfig(int choice)
{
    m_lane->newRun();
    // 1 restores only the receiving-card records and 2 only the header and stream. Any other
    // value, 5 for example, becomes 0 and restores both, records first.
    m_iRestoreChoice = choice == 1 || choice == 2 ? choice : 0;
    const systemParas* system = m_pDeviceParas ? m_pDeviceParas->getSystemParas() : nullptr;
    const DeviceCapability* cap = m_pDeviceParas ? m_pDeviceParas->getDeviceCapability() : nullptr;
    KRelayPbk::File file;
    // The whole file is checked before the device hears anything of it.
    if (!system || !cap || KRelayPbk::parse(system->restoreFileBytes(), cap->ModelID, &file) != KRelayPbk::Error::None) {
        failLater(tr("文件校验出错"));
        return;
    }
    m_listRestore.clear();
    if (m_iRestoreChoice != 2) {
        for (const KRelayPbk::Record& r : qAsConst(file.records)) {
            // The large area is cut into pieces that each carry their own address. Other records
            // are written whole, and those without data are left out.
            if (r.address == KRelayPbk::LargeArea) {
                for (const auto& piece : KRelayPbk::areaPieces(r))
                    m_listRestore.append({piece.first, piece.second, 1, QStringLiteral("0400")});
            } else if (!r.data.isEmpty()) {
                m_listRestore.append({r.address, r.data, 1, QString()});
            }
        }
    }
    if (m_iRestoreChoice != 1) {
        m_listRestore.append({BackupHeader, file.header, 0, QStringLiteral("writeRestoreHeader")});
        const QByteArray part = file.sendPart();
        // Each part goes to the same address, so only the order of the list tells the device where
        // it belongs. A part of 1300 bytes becomes writes of 512, 512 and 276.
        for (int at = 0; at < part.size(); at += BackupPartSize)
            m_listRestore.append({BackupStream, part.mid(at, BackupPartSize), 0, QStringLiteral("writeRestoreData")});
    }
    m_iRestoreIndex = 0;
    m_iRestoreBytes = 0;
    m_iRestoreDone = 0;
    for (const RestoreWrite& w : qAsConst(m_listRestore))
        m_iRestoreBytes += w.bytes.size();
    sendBackupRequest(writePackage(m_deviceAddress.portName, m_deviceAddress.deviceIndex, 0, BackupStart,
                                   QByteArray(1, char(0xBA)), QStringLiteral("readRestoreConfig")),
                      QStringLiteral("readRestoreConfig"), [this](const RequestReply&) {
                          if (m_pServerProxy)
                              m_pServerProxy->IsHighSpeed(true);
                          m_bHighSpeed = true;
                          restoreNext();
                      });
}

void SendCardforKrelayAccessor::restoreNext()
{
    if (m_iRestoreIndex < m_listRestore.size()) {
        // The entry is copied because the completion still needs its size, and the index moves on
        // before sending, so in the completion it already points to the next write.
        const RestoreWrite w = m_listRestore.at(m_iRestoreIndex++);
        // Receiving-card records go to the first card of the first output.
        sendBackupRequest(writePackage(m_deviceAddress.portName, m_deviceAddress.deviceIndex, w.deviceType, w.address,
                                       w.bytes, w.tag),
                          w.tag, [this, w](const RequestReply&) {
                              m_iRestoreDone += w.bytes.size();
                              // The last write reports nothing here; 100 is kept for the true end,
                              // which for choices 0 and 2 comes only after the device has
                              // confirmed. The test for zero bytes guards the division.
                              if (m_iRestoreBytes > 0 && m_iRestoreIndex < m_listRestore.size())
                                  notifyProgress(int(m_iRestoreDone * 100 / m_iRestoreBytes));
                              restoreNext();
                          });
        return;
    }
    if (m_iRestoreChoice == 1) {
        notifyProgress(100);
        backupEnd(true, QString());
        return;
    }
    if (m_pServerProxy)
        m_pServerProxy->IsHighSpeed(false);
    m_bHighSpeed = false;
    // The finish flag is written as 0x78 and read back from the same register. Only 0x80 lets the
    // restore go on; an empty reply counts as a refusal.
    sendBackupRequest(
        writePackage(m_deviceAddress.portName, m_deviceAddress.deviceIndex, 0, RestoreFinish, QByteArray(1, char(0x78)),
                     QStringLiteral("m_writeRestoreFinishFlag")),
        QStringLiteral("m_writeRestoreFinishFlag"), [this](const RequestReply&) {
            sendBackupRequest(
                readPackage(m_deviceAddress.portName, m_deviceAddress.deviceIndex, RestoreFinish, 1,
                            QStringLiteral("m_readRestoreFinishFlag")),
                QStringLiteral("m_readRestoreFinishFlag"), [this](const RequestReply& reply) {
                    const QByteArray b = replyBytes(reply);
                    if (b.isEmpty() || quint8(b.at(0)) != 0x80) {
                        backupEnd(false, tr("校验"));
                        return;
                    }
                    notifyProgress(101);
                    // The final state is read once after 90 seconds and is not polled. 0x64 means
                    // success; any other answer sends "-1" as progress before the failure result.
                    afterDelay(RestoreWaitMs, [this] {
                        sendBackupRequest(
                            readPackage(m_deviceAddress.portName, m_deviceAddress.deviceIndex, RestoreState, 1,
                                        QStringLiteral("readRestoreWait")),
                            QStringLiteral("readRestoreWait"), [this](const RequestReply& state) {
                                const QByteArray s = replyBytes(state);
                                if (s.isEmpty() || quint8(s.at(0)) != 0x64) {
                                    notifyProgress(-1);
                                    backupEnd(false, QString());
                                    return;
                                }
                                notifyProgress(100);
                                backupEnd(true, QString());
                            });
                    });
                });
        });
}

} // namespace krelay
