#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;
class SocketPackageData;
class TCPConnectionClient;

// The monitor socket: accepts the clients (the main program's monitor
// client, possibly several), hands every received frame up and sends every
// answer to every connected client.
//
// It listens at MonitorSocketName::path(), a socket in the user's private
// runtime folder, open to the owner only; a peer of another user is refused
// even if it reached the socket.
//
// What the clients hold of received frames is capped together
// (HostSettings::heldBytesCap()): a client that would go over it makes the
// one holding the most go, itself on a tie; peers that stall inside large
// frames cannot add up past it before their frames time out. What the
// clients leave unread of their answers is capped together the same way
// (HostSettings::unsentBytesCap()): the one leaving the most goes, so peers
// that ask and never read cannot pile up the answers sent to all; a client
// that has read everything may always take one answer.
class TCPConnectionServer : public QObject
{
    Q_OBJECT

public:
    static TCPConnectionServer* getInstance();
    static void deleteInstance();

    // Listens; false when the socket cannot be made (the server then has no
    // clients, and says why).
    bool startServer();
    void stopServer();
    void broadcastPack(SocketPackageData* data);
    // Sends data to the client whose frame notify_Pack is handing up; from
    // anywhere else it goes nowhere.
    void answerSender(SocketPackageData* data);

    // Where to listen; empty takes MonitorSocketName::path().
    void setServerPath(const QString& path) { m_path = path; }
    QString serverPath() const;
    int clientCount() const { return m_clients.size(); }
    // Bytes the clients hold of received frames, together.
    qint64 heldBytes() const;
    // Bytes of answers the clients have not read yet, together.
    qint64 unsentBytes() const;

public slots:
    void newConnection();
    void slot_disconnectSocket();

signals:
    void notify_Pack(SocketPackageData* record);

private:
    TCPConnectionServer() = default;
    ~TCPConnectionServer() override;

    static bool peerIsOwner(QLocalSocket* socket);
    void forget(TCPConnectionClient* client);
    void deliver(TCPConnectionClient* client, SocketPackageData* record);
    bool makeRoom(TCPConnectionClient* reader, qint64 bytes);
    bool makeSendRoom(TCPConnectionClient* writer, qint64 bytes);
    // Drops clients, the one whose share is the most first (the asker on a
    // tie), until the shares together and bytes more for the asker are
    // within cap; false when the asker went. With askerOwnsBytes false the
    // bytes do not count in the asker's own share, and nothing is dropped
    // while every share is empty.
    bool keepWithinCap(TCPConnectionClient* asker, qint64 bytes, qint64 cap,
                       qint64 (TCPConnectionClient::*share)() const, bool askerOwnsBytes, const char* why);

    static TCPConnectionServer* s_instance;
    static QMutex s_instanceMutex;

    QMap<qintptr, TCPConnectionClient*> m_clients;
    QLocalServer* m_listener = nullptr;
    QString m_path;
    // The client whose frame is being handed up, while notify_Pack runs.
    TCPConnectionClient* m_delivering = nullptr;
};
