/*
 * Keeps the table of connected clients, keyed by socket descriptor, and moves records between them
 * and the receiver of notify_Pack. newConnection() wires each client up: its frames come in
 * through deliver(), and before it reads or writes more it asks makeRoom() or makeSendRoom(). Both
 * end in keepWithinCap(), which may drop clients, and a dropped client leaves the table through
 * forget() at once. The table can therefore change in the middle of a read or a broadcast, so code
 * that calls into clients must not hold an iterator over it.
 */
#include "TCPConnectionServer.h"

#include "HostSettings.h"
#include "MonitorSocketName.h"
#include "SocketPackageData.h"
#include "StatusHostLog.h"
#include "TCPConnectionClient.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

TCPConnectionServer* TCPConnectionServer::s_instance = nullptr;
QMutex TCPConnectionServer::s_instanceMutex;

TCPConnectionServer* TCPConnectionServer::getInstance()
{
    if (!s_instance) {
        QMutexLocker lock(&s_instanceMutex);
        // Checked again under the lock: two callers may both have seen null above, and the second
        // would otherwise make another instance.
        if (!s_instance)
            s_instance = new TCPConnectionServer;
    }
    return s_instance;
}

void TCPConnectionServer::deleteInstance()
{
    QMutexLocker lock(&s_instanceMutex);
    delete s_instance;
    // With the pointer back at null, a later getInstance() makes a new server.
    s_instance = nullptr;
}

TCPConnectionServer::~TCPConnectionServer()
{
    // Closing a socket reports its disconnection, which must find nothing to forget.
    const QMap<qintptr, TCPConnectionClient*> clients = m_clients;
    m_clients.clear();
    for (TCPConnectionClient* client : clients)
        client->closeClient();
    // The accepted sockets were made children of their clients, so they do not go with the
    // listener.
    delete m_listener;
    m_listener = nullptr;
    qDeleteAll(clients);
}

QString TCPConnectionServer::serverPath() const
{
    return m_path.isEmpty() ? MonitorSocketName::path() : m_path;
}

bool TCPConnectionServer::startServer()
{
    const QString path = serverPath();
    if (path.isEmpty()) {
        qCWarning(lcStatusHost, "statushost: no private runtime folder; nobody can connect");
        return false;
    }
    if (!m_listener) {
        m_listener = new QLocalServer;
        connect(m_listener, &QLocalServer::newConnection, this, &TCPConnectionServer::newConnection);
    }
    // Owner only: the commands replace the configuration and reconnect devices.
    m_listener->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a server that crashed would block the name; only one
    // instance runs (the single-instance lock is held by now).
    QLocalServer::removeServer(path);
    if (!m_listener->listen(path)) {
        qCWarning(lcStatusHost).noquote() << "statushost: cannot listen at" << path << ":" << m_listener->errorString();
        return false;
    }
    return true;
}

void TCPConnectionServer::stopServer()
{
    if (m_listener) {
        disconnect(m_listener, &QLocalServer::newConnection, this, &TCPConnectionServer::newConnection);
        m_listener->close();
    }
    // The table stays as it is; a closed client sends and receives nothing.
    const QList<TCPConnectionClient*> clients = m_clients.values();
    for (TCPConnectionClient* client : clients)
        client->closeClient();
}

bool TCPConnectionServer::peerIsOwner(QLocalSocket* socket)
{
    struct ucred cred;
    socklen_t length = sizeof cred;
    // SO_PEERCRED gives the user the kernel recorded for the peer when it connected, not something
    // the peer sends. If it cannot be read, the peer counts as foreign.
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return false;
    return cred.uid == ::geteuid();
}

void TCPConnectionServer::newConnection()
{
    // One signal may stand for several waiting connections, so they are taken until none is left.
    while (QLocalSocket* socket = m_listener->nextPendingConnection()) {
        if (!peerIsOwner(socket)) {
            qCWarning(lcStatusHost, "statushost: refusing a connection from another user");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        const qintptr descriptor = socket->socketDescriptor();
        auto* client = new TCPConnectionClient(socket, this);
        client->setDescriptor(descriptor);
        connect(socket, &QLocalSocket::disconnected, this, &TCPConnectionServer::slot_disconnectSocket);
        connect(client, &TCPConnectionClient::signal_dropped, this, &TCPConnectionServer::forget);
        client->setRoomCheck([this](TCPConnectionClient* reader, qint64 bytes) { return makeRoom(reader, bytes); });
        client->setSendCheck([this](TCPConnectionClient* writer, qint64 bytes) { return makeSendRoom(writer, bytes); });
        // The system reuses descriptor numbers: a new connection can get 12 while the table still
        // holds an older client under 12. That one is taken out first, since insert() would
        // overwrite its pointer and it would never be closed.
        if (TCPConnectionClient* old = m_clients.take(descriptor)) {
            old->closeClient();
            old->deleteLater();
        }
        m_clients.insert(descriptor, client);
        // The signal carries the record only, so the lambda adds the client it came from.
        connect(client, &TCPConnectionClient::notify_Pack, this,
                [this, client](SocketPackageData* record) { deliver(client, record); });
    }
}

void TCPConnectionServer::slot_disconnectSocket()
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    if (!socket)
        return;
    for (auto it = m_clients.begin(); it != m_clients.end(); ++it) {
        if (it.value()->socket() == socket) {
            forget(it.value());
            return;
        }
    }
}

