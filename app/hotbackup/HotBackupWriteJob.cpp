#include "HotBackupWriteJob.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CommonFunction.h"
#include "CustomMegBox.h"
#include "DataSendRes.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceDataAdapter.h"
#include "Dialog_Processing.h"
#include "HWAccessorSender.h"
#include "HWDeviceBkDataAccessor.h"
#include "HotBackupEntries.h"
#include "HotBackupGeometry.h"
#include "HotBackupLog.h"
#include "SaveSendCardParamAccessor.h"
#include "SingleSenderRedunantAccessor.h"

#include <QApplication>
#include <QTimer>

#include <memory>

namespace {

// The texts are the main window's, as its translations have them.
QString text(const char* source)
{
    return QCoreApplication::translate("MainWindow", source);
}

void closeWaitDialog(BackupRecords& records)
{
    if (Dialog_Processing* dialog = records.takeWaitDialog()) {
        dialog->hide();
        dialog->deleteLater();
    }
}

// The roles written become the ones known; a device left alone (devUnknown)
// keeps the role it was known to hold, so that the next editor does not take
// it for none.
void keepRoles(BackupRecords& records, const BackupRecords::RoleMap& written)
{
    for (auto it = written.constBegin(); it != written.constEnd(); ++it) {
        if (it.key() && it.value() != devUnknown)
            records.roles().insert(it.key(), it.value());
    }
}

QList<BackInfo*>* entryAt(const HotBackupWriteJob::EntryMap& map, int index, QString* port)
{
    if (index < 0 || index >= map.size())
        return nullptr;
    auto it = map.constBegin() + index;
    *port = it.key();
    return it.value();
}

} // namespace

HotBackupWriteJob::HotBackupWriteJob(BackupRecords& records, JobHost& host, Window& window, QObject* parent)
    : QObject(parent)
    , records(records)
    , host(host)
    , window(window)
{
    // The role step of a write; outside a write it changes nothing.
    connect(&records, &BackupRecords::rolesWritten, this, &HotBackupWriteJob::rolesWritten);
}

HotBackupWriteJob::~HotBackupWriteJob()
{
    BackupRecords::freeRecords(writeMap);
}

IPaxServerBaseProxy* HotBackupWriteJob::proxy() const
{
    DeviceDataAdapter* adapter = window.adapter();
    return adapter ? adapter->serverProxy() : nullptr;
}

QList<DeviceBaseInfo*> HotBackupWriteJob::readableDevices(const QList<DeviceBaseInfo*>& devices)
{
    const QMap<int, DeviceCapability*> capabilities = DeviceCapabilityCollection::getInstance()
                                                          ? DeviceCapabilityCollection::getInstance()->getDeviceCapMap()
                                                          : QMap<int, DeviceCapability*>();
    QList<DeviceBaseInfo*> readable;
    for (DeviceBaseInfo* device : devices) {
        const DeviceCapability* capability = device ? capabilities.value(device->getDevModelID(), nullptr) : nullptr;
        if (device && !(capability && capability->DeviceType != 0 && capability->IsSupportKrelay))
            readable.append(device);
    }
    return readable;
}

QList<DeviceBaseInfo*> HotBackupWriteJob::writtenDevices(const QList<DeviceBaseInfo*>& devices, const EntryMap& entries,
                                                         const QMap<DeviceBaseInfo*, enumDevMStypeReult>& roles)
{
    QList<DeviceBaseInfo*> written;
    for (DeviceBaseInfo* device : devices) {
        const bool ported = device && entries.contains(device->getCommPortName());
        const bool roled = device && roles.value(device, devUnknown) != devUnknown;
        if (ported || roled)
            written.append(device);
    }
    return written;
}

