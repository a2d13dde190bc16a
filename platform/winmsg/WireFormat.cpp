#include "WireFormat.h"

#include <QtEndian>

namespace winmsg {

namespace {

enum Kind : quint8 { RequestKind = 1, ReplyKind = 2 };

constexpr int LengthSize = 4;
constexpr int RequestFixed = 1 + 8 + 4 + 8 + 8; // kind, seq, message, wParam, lParam
constexpr int CopyDataFixed = 8 + 4;           // dwData, cbData
constexpr int ReplySize = 1 + 8 + 1 + 8;       // kind, seq, status, result
constexpr quint32 MaxBody = RequestFixed + CopyDataFixed + WireFormat::MaxPayload;

template <typename T>
void put(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, int(sizeof(T)));
}

template <typename T>
T get(const char*& at)
{
    const T value = qFromLittleEndian<T>(at);
    at += sizeof(T);
    return value;
}

// The frame is built in one buffer of its final size: copy data can be
// megabytes, and every extra copy of it is time a waiting sender counts.
QByteArray startFrame(int bodySize)
{
    QByteArray out;
    out.reserve(LengthSize + bodySize);
    put<quint32>(out, quint32(bodySize));
    return out;
}

// Length of the frame at the front, checked as far as its bytes are there:
// a frame is refused as soon as its head shows it broken, not when a length
// that a broken head announces has arrived.
WireFormat::Take peekBody(const QByteArray& buffer, quint8 kind, quint32* length, QString* why)
{
    if (buffer.size() < LengthSize)
        return WireFormat::Take::Incomplete;
    *length = qFromLittleEndian<quint32>(buffer.constData());
    if (*length == 0 || *length > MaxBody) {
        *why = QStringLiteral("frame length %1 out of range").arg(*length);
        return WireFormat::Take::Broken;
    }
    if (buffer.size() > LengthSize && quint8(buffer.at(LengthSize)) != kind) {
        *why = QStringLiteral("unexpected frame kind %1").arg(quint8(buffer.at(LengthSize)));
        return WireFormat::Take::Broken;
    }
    const int fixed = kind == RequestKind ? RequestFixed : ReplySize;
    if (kind == ReplyKind ? *length != quint32(ReplySize) : *length < quint32(RequestFixed)) {
        *why = QStringLiteral("frame of %1 bytes does not fit its kind").arg(*length);
        return WireFormat::Take::Broken;
    }
    if (kind == RequestKind && buffer.size() >= LengthSize + fixed) {
        const UINT message = qFromLittleEndian<quint32>(buffer.constData() + LengthSize + 1 + 8);
        if (message == WM_COPYDATA ? *length < quint32(RequestFixed + CopyDataFixed)
                                   : *length != quint32(RequestFixed)) {
            *why = QStringLiteral("request of %1 bytes does not fit message %2").arg(*length).arg(message);
            return WireFormat::Take::Broken;
        }
        if (message == WM_COPYDATA && buffer.size() >= LengthSize + fixed + CopyDataFixed) {
            const quint32 count = qFromLittleEndian<quint32>(buffer.constData() + LengthSize + fixed + 8);
            if (count != *length - quint32(RequestFixed + CopyDataFixed)) {
                *why = QStringLiteral("copy-data count %1 does not match the frame").arg(count);
                return WireFormat::Take::Broken;
            }
        }
    }
    if (quint32(buffer.size() - LengthSize) < *length)
        return WireFormat::Take::Incomplete;
    return WireFormat::Take::Taken;
}

} // namespace

QByteArray WireFormat::encode(const WireRequest& request)
{
    const bool copyData = request.message == WM_COPYDATA;
    QByteArray out = startFrame(RequestFixed + (copyData ? CopyDataFixed + request.data.size() : 0));
    put<quint8>(out, RequestKind);
    put<quint64>(out, request.seq);
    put<quint32>(out, request.message);
    put<quint64>(out, request.wParam);
    put<qint64>(out, copyData ? 0 : request.lParam);
    if (copyData) {
        put<quint64>(out, request.dwData);
        put<quint32>(out, quint32(request.data.size()));
        out.append(request.data);
    }
    return out;
}

QByteArray WireFormat::encode(const WireReply& reply)
{
    QByteArray out = startFrame(ReplySize);
    put<quint8>(out, ReplyKind);
    put<quint64>(out, reply.seq);
    put<quint8>(out, reply.status);
    put<qint64>(out, reply.result);
    return out;
}

WireFormat::Take WireFormat::take(QByteArray& buffer, WireRequest* request, QString* why)
{
    quint32 length = 0;
    const Take state = peekBody(buffer, RequestKind, &length, why);
    if (state != Take::Taken)
        return state;
    const char* at = buffer.constData() + LengthSize + 1;
    WireRequest r;
    r.seq = get<quint64>(at);
    r.message = get<quint32>(at);
    r.wParam = get<quint64>(at);
    r.lParam = get<qint64>(at);
    if (r.message == WM_COPYDATA) {
        r.dwData = get<quint64>(at);
        const quint32 count = get<quint32>(at); // matched against the length above
        if (buffer.size() == LengthSize + int(length)) {
            // The frame is all the buffer holds (a link carries one request):
            // its bytes become the data, moved down in place, not copied anew.
            r.data.swap(buffer);
            r.data.remove(0, LengthSize + RequestFixed + CopyDataFixed);
            *request = std::move(r);
            return Take::Taken;
        }
        r.data = QByteArray(at, int(count));
    }
    buffer.remove(0, LengthSize + int(length));
    *request = std::move(r);
    return Take::Taken;
}

WireFormat::Take WireFormat::take(QByteArray& buffer, WireReply* reply, QString* why)
{
    quint32 length = 0;
    const Take state = peekBody(buffer, ReplyKind, &length, why);
    if (state != Take::Taken)
        return state;
    const char* at = buffer.constData() + LengthSize + 1;
    WireReply r;
    r.seq = get<quint64>(at);
    r.status = get<quint8>(at);
    r.result = get<qint64>(at);
    if (r.status != WireReply::Delivered && r.status != WireReply::NoWindow) {
        *why = QStringLiteral("reply status %1").arg(r.status);
        return Take::Broken;
    }
    buffer.remove(0, LengthSize + int(length));
    *reply = r;
    return Take::Taken;
}

} // namespace winmsg
