// The server's line codec, both ends: a client's request line as the
// server decodes it (and the failure line for one it cannot), and the
// server's reply line as the client reads it back. The first byte picks
// the copy-data id (7-12) or notify type (11-16) and the direction, the
// next bytes the rig's answer, the rest is the line.
#include "FuzzSupport.h"

#include "PackageBase.h"
#include "RigLineCodec.h"
#include "RigReply.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    const uint8_t pick = input.byte();
    RigReply answer;
    answer.commResult = input.byte() % 9;
    answer.packResult = input.byte();
    const int dataLength = input.byte();
    const QString line = QString::fromUtf8(input.rest());

    // Ids around the package range too: 5-14.
    const int id = 5 + (pick >> 1) % 10;
    if ((pick & 1) == 0) {
        RigLineCodec::Request request;
        if (RigLineCodec::decodeRequest(id, line, 1, &request)) {
            answer.serial = quint32(request.rig.serial);
            answer.data = QByteArray(dataLength, '\x5A');
            answer.dataLength = (pick & 0x80) ? dataLength + 1 : dataLength;
            answer.replyLength = dataLength;
            const QString reply = RigLineCodec::replyLine(request, answer);
            bool decoded = false;
            std::unique_ptr<PackageBase> back(
                RigLineCodec::replyPackage(RigLineCodec::replyType(id), reply, &decoded));
        } else {
            RigLineCodec::failureLine(id, line);
        }
    } else {
        bool decoded = false;
        std::unique_ptr<PackageBase> back(RigLineCodec::replyPackage(id + 4, line, &decoded));
        int messageId = 0;
        RigLineCodec::requestLine(back.get(), &messageId);
    }
    return 0;
}
