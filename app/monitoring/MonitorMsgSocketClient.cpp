/*
 * Collects bytes from a local socket in m_buffer, and lets the ticks of a worker thread take them
 * out one frame at a time and emit them. Sending writes straight to the socket, or asks for a
 * connection first when there is none. linkUp and linkEnded bracket a connection: m_linkSince is
 * valid between them, and how the link went decides how long connectServer holds off the next
 * attempt. Faults in the received stream go through resync, which empties the buffer before it
 * ends the link.
 */
#include "MonitorMsgSocketClient.h"

#include "KvThread.h"
#include "MonitoringLog.h"

#include "MonitorSocketName.h"

#include <QLocalSocket>

MonitorMsgSocketClient::MonitorMsgSocketClient()
    : QObject(nullptr)
    , m_thread(new Kv::COMFUN::KvThread)
{
    m_thread->setInterval(10);
    // Queued, so the slot runs in this object's thread and m_buffer is not touched from the
    // ticking one.
    connect(m_thread, &Kv::COMFUN::KvThread::doInfo, this, &MonitorMsgSocketClient::slot_notifyMsg,
            Qt::QueuedConnection);
    m_thread->start();
    createSocket();
}

MonitorMsgSocketClient::~MonitorMsgSocketClient()
{
    m_thread->stop();
    delete m_thread;
    if (m_socket) {
        // Cut off first, so that abort() cannot call slot_disconnect on an object being destroyed.
        m_socket->disconnect(this);
        m_socket->abort();
    }
    delete m_socket;
}

void MonitorMsgSocketClient::createSocket()
{
    m_socket = new QLocalSocket;
    // What the socket itself holds between two reads is bounded too.
    m_socket->setReadBufferSize(BacklogLimit);
    connect(m_socket, &QLocalSocket::readyRead, this, &MonitorMsgSocketClient::slot_readData);
    connect(m_socket, &QLocalSocket::connected, this, [this] {
        m_connected = true;
        linkUp();
    });
    connect(m_socket, &QLocalSocket::disconnected, this, &MonitorMsgSocketClient::slot_disconnect);
    connect(m_socket, &QLocalSocket::errorOccurred, this, [this](QLocalSocket::LocalSocketError error) {
        qCDebug(lcMonitoring) << "monitor link:" << error;
        // A closed peer may leave the socket closing: it is gone all the same.
        if (m_socket->state() == QLocalSocket::UnconnectedState || error == QLocalSocket::PeerClosedError)
            slot_disconnect();
    });
}

bool MonitorMsgSocketClient::connectServer()
{
    if (!m_socket)
        createSocket();
    if (m_socket->state() == QLocalSocket::ConnectedState) {
        m_connected = true;
        linkUp();
        return true;
    }
    // A socket still closing takes no new attempt; abort() brings it back to unconnected, so the
    // next check can start one.
    if (m_socket->state() == QLocalSocket::ClosingState)
        m_socket->abort();
    if (m_socket->state() == QLocalSocket::UnconnectedState) {
        if (isBackingOff())
            return false;
        const QString path = MonitorSocketName::path();
        if (path.isEmpty()) {
            qCDebug(lcMonitoring) << "connect server error";
            return false;
        }
        m_socket->connectToServer(path, QIODevice::ReadWrite);
    }
    // An attempt may complete inside connectToServer; otherwise the connected signal reports it
    // later.
    if (m_socket->state() != QLocalSocket::ConnectedState)
        return false;
    linkUp();
    return true;
}

bool MonitorMsgSocketClient::isConnected() const
{
    return m_connected && m_socket && m_socket->state() == QLocalSocket::ConnectedState;
}

bool MonitorMsgSocketClient::isConnecting() const
{
    return m_socket && m_socket->state() == QLocalSocket::ConnectingState;
}

bool MonitorMsgSocketClient::isBackingOff() const
{
    return m_backOffSince.isValid() && !m_backOffSince.hasExpired(m_retryDelayMs);
}

void MonitorMsgSocketClient::noteValidFrame()
{
    if (m_linkSince.isValid())
        m_validOnLink = true;
}

void MonitorMsgSocketClient::linkUp()
{
    // Reached from the connected signal and from connectServer for the same link; a second call
    // must not restart its clock.
    if (m_linkSince.isValid())
        return;
    m_linkSince.start();
    m_validOnLink = false;
    m_backOffSince.invalidate();
}

