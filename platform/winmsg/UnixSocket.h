#pragma once

#include <QString>

namespace winmsg {

// The few socket calls the window links need, on plain AF_UNIX stream sockets:
// connections are checked against the trusted uid before a byte is exchanged.
class UnixSocket
{
public:
    // A non-blocking listening socket bound at path, or -1 with errno set.
    static int listenAt(const QString& path);

    // A connected, non-blocking socket, or -1 with errno set. The connect
    // itself gives up after timeoutMs when the listener's queue is full.
    static int connectTo(const QString& path, int timeoutMs);

    // Whether the process at the other end runs as the trusted uid; warns when not.
    static bool peerTrusted(int fd, const QString& what);

#ifdef WINMSG_TESTING
    // Only the test build can trust another uid than our own.
    static void setTrustedUid(quint32 uid);
    static void resetTrustedUid();
#endif

    static void closeDescriptor(int fd);
};

} // namespace winmsg
