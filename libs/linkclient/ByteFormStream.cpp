#include "ByteFormStream.h"

#include "VideoControlDataConversion.h"

#include <QtGlobal>

void ByteFormStream::appendNumber(QByteArray* out, int count, qint64 value)
{
    const int at = out->size();
    out->resize(at + count);
    int next = 0;
    // Only the low bytes travel; the cast keeps their bit pattern.
    VideoControlDataConversion::SetBytesFromInt(out, at, count, static_cast<int>(static_cast<quint32>(value)), &next);
}

void ByteFormStream::appendText(QByteArray* out, int lengthBytes, const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    const qint64 limit = lengthBytes >= 4 ? qint64(0x7FFFFFFF) : (qint64(1) << (8 * lengthBytes)) - 1;
    if (utf8.size() > limit)
        utf8.truncate(static_cast<int>(limit));
    appendNumber(out, lengthBytes, utf8.size());
    out->append(utf8);
}

ByteFormStream::ByteFormStream(const QByteArray& bytes, int position)
    : m_bytes(bytes)
    , m_start(position)
    , m_position(position)
{
}

int ByteFormStream::number(int count)
{
    int value = 0;
    const bool inside = m_position >= 0 && m_position + count <= m_bytes.size();
    if (inside) {
        int next = 0;
        value = VideoControlDataConversion::GetVauleFromBytes(m_bytes, static_cast<int>(m_position), count, &next);
    } else {
        m_truncated = true;
    }
    m_position += count;
    return value;
}

QString ByteFormStream::text(int lengthBytes)
{
    const int length = number(lengthBytes);
    // The length field is unsigned; a two-byte one can never be negative.
    const qint64 size = lengthBytes >= 4 ? qint64(static_cast<quint32>(length)) : qint64(length);
    if (size <= 0)
        return QString();
    const int count = static_cast<int>(qMin<qint64>(size, 0x7FFFFFFF));
    const QByteArray utf8 = bytes(count);
    // A text cut off by the end of the buffer is no text.
    return utf8.size() == count ? QString::fromUtf8(utf8) : QString();
}

QByteArray ByteFormStream::bytes(int count)
{
    if (count <= 0)
        return QByteArray();
    QByteArray run;
    if (m_position >= 0 && m_position < m_bytes.size())
        run = m_bytes.mid(static_cast<int>(m_position), count);
    if (run.size() < count)
        m_truncated = true;
    m_position += count;
    return run;
}

int ByteFormStream::consumed() const
{
    const qint64 end = qBound(m_start, m_position, qMax(m_start, qint64(m_bytes.size())));
    return static_cast<int>(end - m_start);
}