void MonitorMsgSocketClient::linkEnded()
{
    // One lost link can report both an error and a disconnect; only the first call counts, or the
    // delay would double twice.
    if (!m_linkSince.isValid())
        return;
    const bool stood = m_validOnLink && m_linkSince.hasExpired(StableLinkMs);
    m_linkSince.invalidate();
    m_validOnLink = false;
    // The whole frames of the link that ended are still handed on; the start
    // of one it never finished would take the next link's bytes as its rest.
    MonitorFrameBuffer whole;
    QByteArray body;
    // take() yields the bare body, so each one is framed again for the new buffer.
    while (m_buffer.take(&body) == MonitorFrameBuffer::Take::Frame)
        whole.append(MonitorFrameBuffer::frame(body));
    m_buffer = whole;
    if (stood) {
        m_retryDelayMs = 0;
        m_backOffSince.invalidate();
        return;
    }
    // Links that fail in a row wait 250, 500, 1000 ms and so on; the seventh reaches 16000 and the
    // delay stays there.
    m_retryDelayMs = m_retryDelayMs == 0 ? RetryFirstMs : qMin(2 * m_retryDelayMs, RetryMostMs);
    m_backOffSince.start();
    qCWarning(lcMonitoring, "monitor link: the connection did not stand; the next attempt in %d ms", m_retryDelayMs);
}

bool MonitorMsgSocketClient::sendData(const QByteArray& message)
{
    if (!m_connected || !m_socket || m_socket->state() != QLocalSocket::ConnectedState) {
        if (!connectServer()) {
            qCDebug(lcMonitoring) << "connect sendData error";
            return false;
        }
    }
    const qint64 written = m_socket->write(MonitorFrameBuffer::frame(message));
    qCDebug(lcMonitoring) << " slot_WriteData tcp socket write to client:" << written;
    // True means the socket accepted the bytes, not that the server has read them.
    return written >= 0;
}

bool MonitorMsgSocketClient::disconnectSocket()
{
    if (!m_socket || !m_socket->isOpen())
        return false;
    return m_socket->disconnect();
}

void MonitorMsgSocketClient::slot_readData()
{
    if (sender() != m_socket)
        return;
    m_buffer.append(m_socket->readAll());
    // Unsigned, so a negative length also counts as too large. The size check below still lets one
    // frame of the largest length, prefix included, fit exactly.
    if (quint32(m_buffer.peekLength()) > MonitorFrameBuffer::MaxFrameLength)
        resync("a frame length out of range");
    else if (m_buffer.size() > BacklogLimit)
        resync("more received than is taken");
}

void MonitorMsgSocketClient::slot_disconnect()
{
    m_connected = false;
    linkEnded();
}

void MonitorMsgSocketClient::slot_notifyMsg(bool finished)
{
    // A receiver of the signal may run an event loop, and a tick arriving there must not take the
    // next message before this one is done.
    if (finished || m_busy)
        return;
    m_busy = true;
    QByteArray message;
    switch (m_buffer.take(&message)) {
    case MonitorFrameBuffer::Take::Frame:
        emit signal_receiveMsg(message);
        break;
    case MonitorFrameBuffer::Take::Refused:
        resync("a frame length out of range");
        break;
    case MonitorFrameBuffer::Take::NeedMore:
        break;
    }
    m_busy = false;
}

void MonitorMsgSocketClient::dropLink(const char* why)
{
    if (m_linkSince.isValid()) {
        resync(why);
        return;
    }
    // The link is gone already: what is left of it goes too.
    qCWarning(lcMonitoring, "monitor link: %s", why);
    m_buffer.clear();
    emit signal_linkFault();
}

void MonitorMsgSocketClient::resync(const char* why)
{
    // Nothing after a broken length can be trusted, and a peer that floods
    // would make the buffer grow for ever: start over on a new connection,
    // after the back-off unless the link had stood.
    qCWarning(lcMonitoring, "monitor link: %s; reconnecting", why);
    // Emptied before linkEnded, which would otherwise keep the whole frames for delivery.
    m_buffer.clear();
    m_connected = false;
    if (m_socket)
        m_socket->abort();
    // Does nothing if abort() has already reported the disconnect; it has to precede connectServer
    // so that the back-off applies.
    linkEnded();
    emit signal_linkFault();
    connectServer();
}
