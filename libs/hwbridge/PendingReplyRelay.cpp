/*
 * Counts the watched requests and hands each completion to the owner, or frees it once the owner
 * is gone.
 */
#include "PendingReplyRelay.h"

#include "PackageBase.h"

PendingReplyRelay::PendingReplyRelay(QObject* owner) : m_owner(owner) {}

PendingReplyRelay::~PendingReplyRelay() = default;

void PendingReplyRelay::watch(PackageBase* package, Delivery deliver)
{
    if (!package)
        return;
    // Counted before the send, so a detach in between sees the request as running.
    ++m_inFlight;
    // Queued even when a proxy completes on this thread: a completion must
    // never run inside the send.
    connect(
        package, &PackageBase::CompleteRequestEvent, this,
        [this, deliver](void* sender, PackageBase* reply) {
            --m_inFlight;
            if (m_owner)
                deliver(sender, reply);
            else
                PackageBase::clear(reply);
            if (!m_owner && m_inFlight == 0)
                deleteLater();
        },
        Qt::QueuedConnection);
}

void PendingReplyRelay::refused(PackageBase* package)
{
    // Without the disconnect, a later signal of this package would lower the count a second time.
    if (package)
        disconnect(package, &PackageBase::CompleteRequestEvent, this, nullptr);
    --m_inFlight;
    if (!m_owner && m_inFlight == 0)
        deleteLater();
}

void PendingReplyRelay::detach()
{
    // Completions arriving from now on are freed, not delivered.
    m_owner.clear();
    if (m_inFlight == 0)
        delete this;
}
