/*
 * Opens the local stream sockets for listening and connecting, and checks which user runs the
 * other end of a link. listenAt() and connectTo() both build the address first and return a
 * non-blocking descriptor that the caller must close, or -1 with the reason in errno.
 * peerTrusted() compares the peer's uid with this process's effective uid, unless a test build has
 * set another.
 */
#include "UnixSocket.h"

#include "WinMsgLog.h"

#include <QDebug>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace winmsg {

namespace {

// Held in 64 signed bits, so -1 cannot collide with any 32-bit uid that is stored.
constexpr qint64 OwnUid = -1;
std::atomic<qint64> trusted{OwnUid};

quint32 trustedUid()
{
    const qint64 uid = trusted.load();
    return uid == OwnUid ? quint32(geteuid()) : quint32(uid);
}

bool toAddress(const QString& path, sockaddr_un* address)
{
    const QByteArray native = QFile::encodeName(path);
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    // Refusing equality keeps a byte for the terminating zero, which the memset above supplies:
    // with 108 bytes in sun_path, 107 fit.
    if (native.size() >= int(sizeof(address->sun_path))) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address->sun_path, native.constData(), size_t(native.size()));
    return true;
}

} // namespace

int UnixSocket::listenAt(const QString& path)
{
    sockaddr_un address;
    if (!toAddress(path, &address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 64) != 0) {
        // Kept across close(), which may change errno: MessageWindow::open() tries another handle
        // on EADDRINUSE and gives up on other errors.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

int UnixSocket::connectTo(const QString& path, int timeoutMs)
{
    sockaddr_un address;
    if (!toAddress(path, &address))
        return -1;
    // Blocking until connected, so that a full backlog makes connect() wait up to the send timeout
    // instead of failing at once.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // At least 1 ms, since a zero timeout would mean waiting without limit; 2500 ms becomes 2 s
    // and 500000 µs.
    const int ms = qMax(1, timeoutMs);
    const timeval limit{ms / 1000, (ms % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    int rc;
    do
        rc = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    while (rc != 0 && errno == EINTR);
    if (rc != 0 || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool UnixSocket::peerTrusted(int fd, const QString& what)
{
    ucred peer;
    socklen_t size = sizeof(peer);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) {
        qCWarning(lcWinMsg, "winmsg: cannot read the peer of %s: %s", qUtf8Printable(what), std::strerror(errno));
        return false;
    }
    const quint32 expected = trustedUid();
    if (quint32(peer.uid) != expected) {
        qCWarning(lcWinMsg, "winmsg: refused %s: the peer runs as uid %u, not %u", qUtf8Printable(what),
                            unsigned(peer.uid), unsigned(expected));
        return false;
    }
    return true;
}

#ifdef WINMSG_TESTING
void UnixSocket::setTrustedUid(quint32 uid)
{
    trusted.store(qint64(uid));
}

void UnixSocket::resetTrustedUid()
{
    trusted.store(OwnUid);
}
#endif

void UnixSocket::closeDescriptor(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

} // namespace winmsg