void TCPConnectionServer::forget(TCPConnectionClient* client)
{
    auto it = m_clients.begin();
    while (it != m_clients.end() && it.value() != client)
        ++it;
    if (it == m_clients.end())
        return;
    // Erased before the close: closing the socket can report its disconnection and lead back here,
    // and that second call must find nothing, or it would close the client again.
    m_clients.erase(it);
    // Its socket goes with it; both may still be delivering a signal.
    client->closeClient();
    client->deleteLater();
}

qint64 TCPConnectionServer::heldBytes() const
{
    qint64 held = 0;
    for (const TCPConnectionClient* client : m_clients)
        held += client->held();
    return held;
}

qint64 TCPConnectionServer::unsentBytes() const
{
    qint64 unsent = 0;
    for (const TCPConnectionClient* client : m_clients)
        unsent += client->backlog();
    return unsent;
}

bool TCPConnectionServer::makeSendRoom(TCPConnectionClient* writer, qint64 bytes)
{
    // A client that has read everything may take an answer of any size.
    return keepWithinCap(writer, bytes, HostSettings::unsentBytesCap(), &TCPConnectionClient::backlog, false,
                         "the connections together leave more unread than their cap");
}

bool TCPConnectionServer::makeRoom(TCPConnectionClient* reader, qint64 bytes)
{
    return keepWithinCap(reader, bytes, HostSettings::heldBytesCap(), &TCPConnectionClient::held, true,
                         "the connections together hold more than their cap");
}

bool TCPConnectionServer::keepWithinCap(TCPConnectionClient* asker, qint64 bytes, qint64 cap,
                                        qint64 (TCPConnectionClient::*share)() const, bool askerOwnsBytes,
                                        const char* why)
{
    // Each round drops one client, whose share goes with it.
    for (int round = 0; round <= m_clients.size(); ++round) {
        qint64 total = bytes;
        bool listed = false;
        TCPConnectionClient* most = asker;
        // With a cap of 100, an asker that holds 30 and wants 20 more has a share of 50. If
        // another client holds 60, the total is 110 and the other one goes; the next round counts
        // 50 and returns true. When the bytes are not the asker's own, its share here would be 30,
        // while the total would still be 110.
        qint64 mostShare = (asker->*share)() + (askerOwnsBytes ? bytes : 0);
        for (TCPConnectionClient* client : qAsConst(m_clients)) {
            const qint64 own = (client->*share)();
            total += own;
            listed = listed || client == asker;
            if (client != asker && own > mostShare) {
                most = client;
                mostShare = own;
            }
        }
        // An asker no longer in the table was not counted by the loop, so its share is added here.
        if (!listed)
            total += (asker->*share)();
        // With all shares at 0, dropping a client would free nothing: an answer of 120 bytes then
        // passes a cap of 100.
        if (total <= cap || mostShare == 0)
            return true;
        // The drop reaches forget() through signal_dropped and changes the table, so it happens
        // after the loop over the clients, and the next round adds everything up anew.
        most->dropFor(why);
        if (most == asker)
            return false;
    }
    return false;
}

void TCPConnectionServer::deliver(TCPConnectionClient* client, SocketPackageData* record)
{
    TCPConnectionClient* outer = m_delivering;
    m_delivering = client;
    emit notify_Pack(record);
    // Restores the outer client instead of null: if a receiver causes another delivery while it
    // runs, its own answerSender() still finds the right sender afterwards.
    m_delivering = outer;
}

void TCPConnectionServer::answerSender(SocketPackageData* data)
{
    // A client forgotten meanwhile is deleted later and sends nothing.
    if (m_delivering)
        m_delivering->sendPack(*data);
}

void TCPConnectionServer::broadcastPack(SocketPackageData* data)
{
    // A client dropped while sending leaves the table but lives until the
    // event loop deletes it, and then sends nothing: iterate over a copy.
    const QList<TCPConnectionClient*> clients = m_clients.values();
    // sendPack() takes the record by value, so each client packs its own copy and the caller keeps
    // data.
    for (TCPConnectionClient* client : clients)
        client->sendPack(*data);
}