void HotBackupWriteJob::write(EntryMap entries, bool fromTable)
{
    if (writing) {
        // One write at a time: a second hand-over while one runs is refused.
        BackupRecords::freeRecords(entries);
        CustomMegBox::informationMessageBox(QApplication::activeModalWidget(),
                                            text(QT_TRANSLATE_NOOP("MainWindow", "提示")),
                                            text(QT_TRANSLATE_NOOP("MainWindow", "正在发送备份信息，请稍候。")),
                                            text(QT_TRANSLATE_NOOP("MainWindow", "确定")));
        return;
    }
    BackupRecords::freeRecords(writeMap);
    writeMap = entries;
    cursor = 0;
    if (window.projectDevices().isEmpty()) {
        CustomMegBox::informationMessageBox(
            QApplication::activeModalWidget(), text(QT_TRANSLATE_NOOP("MainWindow", "提示")),
            text(QT_TRANSLATE_NOOP("MainWindow", "设备不存在!")), text(QT_TRANSLATE_NOOP("MainWindow", "确定")));
        finishWrite(false);
        return;
    }
    if (!window.isOnlineMode()) {
        if (entries.isEmpty())
            return;
        writing = true;
        keepRoles(records, records.pendingRoles());
        QString port;
        QList<BackInfo*>* list = entryAt(writeMap, 0, &port);
        applyEntry(list, port, false);
        return;
    }
    if (entries.isEmpty()) {
        CustomMegBox::informationMessageBox(
            QApplication::activeModalWidget(), text(QT_TRANSLATE_NOOP("MainWindow", "提示")),
            text(QT_TRANSLATE_NOOP("MainWindow", "无数据发送!")), text(QT_TRANSLATE_NOOP("MainWindow", "确定")));
        return;
    }
    writing = true;
    records.clearPending();
    closeWaitDialog(records);
    QWidget* parent = window.waitParent(fromTable);
    auto* wait = new Dialog_Processing(parent ? parent : host.dialogParent());
    wait->setTextLabelValue(text(QT_TRANSLATE_NOOP("MainWindow", "正在发送并固化备份信息到硬件，请稍候。")), false);
    wait->showNormal();
    records.setWaitDialog(wait);
    // The roles go to the cards' RAM only: the save comes after the check.
    startRoleWrite(false);
}

void HotBackupWriteJob::rolesWritten(const QMap<DeviceBaseInfo*, bool>& results)
{
    if (!writing)
        return;
    for (auto it = results.constBegin(); it != results.constEnd(); ++it) {
        if (!it.value()) {
            finishWrite(false);
            return;
        }
    }
    QString port;
    QList<BackInfo*>* list = entryAt(writeMap, cursor, &port);
    applyEntry(list, port, window.isOnlineMode());
}

void HotBackupWriteJob::applyEntry(QList<BackInfo*>* list, const QString& port, bool online)
{
    const QList<BackInfo*> empty;
    records.setRecordsOfPort(port, list ? list : &empty);
    window.recordsChanged();
    if (online) {
        sendPort(port);
        return;
    }
    ++cursor;
    QString next;
    if (QList<BackInfo*>* following = entryAt(writeMap, cursor, &next)) {
        applyEntry(following, next, false);
        return;
    }
    writing = false;
    BackupRecords::freeRecords(writeMap);
    CustomMegBox::informationMessageBox(host.dialogParent(), text(QT_TRANSLATE_NOOP("MainWindow", "提示")),
                                        text(QT_TRANSLATE_NOOP("MainWindow", "保存成功!")),
                                        text(QT_TRANSLATE_NOOP("MainWindow", "确定")));
    finishWrite(true);
}

void HotBackupWriteJob::sendPort(const QString& port)
{
    const auto end = [this](bool ok) {
        if (writing)
            ok ? portSent() : finishWrite(false);
        else
            finishSend(ok);
    };
    IPaxServerBaseProxy* link = proxy();
    if (!link) {
        end(false);
        return;
    }
    // What goes to the cards is what the end of the send looks at.
    records.setPendingRecordsOfPort(port, records.records().value(port));
    auto* accessor
        = new HWDeviceBkDataAccessor(link, records.onlineDeviceByCommPort(window.projectDevices()), &records.records());
    connect(accessor, &HWAccessorResData::notifySendBkResult, this, [accessor, end](QList<DataSendRes*>, bool ok) {
        accessor->deleteLater();
        end(ok);
    });
    if (!accessor->sendDeviceBkDataToHW(port)) {
        delete accessor;
        end(false);
    }
}

