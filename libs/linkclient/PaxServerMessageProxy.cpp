/*
 * Queues requests for a communication server and keeps them on record in m_pending. A Send method
 * checks the package, SendPackageMessage() encodes it as a text line, records it and puts a
 * command into m_commands, and the send worker is woken. Initalize() comes first, as it creates
 * the client and the three workers whose ticks drive the slots; Register() then opens the way for
 * sends and Terminate() closes it. The queues, the workers and the version are guarded by separate
 * mutexes, which are taken one at a time.
 */
#include "PaxServerMessageProxy.h"

#include "LinkClientLog.h"
#include "LinkSettings.h"
#include "MessageClient.h"
#include "MsgThread.h"
#include "MyEvent.h"
#include "NotifyStruct.h"
#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestReadMemData.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"
#include "PackageRequestWriteMemData.h"
#include "SpecialPackageRequest.h"
#include "WndPackageBase.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QThread>

namespace {

// Control codes of the private control message.
constexpr int kStartSpecialPacket = 15;
constexpr int kEndSpecialPacket = 16;
constexpr int kChangeBaudRate = 17;
constexpr int kByteFormQuery = 18;
constexpr int kOptionQuery = 19;
constexpr int kSupported = 5;

constexpr int kWorkerStopWaitMs = 1000;

int specialParameter(const SpecialPackageRequest* request)
{
    // Packs two values into one int: the low byte of the id from bit 16 up, with the timeout added
    // below it. Id 2 with timeout 500 gives 131072 + 500 = 131572.
    return int(((quint32(request->id()) & 0xFFu) << 16) + request->timeOut());
}

// "COM12" -> 12: the digits right after the first three characters.
quint32 portNumber(const QString& port)
{
    quint32 number = 0;
    // The bound is tested before the multiplication, so the largest possible result is 16777215 *
    // 10 + 9 = 167772159 and quint32 cannot wrap. A name without digits at that place gives 0.
    for (int i = 3; i < port.size() && port.at(i).isDigit() && number < 0x1000000u; ++i)
        number = number * 10 + quint32(port.at(i).digitValue());
    return number;
}

} // namespace

PaxServerMessageProxy::PaxServerMessageProxy()
    : PaxServerMessageProxy(textPackage, true)
{
}

PaxServerMessageProxy::PaxServerMessageProxy(PackageType form, bool option)
    : m_packageType(form)
    , m_option(option)
{
}

PaxServerMessageProxy::~PaxServerMessageProxy()
{
    m_notifyStop = true;
    m_sendStop = true;
    releaseWorkers();
    for (PackageBase* package : emptyQueues())
        PackageBase::clear(package);
    ClearEquipmentTable();
    if (m_client) {
        // A QObject may be deleted directly only from its own thread; otherwise deleteLater()
        // leaves it to that thread's event loop.
        if (m_client->thread() == QThread::currentThread())
            delete m_client;
        else
            m_client->deleteLater();
    }
}

void PaxServerMessageProxy::Initalize()
{
    // The client is kept across calls, so receivedInfos is connected once and a second Initalize()
    // does not deliver each message twice.
    if (!m_client) {
        m_client = new MessageClient;
        connect(m_client, &MessageClient::receivedInfos, this, &PaxServerMessageProxy::OnReceiveMessage,
                Qt::QueuedConnection);
    }
    releaseWorkers();
    m_missCount = 0;
    m_notifyStop = false;
    m_sendStop = false;

    // Replies are handed on as they arrive (ReceivedMessage) and the notify
    // ticks fail the overdue; the sends stay paced by the send tick.
    auto* notifyWorker = new MsgThread(LinkSettings::notifyTickMs());
    auto* sendWorker = new MsgThread(LinkSettings::sendTickMs());
    auto* handshakeWorker = new MsgThread(LinkSettings::handshakeMs());
    connect(notifyWorker, &MsgThread::doInfo, this, &PaxServerMessageProxy::NotifyThreadFun, Qt::QueuedConnection);
    connect(sendWorker, &MsgThread::doInfo, this, &PaxServerMessageProxy::SendThreadFun, Qt::QueuedConnection);
    connect(handshakeWorker, &MsgThread::doInfo, this, &PaxServerMessageProxy::TimeOut, Qt::QueuedConnection);
    {
        QMutexLocker lock(&m_workerMutex);
        m_notifyWorker = notifyWorker;
        m_sendWorker = sendWorker;
        m_handshakeWorker = handshakeWorker;
    }
    // Started last, when the signals are connected and the members set, so that the first tick
    // already finds its worker.
    notifyWorker->start(QThread::InheritPriority);
    sendWorker->start(QThread::InheritPriority);
    handshakeWorker->start(QThread::InheritPriority);
}

