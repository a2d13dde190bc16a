// The proxy's receiving half: notifications from the server, the ticks,
// reply matching, completions, the handshake and the server window check.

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
#include "WndPackageBase.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <memory>

namespace {

constexpr int kHandShake = 2;
// Misses in a row that are put up with: the first and second only raise the count, the third (3 >
// 2) makes TimeOut treat the server as lost.
constexpr int kMissesTolerated = 2;

// Sent as the error text of a register-error notification, as is the next constant. With the "3"
// that ReceivedMessage uses for registerError, the text lets a receiver tell a changed server
// window from missed handshakes and from a refusal by the server.
const QString kServerProviderChanged = QStringLiteral("ServerProviderChanged");
const QString kHandShakeErr = QStringLiteral("HandShakeServerProviderErr");

// Requests failed on another thread's behalf, on their way to the proxy's
// thread. Whatever never gets there (the proxy went first) is freed here.
struct FailedBatch
{
    QList<PackageBase*> requests;
    // The posted call takes requests out of the list before failing them, so after a complete run
    // nothing is left here and no request is freed twice.
    ~FailedBatch()
    {
        for (PackageBase* request : qAsConst(requests))
            PackageBase::clear(request);
    }
};

// Returns the package even when decoding fails, so that decodeReply can still try the common
// fields on it. The caller must look at *decoded before using the fields of the derived class.
template <typename Package>
PackageBase* decodeAs(const QString& text, bool* decoded)
{
    auto* package = new Package;
    *decoded = package->unPackageReply(text);
    return package;
}

} // namespace

template <typename Record>
void PaxServerMessageProxy::post(QEvent::Type type, Record* record)
{
    // High priority places the notification ahead of normal-priority events already waiting on the
    // thread, such as the queued call that handles replies. Qt owns the event once it is posted.
    QCoreApplication::postEvent(this, new MyEvent(type, this, this, record), Qt::HighEventPriority);
}

// Delivers what the On... handlers posted, now on the proxy's thread. The casts of record() are
// unchecked, so a branch must name the same argument class that the matching handler allocated for
// post().
bool PaxServerMessageProxy::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == MyEvent::notifyRegisterErrType()) {
        auto* posted = static_cast<MyEvent*>(event);
        CallBackNotifyRegisterErrEvent(posted->sender(), *static_cast<NotifyRegisterErrorEventArgs*>(posted->record()));
        return true;
    }
    if (type == MyEvent::completeConnectEquipmentType()) {
        auto* posted = static_cast<MyEvent*>(event);
        CallBackCompleteConnectEquipment(posted->sender(), *static_cast<ConnectEquipmentEventArgs*>(posted->record()));
        return true;
    }
    if (type == MyEvent::beginConnectAllControllerType()) {
        auto* posted = static_cast<MyEvent*>(event);
        CallBackBeginConnectAllController(posted->sender(), *static_cast<EventArgs*>(posted->record()));
        return true;
    }
    if (type == MyEvent::completeConnectAllControllerType()) {
        auto* posted = static_cast<MyEvent*>(event);
        CallBackCompleteConnectAllController(posted->sender(), *static_cast<EventArgs*>(posted->record()));
        return true;
    }
    return IPaxServerBaseProxy::event(event);
}

// The arguments are copied because callers pass the address of a local that is gone by the time
// the event is delivered. Null arguments become default ones, and receivers see the proxy as
// sender whatever was passed in.
void PaxServerMessageProxy::OnNotifyRegisterErr(void* sender, NotifyRegisterErrorEventArgs* args)
{
    Q_UNUSED(sender)
    post(MyEvent::notifyRegisterErrType(),
         new NotifyRegisterErrorEventArgs(args ? *args : NotifyRegisterErrorEventArgs()));
}

// Unlike the completion, this one is not posted: receivers run inside the call, on the caller's
// thread, before ReceivedMessage returns. They work on a copy, so their changes do not reach the
// caller's arguments.
void PaxServerMessageProxy::OnBeginConnectEquipment(void* sender, ConnectEquipmentEventArgs* args)
{
    ConnectEquipmentEventArgs record = args ? *args : ConnectEquipmentEventArgs();
    CallBackBeginConnectEquipment(sender, record);
}

void PaxServerMessageProxy::OnCompleteConnectEquipment(void* sender, QString port)
{
    Q_UNUSED(sender)
    post(MyEvent::completeConnectEquipmentType(), new ConnectEquipmentEventArgs(port));
}

