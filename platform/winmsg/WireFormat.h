#pragma once

#include "WinMsg.h"

#include <QByteArray>
#include <QString>

namespace winmsg {

struct WireRequest
{
    quint64 seq = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;  // 0 for WM_COPYDATA: a pointer means nothing to the peer
    quint64 dwData = 0; // WM_COPYDATA only
    QByteArray data;    // WM_COPYDATA only: the cbData bytes
};

struct WireReply
{
    enum Status : quint8 { Delivered = 0, NoWindow = 1 };
    quint64 seq = 0;
    quint8 status = Delivered;
    LRESULT result = 0;
};

// Frames on a window socket: a little-endian u32 length of the body, then the
// body, whose first byte is its kind. Requests go to a window, replies back.
class WireFormat
{
public:
    enum class Take { Incomplete, Taken, Broken };

    static constexpr quint32 MaxPayload = 64u * 1024 * 1024;

    static QByteArray encode(const WireRequest& request);
    static QByteArray encode(const WireReply& reply);

    // Takes one whole frame off the front of the buffer. Broken frames
    // leave a reason in why; the connection cannot be resynchronised then.
    static Take take(QByteArray& buffer, WireRequest* request, QString* why);
    static Take take(QByteArray& buffer, WireReply* reply, QString* why);
};

} // namespace winmsg