void PaxServerMessageProxy::releaseWorkers()
{
    // The pointers are taken out under the lock and waited for outside it, so wakeWorker() and
    // tickDone() meet either a live worker or null and are not held up by the wait.
    QList<MsgThread*> workers;
    {
        QMutexLocker lock(&m_workerMutex);
        workers = {m_notifyWorker, m_sendWorker, m_handshakeWorker};
        m_notifyWorker = m_sendWorker = m_handshakeWorker = nullptr;
    }
    // All are told to stop before the first wait, so they wind down side by side; the waits
    // together last at most about 3 * 1000 ms.
    for (MsgThread* worker : workers) {
        if (worker)
            worker->setStop(true);
    }
    for (MsgThread* worker : workers) {
        if (!worker)
            continue;
        // A worker wakes at once when told to stop; one that is still busy
        // emitting goes when it has finished.
        if (worker->wait(kWorkerStopWaitMs)) {
            delete worker;
        } else {
            qCWarning(lcLinkClient,
                      "PaxServerMessageProxy: a worker did not stop in time; it is released when it ends");
            connect(worker, &QThread::finished, worker, &QObject::deleteLater);
            // The thread may have ended between the timed-out wait and the connect, in which case
            // finished() would go unseen. If both paths post a deletion, the worker is still
            // deleted once.
            if (worker->isFinished())
                worker->deleteLater();
        }
    }
}

void PaxServerMessageProxy::Terminate()
{
    if (m_notifyStop.exchange(true))
        return;
    m_sendStop = true;
    releaseWorkers();
    // m_sendStop is already set, so acceptsSends() turns new packages away while the queues are
    // emptied. The dropped packages are failed last, with no lock held.
    const QList<PackageBase*> dropped = emptyQueues();
    ClearEquipmentTable();
    failRequests(dropped, Failure::Cancelled);
}

QList<PackageBase*> PaxServerMessageProxy::emptyQueues()
{
    // Hands the packages to the caller, who has to clear or fail them; the records, replies and
    // commands are deleted here. A package whose command is dropped from m_commands is not lost
    // with it, as SendPackageMessage() recorded it in m_pending first.
    QList<PackageBase*> packages;
    {
        QMutexLocker lock(&m_pendingMutex);
        for (WndPackageBase* record : qAsConst(m_pending)) {
            packages.append(record->package());
            delete record;
        }
        m_pending.clear();
    }
    {
        QMutexLocker lock(&m_replyMutex);
        qDeleteAll(m_replies);
        m_replies.clear();
    }
    {
        QMutexLocker lock(&m_commandMutex);
        qDeleteAll(m_commands);
        m_commands.clear();
    }
    return packages;
}

bool PaxServerMessageProxy::Register(QString clientName, QString* serverVersion)
{
    Q_UNUSED(clientName)
    m_registered = false;
    // The server forgets a client that registers again: what was pending
    // will never be answered.
    failRequests(emptyQueues(), Failure::Cancelled);
    // Must follow emptyQueues(), which would otherwise delete this command too. It calls
    // SendCommand() directly because acceptsSends() is false until registration succeeds.
    SendCommand(MessageIDs::registerClient, QString());

    const int passes = LinkSettings::registerPasses();
    const int passMs = LinkSettings::registerPassMs();
    for (int pass = 0; pass < passes && !m_registered; ++pass) {
        // The ticks and server messages reach this object as queued events, so this wait has to
        // pump them; sleeping alone would keep the command in the queue. With 10 passes of 50 ms
        // the loop sleeps 500 ms at most.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (m_registered)
            break;
        QThread::msleep(ulong(passMs));
    }
    QThread::msleep(ulong(passMs));

    if (m_client) {
        if (packageType() == bytePackage) {
            const int answer = m_client->SendControl(kByteFormQuery, int(m_client->OwnWindowHandle()));
            // Packages travel in the text form only; the byte form is not built.
            if (answer == kSupported)
                qCDebug(lcLinkClient) << "the server offers the byte form; staying with the text form";
            setPackageType(textPackage);
        }
        if (!m_option) {
            // Asked only while the option is off; any answer but kSupported switches it on.
            if (m_client->SendControl(kOptionQuery, int(m_client->OwnWindowHandle())) != kSupported)
                m_option = true;
        }
    }
    if (serverVersion)
        *serverVersion = ServerVer();
    return m_registered;
}

