#pragma once

#include "hwbridge_export.h"

class DeviceBaseInfo;

// What the screen data accessor asks of the program's device gateway: the
// two sending-card commands it forwards. Each returns whether it was sent;
// the gateway reports a reply that fails as a failed sending-card save. The
// main build sets the one instance where its gateway is made; the library
// build never needs one.
class HWBRIDGE_EXPORT CardSaveCommands
{
public:
    virtual ~CardSaveCommands();

    virtual bool sendSaveFlashCommand(DeviceBaseInfo* device) = 0;
    virtual bool sendSyncControlInfo(DeviceBaseInfo* device, bool enable, int first, int second) = 0;

    // Null until set, and again once the instance has gone.
    static CardSaveCommands* instance();
    static void setInstance(CardSaveCommands* commands);
};