void PaxServerMessageProxy::OnBeginConnectAllController(void* sender, EventArgs* args)
{
    Q_UNUSED(sender)
    post(MyEvent::beginConnectAllControllerType(), new EventArgs(args ? *args : EventArgs()));
}

void PaxServerMessageProxy::OnCompleteConnectAllControllerr(void* sender, EventArgs* args)
{
    Q_UNUSED(sender)
    post(MyEvent::completeConnectAllControllerType(), new EventArgs(args ? *args : EventArgs()));
}

// Calls the receivers directly, like OnBeginConnectEquipment, so the equipment table must be
// brought up to date before this is called.
void PaxServerMessageProxy::OnEquipmentChangeEvent(void* sender, EventArgs* args)
{
    EventArgs record = args ? *args : EventArgs();
    CallBackEquipmentChangeEvent(sender, record);
}

void PaxServerMessageProxy::OnBroadcastRecvedReply(void* sender, CompletePackageRequestEventArgs* args)
{
    Q_UNUSED(sender)
    Q_UNUSED(args)
}

void PaxServerMessageProxy::OnReceiveMessage(QByteArray bytes)
{
    if (bytes.isEmpty())
        return;
    // The first byte is the notification type, read as signed: 0xFF becomes -1, which
    // ReceivedMessage refuses. The bytes 01 41 42 00 give type 1 and the text "AB".
    const int type = int(static_cast<signed char>(bytes.at(0)));
    // For a message of a single byte the rest is empty; chop() then does nothing and the text is
    // empty.
    QByteArray rest = bytes.mid(1);
    rest.chop(1); // the terminating zero the server counts in its byte count
    ReceivedMessage(type, QString::fromUtf8(rest), QByteArray());
}

// Leaves the equipment table alone; callers clear it themselves, at the point where it suits their
// order of steps.
void PaxServerMessageProxy::lostRegistration()
{
    m_registered = false;
    setServerVersion(QString());
}

bool PaxServerMessageProxy::ReceivedMessage(int type, QString text, QByteArray bytes)
{
    // Checked before the miss count is cleared, so a message of unknown type does not pass for a
    // sign of life from the server.
    if (type < 0 || type > NotifyTypes::broadcastReply)
        return false;
    // Any known notification proves that the server is there, so handshakes missed before it no
    // longer count.
    m_missCount = 0;

    switch (type) {
    case NotifyTypes::registerReply: {
        // The version follows the last comma, since the table text may hold commas itself:
        // "a,b,1.2" gives the table "a,b" and the version "1.2". Without a comma everything is
        // table and the version is empty.
        const int comma = text.lastIndexOf(QLatin1Char(','));
        ParseEquipmentTable(comma < 0 ? text : text.left(comma));
        setServerVersion(comma < 0 ? QString() : text.mid(comma + 1));
        // Last, so that a Register() waiting on another thread finds the
        // table filled when it sees the flag.
        m_registered = true;
        break;
    }
    case NotifyTypes::unregistered:
        lostRegistration();
        ClearEquipmentTable();
        break;
    case NotifyTypes::disconnected:
    case NotifyTypes::registerError:
        // The registration goes first, so that receivers told of a changed window or of failed
        // requests by the next call already find the proxy unregistered.
        lostRegistration();
        CheckServerRestart();
        ClearEquipmentTable();
        if (type == NotifyTypes::registerError) {
            NotifyRegisterErrorEventArgs args(QStringLiteral("3"));
            OnNotifyRegisterErr(this, &args);
        }
        break;
    case NotifyTypes::alive:
        break;
    case NotifyTypes::beginConnectEquipment: {
        ConnectEquipmentEventArgs args(text);
        OnBeginConnectEquipment(this, &args);
        break;
    }
    case NotifyTypes::completeConnectEquipment: {
        // Here the first comma counts, because the port leads: "COM3,x,y" gives the port "COM3"
        // and the table "x,y". Without a comma the whole text is table, and no completion is
        // reported for lack of a port.
        const int comma = text.indexOf(QLatin1Char(','));
        ParseEquipmentTable(comma < 0 ? text : text.mid(comma + 1));
        const QString port = comma < 0 ? QString() : text.left(comma);
        if (!port.isEmpty())
            OnCompleteConnectEquipment(this, port);
        break;
    }
    case NotifyTypes::beginConnectAllController: {
        EventArgs args;
        OnBeginConnectAllController(this, &args);
        break;
    }
    case NotifyTypes::completeConnectAllController: {
        qCDebug(lcLinkClient) << "completeConnectAllEquipmentNotify";
        ParseEquipmentTable(text);
        EventArgs args;
        OnCompleteConnectAllControllerr(this, &args);
        break;
    }
    case NotifyTypes::equipmentChange: {
        // Parsed before the notification, whose receivers run at once and may read the table.
        ParseEquipmentTable(text);
        EventArgs args;
        OnEquipmentChangeEvent(this, &args);
        break;
    }
    default: { // 10 to 18: replies, handled by the notify tick
        auto* reply = new NotifyStruct;
        reply->setNotifyType(NotifyTypes(type));
        reply->setText(text);
        reply->setBytes(bytes);
        {
            // The reply must be in the queue before the flag below is tested. If the flag is
            // already set, the posted call has not begun and will find this reply too, so a burst
            // of replies needs a single call.
            QMutexLocker lock(&m_replyMutex);
            m_replies.append(reply);
        }
        // Handed on as it arrives, on the proxy's thread, from its event
        // loop: a round through the notify worker's thread would cost two
        // thread switches. The worker's ticks still check the overdue.
        if (!m_replyDrainPosted.exchange(true)) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Cleared before the queue is emptied, not after: a reply arriving while the
                    // loop is finishing then posts a new call instead of being left for the next
                    // notify tick.
                    m_replyDrainPosted = false;
                    handleQueuedReplies();
                },
                Qt::QueuedConnection);
        }
        break;
    }
    }
    return true;
}