bool PaxServerMessageProxy::UnRegister()
{
    if (!m_registered)
        return true;
    if (!m_client)
        return false;
    // Only local state changes: nothing goes to the server, and the workers and queues are left as
    // they are. acceptsSends() is false until the next registration.
    m_registered = false;
    ClearEquipmentTable();
    return true;
}

bool PaxServerMessageProxy::hasLinkWindow() const
{
    return m_client && m_client->OwnWindowHandle() != 0;
}

QString PaxServerMessageProxy::ServerVer() const
{
    QMutexLocker lock(&m_versionMutex);
    return m_serverVersion;
}

void PaxServerMessageProxy::setServerVersion(const QString& version)
{
    QMutexLocker lock(&m_versionMutex);
    m_serverVersion = version;
}

bool PaxServerMessageProxy::acceptsSends() const
{
    // After Terminate() nothing would ever send a queued line again.
    return m_registered && !m_sendStop;
}

bool PaxServerMessageProxy::ConnectController()
{
    return acceptsSends() && SendCommand(MessageIDs::connectAllController, QString());
}

bool PaxServerMessageProxy::ConnectController(QString port)
{
    return acceptsSends() && !port.isEmpty() && SendCommand(MessageIDs::connectController, port);
}

bool PaxServerMessageProxy::CancelServerAllSend()
{
    return acceptsSends() && SendCommand(MessageIDs::cancelAllSend, QString());
}

bool PaxServerMessageProxy::CancelServerSend(QString port)
{
    return acceptsSends() && SendCommand(MessageIDs::cancelSend, port);
}

// True means the package is pending and m_pending keeps the pointer, so the caller must not delete
// it. After a refusal nothing new is recorded.
bool PaxServerMessageProxy::queuePackage(PackageBase* package, const char* operation)
{
    if (!package || !acceptsSends())
        return false;
    if (!SendPackageMessage(package)) {
        qCWarning(lcLinkClient, "PaxServerMessageProxy: %s refused request %u", operation,
                  uint(package->getSerialNum()));
        return false;
    }
    return true;
}

bool PaxServerMessageProxy::SendRequestReadData(PackageRequestReadData* package)
{
    // A read of no bytes is refused, whereas SendRequestWriteData() lets 0 through. Null falls
    // through to queuePackage(), which refuses it.
    if (package && package->getPackageDataLength() <= 0)
        return false;
    return queuePackage(package, "SendRequestReadData");
}

bool PaxServerMessageProxy::SendRequestReadFile(PackageRequestReadFile* package)
{
    if (package && package->getPackageDataLength() <= 0)
        return false;
    return queuePackage(package, "SendRequestReadFile");
}

bool PaxServerMessageProxy::SendRequestReadMemData(PackageRequestReadMemData* package)
{
    if (package && package->getPackageDataLength() <= 0)
        return false;
    return queuePackage(package, "SendRequestReadMemData");
}

bool PaxServerMessageProxy::SendRequestWriteData(PackageRequestWriteData* package)
{
    // A negative length marks a package its constructor refused.
    if (package && package->getPackageDataLength() < 0)
        return false;
    return queuePackage(package, "SendRequestWriteData");
}

bool PaxServerMessageProxy::SendRequestWriteMemData(PackageRequestWriteMemData* package)
{
    if (package && package->getPackageDataLength() < 0)
        return false;
    return queuePackage(package, "SendRequestWriteMemData");
}

bool PaxServerMessageProxy::SendRequestWriteFile(PackageRequestWriteFile* package)
{
    if (package) {
        const QFileInfo file(PackageBase::localFilePath(package->FileNameWithPaht()));
        if (!file.isFile() || file.size() <= 0) {
            qCWarning(lcLinkClient, "PaxServerMessageProxy: write-file request %u refused: %s is missing or empty",
                                    uint(package->getSerialNum()), qUtf8Printable(package->FileNameWithPaht()));
            return false;
        }
    }
    return queuePackage(package, "SendRequestWriteFile");
}

bool PaxServerMessageProxy::SendStartRequestSpecialPacke(SpecialPackageRequest* request, int* result)
{
    if (!request || !m_registered)
        return false;
    // Goes straight to the client, past the command queue, and has the answer at once; without a
    // client it is -1. Only 1 counts as success. *result is left untouched when the first test
    // fails.
    const int answer = m_client ? m_client->SendControl(kStartSpecialPacket, specialParameter(request)) : -1;
    if (result)
        *result = answer;
    return answer == 1;
}

bool PaxServerMessageProxy::SendEndRequestSpecialPacke(SpecialPackageRequest* request, int* result)
{
    if (!request || !m_registered)
        return false;
    const int answer = m_client ? m_client->SendControl(kEndSpecialPacket, specialParameter(request)) : -1;
    if (result)
        *result = answer;
    return answer == 1;
}

