#pragma once

#include "MonitorFrameBuffer.h"
#include "SocketPackageData.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QLocalSocket;

class QTimer;

// One accepted connection of the monitor socket: collects the received
// bytes, cuts one frame per tick of its ticker and hands it up, and writes
// answer frames without waiting for the peer.
//
// A peer that breaks the framing (a body length outside MinBodyLength ..
// MonitorFrameBuffer::MaxFrameLength, negative ones included) or leaves more
// than HostSettings::clientBacklogBytes() of answers unread when the next
// one is due is dropped:
// signal_dropped, and the socket is aborted. Before an answer is written it
// asks its send check too (the server's cap on what all connections leave
// unread together), which may drop it or another. Received bytes are read from the
// socket only until one whole frame is held, so a fast sender is held back by
// the socket instead of filling memory. A frame that does not complete within
// HostSettings::frameTimeoutMs() drops its connection and frees its bytes.
// Before it holds more, it asks its room check (the server's cap on what
// all connections hold together), which may drop it or another.
class TCPConnectionClient : public QObject
{
    Q_OBJECT

public:
    // The shortest body: the header and the end tag.
    static constexpr int MinBodyLength = SocketPackageData::HeaderSize;
    // Whether the reader may hold that many bytes more.
    using RoomCheck = std::function<bool(TCPConnectionClient* reader, qint64 bytes)>;
    // Whether an answer of that many bytes may be written to the writer.
    using SendCheck = std::function<bool(TCPConnectionClient* writer, qint64 bytes)>;

    // Takes the socket over (it becomes the client's child).
    TCPConnectionClient(QLocalSocket* socket, QObject* parent);
    ~TCPConnectionClient() override;

    void sendPack(SocketPackageData data);
    // Stops the ticker and closes the socket; nothing is received or sent after.
    void closeClient();

    qintptr descriptor() const { return m_descriptor; }
    void setDescriptor(qintptr descriptor) { m_descriptor = descriptor; }
    QLocalSocket* socket() const { return m_socket; }
    // Bytes of answers written and not yet taken by the peer's socket.
    qint64 backlog() const;
    // Bytes received and not yet handed up.
    qint64 held() const { return m_buffer.size(); }
    void setRoomCheck(RoomCheck check) { m_roomCheck = std::move(check); }
    void setSendCheck(SendCheck check) { m_sendCheck = std::move(check); }
    // Drops the connection and frees what it holds (signal_dropped).
    void dropFor(const char* why) { drop(why); }

public slots:
    void slot_ReadyRead();
    void NotifyMsg(bool finished);

signals:
    void notify_Pack(SocketPackageData* record);
    // The connection broke the framing or stopped reading; the owner forgets it.
    void signal_dropped(TCPConnectionClient* client);

private:
    void drop(const char* why);
    // The length in front of the held bytes is acceptable (or not there
    // yet); drops the connection otherwise.
    bool lengthAcceptable();
    bool holdsWholeFrame() const;

    QLocalSocket* m_socket = nullptr;
    qintptr m_descriptor = -1;
    MonitorFrameBuffer m_buffer;
    bool m_cutting = false;
    bool m_dropped = false;
    QTimer* m_ticker = nullptr;
    RoomCheck m_roomCheck;
    SendCheck m_sendCheck;
    // Since when the bytes held are the start of a frame not yet whole.
    QElapsedTimer m_partialSince;
};
