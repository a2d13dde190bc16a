/*
 * Wraps the LZMA library's one-call functions for byte arrays and checks the lengths on both
 * sides. Both directions empty their outputs first, work in a local buffer and hand it over only
 * on success, so a failed call leaves no partial data behind. The stream does not tell where its
 * data ends, so the caller keeps the original length and the property bytes and passes both back
 * to decode.
 */
#include "LzmaCodec.h"

#include "HwBridgeLog.h"

#include "LzmaOneCall.h"

#include <QDebug>

#include <climits>

qint64 LzmaCodec::outputRoom(qint64 length)
{
    // 300 bytes give 300 + 100 + 128 = 528. The sum is 64-bit, so a length near INT_MAX cannot
    // overflow before compress tests it.
    return length + length / 3 + 128;
}

bool LzmaCodec::compress(const QByteArray& data, QByteArray* compressed, QByteArray* props)
{
    if (!compressed || !props)
        return false;
    compressed->clear();
    props->clear();
    if (data.isEmpty()) {
        qCWarning(lcHwBridge) << "LzmaCodec: nothing to compress";
        return false;
    }
    const qint64 room = outputRoom(data.size());
    if (room > INT_MAX) {
        qCWarning(lcHwBridge) << "LzmaCodec: input of" << data.size() << "bytes is too large to compress";
        return false;
    }

    QByteArray out(int(room), Qt::Uninitialized);
    QByteArray outProps(PropsSize, '\0');
    size_t outLength = size_t(out.size());
    size_t propsLength = size_t(outProps.size());
    const int res = LzmaCompress(reinterpret_cast<unsigned char*>(out.data()), &outLength,
                                 reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()),
                                 reinterpret_cast<unsigned char*>(outProps.data()), &propsLength, Level, DictSize,
                                 LiteralContextBits, LiteralPosBits, PosBits, FastBytes, Threads);
    if (res != 0 || propsLength != size_t(PropsSize)) {
        qCWarning(lcHwBridge) << "LzmaCodec: compression failed with code" << res;
        return false;
    }
    // The coder has replaced the room in outLength by the number of bytes it wrote.
    out.truncate(int(outLength));
    *compressed = out;
    *props = outProps;
    return true;
}

bool LzmaCodec::uncompress(const QByteArray& compressed, const QByteArray& props, int length, QByteArray* out)
{
    if (!out)
        return false;
    out->clear();
    if (props.size() != PropsSize || length < 0) {
        qCWarning(lcHwBridge) << "LzmaCodec: cannot decode with" << props.size() << "property bytes into" << length << "bytes";
        return false;
    }
    // A length of 0 succeeds with an empty output, whatever the compressed bytes hold.
    if (length == 0)
        return true;
    if (compressed.isEmpty()) {
        qCWarning(lcHwBridge) << "LzmaCodec: no compressed bytes for" << length << "bytes of data";
        return false;
    }

    QByteArray decoded(length, Qt::Uninitialized);
    size_t decodedLength = size_t(length);
    size_t consumed = size_t(compressed.size());
    const int res = LzmaUncompress(reinterpret_cast<unsigned char*>(decoded.data()), &decodedLength,
                                   reinterpret_cast<const unsigned char*>(compressed.constData()), &consumed,
                                   reinterpret_cast<const unsigned char*>(props.constData()), size_t(props.size()));
    // decodedLength now holds the bytes produced; fewer than asked for is a failure even when the
    // code is 0.
    if (res != 0 || decodedLength != size_t(length)) {
        qCWarning(lcHwBridge) << "LzmaCodec: decoding failed with code" << res << "after" << decodedLength << "of" << length
                   << "bytes";
        return false;
    }
    *out = decoded;
    return true;
}