void PaxServerMessageProxy::TimeOut(bool last)
{
    if (!last && m_notifyStop)
        return; // terminated: only the worker's last tick still shakes hands
    CheckServerRestart();
    // Any answer but 1 is a miss, and so is having no message window, which counts as -1.
    const int answer = m_client ? m_client->SendControl(kHandShake, int(m_client->OwnWindowHandle())) : -1;
    // A good answer is a message from the server as much as a notification
    // is, so it too clears the count: scattered misses must not add up.
    if (answer == 1) {
        m_missCount = 0;
    } else {
        ++m_missCount;
        qCDebug(lcLinkClient) << "handshake missed, answer" << answer << "misses" << m_missCount.load();
    }
    tickDone(&PaxServerMessageProxy::m_handshakeWorker, false);
    // The count is not reset here. While the server stays silent, a fourth and later miss goes
    // through the same steps again, until an answer or a notification clears it.
    if (m_missCount <= kMissesTolerated)
        return;

    lostRegistration();
    CheckServerRestart();
    // Cleared before the change is reported, because the receivers of OnEquipmentChangeEvent run
    // immediately and should not find the lost server's equipment.
    ClearEquipmentTable();
    EventArgs change;
    OnEquipmentChangeEvent(this, &change);
    NotifyRegisterErrorEventArgs error(kHandShakeErr);
    OnNotifyRegisterErr(this, &error);
}

void PaxServerMessageProxy::serverProcessEnded()
{
    lostRegistration();
    ClearEquipmentTable();
    // Queued even when the caller is on the proxy's thread, so this function returns before any
    // completion receiver runs.
    QMetaObject::invokeMethod(
        this, [this] { CheckServerRestart(); }, Qt::QueuedConnection);
}

void PaxServerMessageProxy::CheckServerRestart()
{
    if (!m_client)
        return;
    winmsg::HWND previous = 0;
    if (m_client->ServerWindowUnchanged(&previous))
        return;
    qCDebug(lcLinkClient) << "server window changed from" << previous;
    // This notification is posted, while failRequests acts at once on the proxy's thread. Called
    // there, the lost requests are therefore completed before receivers hear of the change.
    NotifyRegisterErrorEventArgs changed(kServerProviderChanged);
    OnNotifyRegisterErr(this, &changed);

    // Whether the server went away or another one took its place, nobody
    // will answer what was sent to the old one. Requests not sent yet stay
    // queued for whichever server comes next.
    QList<PackageBase*> lost;
    {
        // The records are collected under the lock and failed after it is released: a completion
        // receiver may send again, which needs this same non-recursive mutex.
        QMutexLocker lock(&m_pendingMutex);
        for (int i = 0; i < m_pending.size();) {
            WndPackageBase* record = m_pending.at(i);
            // A deadline of forever marks a request whose line has not left yet; sendOneCommand
            // sets a finite one just before sending.
            if (record->deadline().isForever()) {
                ++i;
                continue;
            }
            // The record is deleted but its package lives on, now owned by the list. The index
            // stays put after the removal because the next record moves into its place.
            lost.append(record->package());
            delete record;
            m_pending.removeAt(i);
        }
    }
    failRequests(lost, Failure::ServerChanged);
}

