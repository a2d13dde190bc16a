/*
 * Builds length-prefixed frames and cuts received bytes back into bodies. Reads are appended as
 * they arrive, then take() is called until it stops returning Frame.
 */
#include "MonitorFrameBuffer.h"

#include <QtEndian>

QByteArray MonitorFrameBuffer::frame(const QByteArray& body)
{
    QByteArray out;
    out.reserve(LengthSize + body.size());
    char length[LengthSize];
    qToLittleEndian<quint32>(quint32(body.size()), length);
    out.append(length, LengthSize);
    out.append(body);
    return out;
}

void MonitorFrameBuffer::append(const QByteArray& bytes)
{
    // Drops taken bytes once they make up half the buffer: with 100 bytes, 60 taken moves the
    // other 40, but 30 taken moves nothing.
    if (m_start > 0 && m_start >= m_bytes.size() / 2) {
        m_bytes.remove(0, m_start);
        m_start = 0;
    }
    m_bytes.append(bytes);
}

MonitorFrameBuffer::Take MonitorFrameBuffer::take(QByteArray* body)
{
    if (size() < LengthSize)
        return Take::NeedMore;
    const quint32 length = qFromLittleEndian<quint32>(m_bytes.constData() + m_start);
    if (length > MaxFrameLength) {
        clear();
        return Take::Refused;
    }
    // Nothing is consumed here, so the same length is read again after more bytes arrive.
    if (quint32(size() - LengthSize) < length)
        return Take::NeedMore;
    *body = m_bytes.mid(m_start + LengthSize, int(length));
    m_start += LengthSize + int(length);
    if (m_start == m_bytes.size()) {
        m_bytes.clear();
        m_start = 0;
    }
    return Take::Frame;
}

qint32 MonitorFrameBuffer::peekLength() const
{
    if (size() < LengthSize)
        return 0;
    return qFromLittleEndian<qint32>(m_bytes.constData() + m_start);
}

void MonitorFrameBuffer::clear()
{
    m_bytes.clear();
    m_start = 0;
}
