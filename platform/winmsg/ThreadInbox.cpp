#include "ThreadInbox.h"

#include "MessageHub.h"
#include "MessageWindow.h"
#include "WindowRegistry.h"

#include <QHash>
#include <QThread>

#include <sys/eventfd.h>
#include <unistd.h>

namespace winmsg {

namespace {

struct Inboxes
{
    QMutex mutex;
    QHash<QThread*, std::shared_ptr<ThreadInbox>> byThread;
};

Inboxes& inboxes()
{
    static Inboxes* instance = new Inboxes;
    return *instance;
}

} // namespace

ThreadInbox::ThreadInbox()
    : m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (m_wake < 0)
        qFatal("winmsg: cannot create an event descriptor");
}

ThreadInbox::~ThreadInbox()
{
    ::close(m_wake);
}

std::shared_ptr<ThreadInbox> ThreadInbox::current()
{
    return forThread(QThread::currentThread());
}

std::shared_ptr<ThreadInbox> ThreadInbox::forThread(QThread* thread)
{
    QMutexLocker lock(&inboxes().mutex);
    auto& inbox = inboxes().byThread[thread];
    if (!inbox) {
        inbox.reset(new ThreadInbox);
        // The key may be reused by a later thread object; forget this one first.
        QObject::connect(thread, &QObject::destroyed, [thread] {
            QMutexLocker lock(&inboxes().mutex);
            inboxes().byThread.remove(thread);
        });
    }
    return inbox;
}

void ThreadInbox::route(Incoming message)
{
    const auto core = message.core;
    QMutexLocker lock(&core->mutex);
    MessageWindow* window = core->window;
    if (!window) {
        lock.unlock();
        MessageHub::sendReply(message.connection, {message.request.seq, WireReply::NoWindow, 0});
        return;
    }
    // Holding the core's lock keeps the window from finishing its destructor
    // while its thread is looked up and the dispatch call is posted to it.
    forThread(window->thread())->push(std::move(message));
    QMetaObject::invokeMethod(window, [] { ThreadInbox::current()->dispatchPending(); }, Qt::QueuedConnection);
}

LRESULT ThreadInbox::deliver(MessageWindow* window, WireRequest request)
{
    return window->deliver(std::move(request));
}

void ThreadInbox::push(Incoming message)
{
    {
        QMutexLocker lock(&m_mutex);
        m_queue.push_back(std::move(message));
    }
    const eventfd_t one = 1;
    ::eventfd_write(m_wake, one);
}

bool ThreadInbox::take(Incoming* message)
{
    QMutexLocker lock(&m_mutex);
    if (m_queue.empty())
        return false;
    *message = std::move(m_queue.front());
    m_queue.pop_front();
    return true;
}

void ThreadInbox::dispatchPending()
{
    eventfd_t count;
    ::eventfd_read(m_wake, &count); // cleared before taking, so no wake-up is lost

    Incoming message;
    while (take(&message)) {
        MessageWindow* window;
        {
            QMutexLocker lock(&message.core->mutex);
            window = message.core->window;
            if (window && window->thread() != QThread::currentThread()) {
                // Moved to another thread since the message was routed.
                lock.unlock();
                route(std::move(message));
                continue;
            }
        }
        WireReply reply{message.request.seq, WireReply::NoWindow, 0};
        if (window) {
            // Only this thread destroys the window, so it stays valid for the call.
            reply.status = WireReply::Delivered;
            reply.result = deliver(window, std::move(message.request));
        }
        MessageHub::sendReply(message.connection, reply);
    }
}

} // namespace winmsg
