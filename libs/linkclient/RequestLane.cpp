#include "RequestLane.h"

#include <memory>

#include "IPaxServerBaseProxy.h"
#include "LinkClientLog.h"
#include "LinkSettings.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestReadMemData.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"
#include "PackageRequestWriteMemData.h"

#include <QTimer>

#include <climits>

bool RequestReply::succeeded() const
{
    return kind == Kind::Completed && ack == 0 && comm == CommResults::ok && pack == PackageResults::ok;
}

namespace {

// Frees a reply when the handler is done with it, also when the handler
// deleted the owner (and so the lane's last reason to live).
struct ReplyRelease
{
    PackageBase* package = nullptr;
    ReplyRelease() = default;
    explicit ReplyRelease(PackageBase* p) : package(p) {}
    ReplyRelease(const ReplyRelease&) = delete;
    ReplyRelease& operator=(const ReplyRelease&) = delete;
    ~ReplyRelease() { PackageBase::clear(package); }
};

RequestReply replyOf(PackageBase* package, RequestReply::Kind kind, const QString& tag, int run)
{
    RequestReply reply;
    reply.kind = kind;
    reply.tag = tag;
    reply.run = run;
    reply.package = package;
    switch (kind) {
    case RequestReply::Kind::Completed:
        reply.ack = package->getAckCode();
        reply.comm = package->getCommResult();
        reply.pack = package->getPackageResults();
        break;
    // The codes the proxy gives a request it fails itself: a send that did
    // not go out is a package send error on a sound link, a silence a link
    // time-out of a package that is fine.
    case RequestReply::Kind::Refused:
    case RequestReply::Kind::Unbuilt:
        reply.comm = CommResults::ok;
        reply.pack = PackageResults::sendError;
        break;
    case RequestReply::Kind::TimedOut:
        reply.comm = CommResults::timeout;
        reply.pack = PackageResults::ok;
        break;
    }
    return reply;
}

} // namespace

RequestLane::RequestLane(IPaxServerBaseProxy* proxy, QObject* owner) : m_proxy(proxy), m_owner(owner)
{
    if (owner)
        connect(owner, &QObject::destroyed, this, &RequestLane::ownerDestroyed, Qt::DirectConnection);
    m_watchdog = new QTimer(this);
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, &RequestLane::checkDeadlines);
    watchProxy();
}

RequestLane::~RequestLane()
{
    // Only reached when nothing is left with the proxy, or the proxy is gone.
    if (!m_entries.isEmpty())
        qCDebug(lcLinkClient) << "request lane released with" << m_entries.size() << "requests unanswered";
    for (const Entry& entry : qAsConst(m_entries))
        PackageBase::clear(entry.refused);
}

IPaxServerBaseProxy* RequestLane::proxy() const
{
    return m_proxy.data();
}

void RequestLane::setProxy(IPaxServerBaseProxy* proxy)
{
    if (m_proxy == proxy)
        return;
    if (m_proxy)
        disconnect(m_proxy.data(), &QObject::destroyed, this, nullptr);
    m_proxy = proxy;
    watchProxy();
}

void RequestLane::watchProxy()
{
    // A proxy that goes away completes nothing more: an orphaned lane need not wait for it.
    if (m_proxy)
        connect(m_proxy.data(), &QObject::destroyed, this, &RequestLane::releaseIfOrphaned, Qt::QueuedConnection);
}