// The backup cards of the port's pairs take the montage control; then the
// next port, or after the last one the check of what the cards hold.
void HotBackupWriteJob::portSent()
{
    IPaxServerBaseProxy* link = proxy();
    if (!link) {
        finishWrite(false);
        return;
    }
    const QList<DeviceBaseInfo*> backupCards
        = CommonFunction::getSlvDeviceList(records.records(), window.onlineDevices());
    HWAccessorSender* sender = HWAccessorSender::getInstance(link);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(
        sender, &HWAccessorSender::signal_completedScreenMontageCtrl, this,
        [this, connection](bool montaged) {
            disconnect(*connection);
            if (!montaged) {
                finishWrite(false);
                return;
            }
            ++cursor;
            QString port;
            if (QList<BackInfo*>* next = entryAt(writeMap, cursor, &port)) {
                applyEntry(next, port, window.isOnlineMode());
                return;
            }
            verify();
        },
        Qt::QueuedConnection);
    sender->screenMontageCtrlForAllDevInf(backupCards);
}

// Only a write the cards were seen to hold goes to their flash: until
// then a failure leaves what they kept over a power cycle as it was.
void HotBackupWriteJob::save()
{
    IPaxServerBaseProxy* link = proxy();
    if (!link) {
        finishWrite(false);
        return;
    }
    auto* accessor = new SaveSendCardParamAccessor(link);
    connect(accessor, &SaveSendCardParamAccessor::signal_allSetMesReturn, this, [this, accessor](bool ok) {
        accessor->deleteLater();
        saved(ok);
    });
    accessor->setDeviceList(writtenDevices(window.projectDevices(), writeMap, records.pendingRoles()));
}

void HotBackupWriteJob::saved(bool ok)
{
    // A write that ended meanwhile has shown its message already.
    if (writing)
        finishWrite(ok);
}

void HotBackupWriteJob::verify()
{
    // The master end of every pair written, as the pollers read it.
    QList<QPair<DeviceBaseInfo*, int>> ends;
    for (auto it = writeMap.constBegin(); it != writeMap.constEnd(); ++it) {
        for (const BackInfo* pair : it.value() ? *it.value() : QList<BackInfo*>()) {
            for (DeviceBaseInfo* device : window.projectDevices()) {
                if (pair && device->getCommPortName() == pair->MSTComName && device->getDeviceID() == pair->MSTDevice)
                    ends.append({device, int(pair->MSTPort)});
            }
        }
    }
    if (ends.isEmpty()) {
        save();
        return;
    }
    QList<DeviceBaseInfo*> masters;
    for (const auto& end : qAsConst(ends)) {
        if (!masters.contains(end.first))
            masters.append(end.first);
    }
    HotBackupPortStates::read(proxy(), masters, this, [this, ends](const HotBackupPortStates& states) {
        portLinkStates = states;
        bool held = true;
        const QStringList loaded = window.loadedPortKeys();
        for (const auto& end : ends) {
            // -1: not read (silent or malformed); bit 1: link; bit 2: redundant.
            const int state = states.stateOf(end.first, end.second);
            // A port with nothing behind it has nothing to switch over: the
            // cards report no redundancy there, whatever they hold.
            const bool carries = state >= 0
                                 && ((state & 1)
                                     || loaded.contains(HotBackupGeometry::portKey(
                                         end.first->getCommPortName(), end.first->getDeviceID(), end.second)));
            if (state < 0 || (carries && !(state & 2))) {
                held = false;
                qCWarning(lcHotBackup).noquote()
                    << "hot backup: port" << end.second << "of device" << end.first->getDeviceID() << "on"
                    << end.first->getCommPortName() << (state < 0 ? "was not read back" : "is not redundant");
            }
        }
        if (!writing)
            return;
        if (held)
            save();
        else
            finishWrite(false);
    });
}

