#pragma once

#include "WinMsg.h"

#include <QByteArray>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <deque>
#include <functional>

// What the server sends to one client window, in order, from a thread of
// its own: a send waits until the client has handled the message, and a
// client that hangs must hold up neither the server's window nor the other
// clients. A client whose window is gone is reported once and the rest of
// its queue is dropped.
class ClientOutbox : public QThread
{
    Q_OBJECT
public:
    // from: the server window handle to put in dwData (it changes with a restart).
    ClientOutbox(winmsg::HWND client, std::function<winmsg::HWND()> from,
                 std::function<void(winmsg::HWND)> gone);
    // Stops and waits at most one send time-out for a send in progress.
    ~ClientOutbox() override;

    winmsg::HWND client() const { return m_client; }
    // The notify type goes in wParam; text is sent as UTF-8 with one
    // counted terminating zero. False once the outbox is retired.
    bool post(int notifyType, const QString& text);
    // Drops what is queued and ends the thread after the send in progress.
    void retire();

protected:
    void run() override;

private:
    struct Item
    {
        int type = 0;
        QByteArray bytes;
    };

    const winmsg::HWND m_client;
    const std::function<winmsg::HWND()> m_from;
    const std::function<void(winmsg::HWND)> m_gone;
    QMutex m_mutex;
    QWaitCondition m_wake;
    std::deque<Item> m_queue;
    bool m_retired = false;
};