void PaxServerMessageProxy::SendThreadFun(bool last)
{
    if (last)
        return;
    if (!m_sendStop)
        sendOneCommand();
    bool more;
    {
        // Looked up after the send, so that commands queued in the meantime count as more work as
        // well.
        QMutexLocker lock(&m_commandMutex);
        more = !m_commands.isEmpty();
    }
    tickDone(&PaxServerMessageProxy::m_sendWorker, more && !m_sendStop);
}

void PaxServerMessageProxy::sendOneCommand()
{
    NotifyStruct* command = nullptr;
    {
        QMutexLocker lock(&m_commandMutex);
        if (m_commands.isEmpty())
            return;
        command = m_commands.takeFirst();
    }
    // Frees the command on all ways out, including the early return for a request that is no
    // longer pending.
    std::unique_ptr<NotifyStruct> release(command);
    PackageBase* package = command->package();
    // A command without a package has no pending record, so it gets no deadline and its failure is
    // reported to nobody.
    if (package) {
        // The wait for the reply starts when the line leaves.
        const int timeout = qMax(package->getTimeout(), LinkSettings::timeoutFloorMs());
        // With a package time-out of 500, a floor of 1000 and a margin of 200, the wait would be
        // max(500, 1000) + 200 = 1200 ms. The 64-bit sum cannot overflow for large time-outs.
        const qint64 waitMs = qint64(timeout) + LinkSettings::timeoutMarginMs();
        bool stillPending = false;
        QMutexLocker lock(&m_pendingMutex);
        for (WndPackageBase* record : qAsConst(m_pending)) {
            if (record->package() == package) {
                // Set before the line is sent, so a very quick reply or a server change during the
                // send already finds the request marked as sent.
                record->setDeadline(QDeadlineTimer(waitMs));
                stillPending = true;
                break;
            }
        }
        // The request was completed or dropped while its command waited. Sending the line now
        // would only bring a reply that matches nothing.
        if (!stillPending)
            return;
    }
    const bool sent = m_client && m_client->SendCopyDataText(command->messageId(), command->text());
    // Taking the record decides who completes the request: if something else took it during the
    // send, this returns false and the request is not completed a second time.
    if (!sent && package && takePendingPackage(package))
        failRequest(package, Failure::SendFailed);
}

void PaxServerMessageProxy::handleQueuedReplies()
{
    // Replies are taken one at a time and handled without the lock, so receivers may cause new
    // replies to be queued or enter this loop again. After a stop the remaining ones stay in the
    // queue.
    while (!m_notifyStop) {
        NotifyStruct* reply = nullptr;
        {
            QMutexLocker lock(&m_replyMutex);
            if (m_replies.isEmpty())
                break;
            reply = m_replies.takeFirst();
        }
        std::unique_ptr<NotifyStruct> release(reply);
        handleReply(reply);
    }
}

void PaxServerMessageProxy::NotifyThreadFun(bool last)
{
    Q_UNUSED(last)
    handleQueuedReplies();
    // Overdue requests are looked for after the queued replies, so a reply that has already
    // arrived wins over a deadline that has just expired.
    if (!m_notifyStop)
        failOverdueRequests();
    bool more;
    {
        QMutexLocker lock(&m_replyMutex);
        more = !m_replies.isEmpty();
    }
    tickDone(&PaxServerMessageProxy::m_notifyWorker, more && !m_notifyStop);
}

