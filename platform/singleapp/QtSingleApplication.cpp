#include "QtSingleApplication.h"

#include "SingleAppLog.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char AckByte = 0x06;
constexpr int HeaderBytes = int(sizeof(quint32));
// Pause between connection attempts while a fresh primary is still between
// taking its lock and listening.
constexpr int RetryPauseMs = 20;

} // namespace

QtSingleApplication::QtSingleApplication(const QString& id, int& argc, char** argv)
    : QApplication(argc, argv)
    , m_id(id)
{
    const QString folder = channelFolder();
    if (folder.isEmpty())
        return;
    // The uid is part of the name as well, so that two users who share a
    // runtime folder by mistake still do not meet.
    QByteArray key = id.toUtf8();
    key.append('\0');
    key.append(QByteArray::number(quint64(::geteuid())));
    const QString base = folder + QStringLiteral("/tessmate-single-")
        + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
    m_serverName = base + QStringLiteral(".sock");
    if (QFile::encodeName(m_serverName).size() >= int(sizeof(sockaddr_un::sun_path))) {
        // A long runtime folder leaves no room for the socket's path: the
        // socket goes to a short private folder instead, under a name that
        // still tells the runtime folders apart. The lock stays where it is.
        const QString shortFolder = shortChannelFolder();
        if (!shortFolder.isEmpty()) {
            key.append('\0');
            key.append(QFile::encodeName(folder));
            m_serverName
                = shortFolder + QLatin1Char('/')
                  + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32))
                  + QStringLiteral(".sock");
        }
    }
    m_lockPath = base + QStringLiteral(".lock");
    m_lock = new QLockFile(m_lockPath);
    // A primary may run for days: only a lock whose process is gone is stale,
    // never one that is merely old.
    m_lock->setStaleLockTime(0);
    tryBecomePrimary();
}

QtSingleApplication::~QtSingleApplication()
{
    // Stop listening (which removes the socket) before another process can
    // take the lock over.
    delete m_server;
    m_server = nullptr;
    delete m_lock;
    m_lock = nullptr;
}

QString QtSingleApplication::id() const
{
    return m_id;
}

QString QtSingleApplication::serverName() const
{
    return m_serverName;
}

QString QtSingleApplication::channelFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        qCWarning(lcSingleApp, "singleapp: no runtime folder; every start runs as the only instance");
        return QString();
    }
    const QByteArray native = QFile::encodeName(folder);
    struct stat st;
    if (::stat(native.constData(), &st) != 0) {
        qCWarning(lcSingleApp, "singleapp: cannot inspect the runtime folder %s: %s", native.constData(),
                  std::strerror(errno));
        return QString();
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
        qCWarning(lcSingleApp, "singleapp: refusing the runtime folder %s: not a folder of mode 0700 owned by uid %u",
                  native.constData(), unsigned(::geteuid()));
        return QString();
    }
    return folder;
}

QString QtSingleApplication::shortChannelFolder()
{
    // Not TMPDIR: that may be as long as the runtime folder.
    const QString folder = QStringLiteral("/tmp/tessmate-single-%1").arg(::geteuid());
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        qCWarning(lcSingleApp, "singleapp: cannot make the socket folder %s: %s", native.constData(),
                  std::strerror(errno));
        return QString();
    }
    // lstat: a folder or link another user planted there is refused.
    struct stat st;
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & 077) != 0) {
        qCWarning(lcSingleApp,
                  "singleapp: refusing the socket folder %s: not a folder of mode 0700 owned by uid %u; a second "
                  "start is still refused, but cannot raise the running one",
                  native.constData(), unsigned(::geteuid()));
        return QString();
    }
    return folder;
}

bool QtSingleApplication::tryBecomePrimary()
{
    if (!m_lock)
        return false;
    if (m_lock->isLocked())
        return true;
    // tryLock removes a lock whose process has ended (a crashed primary).
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() != QLockFile::LockFailedError)
            qCWarning(lcSingleApp, "singleapp: cannot create the lock file %s (error %d)",
                      qPrintable(m_lockPath), int(m_lock->error()));
        return false;
    }
    // The socket of a primary that crashed is still there; the lock makes it ours to remove.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &QtSingleApplication::acceptConnections);
    if (!m_server->listen(m_serverName)) {
        // Still the primary (the lock is held): later starts find it running
        // but cannot reach it, and their sends fail instead of a second
        // instance starting.
        qCWarning(lcSingleApp, "singleapp: cannot listen at %s: %s", qPrintable(m_serverName),
                  qPrintable(m_server->errorString()));
        delete m_server;
        m_server = nullptr;
        return true;
    }
    qCDebug(lcSingleApp, "singleapp: primary instance of \"%s\", listening at %s", qPrintable(m_id),
            qPrintable(m_serverName));
    return true;
}

