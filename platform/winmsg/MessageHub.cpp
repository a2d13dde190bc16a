#include "MessageHub.h"

#include "ThreadInbox.h"
#include "UnixSocket.h"
#include "WindowRegistry.h"
#include "WinMsg.h"
#include "WinMsgLog.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QMutex>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>

namespace winmsg {

namespace {

struct HubState
{
    QMutex mutex;
    QThread* thread = nullptr;
    MessageHub* hub = nullptr;
};

// Never destroyed, so that windows closing during static destruction can
// still ask whether the hub runs.
HubState& state()
{
    static HubState* instance = new HubState;
    return *instance;
}

// Stops the thread at exit when no application object did it first.
struct ExitGuard
{
    ~ExitGuard() { MessageHub::shutdown(); }
};

std::atomic<qint64> s_heldCap{MessageHub::DefaultHeldCap};

QString windowName(HWND window)
{
    return QStringLiteral("window %1").arg(window, 16, 16, QLatin1Char('0'));
}

} // namespace

void MessageHub::adoptListener(int fd, const std::shared_ptr<WindowCore>& core)
{
    QMutexLocker lock(&state().mutex);
    if (!state().hub) {
        static ExitGuard exitGuard;
        auto* thread = new QThread;
        thread->setObjectName(QStringLiteral("winmsg-io"));
        auto* hub = new MessageHub;
        hub->moveToThread(thread);
        // Deferred deletes run on the thread as it finishes, so the hub and
        // its sockets and notifiers die on the thread they belong to.
        connect(thread, &QThread::finished, hub, &QObject::deleteLater);
        thread->start();
        state().thread = thread;
        state().hub = hub;
        if (QCoreApplication::instance())
            qAddPostRoutine(&MessageHub::shutdown);
    }
    MessageHub* hub = state().hub;
    QMetaObject::invokeMethod(hub, [hub, fd, core] { hub->listen(fd, core); }, Qt::QueuedConnection);
}

void MessageHub::dropListener(HWND window)
{
    QMutexLocker lock(&state().mutex);
    if (MessageHub* hub = state().hub)
        QMetaObject::invokeMethod(hub, [hub, window] { hub->unlisten(window); }, Qt::QueuedConnection);
}

void MessageHub::sendReply(quint64 connection, const WireReply& reply)
{
    QMutexLocker lock(&state().mutex);
    if (MessageHub* hub = state().hub)
        QMetaObject::invokeMethod(hub, [hub, connection, reply] { hub->write(connection, reply); },
                                  Qt::QueuedConnection);
}

void MessageHub::shutdown()
{
    QThread* thread;
    MessageHub* hub;
    {
        QMutexLocker lock(&state().mutex);
        thread = state().thread;
        hub = state().hub;
        state().thread = nullptr;
        state().hub = nullptr;
    }
    if (!thread)
        return;
    // Queued behind the replies already posted, so those still go out.
    QMetaObject::invokeMethod(hub, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
    thread->wait();
    delete thread;
}

MessageHub::~MessageHub()
{
    for (const Listener& listener : qAsConst(m_listeners)) {
        delete listener.notifier;
        UnixSocket::closeDescriptor(listener.fd);
    }
}

void MessageHub::listen(int fd, const std::shared_ptr<WindowCore>& core)
{
    const HWND window = core->handle;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, window] { accept(window); });
    m_listeners.insert(window, Listener{fd, notifier, core});
}

void MessageHub::unlisten(HWND window)
{
    const Listener listener = m_listeners.take(window);
    delete listener.notifier;
    UnixSocket::closeDescriptor(listener.fd);
}

