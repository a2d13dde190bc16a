// The LZMA wrapper of the software space, decoding: five property bytes,
// a 16-bit decoded length, then the stream, as a section or table read
// from a card hands them over.
#include "FuzzSupport.h"

#include "LzmaCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    QByteArray props;
    for (int i = 0; i < LzmaCodec::PropsSize; ++i)
        props.append(char(input.byte()));
    const int length = input.word();
    const QByteArray stream = input.rest();
    QByteArray out;
    LzmaCodec::uncompress(stream, props, length, &out);
    // A property text of another size is refused, never read past.
    LzmaCodec::uncompress(stream, props.left(3), length, &out);
    return 0;
}
