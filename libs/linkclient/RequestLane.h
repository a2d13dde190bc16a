#ifndef REQUESTLANE_H
#define REQUESTLANE_H

#include "linkclient_export.h"

#include "PackageEnums.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class IPaxServerBaseProxy;
class PackageBase;
class QTimer;

// What one request came back with. The package is the reply the proxy
// completed with, or the request itself when it was refused; it is null when
// nothing was built or no completion came in time. The codes are the
// reply's, or for what never came back those the proxy gives the requests it
// fails itself: refused or unbuilt ack 0, comm ok, package sendError; timed
// out ack 0, comm timeout, package ok. Owners report them as they stand. It is valid only while the
// handler runs: the lane frees it afterwards, so a handler copies what it
// keeps and never frees it.
struct LINKCLIENT_EXPORT RequestReply
{
    enum class Kind {
        Completed, // the proxy completed the request (its codes may still say it failed)
        Refused,   // the proxy did not take the request
        Unbuilt,   // the catalogue built no request (it has said why)
        TimedOut   // no completion came before the lane's deadline
    };

    Kind kind = Kind::Completed;
    QString tag;
    int run = 0;
    PackageBase* package = nullptr;
    AckResults ack = 0;
    CommResults comm = CommResults::pending;
    PackageResults pack = PackageResults::ok;

    bool completed() const { return kind == Kind::Completed; }
    // Completed, acknowledged, and both result codes say ok.
    bool succeeded() const;
};

// The one road from an accessor to the server proxy.
//
// An owner hands each request over with send() and names the handler of the
// step that sent it. Every send gets exactly one handler call, on the lane's
// thread and never inside send(): the reply, a refusal, a request that could
// not be built, or the lane's own time-out when the proxy stays silent.
// Replies of an earlier run (see newRun()) and replies that come after their
// time-out was reported are freed without a call. The lane frees every reply
// exactly once.
//
// The lane is not a child of its owner: it outlives it until the proxy has
// completed everything in flight (those replies would otherwise leak with the
// events queued for a deleted receiver), then deletes itself; with nothing in
// flight it goes with its owner. Handlers are never called once the owner is
// gone. An owner creates its lane and never deletes it.
class LINKCLIENT_EXPORT RequestLane : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const RequestReply& reply)>;

    // Added to the package's time-out (at least the link's floor, plus the
    // link's margin) before the lane gives up on a silent proxy.
    static constexpr int DefaultGraceMs = 1000;

    // Create it on the owner's thread.
    RequestLane(IPaxServerBaseProxy* proxy, QObject* owner);
    ~RequestLane() override;

    IPaxServerBaseProxy* proxy() const;
    void setProxy(IPaxServerBaseProxy* proxy);
    void setGraceMs(int ms) { m_graceMs = ms; }

    // Hands the package to the proxy (read or write, data, file or memory,
    // chosen by its class) and owns it until then. `tag` names the step in
    // reports; empty takes the package's tag. Returns whether the proxy took
    // it; the handler comes either way, so a caller never reports a refusal
    // itself.
    bool send(PackageBase* package, Handler handler, const QString& tag = QString());

    // Starts a new run: whatever is still out belongs to the old one and is
    // dropped when it comes back. Returns the new run number.
    int newRun();
    int run() const { return m_run; }
    // Sends of the current run whose handler has not been called yet.
    int pending() const { return m_pendingInRun; }
    bool isIdle() const { return m_pendingInRun == 0; }

signals:
    // The current run has nothing left out (after the last handler returned).
    void idle();

private:
    struct Entry
    {
        Handler handler;
        QString tag;
        int run = 0;
        QDeadlineTimer deadline;
        bool reported = false;   // the handler was called (time-out): only the free is left
        bool withProxy = false;  // the proxy holds the request and will complete it
        // A refused request, kept here until its posted report, so that it is
        // freed also when the report never runs (a new run, the lane's end).
        PackageBase* refused = nullptr;
    };

    bool handOver(PackageBase* package);
    void deliverUnsent(quint64 key);
    void onCompleted(quint64 key, PackageBase* reply);
    void deliver(quint64 key, RequestReply reply);
    void checkDeadlines();
    void armWatchdog();
    void releaseIfOrphaned();
    void ownerDestroyed();
    void watchProxy();

    QPointer<IPaxServerBaseProxy> m_proxy;
    QPointer<QObject> m_owner;
    bool m_ownerGone = false;
    int m_run = 1;
    int m_pendingInRun = 0;
    int m_graceMs = DefaultGraceMs;
    quint64 m_nextKey = 1;
    // Keyed by the lane's own number, not the package's serial: a reply is
    // tied to its send by the connection itself.
    QHash<quint64, Entry> m_entries;
    QTimer* m_watchdog = nullptr;
    // Calls out of the lane (to a handler or the proxy) now running; the
    // owner may be deleted from inside them.
    int m_callsOut = 0;
};

#endif // REQUESTLANE_H