bool QtSingleApplication::isRunning()
{
    if (!m_lock)
        return false;    // no usable runtime folder: nobody can be found
    if (tryBecomePrimary())
        return false;
    // Only a lock held by another process means another instance; a lock
    // file that cannot be made at all does not keep this one from running.
    return m_lock->error() == QLockFile::LockFailedError;
}

bool QtSingleApplication::sendMessage(const QString& message, int timeoutMs)
{
    if (!isRunning())
        return false;
    const QByteArray body = message.toUtf8();
    if (quint32(body.size()) > MaxMessageBytes) {
        qCWarning(lcSingleApp, "singleapp: not sending a message of %d bytes (at most %u)", body.size(),
                  MaxMessageBytes);
        return false;
    }
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    const auto remaining = [&deadline] { return int(deadline.remainingTime()); };

    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(remaining()))
            break;
        socket.abort();
        if (deadline.hasExpired()) {
            qCWarning(lcSingleApp, "singleapp: the running instance cannot be reached within %d ms", timeoutMs);
            return false;
        }
        QThread::msleep(ulong(qMin(RetryPauseMs, remaining())));
    }

    QByteArray frame(HeaderBytes, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(body.size()), frame.data());
    frame.append(body);
    socket.write(frame);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remaining())) {
            qCWarning(lcSingleApp, "singleapp: the message was not taken within %d ms", timeoutMs);
            return false;
        }
    }
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(remaining())) {
            qCWarning(lcSingleApp, "singleapp: no answer from the running instance within %d ms", timeoutMs);
            return false;
        }
    }
    char ack = 0;
    const bool answered = socket.getChar(&ack) && ack == AckByte;
    socket.abort();
    if (!answered)
        qCWarning(lcSingleApp, "singleapp: the running instance answered with an unknown byte");
    return answered;
}

void QtSingleApplication::setActivationWindow(QWidget* window, bool activateOnMessage)
{
    m_window = window;
    disconnect(this, &QtSingleApplication::messageReceived, this, &QtSingleApplication::activateWindow);
    if (activateOnMessage)
        connect(this, &QtSingleApplication::messageReceived, this, &QtSingleApplication::activateWindow);
}

QWidget* QtSingleApplication::activationWindow() const
{
    return m_window;
}

void QtSingleApplication::activateWindow()
{
    if (!m_window)
        return;
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool QtSingleApplication::peerIsSameUser(QLocalSocket* socket)
{
#ifdef SO_PEERCRED
    struct ucred cred;
    socklen_t length = sizeof cred;
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return false;
    return cred.uid == ::geteuid();
#else
    Q_UNUSED(socket)
    return true;    // the 0700 folder alone keeps other users out
#endif
}

void QtSingleApplication::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!peerIsSameUser(socket)) {
            qCWarning(lcSingleApp, "singleapp: refusing a connection from another user");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrames(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(ConnectionTimeoutMs, socket, [socket] {
            if (socket->bytesAvailable() > 0)
                qCWarning(lcSingleApp, "singleapp: dropping a connection whose message stayed incomplete");
            socket->abort();
            socket->deleteLater();
        });
        readFrames(socket);
    }
}

void QtSingleApplication::readFrames(QLocalSocket* socket)
{
    const QPointer<QLocalSocket> guard(socket);
    while (guard && socket->state() == QLocalSocket::ConnectedState && socket->bytesAvailable() >= HeaderBytes) {
        char header[HeaderBytes];
        if (socket->peek(header, HeaderBytes) != HeaderBytes)
            return;
        const quint32 length = qFromBigEndian<quint32>(header);
        if (length > MaxMessageBytes) {
            qCWarning(lcSingleApp, "singleapp: refusing a message that claims %u bytes (at most %u)", length,
                      MaxMessageBytes);
            socket->abort();
            socket->deleteLater();
            return;
        }
        if (socket->bytesAvailable() < qint64(HeaderBytes) + length)
            return;
        socket->skip(HeaderBytes);
        const QString message = QString::fromUtf8(socket->read(length));
        // Answer before announcing: what the receivers do with the message
        // (a dialog of their own, say) must not keep the sender waiting.
        socket->putChar(AckByte);
        socket->flush();
        emit messageReceived(message);
    }
}