void PaxServerMessageProxy::handleReply(NotifyStruct* reply)
{
    const int type = reply->notifyType();
    // The range test relies on the six reply types having consecutive values in NotifyTypes.
    if (type >= NotifyTypes::readDataReply && type <= NotifyTypes::writeMemDataReply) {
        bool decoded = false;
        bool serialKnown = false;
        PackageBase* package = decodeReply(reply->text(), type, &decoded, &serialKnown);
        // Depends on serialKnown, not decoded: a reply with readable common fields still completes
        // its request, as a parse failure. A reply that comes after its request timed out finds no
        // record and is dropped.
        PackageBase* request = serialKnown ? takePendingBySerial(package->getSerialNum()) : nullptr;
        if (!request) {
            qCDebug(lcLinkClient) << "reply" << uint(package->getSerialNum()) << "matches no pending request";
            delete package;
            return;
        }
        completeRequest(request, package);
        return;
    }
    if (type == NotifyTypes::broadcastReply) {
        const QString text = reply->text();
        // The reply type follows the last comma: "a,b,11" is the body "a,b" of type 11. A type
        // that is not a number becomes 0 and is decoded as a plain PackageBase.
        const int comma = text.lastIndexOf(QLatin1Char(','));
        if (comma < 0) {
            qCWarning(lcLinkClient, "PaxServerMessageProxy: broadcast reply without its reply type dropped");
            return;
        }
        bool decoded = false;
        bool serialKnown = false;
        PackageBase* package =
            decodeReply(text.left(comma), text.mid(comma + 1).toInt(), &decoded, &serialKnown);
        // The package is only lent to the receivers. It is freed once control is back in the event
        // loop, so a receiver that needs it longer must copy it.
        CompletePackageRequestEventArgs args;
        args.setPackage(package);
        // Qt does not support exceptions passing through its event loop, so a QString thrown by a
        // receiver ends here, and the package is still released.
        try {
            CallBackBroadcastRecvedReplyEvent(this, args);
        } catch (const QString& error) {
            qCWarning(lcLinkClient).noquote() << "PaxServerMessageProxy: a broadcast receiver failed:" << error;
        }
        package->deleteLater();
    }
    // 10 and 17 carry nothing the client uses.
}

// The caller owns the returned package and recognises a failure by its packResult, as both flags
// are dropped here.
PackageBase* PaxServerMessageProxy::ParseCompleteRequest(QString text, NotifyTypes type)
{
    bool decoded = false;
    bool serialKnown = false;
    return decodeReply(text, type, &decoded, &serialKnown);
}

// Sets both flags on all paths. If decoded is false but serialKnown is true, the common fields,
// the serial number among them, can be used while those of the derived class cannot.
PackageBase* PaxServerMessageProxy::decodeReply(const QString& text, int type, bool* decoded, bool* serialKnown)
{
    PackageBase* package;
    switch (type) {
    case NotifyTypes::readDataReply: package = decodeAs<PackageRequestReadData>(text, decoded); break;
    case NotifyTypes::readFileReply: package = decodeAs<PackageRequestReadFile>(text, decoded); break;
    case NotifyTypes::readMemDataReply: package = decodeAs<PackageRequestReadMemData>(text, decoded); break;
    case NotifyTypes::writeDataReply: package = decodeAs<PackageRequestWriteData>(text, decoded); break;
    case NotifyTypes::writeFileReply: package = decodeAs<PackageRequestWriteFile>(text, decoded); break;
    case NotifyTypes::writeMemDataReply: package = decodeAs<PackageRequestWriteMemData>(text, decoded); break;
    default: package = decodeAs<PackageBase>(text, decoded); break;
    }
    if (*decoded) {
        *serialKnown = true;
        return package;
    }
    // Still the answer to a request when its common fields can be read: the
    // caller gets it, marked as not understood, rather than no answer.
    *serialKnown = package->PackageBase::unPackageReply(text);
    package->setPackResult(PackageResults::parseFailure);
    qCWarning(lcLinkClient, "PaxServerMessageProxy: reply of type %d does not decode%s", type,
                            *serialKnown ? "; delivered as a parse failure" : "");
    return package;
}

PackageBase* PaxServerMessageProxy::takePendingBySerial(int serial)
{
    QMutexLocker lock(&m_pendingMutex);
    // Searched from the end so that the newest of several requests with the same serial number
    // wins: with 7, 8, 7 pending, a reply to 7 goes to the last one. The caller takes over the
    // returned request.
    for (int i = m_pending.size() - 1; i >= 0; --i) {
        WndPackageBase* record = m_pending.at(i);
        if (record->package()->getSerialNum() == serial) {
            PackageBase* request = record->package();
            m_pending.removeAt(i);
            delete record;
            return request;
        }
    }
    return nullptr;
}

// Compares addresses without reading the package, so it may be asked about a request that has
// already been completed. True means that the caller now has to complete it.
bool PaxServerMessageProxy::takePendingPackage(PackageBase* package)
{
    QMutexLocker lock(&m_pendingMutex);
    for (int i = 0; i < m_pending.size(); ++i) {
        if (m_pending.at(i)->package() == package) {
            delete m_pending.takeAt(i);
            return true;
        }
    }
    return false;
}

