#pragma once

#include "MonitorFrameBuffer.h"

#include <QByteArray>
#include <QObject>

class QLocalSocket;

namespace Kv {
namespace COMFUN {
class KvThread;
}
}

// The transport of the link to the monitor server: a local socket to the
// server's per-user socket, one length-prefixed frame per message in each
// direction. Nothing here waits: connecting runs in the background, and a
// message that cannot be sent yet is reported so that the caller keeps it.
// A received length out of range, or more bytes held than one frame of the
// largest length (a peer sending faster than the frames are taken), drops
// the buffer and reconnects.
class MonitorMsgSocketClient : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 BacklogLimit = qint64(MonitorFrameBuffer::MaxFrameLength) + MonitorFrameBuffer::LengthSize;

    MonitorMsgSocketClient();
    ~MonitorMsgSocketClient() override;

    // True when connected; otherwise starts a connection attempt (when none
    // is under way) and returns false.
    bool connectServer();
    // Writes one frame when connected; otherwise starts connecting and
    // returns false, sending nothing.
    bool sendData(const QByteArray& message);
    bool disconnectSocket();
    bool isConnected() const;
    // A connection attempt is under way (not yet refused).
    bool isConnecting() const;

signals:
    void signal_receiveMsg(QByteArray message);

public slots:
    void slot_readData();
    void slot_disconnect();
    // Hands on at most one received message per tick.
    void slot_notifyMsg(bool finished);

private:
    void createSocket();
    void resync(const char* why);

    QLocalSocket* m_socket = nullptr;
    bool m_connected = false;
    MonitorFrameBuffer m_buffer;
    bool m_busy = false;
    Kv::COMFUN::KvThread* m_thread = nullptr;
};
