#include "TCPConnectionClient.h"

#include "HostSettings.h"
#include "StatusHostLog.h"

#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>

namespace {

// Bytes read from the socket per call: enough for any answer's turnaround,
// small enough that a flood waits in the socket.
constexpr qint64 ReadChunk = 64 * 1024;

} // namespace

TCPConnectionClient::TCPConnectionClient(QLocalSocket* socket, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
{
    m_socket->setParent(this);
    m_socket->setReadBufferSize(ReadChunk);
    // A timer of this thread, not a thread per client: a thousand idle
    // clients cost no threads, and one that leaves is not waited for.
    m_ticker = new QTimer(this);
    m_ticker->setInterval(HostSettings::cutTickMs());
    connect(m_ticker, &QTimer::timeout, this, [this] { NotifyMsg(false); });
    m_ticker->start();
    m_buffer.clear();
    connect(m_socket, &QLocalSocket::readyRead, this, &TCPConnectionClient::slot_ReadyRead);
}

TCPConnectionClient::~TCPConnectionClient()
{
    closeClient();
}

bool TCPConnectionClient::lengthAcceptable()
{
    if (m_buffer.size() < MonitorFrameBuffer::LengthSize)
        return true;
    const qint64 length = m_buffer.peekLength();
    if (length >= MinBodyLength && length <= qint64(MonitorFrameBuffer::MaxFrameLength))
        return true;
    drop("a frame length out of range");
    return false;
}

bool TCPConnectionClient::holdsWholeFrame() const
{
    return m_buffer.size() >= MonitorFrameBuffer::LengthSize
           && qint64(m_buffer.size()) >= qint64(MonitorFrameBuffer::LengthSize) + m_buffer.peekLength();
}

void TCPConnectionClient::slot_ReadyRead()
{
    if (!m_socket || m_dropped)
        return;
    // One whole frame held: the rest waits in the socket until it is cut.
    while (!m_dropped && m_socket->bytesAvailable() > 0 && lengthAcceptable() && !holdsWholeFrame()) {
        if (m_roomCheck && !m_roomCheck(this, qMin(m_socket->bytesAvailable(), ReadChunk)))
            return;
        if (m_dropped)
            return;
        m_buffer.append(m_socket->read(ReadChunk));
    }
    if (!m_dropped)
        lengthAcceptable();
}

void TCPConnectionClient::NotifyMsg(bool finished)
{
    if (finished || m_cutting || m_dropped)
        return;
    // A peer that stalls inside a frame holds its buffer: it gets a bound.
    if (m_buffer.size() > 0 && !holdsWholeFrame()) {
        if (!m_partialSince.isValid())
            m_partialSince.start();
        else if (m_partialSince.hasExpired(HostSettings::frameTimeoutMs()))
            return drop("a frame that did not complete in time");
    } else {
        m_partialSince.invalidate();
    }
    if (m_buffer.size() < MonitorFrameBuffer::LengthSize)
        return;
    m_cutting = true;
    QByteArray body;
    const MonitorFrameBuffer::Take take = m_buffer.take(&body);
    if (take == MonitorFrameBuffer::Take::Frame) {
        auto* record = new SocketPackageData;
        if (!record->unPackageReply(body))
            qCWarning(lcStatusHost) << "statushost: a frame body that does not hold together (" << body.size()
                                    << "bytes)";
        // The receiver owns the record from here.
        emit notify_Pack(record);
    } else if (take == MonitorFrameBuffer::Take::Refused) {
        m_cutting = false;
        drop("a frame length out of range");
        return;
    }
    m_cutting = false;
    // What waited in the socket behind the frame may come in now.
    if (m_socket && m_socket->bytesAvailable() > 0)
        slot_ReadyRead();
}

void TCPConnectionClient::sendPack(SocketPackageData data)
{
    if (m_dropped || !m_socket || m_socket->state() != QLocalSocket::ConnectedState)
        return;
    const QByteArray frame = MonitorFrameBuffer::frame(data.packSendRequest(data.OffsetCode));
    // The bound is on what is still unread: one answer of any size may wait.
    if (m_socket->bytesToWrite() > qint64(HostSettings::clientBacklogBytes())) {
        drop("a client that does not read its answers");
        return;
    }
    if (m_sendCheck && !m_sendCheck(this, frame.size()))
        return;
    if (m_dropped || !m_socket)
        return;
    m_socket->write(frame);
    // What the peer's socket takes now leaves this process at once: the
    // backlog is then only what the peer has not read.
    m_socket->flush();
}

qint64 TCPConnectionClient::backlog() const
{
    return m_socket ? m_socket->bytesToWrite() : 0;
}

void TCPConnectionClient::drop(const char* why)
{
    if (m_dropped)
        return;
    m_dropped = true;
    qCWarning(lcStatusHost, "statushost: dropping connection %lld: %s", static_cast<long long>(m_descriptor), why);
    m_buffer.clear();
    if (m_socket) {
        disconnect(m_socket, nullptr, this, nullptr);
        m_socket->abort();
    }
    emit signal_dropped(this);
}

void TCPConnectionClient::closeClient()
{
    if (m_ticker) {
        m_ticker->stop();
        delete m_ticker;
        m_ticker = nullptr;
    }
    m_buffer.clear();
    if (m_socket) {
        disconnect(m_socket, &QLocalSocket::readyRead, this, &TCPConnectionClient::slot_ReadyRead);
        m_socket->close();
        m_socket = nullptr; // freed with the client, its parent
    }
}
