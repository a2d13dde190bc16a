#pragma once

#include "statusmodel_export.h"

#include <QByteArray>

// The receive side of the monitor connection's framing: each frame is a
// 4-byte little-endian body length, then the body. Lengths beyond
// MaxFrameLength (which no side ever writes; "negative" ones included) are
// refused, so that a broken or hostile peer cannot make the buffer grow for
// ever; after a refusal the buffer holds nothing and the connection is to be
// resynchronised by reconnecting.
class STATUSMODEL_EXPORT MonitorFrameBuffer
{
public:
    static constexpr int LengthSize = 4;
    static constexpr quint32 MaxFrameLength = 64u * 1024u * 1024u;

    enum class Take {
        Frame,    // one body taken
        NeedMore, // the next frame is not complete yet
        Refused   // the next length is out of range; the buffer was emptied
    };

    // The frame of one body: its length, then the body.
    static QByteArray frame(const QByteArray& body);

    void append(const QByteArray& bytes);
    Take take(QByteArray* body);
    void clear();
    // The length field in front of the held bytes as the peer wrote it
    // (signed); 0 while fewer than LengthSize bytes are held.
    qint32 peekLength() const;
    // Bytes held and not yet taken.
    int size() const { return m_bytes.size() - m_start; }

private:
    QByteArray m_bytes;
    // Taken bytes are dropped in bulk, not per frame: many small frames in
    // one read would otherwise move the rest of the buffer each time.
    int m_start = 0;
};
