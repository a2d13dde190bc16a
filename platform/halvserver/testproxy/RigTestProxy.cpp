#include "RigTestProxy.h"

#include "HalvTestProxyLog.h"
#include "LinkSettings.h"
#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestReadMemData.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"
#include "PackageRequestWriteMemData.h"
#include "PaxServerMessageProxy.h"
#include "Rig.h"
#include "RigLineCodec.h"
#include "SpecialPackageRequest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

namespace {

constexpr int OverdueCheckMs = 20;
constexpr int WorkerWaitMs = 10000;

std::atomic<qint64> g_lastClientId{0};

} // namespace

struct RigTestProxy::Pending
{
    PackageBase* package = nullptr;
    RigLineCodec::Request request;
    int replyType = 0;
    QDeadlineTimer deadline;
};

RigTestProxy::RigTestProxy(QObject* parent)
    : IPaxServerBaseProxy(parent)
    , m_clientId(++g_lastClientId)
{
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("rig-test-proxy"));
    m_thread->start();
    m_context = new QObject;
    m_context->moveToThread(m_thread);
    m_rig = std::make_unique<Rig>(m_thread);
    onWorker(
        [this] {
            m_overdueTimer = new QTimer(m_context);
            m_overdueTimer->setInterval(OverdueCheckMs);
            connect(m_overdueTimer, &QTimer::timeout, m_context, [this] { failOverdue(); });
            m_overdueTimer->start();
        },
        true);
}

RigTestProxy::~RigTestProxy()
{
    m_initialised = false;
    m_registered = false;
    // Out of reach of the rig's replies and the overdue check first.
    QHash<quint32, std::shared_ptr<Pending>> left;
    {
        QMutexLocker lock(&m_pendingMutex);
        left.swap(m_pending);
    }
    onWorker(
        [this] {
            m_overdueTimer->stop();
            m_context->deleteLater(); // gone when the thread finishes
        },
        true);
    m_rig.reset();
    m_thread->quit();
    if (!m_thread->wait(WorkerWaitMs))
        qCWarning(lcHalvTestProxy, "RigTestProxy: the worker thread does not finish");
    else
        delete m_thread;
    for (const auto& p : qAsConst(left))
        PackageBase::clear(p->package);
    QMutexLocker lock(&m_tableMutex);
    m_equipmentTable.clear();
}

void RigTestProxy::onWorker(std::function<void()> task, bool wait)
{
    if (QThread::currentThread() == m_thread) {
        task();
        return;
    }
    if (!wait) {
        QMetaObject::invokeMethod(m_context, std::move(task), Qt::QueuedConnection);
        return;
    }
    auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        m_context,
        [task = std::move(task), done] {
            task();
            done->release();
        },
        Qt::QueuedConnection);
    // A completion on the worker may be blocked on a receiver of this thread.
    const QDeadlineTimer deadline(WorkerWaitMs);
    while (!done->tryAcquire(1, 5)) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (deadline.hasExpired()) {
            qCWarning(lcHalvTestProxy, "RigTestProxy: the worker thread does not answer");
            return;
        }
    }
}

void RigTestProxy::Initalize()
{
    m_initialised = true;
}

void RigTestProxy::Terminate()
{
    if (!m_initialised.exchange(false))
        return;
    cancelAllPending();
    QMutexLocker lock(&m_tableMutex);
    m_equipmentTable.clear();
}

bool RigTestProxy::Register(QString clientName, QString* serverVersion)
{
    Q_UNUSED(clientName)
    m_registered = false;
    if (!m_initialised) {
        if (serverVersion)
            *serverVersion = ServerVer();
        return false;
    }
    cancelAllPending();
    {
        QMutexLocker lock(&m_versionMutex);
        m_serverVersion = m_rig->serverSettings().version;
    }
    onWorker([this] { refillTable(); }, true);
    m_registered = true;
    if (serverVersion)
        *serverVersion = ServerVer();
    return true;
}

