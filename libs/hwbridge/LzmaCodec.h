#pragma once

#include "hwbridge_export.h"

#include <QByteArray>

// LZMA as the software space stores it: one stream without end mark, the
// five property bytes kept beside it. Compression always uses the card's
// parameter set (level 5, dictionary 16 MiB, lc 3, lp 0, pb 2, fb 32), whose
// property bytes are 5D 00 00 00 01.
class HWBRIDGE_EXPORT LzmaCodec
{
public:
    static constexpr int PropsSize = 5;
    static constexpr int Level = 5;
    static constexpr unsigned DictSize = 1u << 24;
    static constexpr int LiteralContextBits = 3;
    static constexpr int LiteralPosBits = 0;
    static constexpr int PosBits = 2;
    static constexpr int FastBytes = 32;
    static constexpr int Threads = 2;

    // Room that any compressed form of length bytes fits into. LZMA can
    // expand its input, most of all for a few bytes, so twice the length is
    // not enough.
    static qint64 outputRoom(qint64 length);

    // False, with both outputs emptied, when the data is empty or the coder
    // fails (a warning says why).
    static bool compress(const QByteArray& data, QByteArray* compressed, QByteArray* props);

    // Exactly `length` bytes from the stream. False, with the output
    // emptied, for property bytes other than five, a negative length, a
    // broken stream or one that ends early.
    static bool uncompress(const QByteArray& compressed, const QByteArray& props, int length, QByteArray* out);
};
