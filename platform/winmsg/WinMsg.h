#pragma once

// Window-message calls for programs that talk to each other through message
// windows: a window is found by its title, a send waits for the receiver's
// answer, and copy data travels by value. Everything is in namespace winmsg;
// users bring the names in with `using`.

#include "winmsg_export.h"

#include <QObject>
#include <QString>

namespace winmsg {
Q_NAMESPACE_EXPORT(WINMSG_EXPORT)

// 0 is no window. Values fit in 31 bits, so a handle survives a trip
// through an int parameter, as native handles do.
using HWND = quint64;
using UINT = quint32;
using WPARAM = quint64;
using LPARAM = qint64;
using LRESULT = qint64;

struct COPYDATASTRUCT
{
    quint64 dwData;
    quint32 cbData;
    void* lpData;
};

struct MSG
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

constexpr UINT WM_COPYDATA = 0x004A;
constexpr UINT WM_USER = 0x0400;

// Why the last SendMessageW of the calling thread gave its result.
enum class SendError {
    None,             // the receiver answered; the result is its own
    InvalidWindow,    // no such window (never existed, closed, or its program ended)
    InvalidParameter, // WM_COPYDATA without a usable COPYDATASTRUCT
    Refused,          // the window belongs to another user
    PeerGone,         // the receiver's program ended or dropped the link during the send
    BadReply,         // the receiver answered with a broken frame
    TimedOut          // no answer within sendTimeout()
};
Q_ENUM_NS(SendError)

// The newest live window of exactly that title (not empty), or 0.
WINMSG_EXPORT HWND FindWindowW(const QString& title);
WINMSG_EXPORT bool IsWindow(HWND window);

// Delivers the message to the window's nativeEvent on the window's own
// thread and returns its result. While waiting, messages sent to windows of
// the calling thread are delivered; nothing else of the thread runs. Ends
// with 0 when the window is gone or does not answer in time: see lastError().
WINMSG_EXPORT LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

WINMSG_EXPORT SendError lastError();

// Bound of every send, process-wide; default 10000 ms.
WINMSG_EXPORT void setSendTimeout(int milliseconds);
WINMSG_EXPORT int sendTimeout();

// The folder of this user's window sockets, checked once on first use;
// empty when it is unsafe (not ours, open to others) or cannot be made.
WINMSG_EXPORT QString privateFolder();
// What keeps this user's programs from reaching each other through that
// folder (another user's folder in its place, open to others, a path too
// long for a socket), naming the folder; empty when nothing does.
WINMSG_EXPORT QString folderProblem();

#ifdef WINMSG_TESTING
// Hooks of the test build (target winmsg_testing); the shipping library has none.
namespace testing {
// Peers are trusted when their uid equals this one (default: our effective uid).
WINMSG_EXPORT void setTrustedPeerUid(quint32 uid);
WINMSG_EXPORT void resetTrustedPeerUid();
WINMSG_EXPORT QString windowSocketPath(HWND window);
// The bytes all links together may hold of unfinished frames (0: the default).
WINMSG_EXPORT void setHeldBytesCap(qint64 bytes);
} // namespace testing
#endif

} // namespace winmsg
