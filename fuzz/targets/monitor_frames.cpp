// Monitor connection bytes as a receiver gets them: the input is the receive
// buffer, cut into frames and parsed as bodies. The check without copying
// must say what the parse says; bodies that parse are packed again and must
// parse to the same.
#include "FuzzSupport.h"

#include "MonitorFrameBuffer.h"
#include "SocketPackageData.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    MonitorFrameBuffer buffer;
    for (const QByteArray& read : fuzz::twoReads(input))
        buffer.append(read);
    for (int guard = 0; guard < 4096; ++guard) {
        QByteArray body;
        if (buffer.take(&body) != MonitorFrameBuffer::Take::Frame)
            break;
        SocketPackageData parsed;
        const bool taken = parsed.unPackageReply(body);
        if (taken != SocketPackageData::holdsTogether(body))
            std::abort();
        if (!taken)
            continue;
        SocketPackageData again;
        if (!again.unPackageReply(parsed.packSendRequest(parsed.OffsetCode)) || again.PackageData != parsed.PackageData
            || again.OffsetCode != parsed.OffsetCode)
            std::abort();
    }
    return 0;
}
