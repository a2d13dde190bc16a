#pragma once

#include "halvtestproxy_export.h"

#include "IPaxServerBaseProxy.h"
#include "RigReply.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class PackageBase;
class QThread;
class QTimer;
class Rig;

// A server proxy with the simulated rig in the same process, for fast
// tests of the features. A request takes the road of the real link: its
// request line is decoded as the server decodes it, the rig answers, and
// the reply line is read back into a separate reply package of the
// request's class, which carries the request's user token. Every
// completion, and every connect notification, is emitted from the proxy's
// worker thread, never the caller's, as the real proxy does from its own
// thread in the plug-in: receivers connect with blocking queued
// connections. The request package is deleted right after its completion.
//
// Every accepted request completes exactly once: with the rig's reply;
// with commResult timeout when no reply comes within its time-out (at
// least LinkSettings::timeoutFloorMs()) plus LinkSettings::timeoutMarginMs();
// with commResult forcedCancel when it is cancelled, or dropped by
// Register() or Terminate(); with packResult sendError when a "refuse"
// fault of the rig turns it away, as the real proxy fails a request whose
// message the server refused. Connecting enumerates at once (the rig's
// enumeration delay belongs to the server program).
class HALVTESTPROXY_EXPORT RigTestProxy : public IPaxServerBaseProxy
{
    Q_OBJECT
public:
    explicit RigTestProxy(QObject* parent = nullptr);
    // Pending requests are deleted without a completion (nobody is left to
    // tell); call Terminate() first to have them cancelled.
    ~RigTestProxy() override;

    // The rig, for loading descriptions, arming faults, peeking and poking.
    Rig* rig() const { return m_rig.get(); }
    // The id under which the rig sees this proxy's requests (fault selectors).
    qint64 clientId() const { return m_clientId; }
    QThread* workerThread() const { return m_thread; }

    void Initalize() override;
    void Terminate() override;
    bool Register(QString clientName, QString* serverVersion) override;
    bool UnRegister() override;
    // Up from Initalize() to Terminate().
    bool hasLinkWindow() const override { return m_initialised.load(); }
    bool isRegisted() const { return m_registered.load(); }
    QString ServerVer() const;
    EquipmentTableMap equipmentTable() const { return EquipmentTable(); }

    bool ConnectController() override;
    bool ConnectController(QString port) override;
    bool SendRequestReadData(PackageRequestReadData* package) override;
    bool SendRequestReadFile(PackageRequestReadFile* package) override;
    bool SendRequestReadMemData(PackageRequestReadMemData* package) override;
    bool SendRequestWriteData(PackageRequestWriteData* package) override;
    bool SendRequestWriteFile(PackageRequestWriteFile* package) override;
    bool SendRequestWriteMemData(PackageRequestWriteMemData* package) override;
    bool CancelServerAllSend() override;
    bool CancelServerSend(QString port) override;
    bool SendStartRequestSpecialPacke(SpecialPackageRequest* request, int* result) override;
    bool SendEndRequestSpecialPacke(SpecialPackageRequest* request, int* result) override;
    bool SendRequestOrder(SpecialPackageRequest* request) override;

    int pendingRequestCount() const;
    // Returns once the worker thread has run what it was given. An answer is
    // emitted there just after its request leaves the pending count: by now
    // it has been.
    void flushWorker();

protected:
    // Runs on the worker thread after a completion was emitted, before the
    // request is deleted: lets a test count completions without connecting,
    // which would make every request look received.
    virtual void completed(PackageBase* package) { Q_UNUSED(package) }

private:
    struct Pending;

    bool accept(PackageBase* package, bool sizeOk, const char* operation);
    void replied(quint32 serial, const RigReply& reply);
    void failOverdue();
    // Cancels every pending request on the worker thread and returns when done.
    void cancelAllPending();
    void complete(const std::shared_ptr<Pending>& pending, const RigReply& reply);
    // Runs on the worker thread; waits (serving blocking-queued calls to
    // this thread) when wait is set.
    void onWorker(std::function<void()> task, bool wait = false);
    void refillTable();
    RigReply localReply(const Pending& pending, int commResult) const;

    std::unique_ptr<Rig> m_rig;
    QThread* m_thread = nullptr;
    QObject* m_context = nullptr; // lives on the worker thread
    QTimer* m_overdueTimer = nullptr;
    const qint64 m_clientId;

    std::atomic<bool> m_initialised{false};
    std::atomic<bool> m_registered{false};
    mutable QMutex m_versionMutex;
    QString m_serverVersion;

    mutable QMutex m_pendingMutex;
    QHash<quint32, std::shared_ptr<Pending>> m_pending;
};
