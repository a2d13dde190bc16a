// Monitor payloads as either side reads them: the first byte picks the
// command, the rest is the payload, read into a controller by the client's
// and the server's readers and then by the three data sets; the controller
// then derives its statistics and writes every payload again.
#include "FuzzSupport.h"

#include "MonitorConfigDataSet.h"
#include "ScreenModelDataSet.h"
#include "SendCardModelDataSet.h"
#include "SerializeController.h"
#include "StatusModelController.h"
#include "StatusModelDataControl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    const auto command = enum_socket_cmd_Type(input.byte() % 16);
    const QByteArray payload = input.rest();

    StatusModelController controller;
    SerializeController serializer;
    serializer.modelController = &controller;
    serializer.monitorClientDeserializeJsonData(command, payload);
    serializer.deserializeServerMonitorData(command, payload);
    controller.slot_receiveMPNotifyData(true, Cmd_ScreenData);
    controller.slot_receiveMPNotifyData(true, Cmd_SendCardRefresh);
    for (int c = 0; c < 16; ++c) {
        serializer.serializeServerMonitorData(enum_socket_cmd_Type(c));
        serializer.monitorClientPackSendRequest(enum_socket_cmd_Type(c));
    }

    MonitorConfigDataSet config;
    config.deserializeData(payload);
    config.serializeData();
    ScreenModelDataSet screens;
    screens.deserializeData(payload);
    screens.serializeData();
    SendCardModelDataSet sendCards;
    sendCards.deserializeData(payload);
    sendCards.serializeData();
    StatusModelDataControl values;
    values.deserializeData(payload);
    values.serializeData();
    return 0;
}
