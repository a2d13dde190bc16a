#pragma once

#include "WireFormat.h"

#include <QMutex>

#include <deque>
#include <memory>

class QThread;

namespace winmsg {

class MessageWindow;
struct WindowCore;

// One message that arrived for a window, with the link its answer goes back on.
struct Incoming
{
    std::shared_ptr<WindowCore> core;
    WireRequest request;
    quint64 connection = 0;
};

// The messages waiting for the windows of one thread. They are dispatched by
// a queued call when the thread is idle in its event loop, or from inside a
// SendMessageW of that thread, which watches wakeDescriptor().
class ThreadInbox
{
public:
    ~ThreadInbox();
    ThreadInbox(const ThreadInbox&) = delete;
    ThreadInbox& operator=(const ThreadInbox&) = delete;

    static std::shared_ptr<ThreadInbox> current();

    // Any thread: hands the message to the thread that owns its window, or
    // answers "no window" when the window is gone.
    static void route(Incoming message);

    // Calls the window's nativeEvent on its own thread (the caller's) and
    // returns the result it set, 0 when it did not handle the message.
    static LRESULT deliver(MessageWindow* window, WireRequest request);

    int wakeDescriptor() const { return m_wake; }

    // The owning thread: dispatches everything queued, including messages
    // that arrive meanwhile.
    void dispatchPending();

private:
    ThreadInbox();
    static std::shared_ptr<ThreadInbox> forThread(QThread* thread);
    void push(Incoming message);
    bool take(Incoming* message);

    QMutex m_mutex;
    std::deque<Incoming> m_queue;
    int m_wake = -1;
};

} // namespace winmsg