bool PaxServerMessageProxy::SendRequestOrder(SpecialPackageRequest* request)
{
    // Unlike the start and end calls this one is queued, so true says nothing about the server's
    // answer.
    return request && acceptsSends() && SendCommand(MessageIDs::requestOrder, request->MakePackage());
}

bool PaxServerMessageProxy::SendChangebaudRate(QString port, ServerComBaudRateType type)
{
    if (!m_registered || !m_client)
        return false;
    const quint32 baud = type == baudRate1048576 ? 1048576u : 115200u;
    // The port number goes into the top byte and the rate below it; 1048576 is less than 2^24, so
    // the rate stays clear of the port. COM3 at 115200 gives 50331648 + 115200 = 50446848.
    const int parameter = int((portNumber(port) << 24) + baud);
    return m_client->SendControl(kChangeBaudRate, parameter) == 1;
}

void PaxServerMessageProxy::IsHighSpeed(bool on)
{
    // Held so that releaseWorkers() cannot delete a worker in use here. Workers that Initalize()
    // creates later are not given this setting.
    QMutexLocker lock(&m_workerMutex);
    if (m_sendWorker)
        m_sendWorker->IsHighSpeed(on);
    if (m_notifyWorker)
        m_notifyWorker->IsHighSpeed(on);
}

bool PaxServerMessageProxy::DeletcPackage(PackageBase* package)
{
    if (!package)
        return false;
    // Only the six concrete types are accepted; a plain PackageRequestWrite is left alone and
    // yields false.
    if (!dynamic_cast<PackageRequestReadData*>(package) && !dynamic_cast<PackageRequestReadFile*>(package)
        && !dynamic_cast<PackageRequestReadMemData*>(package) && !dynamic_cast<PackageRequestWriteData*>(package)
        && !dynamic_cast<PackageRequestWriteFile*>(package)
        && !dynamic_cast<PackageRequestWriteMemData*>(package))
        return false;
    PackageBase::clear(package);
    return true;
}

bool PaxServerMessageProxy::MatchRequest(uint serial, WndPackageBase* record)
{
    Q_UNUSED(record)
    QMutexLocker lock(&m_pendingMutex);
    for (int i = m_pending.size() - 1; i >= 0; --i) {
        if (uint(m_pending.at(i)->package()->getSerialNum()) == serial) {
            qCDebug(lcLinkClient) << "request" << serial << "is pending";
            return true;
        }
    }
    return false;
}

int PaxServerMessageProxy::pendingRequestCount() const
{
    QMutexLocker lock(&m_pendingMutex);
    return m_pending.size();
}

// Has no registration test, since Register() itself depends on it; true means queued, not sent.
bool PaxServerMessageProxy::SendCommand(MessageIDs id, QString text)
{
    auto* command = new NotifyStruct;
    command->setMessageId(id);
    command->setText(text);
    command->setBytes(text.toUtf8());
    int length;
    {
        QMutexLocker lock(&m_commandMutex);
        m_commands.append(command);
        length = m_commands.size();
    }
    qCDebug(lcLinkClient) << "command queue:" << length;
    wakeWorker(&PaxServerMessageProxy::m_sendWorker);
    return true;
}

bool PaxServerMessageProxy::SendPackageMessage(PackageBase* package)
{
    if (!package)
        return false;
    MessageIDs id;
    QString text;
    // Encoding comes before any bookkeeping, so a refused package leaves neither a record nor a
    // command behind.
    ParseSendPackageInfo(package, &id, &text);
    if (text.isEmpty())
        return false; // the text form refused it and said why
    {
        QMutexLocker lock(&m_pendingMutex);
        // Compares pointers, not serial numbers. Test and append share one lock, so two threads
        // cannot both add the same package.
        for (const WndPackageBase* record : qAsConst(m_pending)) {
            if (record->package() == package) {
                qCWarning(lcLinkClient, "PaxServerMessageProxy: request %u is already pending",
                          uint(package->getSerialNum()));
                return false;
            }
        }
        // The record has to exist before the command does, or a quick reply could find no request
        // to match.
        m_pending.append(new WndPackageBase(0, package));
    }
    auto* command = new NotifyStruct;
    command->setMessageId(id);
    command->setText(text);
    command->setPackage(package);
    {
        QMutexLocker lock(&m_commandMutex);
        m_commands.append(command);
    }
    wakeWorker(&PaxServerMessageProxy::m_sendWorker);
    return true;
}

