#pragma once

#include "MonitorFrameBuffer.h"

#include <QByteArray>
#include <QElapsedTimer>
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
// largest length (a peer sending faster than the frames are taken), is a
// link fault: the buffer is dropped and the connection with it.
//
// A connection that ends before it has stood StableLinkMs and delivered a
// valid frame (noteValidFrame) makes the next attempt wait: RetryFirstMs,
// doubling up to RetryMostMs. A peer that floods or hangs up at once is so
// met a few times a minute, not hundreds of times; one that served well is
// reconnected at once. Refused attempts (no server) are not delayed.
class MonitorMsgSocketClient : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 BacklogLimit = qint64(MonitorFrameBuffer::MaxFrameLength) + MonitorFrameBuffer::LengthSize;
    static constexpr int RetryFirstMs = 250;
    static constexpr int RetryMostMs = 16000;
    static constexpr int StableLinkMs = 1000;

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
    // The next attempt waits for the back-off after a link that did not
    // stand; connectServer() and sendData() try nothing meanwhile.
    bool isBackingOff() const;
    // The wait after the last link that did not stand; 0 once one stood.
    int retryDelayMs() const { return m_retryDelayMs; }
    // The receiver found a whole, valid message on the current link.
    void noteValidFrame();
    // Drops the link as faulty (the receiver cannot keep up with it, say),
    // as a broken length does; signal_linkFault also when it was gone.
    void dropLink(const char* why);

signals:
    void signal_receiveMsg(QByteArray message);
    // The link was dropped as faulty; what it delivered may be incomplete.
    void signal_linkFault();

public slots:
    void slot_readData();
    void slot_disconnect();
    // Hands on at most one received message per tick.
    void slot_notifyMsg(bool finished);

private:
    void createSocket();
    void resync(const char* why);
    void linkUp();
    // Sets the back-off by how the link that ended went.
    void linkEnded();

    QLocalSocket* m_socket = nullptr;
    bool m_connected = false;
    // Since when the current link stands; invalid while there is none.
    QElapsedTimer m_linkSince;
    bool m_validOnLink = false;
    int m_retryDelayMs = 0;
    // When the next attempt may be made; invalid: at once.
    QElapsedTimer m_backOffSince;
    MonitorFrameBuffer m_buffer;
    bool m_busy = false;
    Kv::COMFUN::KvThread* m_thread = nullptr;
};