// Every ending of a write comes here once: the wait dialog goes, one
// message is shown (by finishSend), and the window hears of the end.
void HotBackupWriteJob::finishWrite(bool ok)
{
    const bool wasWriting = writing;
    writing = false;
    BackupRecords::freeRecords(writeMap);
    cursor = 0;
    if (wasWriting && window.isOnlineMode())
        finishSend(ok);
    window.writeEnded();
}

void HotBackupWriteJob::showSendResult(bool ok)
{
    if (ok)
        CustomMegBox::informationMessageBox(host.dialogParent(), text(QT_TRANSLATE_NOOP("MainWindow", "提示")),
                                            text(QT_TRANSLATE_NOOP("MainWindow", "发送并固化备份信息到硬件成功!")),
                                            text(QT_TRANSLATE_NOOP("MainWindow", "确定")));
    else
        CustomMegBox::criticalMessageBox(host.dialogParent(), text(QT_TRANSLATE_NOOP("MainWindow", "错误")),
                                         text(QT_TRANSLATE_NOOP("MainWindow", "发送并固化备份信息到硬件失败!")),
                                         text(QT_TRANSLATE_NOOP("MainWindow", "确定")));
}

// The transfer copies the master ports' modes onto their backup ports; a
// backup port left with another mode would show its picture the wrong way
// round after a switch, so a failed mirror step ends in the error box.
// Exactly one box.
void HotBackupWriteJob::finishSend(bool ok)
{
    closeWaitDialog(records);
    DeviceDataAdapter* adapter = window.adapter();
    if (!ok || !adapter) {
        showSendResult(false);
        return;
    }
    const QMap<QString, QList<DeviceBaseInfo*>> mirrorDevices = records.pendingMirrorDevices(window.projectDevices());
    const auto done = [this](bool transferred) {
        mirrorTransferPending = false;
        records.copyRecords(records.writtenRecords());
        showSendResult(transferred);
        window.writeEnded();
    };
    const auto writeThen = [this, adapter, done](const MirrorMap& values) {
        bool any = false;
        for (const auto& port : values)
            any = any || !port.isEmpty();
        if (!any) {
            done(true);
            return;
        }
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection
            = connect(adapter, &DeviceDataAdapter::signal_writeMirrorEnd, this, [connection, done](bool written) {
                  disconnect(*connection);
                  done(written);
              });
        adapter->writeMirrorData(values);
    };
    mirrorTransferPending = true;
    if (!mirrorDevices.isEmpty()) {
        mirrorRead.clear();
        auto data = std::make_shared<QMetaObject::Connection>();
        *data = connect(adapter, &DeviceDataAdapter::signal_allMirrorData, this,
                        [this](MirrorMap values) { mirrorRead = values; });
        auto end = std::make_shared<QMetaObject::Connection>();
        // The adapter hands over every card it ever read: after a read
        // that ended early the bytes of this send's cards may be old ones,
        // and nothing is written from them.
        *end = connect(adapter, &DeviceDataAdapter::signal_readMirrorEnd, this,
                       [this, data, end, done, writeThen](bool read) {
                           disconnect(*data);
                           disconnect(*end);
                           if (!read) {
                               done(false);
                               return;
                           }
                           writeThen(HotBackupEntries::mirrorTransfer(mirrorRead, records.pendingRecords(),
                                                                      records.writtenRecords()));
                       });
        adapter->readMirrorData(mirrorDevices);
        return;
    }
    // No mirror device takes part: the mirror cards that a removed pair
    // named go back to "no mirror".
    writeThen(records.pendingMirrorReset(window.projectDevices()));
}