bool RigTestProxy::UnRegister()
{
    if (!m_registered.exchange(false))
        return true;
    QMutexLocker lock(&m_tableMutex);
    m_equipmentTable.clear();
    return true;
}

QString RigTestProxy::ServerVer() const
{
    QMutexLocker lock(&m_versionMutex);
    return m_serverVersion;
}

void RigTestProxy::refillTable()
{
    // Read by the real proxy's parser: the rig's text is the server's.
    PaxServerMessageProxy parser;
    parser.ParseEquipmentTable(m_rig->equipmentTableText());
    const EquipmentTableMap parsed = parser.equipmentTable();
    QMutexLocker lock(&m_tableMutex);
    m_equipmentTable = parsed;
}

bool RigTestProxy::ConnectController()
{
    if (!m_registered || !m_initialised)
        return false;
    onWorker([this] {
        EventArgs args;
        CallBackBeginConnectAllController(this, args);
        refillTable();
        CallBackCompleteConnectAllController(this, args);
    });
    return true;
}

bool RigTestProxy::ConnectController(QString port)
{
    if (!m_registered || !m_initialised || port.isEmpty())
        return false;
    onWorker([this, port] {
        ConnectEquipmentEventArgs args(port);
        CallBackBeginConnectEquipment(this, args);
        refillTable();
        CallBackCompleteConnectEquipment(this, args);
    });
    return true;
}

bool RigTestProxy::accept(PackageBase* package, bool sizeOk, const char* operation)
{
    if (!package || !m_initialised || !m_registered || !sizeOk)
        return false;
    int messageId = -1;
    const QString line = RigLineCodec::requestLine(package, &messageId);
    if (line.isEmpty()) {
        qCWarning(lcHalvTestProxy, "RigTestProxy: %s refused: the package has no request line", operation);
        return false;
    }
    auto pending = std::make_shared<Pending>();
    QString why;
    if (!RigLineCodec::decodeRequest(messageId, line, m_clientId, &pending->request, &why)) {
        qCWarning(lcHalvTestProxy).noquote() << "RigTestProxy:" << operation << "refused:" << why;
        return false;
    }
    pending->package = package;
    pending->replyType = RigLineCodec::replyType(messageId);
    pending->deadline.setRemainingTime(qMax(package->getTimeout(), LinkSettings::timeoutFloorMs())
                                       + LinkSettings::timeoutMarginMs());
    const quint32 serial = pending->request.rig.serial;
    {
        QMutexLocker lock(&m_pendingMutex);
        if (m_pending.contains(serial)) {
            qCWarning(lcHalvTestProxy, "RigTestProxy: %s refused: serial number %u is already pending", operation,
                      serial);
            return false;
        }
        m_pending.insert(serial, pending);
    }
    if (m_rig->refuses(pending->request.rig)) {
        // As the real proxy fails a request whose message the server refused:
        // accepted here, then completed with its own send failure.
        RigReply refused = localReply(*pending, RigReply::CommOk);
        refused.packResult = RigReply::PackSendError;
        onWorker([this, serial, refused] { replied(serial, refused); });
        return true;
    }
    m_rig->submit(pending->request.rig, [this, serial](const RigReply& reply) { replied(serial, reply); });
    return true;
}

bool RigTestProxy::SendRequestReadData(PackageRequestReadData* package)
{
    return accept(package, package && package->getPackageDataLength() > 0, "read data");
}

bool RigTestProxy::SendRequestReadFile(PackageRequestReadFile* package)
{
    return accept(package, package && package->getPackageDataLength() > 0, "read file");
}

bool RigTestProxy::SendRequestReadMemData(PackageRequestReadMemData* package)
{
    return accept(package, package && package->getPackageDataLength() > 0, "read memory");
}

bool RigTestProxy::SendRequestWriteData(PackageRequestWriteData* package)
{
    return accept(package, package && package->getPackageDataLength() >= 0, "write data");
}

