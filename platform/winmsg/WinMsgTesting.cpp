// The hooks of winmsg::testing, compiled into the test build only.

#include "WinMsg.h"

#include "MessageHub.h"
#include "SocketFolder.h"
#include "UnixSocket.h"

namespace winmsg {
namespace testing {

void setTrustedPeerUid(quint32 uid)
{
    UnixSocket::setTrustedUid(uid);
}

void resetTrustedPeerUid()
{
    UnixSocket::resetTrustedUid();
}

void setHeldBytesCap(qint64 bytes)
{
    MessageHub::setHeldCap(bytes);
}

QString windowSocketPath(HWND window)
{
    return SocketFolder::socketPath(window);
}

} // namespace testing
} // namespace winmsg
