#pragma once

// Helpers shared by the hot-backup tests against the simulated rig: a test
// proxy that can refuse chosen requests and knows when every accepted one
// has completed, and the sending-card rigs the tests use.

#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "Rig.h"
#include "RigTestProxy.h"

#include <QJsonDocument>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace BackupRig {

constexpr int Bound = 20000;
const QString PortA = QStringLiteral("net/10.0.0.2,1");
const QString PortB = QStringLiteral("COM7");
const QString PortC = QStringLiteral("COM9");

// Ports with `devices` sending cards of `ports` outputs each.
inline QJsonObject rig(const QList<QPair<QString, int>>& portsAndDevices, int ports = 4)
{
    QByteArray text = QByteArray(R"({ "models": { "sc": { "kind": "sender", "modelId": "0x0101", "ports": )")
                      + QByteArray::number(ports) + R"( } }, "ports": [)";
    for (int i = 0; i < portsAndDevices.size(); ++i) {
        text += (i ? "," : "") + QByteArray(R"({ "name": ")") + portsAndDevices.at(i).first.toUtf8()
                + R"(", "devices": [)";
        for (int d = 0; d < portsAndDevices.at(i).second; ++d)
            text += d ? R"(,{ "model": "sc" })" : R"({ "model": "sc" })";
        text += "] }";
    }
    text += "] }";
    return QJsonDocument::fromJson(text).object();
}

// Refuses the requests `refuse` picks, as a link that is not registered
// would; counts what it accepted and what completed.
class RefusingProxy : public RigTestProxy
{
public:
    std::function<bool(const PackageBase*)> refuse;
    std::atomic<int> accepted{0};
    std::atomic<int> completions{0};
    std::atomic<int> refused{0};

    bool SendRequestReadData(PackageRequestReadData* package) override
    {
        return pass(package) && counted(package, RigTestProxy::SendRequestReadData(package));
    }
    bool SendRequestWriteData(PackageRequestWriteData* package) override
    {
        return pass(package) && counted(package, RigTestProxy::SendRequestWriteData(package));
    }
    // Every accepted request has completed and its completion is posted.
    bool quiet() const { return accepted.load() == completions.load() && pendingRequestCount() == 0; }

private:
    bool pass(PackageBase* package)
    {
        if (package && refuse && refuse(package)) {
            ++refused;
            return false;
        }
        return true;
    }
    void completed(PackageBase* package) override
    {
        Q_UNUSED(package)
        ++completions;
    }
    bool counted(PackageBase* package, bool sent)
    {
        Q_UNUSED(package)
        if (sent)
            ++accepted;
        return sent;
    }
};

inline std::function<bool(const PackageBase*)> refuseTag(const QString& tag, const QString& port = QString())
{
    return [tag, port](const PackageBase* p) { return p->getTag() == tag && (port.isEmpty() || p->getPortName() == port); };
}

} // namespace BackupRig

// Waits until every accepted request has completed and what it caused
// (completions, deferred deletions, follow-up requests) has run.
#define BACKUP_SETTLE(proxy)                                                                                           \
    do {                                                                                                               \
        for (int round_ = 0; round_ < 3; ++round_) {                                                                   \
            QTRY_VERIFY_WITH_TIMEOUT((proxy).quiet(), BackupRig::Bound);                                               \
            QCoreApplication::processEvents();                                                                         \
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);                                       \
        }                                                                                                              \
    } while (false)