bool RigTestProxy::SendRequestWriteFile(PackageRequestWriteFile* package)
{
    // The size of the local file the server will read.
    return accept(package, package && package->getPackageDataLength() > 0, "write file");
}

bool RigTestProxy::SendRequestWriteMemData(PackageRequestWriteMemData* package)
{
    return accept(package, package && package->getPackageDataLength() >= 0, "write memory");
}

void RigTestProxy::replied(quint32 serial, const RigReply& reply)
{
    std::shared_ptr<Pending> pending;
    {
        QMutexLocker lock(&m_pendingMutex);
        pending = m_pending.take(serial);
    }
    // A duplicate, or a reply after the request was failed locally.
    if (pending)
        complete(pending, reply);
}

void RigTestProxy::complete(const std::shared_ptr<Pending>& pending, const RigReply& reply)
{
    const QString line = RigLineCodec::replyLine(pending->request, reply);
    PackageBase* answer = RigLineCodec::replyPackage(pending->replyType, line);
    answer->setUserToken(pending->package->getUserToken());
    // As the real proxy: a receiver that went away cannot free the answer.
    const bool received = pending->package->hasCompletionReceivers();
    emit pending->package->CompleteRequestEvent(this, answer);
    completed(pending->package);
    PackageBase::clear(pending->package);
    if (!received)
        PackageBase::clear(answer);
}

RigReply RigTestProxy::localReply(const Pending& pending, int commResult) const
{
    RigReply reply;
    reply.serial = pending.request.rig.serial;
    reply.commResult = commResult;
    reply.replyLength = pending.request.rig.length;
    reply.filePath = pending.request.rig.filePath;
    return reply;
}

void RigTestProxy::failOverdue()
{
    QVector<std::shared_ptr<Pending>> overdue;
    {
        QMutexLocker lock(&m_pendingMutex);
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            if (it.value()->deadline.hasExpired()) {
                overdue.append(it.value());
                it = m_pending.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const auto& p : qAsConst(overdue))
        complete(p, localReply(*p, RigReply::CommTimeout));
}

void RigTestProxy::cancelAllPending()
{
    m_rig->cancel(QString(), m_clientId);
    onWorker(
        [this] {
            QList<std::shared_ptr<Pending>> all;
            {
                QMutexLocker lock(&m_pendingMutex);
                all = m_pending.values();
                m_pending.clear();
            }
            for (const auto& p : qAsConst(all))
                complete(p, localReply(*p, RigReply::CommForcedCancel));
        },
        true);
}

bool RigTestProxy::CancelServerAllSend()
{
    if (!m_registered || !m_initialised)
        return false;
    m_rig->cancel(QString(), m_clientId);
    return true;
}

bool RigTestProxy::CancelServerSend(QString port)
{
    if (!m_registered || !m_initialised)
        return false;
    m_rig->cancel(port, m_clientId);
    return true;
}

bool RigTestProxy::SendStartRequestSpecialPacke(SpecialPackageRequest* request, int* result)
{
    if (!request || !m_registered || !m_initialised)
        return false;
    const int answer = m_rig->startSpecialMode(m_clientId, request->id() & 0xFF, request->timeOut());
    if (result)
        *result = answer;
    return answer == 1;
}

bool RigTestProxy::SendEndRequestSpecialPacke(SpecialPackageRequest* request, int* result)
{
    if (!request || !m_registered || !m_initialised)
        return false;
    const int answer = m_rig->endSpecialMode(m_clientId, request->id() & 0xFF);
    if (result)
        *result = answer;
    return answer == 1;
}

bool RigTestProxy::SendRequestOrder(SpecialPackageRequest* request)
{
    if (!request || !m_registered || !m_initialised)
        return false;
    qCInfo(lcHalvTestProxy).noquote() << "RigTestProxy: request order" << request->MakePackage();
    return true;
}

int RigTestProxy::pendingRequestCount() const
{
    QMutexLocker lock(&m_pendingMutex);
    return m_pending.size();
}

void RigTestProxy::flushWorker()
{
    onWorker([] {}, true);
}
