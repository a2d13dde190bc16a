#pragma once

// The plug-in's adapter at rest: nothing more of it can come. No setting
// queued or running in its apply worker (where asked), no delayed step of
// the send-card accessor or of its EDID accessor waiting, no EDID operation,
// no request out on the link.
//
//   QVERIFY(KRelayTest::adapterAtRest(adapter));
//   QVERIFY(KRelayTest::workerAtRest(adapter));
//   QVERIFY(KRelayTest::connectionAtRest(adapter));

#include "AdapterSettingThread.h"
#include "DeviceDataAdapterForKrelay.h"
#include "PaxServerMessageProxy.h"
#include "SendCardAccessorEDID.h"
#include "SendCardforKrelayAccessor.h"

#include <QList>
#include <QTimer>
#include <QtTest>

namespace KRelayTest {

inline bool adapterAtRest(krelay::DeviceDataAdapterForKrelay* adapter, bool worker = true, int boundMs = 30000)
{
    return QTest::qWaitFor(
        [adapter, worker] {
            const krelay::AdapterSettingThread* thread = adapter->getSettingThread();
            if (worker && (thread->isBusy() || thread->queuedCount() > 0))
                return false;
            const krelay::SendCardforKrelayAccessor* accessor = adapter->getSendCardAccessor();
            if (accessor->edidAccessor()->isRunning())
                return false;
            const QList<const QObject*> owners{accessor, accessor->edidAccessor()};
            for (const QObject* owner : owners) {
                for (const QTimer* timer : owner->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
                    if (timer->isActive())
                        return false;
                }
            }
            return adapter->getServerProxy()->pendingRequestCount() == 0;
        },
        boundMs);
}

// The apply worker at rest: no setting queued or running, no request out on
// the link.
inline bool workerAtRest(krelay::DeviceDataAdapterForKrelay* adapter, int boundMs = 30000)
{
    return QTest::qWaitFor(
        [adapter] {
            const krelay::AdapterSettingThread* thread = adapter->getSettingThread();
            return !thread->isBusy() && thread->queuedCount() == 0
                   && adapter->getServerProxy()->pendingRequestCount() == 0;
        },
        boundMs);
}

// The adapter's connecting at rest: no connection under way, no retry or
// watchdog waiting (the step timer repeats, they are single shots), no
// request out on the link.
inline bool connectionAtRest(krelay::DeviceDataAdapterForKrelay* adapter, int boundMs = 30000)
{
    return QTest::qWaitFor(
        [adapter] {
            if (adapter->getSendCardAccessor()->isConnecting())
                return false;
            for (const QTimer* timer : adapter->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (timer->isActive() && timer->isSingleShot())
                    return false;
            }
            return adapter->getServerProxy()->pendingRequestCount() == 0;
        },
        boundMs);
}

} // namespace KRelayTest
