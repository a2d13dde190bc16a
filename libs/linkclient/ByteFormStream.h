#ifndef BYTEFORMSTREAM_H
#define BYTEFORMSTREAM_H

#include <QByteArray>
#include <QString>

// Fields of the package byte form: little-endian numbers of n bytes and
// texts or byte runs behind a length. Writing grows the array; reading walks
// from a start position and gives 0 (an empty text, no bytes) for every
// field that does not lie inside the array, so that a truncated buffer never
// reads past its end. Internal to the client library.
class ByteFormStream
{
public:
    static void appendNumber(QByteArray* out, int count, qint64 value);
    // The length field holds the UTF-8 size, cut to what `lengthBytes`
    // can count.
    static void appendText(QByteArray* out, int lengthBytes, const QString& text);

    ByteFormStream(const QByteArray& bytes, int position);

    int number(int count);
    // Empty unless the whole text lies inside the array.
    QString text(int lengthBytes);
    // `count` bytes, or those of them that the array still holds.
    QByteArray bytes(int count);

    // Bytes walked from the start position, stopping at the end of the array.
    int consumed() const;
    // True once a field did not lie wholly inside the array.
    bool truncated() const { return m_truncated; }

private:
    QByteArray m_bytes;
    qint64 m_start;
    qint64 m_position;
    bool m_truncated = false;
};

#endif // BYTEFORMSTREAM_H
