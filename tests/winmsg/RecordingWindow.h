#pragma once

// A message window for the tests: it records every message it gets and
// answers control messages as the peer program does.

#include "MessageWindow.h"
#include "WinMsg.h"

#include <QMutex>
#include <QThread>
#include <QVector>

namespace winmsgtest {

using namespace winmsg;

// Control messages and what the test windows and the peer do with them.
inline constexpr UINT Control = WM_USER + 10;
inline constexpr WPARAM Double = 1;   // test window: answer lParam * 2; peer: answer lParam
inline constexpr WPARAM CallBack = 2; // send (Control, Double, ...) to window lParam, answer its result + 1

// Set by queued calls that a test posts before a send: a wait that ran the
// event loop would run them before the window sees the nested message.
inline bool queuedCallRan = false;

struct Received
{
    QByteArray eventType;
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    quint64 dwData = 0;
    quint32 cbData = 0;
    QByteArray bytes;
    const void* lpData = nullptr;
    QThread* thread = nullptr;
    bool queuedCallRan = false;
};

class RecordingWindow : public MessageWindow
{
public:
    using MessageWindow::MessageWindow;

    QVector<Received> received() const
    {
        QMutexLocker lock(&m_mutex);
        return m_received;
    }

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override
    {
        const MSG* msg = static_cast<const MSG*>(message);
        Received got;
        got.eventType = eventType;
        got.hwnd = msg->hwnd;
        got.message = msg->message;
        got.wParam = msg->wParam;
        got.thread = QThread::currentThread();
        got.queuedCallRan = queuedCallRan;
        if (msg->message == WM_COPYDATA) {
            const auto* copyData = reinterpret_cast<const COPYDATASTRUCT*>(msg->lParam);
            got.dwData = copyData->dwData;
            got.cbData = copyData->cbData;
            got.lpData = copyData->lpData;
            got.bytes = QByteArray(static_cast<const char*>(copyData->lpData), int(copyData->cbData));
        }
        {
            QMutexLocker lock(&m_mutex);
            m_received.append(got);
        }
        if (msg->message == WM_COPYDATA) {
            *result = got.cbData + 1000;
            return true;
        }
        if (msg->message == Control && msg->wParam == Double) {
            *result = msg->lParam * 2;
            return true;
        }
        if (msg->message == Control && msg->wParam == CallBack) {
            *result = SendMessageW(HWND(msg->lParam), Control, Double, 21) + 1;
            return true;
        }
        *result = 99; // not handled: the sender must not see this
        return false;
    }

private:
    mutable QMutex m_mutex;
    QVector<Received> m_received;
};

} // namespace winmsgtest