void PaxServerMessageProxy::failOverdueRequests()
{
    QList<PackageBase*> overdue;
    {
        QMutexLocker lock(&m_pendingMutex);
        for (int i = 0; i < m_pending.size();) {
            WndPackageBase* record = m_pending.at(i);
            // Time spent in the command queue does not count, since the deadline is still forever
            // there.
            if (record->deadline().isForever() || !record->deadline().hasExpired()) {
                ++i;
                continue;
            }
            overdue.append(record->package());
            delete record;
            m_pending.removeAt(i);
        }
    }
    for (PackageBase* request : qAsConst(overdue)) {
        qCWarning(lcLinkClient, "PaxServerMessageProxy: no reply to request %u (tag %s) in time; failed as timed out",
                                uint(request->getSerialNum()), qUtf8Printable(request->getTag()));
        // Done outside the lock, as receivers may send again. The request has already left the
        // pending list, so a late reply cannot complete it twice.
        failRequest(request, Failure::TimedOut);
    }
}

// The request must have been taken from the pending list before. It is freed here, while the reply
// passes to the receivers, or is freed too if there are none.
void PaxServerMessageProxy::completeRequest(PackageBase* request, PackageBase* reply)
{
    // The reply is a separate object built from text, so the caller's token has to be carried over
    // from the request.
    reply->setUserToken(request->getUserToken());
    // A receiver that went away before its answer came cannot free the reply.
    const bool received = request->hasCompletionReceivers();
    try {
        emit request->CompleteRequestEvent(this, reply);
    } catch (const QString& error) {
        qCWarning(lcLinkClient).noquote() << "PaxServerMessageProxy: a completion receiver failed:" << error;
    }
    // Freed after the emit, because receivers may still look at the request while they run. From
    // here on a received reply belongs to its receiver and must not be touched.
    PackageBase::clear(request);
    if (!received) {
        qCDebug(lcLinkClient) << "nobody waits for the reply to request" << uint(reply->getSerialNum());
        PackageBase::clear(reply);
    }
}

void PaxServerMessageProxy::failRequest(PackageBase* request, Failure failure)
{
    // The results are set on the request first, because both forms of the reply below are built
    // from it.
    switch (failure) {
    case Failure::TimedOut:
        request->setCommResult(CommResults::timeout);
        break;
    case Failure::SendFailed:
        request->setPackResult(PackageResults::sendError);
        break;
    case Failure::Cancelled:
        request->setCommResult(CommResults::forcedCancel);
        break;
    case Failure::ServerChanged:
        request->setCommResult(CommResults::forcedCancel);
        request->setPackResult(PackageResults::messageDisconnect);
        break;
    }
    // Answered as the server would have: a reply package of the request's
    // class, built from the request's own reply line.
    NotifyTypes type;
    QString line;
    ParsePackageInfo(request, &type, &line);
    PackageBase* reply = nullptr;
    // An empty line, or one that does not decode, leads to the fallback below: a copy of the base
    // part alone, without the derived class's fields, so that the request is still answered.
    if (!line.isEmpty()) {
        bool decoded = false;
        bool serialKnown = false;
        reply = decodeReply(line, type, &decoded, &serialKnown);
        if (!decoded) {
            delete reply;
            reply = nullptr;
        }
    }
    if (!reply)
        reply = new PackageBase(*request);
    completeRequest(request, reply);
}

void PaxServerMessageProxy::failRequests(QList<PackageBase*> requests, Failure failure)
{
    if (requests.isEmpty())
        return;
    // On the proxy's own thread the receivers run before this returns, so callers must not hold a
    // queue lock.
    if (QThread::currentThread() == thread()) {
        for (PackageBase* request : qAsConst(requests))
            failRequest(request, failure);
        return;
    }
    // Shared because the queued functor may be copied. When its last copy goes, run or not, the
    // batch frees whatever requests it still holds, without completing them.
    auto batch = std::make_shared<FailedBatch>();
    batch->requests = requests;
    QMetaObject::invokeMethod(
        this,
        [this, batch, failure] {
            while (!batch->requests.isEmpty())
                failRequest(batch->requests.takeFirst(), failure);
        },
        Qt::QueuedConnection);
}
