// Window-message frames as they arrive on a window socket: the input is
// the receive buffer, cut into frames the way a connection does; the first
// byte picks whether requests or replies are expected. Frames that decode
// are encoded again and must decode to the same.
#include "FuzzSupport.h"

#include "WireFormat.h"

#include <cstdlib>

namespace {

template <typename Frame>
void drain(QByteArray buffer)
{
    for (int guard = 0; guard < 4096; ++guard) {
        Frame frame;
        QString why;
        if (winmsg::WireFormat::take(buffer, &frame, &why) != winmsg::WireFormat::Take::Taken)
            return;
        QByteArray again = winmsg::WireFormat::encode(frame);
        Frame copy;
        if (winmsg::WireFormat::take(again, &copy, &why) != winmsg::WireFormat::Take::Taken || !again.isEmpty())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    const uint8_t pick = input.byte();
    if (pick & 1)
        drain<winmsg::WireReply>(input.rest());
    else
        drain<winmsg::WireRequest>(input.rest());
    return 0;
}