void HotBackupWriteJob::writeRoles()
{
    startRoleWrite(true);
}

void HotBackupWriteJob::startRoleWrite(bool saveEach)
{
    BackupRecords* backup = &records;
    const BackupRecords::RoleMap roles = backup->pendingRoles();
    keepRoles(records, roles);
    const auto report = [backup](const QMap<DeviceBaseInfo*, bool>& results) {
        QTimer::singleShot(0, backup, [backup, results]() { emit backup->rolesWritten(results); });
    };
    IPaxServerBaseProxy* link = proxy();
    if (!link) {
        QMap<DeviceBaseInfo*, bool> failed;
        for (auto it = roles.constBegin(); it != roles.constEnd(); ++it) {
            if (it.key() && it.value() != devUnknown)
                failed.insert(it.key(), false);
        }
        report(failed);
        return;
    }
    auto* accessor = new SingleSenderRedunantAccessor(link);
    connect(accessor, &SingleSenderRedunantAccessor::signal_allSetMesReturn, backup,
            [accessor, report](QMap<DeviceBaseInfo*, bool> results) {
                accessor->deleteLater();
                report(results);
            });
    accessor->setDevMStypeMap(roles);
    accessor->setSaveAfterWrite(saveEach);
    accessor->startWrite();
}

void HotBackupWriteJob::readFromCards()
{
    if (window.projectDevices().isEmpty())
        return;
    IPaxServerBaseProxy* link = proxy();
    if (!link)
        return;
    const QList<DeviceBaseInfo*> readable = readableDevices(window.projectDevices());
    QMap<QString, DeviceBaseInfo*> ports;
    const QMap<QString, DeviceBaseInfo*>& online = records.onlineDeviceByCommPort(window.projectDevices());
    for (auto it = online.constBegin(); it != online.constEnd(); ++it) {
        if (readable.contains(it.value()))
            ports.insert(it.key(), it.value());
    }
    auto* accessor = new HWDeviceBkDataAccessor(link, ports, &records.records());
    // A host gone before the cards answered takes the read with it.
    accessor->setParent(this);
    connect(accessor, &HWAccessorResData::notifySendBkResult, this, [this, accessor](QList<DataSendRes*> results) {
        // What each port's cards were read to hold: a send leaves such a port
        // alone until the project's pairs differ.
        QStringList failed;
        for (const DataSendRes* result : qAsConst(results)) {
            if (result && result->errorType == DataSendRes::BackupTableReadFailed)
                failed << result->portName;
        }
        for (const QString& port : accessor->comDevMap().keys()) {
            if (!failed.contains(port) && records.records().value(port, nullptr))
                records.rememberHardwareRecords(port);
        }
        accessor->deleteLater();
        tablesRead();
    });
    accessor->readDeviceBkDataFromSoftwareSpace();
}

// The roles and port states belong with the tables just read.
void HotBackupWriteJob::tablesRead()
{
    window.recordsChanged();
    readRoles();
    HotBackupPortStates::read(proxy(), readableDevices(window.projectDevices()), this,
                              [this](const HotBackupPortStates& states) { portLinkStates = states; });
}

// A device whose role could not be read stays devUnknown, so that a later
// role write leaves that card alone.
void HotBackupWriteJob::readRoles()
{
    IPaxServerBaseProxy* link = proxy();
    if (!link || window.projectDevices().isEmpty())
        return;
    auto* accessor = new SingleSenderRedunantAccessor(link);
    accessor->setParent(this);
    connect(accessor, &SingleSenderRedunantAccessor::signal_allMesReturn, this,
            [this, accessor](QMap<DeviceBaseInfo*, enumDevMStypeReult> roles) {
                records.roles() = roles;
                accessor->deleteLater();
            });
    accessor->setDeviceList(readableDevices(window.projectDevices()));
    accessor->startRead();
}