bool RequestLane::send(PackageBase* package, Handler handler, const QString& tag)
{
    const quint64 key = m_nextKey++;
    Entry entry;
    entry.handler = std::move(handler);
    entry.tag = tag.isEmpty() && package ? package->getTag() : tag;
    entry.run = m_run;
    m_entries.insert(key, entry);
    ++m_pendingInRun;

    if (!package) {
        qCWarning(lcLinkClient).noquote() << "no request could be built for" << entry.tag;
        QMetaObject::invokeMethod(this, [this, key] { deliverUnsent(key); }, Qt::QueuedConnection);
        return false;
    }

    package->setUserToken(m_owner.data());
    // Queued even when the proxy completes on this thread: a handler never
    // runs inside send(), where the caller still holds on to its state. The
    // reply travels in the queued call, so that a lane deleted before the
    // call runs still frees it: the discarded call takes the reply with it.
    connect(
        package, &PackageBase::CompleteRequestEvent, this,
        [this, key](void*, PackageBase* reply) {
            auto held = std::make_shared<ReplyRelease>();
            held->package = reply;
            QMetaObject::invokeMethod(
                this,
                [this, key, held] {
                    PackageBase* taken = held->package;
                    held->package = nullptr;
                    onCompleted(key, taken);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    m_entries[key].deadline.setRemainingTime(
        qMin<qint64>(INT_MAX, qint64(qMax(package->getTimeout(), LinkSettings::timeoutFloorMs()))
                                  + LinkSettings::timeoutMarginMs() + m_graceMs));
    m_entries[key].withProxy = true;
    ++m_callsOut;
    const bool taken = handOver(package);
    --m_callsOut;
    if (taken) {
        armWatchdog();
        return true;
    }

    Entry& refused = m_entries[key];
    refused.withProxy = false;
    refused.refused = package;
    disconnect(package, &PackageBase::CompleteRequestEvent, this, nullptr);
    qCWarning(lcLinkClient).noquote() << (m_proxy ? "the server proxy refused" : "no server proxy for")
                                      << refused.tag;
    QMetaObject::invokeMethod(this, [this, key] { deliverUnsent(key); }, Qt::QueuedConnection);
    return false;
}

void RequestLane::deliverUnsent(quint64 key)
{
    // Gone when a new run dropped it; its request was freed then.
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        return;
    PackageBase* package = it->refused;
    it->refused = nullptr;
    ReplyRelease release{package};
    const RequestReply::Kind kind = package ? RequestReply::Kind::Refused : RequestReply::Kind::Unbuilt;
    deliver(key, replyOf(package, kind, it->tag, it->run));
}

bool RequestLane::handOver(PackageBase* package)
{
    IPaxServerBaseProxy* proxy = m_proxy.data();
    if (!proxy)
        return false;
    if (auto* p = dynamic_cast<PackageRequestReadData*>(package))
        return proxy->SendRequestReadData(p);
    if (auto* p = dynamic_cast<PackageRequestWriteData*>(package))
        return proxy->SendRequestWriteData(p);
    if (auto* p = dynamic_cast<PackageRequestReadFile*>(package))
        return proxy->SendRequestReadFile(p);
    if (auto* p = dynamic_cast<PackageRequestWriteFile*>(package))
        return proxy->SendRequestWriteFile(p);
    if (auto* p = dynamic_cast<PackageRequestReadMemData*>(package))
        return proxy->SendRequestReadMemData(p);
    if (auto* p = dynamic_cast<PackageRequestWriteMemData*>(package))
        return proxy->SendRequestWriteMemData(p);
    qCWarning(lcLinkClient).noquote() << "a package of no request kind cannot be sent:" << package->getTag();
    return false;
}

void RequestLane::onCompleted(quint64 key, PackageBase* reply)
{
    ReplyRelease release{reply};
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        qCDebug(lcLinkClient) << "a second completion of one request is dropped";
        return;
    }
    it->withProxy = false;
    if (it->reported || it->run != m_run || m_ownerGone) {
        qCDebug(lcLinkClient).noquote() << "released a reply nobody waits for:" << it->tag;
        m_entries.erase(it);
        releaseIfOrphaned();
        return;
    }
    if (!reply) {
        // A proxy that completes with nothing is as silent as one that never does.
        const RequestReply late = replyOf(nullptr, RequestReply::Kind::TimedOut, it->tag, it->run);
        deliver(key, late);
        return;
    }
    const RequestReply done = replyOf(reply, RequestReply::Kind::Completed, it->tag, it->run);
    deliver(key, done);
}

void RequestLane::deliver(quint64 key, RequestReply reply)
{
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        return;
    const bool current = it->run == m_run && !it->reported;
    Handler handler;
    if (current) {
        handler = std::move(it->handler);
        it->reported = true;
        --m_pendingInRun;
    }
    // A request the proxy still holds stays listed until its completion comes, to be freed then.
    if (!it->withProxy)
        m_entries.erase(it);
    if (!current || m_ownerGone || !m_owner) {
        releaseIfOrphaned();
        return;
    }
    QPointer<RequestLane> self(this);
    const bool wasLast = m_pendingInRun == 0;
    const int run = m_run;
    if (handler) {
        ++m_callsOut;
        handler(reply);
        if (!self)
            return;
        --m_callsOut;
    }
    // The handler may have deleted the owner or started a new run.
    if (m_ownerGone) {
        releaseIfOrphaned();
        return;
    }
    if (wasLast && run == m_run && m_pendingInRun == 0)
        emit idle();
}

int RequestLane::newRun()
{
    ++m_run;
    m_pendingInRun = 0;
    // What is no longer with the proxy has nothing left to wait for.
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!it->withProxy && it->run != m_run) {
            PackageBase::clear(it->refused);
            it = m_entries.erase(it);
        } else
            ++it;
    }
    return m_run;
}

void RequestLane::armWatchdog()
{
    qint64 soonest = -1;
    for (const Entry& entry : qAsConst(m_entries)) {
        if (!entry.withProxy || entry.reported || entry.run != m_run)
            continue;
        const qint64 left = entry.deadline.remainingTime();
        if (soonest < 0 || left < soonest)
            soonest = left;
    }
    if (soonest < 0) {
        m_watchdog->stop();
        return;
    }
    m_watchdog->start(int(qBound<qint64>(0, soonest, INT_MAX)));
}

void RequestLane::checkDeadlines()
{
    QList<quint64> overdue;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it->withProxy && !it->reported && it->run == m_run && it->deadline.hasExpired())
            overdue.append(it.key());
    }
    QPointer<RequestLane> self(this);
    for (quint64 key : qAsConst(overdue)) {
        auto it = m_entries.find(key);
        if (it == m_entries.end() || it->reported || it->run != m_run)
            continue;
        qCWarning(lcLinkClient).noquote() << "no completion in time for" << it->tag;
        deliver(key, replyOf(nullptr, RequestReply::Kind::TimedOut, it->tag, it->run));
        if (!self || m_ownerGone)
            return;
    }
    armWatchdog();
}

void RequestLane::ownerDestroyed()
{
    m_ownerGone = true;
    // Nothing out and nothing of the lane running: go with the owner, also
    // when no event loop runs after it (at the end of a program).
    if (m_entries.isEmpty() && m_callsOut == 0) {
        delete this;
        return;
    }
    releaseIfOrphaned();
}

void RequestLane::releaseIfOrphaned()
{
    if (!m_ownerGone)
        return;
    for (const Entry& entry : qAsConst(m_entries)) {
        // A posted refusal still holds its request; a request with a live proxy still has its completion to come.
        if (!entry.withProxy || m_proxy)
            return;
    }
    deleteLater();
}