void PaxServerMessageProxy::ParseSendPackageInfo(PackageBase* package, MessageIDs* id, QString* text)
{
    MessageIDs messageId = MessageIDs::readData;
    QString line;
    // The concrete classes are tried first: a PackageRequestWriteData is also a
    // PackageRequestWrite and would match that cast too. An unknown type leaves readData with an
    // empty line, so callers must look at the text, not the id.
    if (auto* p = dynamic_cast<PackageRequestReadData*>(package)) {
        messageId = MessageIDs::readData;
        line = p->makePackageRequest();
    } else if (auto* p = dynamic_cast<PackageRequestReadFile*>(package)) {
        messageId = MessageIDs::readFile;
        line = p->makePackageRequest();
    } else if (auto* p = dynamic_cast<PackageRequestReadMemData*>(package)) {
        messageId = MessageIDs::readMemData;
        line = p->makePackageRequest();
    } else if (auto* p = dynamic_cast<PackageRequestWriteData*>(package)) {
        messageId = MessageIDs::writeData;
        line = p->makePackageRequest();
    } else if (auto* p = dynamic_cast<PackageRequestWriteFile*>(package)) {
        messageId = MessageIDs::writeFile;
        line = p->makePackageRequest();
    } else if (auto* p = dynamic_cast<PackageRequestWriteMemData*>(package)) {
        messageId = MessageIDs::writeMemData;
        line = p->makePackageRequest();
    } else if (auto* p = dynamic_cast<PackageRequestRead*>(package)) {
        // A plain read or write package has no class of its own to tell its kind, so its type
        // value picks the id; anything but file and memData counts as data.
        const int kind = p->getReadType();
        messageId = kind == ReadTypes::file ? MessageIDs::readFile
            : kind == ReadTypes::memData    ? MessageIDs::readMemData
                                            : MessageIDs::readData;
        line = p->makePackageRequest();
    } else if (auto* p = dynamic_cast<PackageRequestWrite*>(package)) {
        const int kind = p->writeType();
        messageId = kind == WriteTypes::file ? MessageIDs::writeFile
            : kind == WriteTypes::memData    ? MessageIDs::writeMemData
                                             : MessageIDs::writeData;
        line = p->makePackageRequest();
    }
    if (id)
        *id = messageId;
    if (text)
        *text = line;
}

void PaxServerMessageProxy::ParsePackageInfo(PackageBase* package, NotifyTypes* type, QString* text)
{
    // There is no fallback for the plain base classes: a package that matches none of the six
    // casts yields broadcastReply and an empty line.
    int notifyType = NotifyTypes::broadcastReply;
    QString line;
    if (auto* p = dynamic_cast<PackageRequestReadData*>(package)) {
        notifyType = NotifyTypes::readDataReply;
        line = p->makePackageReply();
    } else if (auto* p = dynamic_cast<PackageRequestReadFile*>(package)) {
        notifyType = NotifyTypes::readFileReply;
        line = p->makePackageReply();
    } else if (auto* p = dynamic_cast<PackageRequestReadMemData*>(package)) {
        notifyType = NotifyTypes::readMemDataReply;
        line = p->makePackageReply();
    } else if (auto* p = dynamic_cast<PackageRequestWriteData*>(package)) {
        notifyType = NotifyTypes::writeDataReply;
        line = p->makePackageReply();
    } else if (auto* p = dynamic_cast<PackageRequestWriteFile*>(package)) {
        notifyType = NotifyTypes::writeFileReply;
        line = p->makePackageReply();
    } else if (auto* p = dynamic_cast<PackageRequestWriteMemData*>(package)) {
        notifyType = NotifyTypes::writeMemDataReply;
        line = p->makePackageReply();
    }
    if (type)
        *type = NotifyTypes(notifyType);
    if (text)
        *text = line;
}

// Takes a pointer to member, not the worker itself, so the member is read under the lock. A worker
// passed by value could have been deleted by releaseWorkers() before the lock was taken.
void PaxServerMessageProxy::wakeWorker(MsgThread* PaxServerMessageProxy::*worker)
{
    QMutexLocker lock(&m_workerMutex);
    if (MsgThread* w = this->*worker)
        w->wake();
}

// A tick queued before releaseWorkers() may be handled after it; the member is null by then,
// unless Initalize() has set a new worker, and the call does nothing.
void PaxServerMessageProxy::tickDone(MsgThread* PaxServerMessageProxy::*worker, bool moreWork)
{
    QMutexLocker lock(&m_workerMutex);
    if (MsgThread* w = this->*worker)
        w->tickDone(moreWork);
}
