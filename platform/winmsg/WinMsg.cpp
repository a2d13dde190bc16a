#include "WinMsg.h"

#include "MessageWindow.h"
#include "SocketFolder.h"
#include "ThreadInbox.h"
#include "UnixSocket.h"
#include "WindowRegistry.h"
#include "WinMsgLog.h"
#include "WireFormat.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>

namespace winmsg {

namespace {

std::atomic<int> timeoutMs{10000};
thread_local SendError threadError = SendError::None;

LRESULT fail(SendError error)
{
    threadError = error;
    return 0;
}

QString windowName(HWND window)
{
    return QStringLiteral("window %1").arg(window, 16, 16, QLatin1Char('0'));
}

enum class Probe { Alive, Gone, Foreign };

// Whether a window of another program (or thread) listens, without sending it anything.
Probe probe(HWND window)
{
    const int fd = UnixSocket::connectTo(SocketFolder::socketPath(window), qMin(sendTimeout(), 1000));
    if (fd < 0) {
        if (errno == EAGAIN || errno == ETIMEDOUT)
            return Probe::Alive; // too busy to accept, but there
        if (errno == ECONNREFUSED)
            SocketFolder::removeStale(window); // its program ended without closing it
        return Probe::Gone;
    }
    const bool trusted = UnixSocket::peerTrusted(fd, windowName(window));
    UnixSocket::closeDescriptor(fd);
    return trusted ? Probe::Alive : Probe::Foreign;
}

struct Descriptor
{
    int fd;
    ~Descriptor() { UnixSocket::closeDescriptor(fd); }
};

// The send to a window of another program or thread: one link per send, so
// a link that ends means the receiver is gone.
LRESULT sendOverSocket(HWND window, WireRequest request)
{
    const QDeadlineTimer deadline(sendTimeout());
    Descriptor link{UnixSocket::connectTo(SocketFolder::socketPath(window), sendTimeout())};
    if (link.fd < 0) {
        if (errno == EAGAIN || errno == ETIMEDOUT)
            return fail(SendError::TimedOut);
        if (errno == ECONNREFUSED)
            SocketFolder::removeStale(window);
        return fail(SendError::InvalidWindow);
    }
    if (!UnixSocket::peerTrusted(link.fd, windowName(window)))
        return fail(SendError::Refused);

    request.seq = 1;
    const QByteArray out = WireFormat::encode(request);
    int sent = 0;
    QByteArray in;
    const auto inbox = ThreadInbox::current();

    for (;;) {
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            return fail(SendError::TimedOut);
        pollfd fds[2] = {{link.fd, short(POLLIN | (sent < out.size() ? POLLOUT : 0)), 0},
                         {inbox->wakeDescriptor(), POLLIN, 0}};
        const int ready = ::poll(fds, 2, int(qMin<qint64>(left, 1 << 30)));
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            qCWarning(lcWinMsg, "winmsg: waiting for %s failed: %s", qUtf8Printable(windowName(window)),
                      std::strerror(errno));
            return fail(SendError::PeerGone);
        }
        if (fds[1].revents & POLLIN)
            inbox->dispatchPending(); // messages sent to our own windows while we wait
        if (fds[0].revents & POLLOUT) {
            const ssize_t n = ::send(link.fd, out.constData() + sent, size_t(out.size() - sent), MSG_NOSIGNAL);
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return fail(SendError::PeerGone);
            if (n > 0)
                sent += int(n);
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char chunk[256];
            const ssize_t n = ::recv(link.fd, chunk, sizeof(chunk), 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                return fail(SendError::PeerGone);
            if (n > 0)
                in.append(chunk, int(n));
            WireReply reply;
            QString why;
            switch (WireFormat::take(in, &reply, &why)) {
            case WireFormat::Take::Incomplete:
                break;
            case WireFormat::Take::Broken:
                qCWarning(lcWinMsg, "winmsg: broken reply from %s: %s", qUtf8Printable(windowName(window)),
                          qUtf8Printable(why));
                return fail(SendError::BadReply);
            case WireFormat::Take::Taken:
                if (reply.seq != request.seq) {
                    qCWarning(lcWinMsg, "winmsg: reply from %s answers another message",
                              qUtf8Printable(windowName(window)));
                    return fail(SendError::BadReply);
                }
                if (reply.status == WireReply::NoWindow)
                    return fail(SendError::InvalidWindow);
                threadError = SendError::None;
                return reply.result;
            }
        }
    }
}

} // namespace

HWND FindWindowW(const QString& title)
{
    if (title.isEmpty())
        return 0;
    if (const HWND local = WindowRegistry::findByTitle(title))
        return local;
    const QString folder = SocketFolder::path();
    if (folder.isEmpty())
        return 0;

    const QByteArray wanted = title.toUtf8();
    QFileInfoList candidates;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.title")}, QDir::Files | QDir::Hidden, QDir::NoSort);
    for (const QFileInfo& info : files) {
        const HWND window = SocketFolder::handleOfTitleFile(info.fileName());
        if (!window || info.size() != wanted.size() || WindowRegistry::contains(window))
            continue;
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly) && file.read(wanted.size() + 1) == wanted)
            candidates.append(info);
    }
    std::sort(candidates.begin(), candidates.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    for (const QFileInfo& info : qAsConst(candidates)) {
        const HWND window = SocketFolder::handleOfTitleFile(info.fileName());
        if (probe(window) == Probe::Alive)
            return window;
    }
    return 0;
}

bool IsWindow(HWND window)
{
    if (!window)
        return false;
    if (const auto core = WindowRegistry::find(window)) {
        QMutexLocker lock(&core->mutex);
        return core->window != nullptr;
    }
    if (SocketFolder::path().isEmpty())
        return false;
    return probe(window) == Probe::Alive;
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WireRequest request;
    request.message = message;
    request.wParam = wParam;
    request.lParam = lParam;
    if (message == WM_COPYDATA) {
        const auto* copyData = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (!copyData || (copyData->cbData && !copyData->lpData) || copyData->cbData > WireFormat::MaxPayload) {
            qCWarning(lcWinMsg, "winmsg: WM_COPYDATA to %s without usable copy data",
                      qUtf8Printable(windowName(window)));
            return fail(SendError::InvalidParameter);
        }
        request.lParam = 0;
        request.dwData = copyData->dwData;
        // Not copied: the caller's bytes stay valid while we wait, and the
        // frame or the receiver's copy is made from them directly.
        request.data = QByteArray::fromRawData(static_cast<const char*>(copyData->lpData), int(copyData->cbData));
    }
    if (!window)
        return fail(SendError::InvalidWindow);

    if (const auto core = WindowRegistry::find(window)) {
        MessageWindow* target;
        {
            QMutexLocker lock(&core->mutex);
            target = core->window;
            if (target && target->thread() != QThread::currentThread())
                target = nullptr; // another thread's window: over its socket like any other
        }
        if (target) {
            const LRESULT result = ThreadInbox::deliver(target, std::move(request));
            threadError = SendError::None;
            return result;
        }
    }
    if (SocketFolder::path().isEmpty())
        return fail(SendError::InvalidWindow);
    return sendOverSocket(window, std::move(request));
}

SendError lastError()
{
    return threadError;
}

void setSendTimeout(int milliseconds)
{
    timeoutMs.store(qMax(1, milliseconds));
}

int sendTimeout()
{
    return timeoutMs.load();
}

QString privateFolder()
{
    return SocketFolder::path();
}

QString folderProblem()
{
    return SocketFolder::problem();
}

} // namespace winmsg
