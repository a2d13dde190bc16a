// Request frames as the monitor server receives them from a client: the
// input is one connection's receive buffer (its first byte splits it into two
// reads), cut into frames as the connection cuts them. Every body becomes a
// record handed to the server stub, as the connection hands it up whatever
// its parse left; each command the stub lets through is stored by the
// server's reader and answered by its writer, as the engine does. No byte
// that is no request command may get through as a command.
#include "FuzzSupport.h"

#include "MonitorFrameBuffer.h"
#include "SerializeController.h"
#include "ServerStub.h"
#include "SocketPackageData.h"
#include "StatusModelController.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);

    StatusModelController controller;
    SerializeController serializer;
    serializer.modelController = &controller;
    ServerStub stub;
    QObject::connect(&stub, &ServerStub::signal_notifyCmd, [&](enum_socket_cmd_Type cmd, const QByteArray& payload) {
        if (!ServerStub::isRequestCommand(uchar(cmd)))
            std::abort();
        serializer.deserializeServerMonitorData(cmd, payload);
        serializer.serializeServerMonitorData(cmd);
    });

    MonitorFrameBuffer buffer;
    for (const QByteArray& read : fuzz::twoReads(input))
        buffer.append(read);
    for (int guard = 0; guard < 4096; ++guard) {
        // The connection drops a peer whose length is too short for a body.
        if (buffer.size() >= MonitorFrameBuffer::LengthSize && buffer.peekLength() < SocketPackageData::HeaderSize)
            break;
        QByteArray body;
        if (buffer.take(&body) != MonitorFrameBuffer::Take::Frame)
            break;
        auto* record = new SocketPackageData;
        record->unPackageReply(body);
        stub.slot_notifyPack(record);
    }
    fuzz::settle();
    return 0;
}