void MessageHub::accept(HWND window)
{
    const auto found = m_listeners.constFind(window);
    if (found == m_listeners.constEnd())
        return;
    const Listener listener = *found;
    for (;;) {
        const int fd = ::accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                qCWarning(lcWinMsg, "winmsg: cannot accept a link to %s: %s", qUtf8Printable(windowName(window)),
                                    std::strerror(errno));
            return;
        }
        if (!UnixSocket::peerTrusted(fd, QStringLiteral("a link to ") + windowName(window))) {
            UnixSocket::closeDescriptor(fd);
            continue;
        }
        auto* socket = new QLocalSocket(this);
        if (!socket->setSocketDescriptor(fd)) {
            qCWarning(lcWinMsg, "winmsg: cannot take a link to %s: %s", qUtf8Printable(windowName(window)),
                                qUtf8Printable(socket->errorString()));
            delete socket;
            UnixSocket::closeDescriptor(fd);
            continue;
        }
        const quint64 id = ++m_lastConnection;
        m_connections.insert(id, Connection{socket, listener.core, QByteArray(), QElapsedTimer()});
        if (!m_stallCheck) {
            m_stallCheck = new QTimer(this);
            m_stallCheck->setInterval(qBound(50, sendTimeout() / 4, 1000));
            connect(m_stallCheck, &QTimer::timeout, this, &MessageHub::dropStalled);
            m_stallCheck->start();
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, id] { read(id); });
        connect(socket, &QLocalSocket::disconnected, this, [this, id] { drop(id); });
        if (socket->bytesAvailable() > 0)
            read(id);
    }
}

void MessageHub::read(quint64 id)
{
    const auto found = m_connections.find(id);
    if (found == m_connections.end())
        return;
    Connection& connection = *found;
    // Straight into the frame buffer: megabytes of copy data cross here.
    const int had = connection.buffer.size();
    // Counted again at each way out, as the buffer stands then.
    m_held -= had;
    const qint64 available = qMin<qint64>(connection.socket->bytesAvailable(), WireFormat::MaxPayload);
    connection.buffer.resize(had + int(available));
    const qint64 got = connection.socket->read(connection.buffer.data() + had, available);
    connection.buffer.resize(had + int(qMax<qint64>(got, 0)));
    for (;;) {
        Incoming message;
        QString why;
        switch (WireFormat::take(connection.buffer, &message.request, &why)) {
        case WireFormat::Take::Incomplete:
            if (connection.buffer.isEmpty())
                connection.partialSince.invalidate();
            else if (!connection.partialSince.isValid())
                connection.partialSince.start();
            m_held += connection.buffer.size();
            dropOverHeldCap();
            return;
        case WireFormat::Take::Broken:
            m_held += connection.buffer.size();
            qCWarning(lcWinMsg, "winmsg: dropped a link to %s: %s", qUtf8Printable(windowName(connection.core->handle)),
                                qUtf8Printable(why));
            drop(id);
            return;
        case WireFormat::Take::Taken:
            connection.partialSince.invalidate();
            message.core = connection.core;
            message.connection = id;
            ThreadInbox::route(std::move(message));
            break;
        }
    }
}

void MessageHub::dropStalled()
{
    QList<quint64> stalled;
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it) {
        if (it->partialSince.isValid() && it->partialSince.hasExpired(sendTimeout()))
            stalled.append(it.key());
    }
    for (const quint64 id : qAsConst(stalled)) {
        qCWarning(lcWinMsg, "winmsg: dropped a link to %s: a frame that did not complete within %d ms",
                  qUtf8Printable(windowName(m_connections.value(id).core ? m_connections.value(id).core->handle : 0)),
                  sendTimeout());
        drop(id);
    }
}

void MessageHub::setHeldCap(qint64 bytes)
{
    s_heldCap.store(bytes > 0 ? bytes : DefaultHeldCap);
}

qint64 MessageHub::heldCap()
{
    return s_heldCap.load();
}

void MessageHub::dropOverHeldCap()
{
    const qint64 cap = heldCap();
    while (m_held > cap && !m_connections.isEmpty()) {
        auto most = m_connections.cbegin();
        for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it) {
            if (it->buffer.size() > most->buffer.size())
                most = it;
        }
        qCWarning(lcWinMsg,
                  "winmsg: dropped a link to %s: it held %d bytes of a frame, and all links together %lld "
                  "of at most %lld",
                  qUtf8Printable(windowName(most->core ? most->core->handle : 0)), most->buffer.size(), m_held, cap);
        drop(most.key());
    }
}

void MessageHub::drop(quint64 id)
{
    const Connection connection = m_connections.take(id);
    m_held -= connection.buffer.size();
    if (!connection.socket)
        return;
    connection.socket->disconnect(this);
    connection.socket->abort();
    connection.socket->deleteLater();
}

void MessageHub::write(quint64 id, const WireReply& reply)
{
    const auto found = m_connections.constFind(id);
    if (found == m_connections.constEnd())
        return;
    found->socket->write(WireFormat::encode(reply));
    found->socket->flush();
}

} // namespace winmsg
