/*
 * Runs the redundancy reads and role writes of the accessors to their end on the test's own event
 * loop, and reads or clicks the cards of an open hot-backup editor. Each accessor run follows one
 * path: zero the caller's counter, connect to the final signal, hand over the input, start, then
 * wait. The slot copies the reply into a local map in plain types and counts the signal. Since the
 * wait goes on until the link is idle, a count above one exposes a repeated final signal.
 */
#include "HotBackupRuns.h"

#include "DeviceBaseInfo.h"
#include "GraphicalHotBackup.h"
#include "HotBackupDeviceWidget.h"
#include "HotBackupDeviceitem.h"
#include "HotBackupImageButton.h"
#include "HotBackupScene.h"
#include "HotBackupView.h"
#include "InstanceServer.h"
#include "PaxServerMessageProxy.h"
#include "SenderPortStateAccessor.h"
#include "SingleSenderRedunantAccessor.h"

#include <QDeadlineTimer>
#include <QtTest>

#include <atomic>
#include <memory>

namespace HotBackupRuns {

namespace {

// Until the adapter's link (the process's proxy) has nothing in flight and
// what its thread completed has been handled here: the adapter fixture's
// settle, whose header this file cannot include beside the monitoring
// model's.
void settleLink(int boundMs)
{
    PaxServerMessageProxy* link = InstanceServer::getInstance();
    // One deadline covers every wait of the loop: with 5000 ms given and 4200 spent on pending
    // requests, the queued call gets at most 800.
    QDeadlineTimer bound(boundMs);
    for (;;) {
        if (!QTest::qWaitFor([link] { return link->pendingRequestCount() == 0; },
                             int(qMax<qint64>(0, bound.remainingTime()))))
            return;
        // A completion leaves the pending list before the link's thread
        // emits it: a call queued there after it runs once it has been.
        auto passed = std::make_shared<std::atomic<bool>>(false);
        // The flag is shared with the queued call because a time-out can leave this function
        // before the link's thread runs it; a local flag would be gone by then.
        QMetaObject::invokeMethod(
            link, [passed] { passed->store(true); }, Qt::QueuedConnection);
        if (!QTest::qWaitFor([passed] { return passed->load(); }, int(qMax<qint64>(0, bound.remainingTime()))))
            return;
        // Delivers what the link's thread posted here; the second pass takes events that the first
        // one's handlers posted. A handler may also have sent a new request, hence the recount
        // before leaving.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (link->pendingRequestCount() == 0)
            return;
    }
}

} // namespace

// Reports nothing itself: the caller judges by *ends, which must be zeroed before the run starts.
// Each of the two waits gets the full bound, so a call can last about twice boundMs.
void waitForEnd(int* ends, int boundMs)
{
    if (!QTest::qWaitFor([ends] { return *ends > 0; }, boundMs))
        return;
    // A second could only come from a reply still out on the adapter's
    // link: once it holds none and its completions are handled, none can.
    settleLink(boundMs);
}

States readStates(IPaxServerBaseProxy* proxy, const QList<DeviceBaseInfo*>& devices, int* ends, int boundMs)
{
    States result;
    *ends = 0;
    auto* accessor = new SenderPortStateAccessor(proxy);
    QObject::connect(accessor, &SenderPortStateAccessor::signal_allPortMesReturn, accessor,
                     [&result, ends, accessor](QMap<DeviceBaseInfo*, QMap<int, LinkBKinfo>>& map) {
                         // The result is filled port by port, so a device that comes with an empty
                         // port map gets no entry at all.
                         for (auto it = map.constBegin(); it != map.constEnd(); ++it)
                             for (auto p = it.value().constBegin(); p != it.value().constEnd(); ++p)
                                 result[it.key()][p.key()] = PortState{int(p.value().Result), p.value().IsRedundant};
                         ++*ends;
                         // The accessor has no parent and ends its own life here; deferred
                         // deletion lets the signal it is still emitting finish first.
                         accessor->deleteLater();
                     });
    accessor->setDeviceList(devices);
    accessor->startReadRedundancy();
    waitForEnd(ends, boundMs);
    return result;
}

QMap<DeviceBaseInfo*, int> readRoles(IPaxServerBaseProxy* proxy, const QList<DeviceBaseInfo*>& devices, int* ends,
                                     int boundMs)
{
    QMap<DeviceBaseInfo*, int> result;
    *ends = 0;
    auto* accessor = new SingleSenderRedunantAccessor(proxy);
    QObject::connect(accessor, &SingleSenderRedunantAccessor::signal_allMesReturn, accessor,
                     [&result, ends, accessor](QMap<DeviceBaseInfo*, enumDevMStypeReult> map) {
                         for (auto it = map.constBegin(); it != map.constEnd(); ++it)
                             result.insert(it.key(), int(it.value()));
                         ++*ends;
                         accessor->deleteLater();
                     });
    accessor->setDeviceList(devices);
    accessor->startRead();
    waitForEnd(ends, boundMs);
    return result;
}

QMap<DeviceBaseInfo*, bool> writeRoles(IPaxServerBaseProxy* proxy, const QMap<DeviceBaseInfo*, int>& roles, int* ends,
                                       int boundMs)
{
    QMap<DeviceBaseInfo*, bool> result;
    *ends = 0;
    auto* accessor = new SingleSenderRedunantAccessor(proxy);
    QObject::connect(accessor, &SingleSenderRedunantAccessor::signal_allSetMesReturn, accessor,
                     [&result, ends, accessor](QMap<DeviceBaseInfo*, bool> map) {
                         // The whole map is replaced, so after two signals it holds the second
                         // one's answer while *ends reads 2.
                         result = map;
                         ++*ends;
                         accessor->deleteLater();
                     });
    // The header deals in plain ints; they are cast back unchecked, so callers must pass valid
    // enumeration values.
    QMap<DeviceBaseInfo*, enumDevMStypeReult> typed;
    for (auto it = roles.constBegin(); it != roles.constEnd(); ++it)
        typed.insert(it.key(), enumDevMStypeReult(it.value()));
    accessor->setDevMStypeMap(typed);
    accessor->startWrite();
    waitForEnd(ends, boundMs);
    return result;
}

QMap<QString, int> editorRoles(GraphicalHotBackup* editor)
{
    QMap<QString, int> roles;
    if (!editor)
        return roles;
    for (HotBackupDeviceitem* item : editor->view()->getScene()->getDeviceItems()) {
        auto* card = qobject_cast<HotBackupDeviceWidget*>(item->getWidget());
        // Items whose widget is no card, or whose card has no device, are skipped. Device 1 on
        // COM3 gets the key "COM3|1".
        if (card && card->getDeviceBaseInfo())
            roles.insert(QStringLiteral("%1|%2")
                             .arg(card->getDeviceBaseInfo()->getCommPortName())
                             .arg(card->getDeviceBaseInfo()->getDeviceID()),
                         card->getRole());
    }
    return roles;
}

// Needs a non-null editor, unlike editorRoles. True means the click was issued; on a disabled
// button click() does nothing.
bool clickSplice(GraphicalHotBackup* editor, const QString& port, int device)
{
    for (HotBackupDeviceitem* item : editor->view()->getScene()->getDeviceItems()) {
        auto* card = qobject_cast<HotBackupDeviceWidget*>(item->getWidget());
        const DeviceBaseInfo* d = card ? card->getDeviceBaseInfo() : nullptr;
        if (d && d->getCommPortName() == port && d->getDeviceID() == device) {
            // click() would also work on a hidden button, which an operator could not reach, so
            // visibility is checked first.
            if (!card->spliceButton()->isVisible())
                return false;
            card->spliceButton()->click();
            return true;
        }
    }
    return false;
}

} // namespace HotBackupRuns
