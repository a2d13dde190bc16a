#pragma once

class DeviceBaseInfo;

// What the editor asks of the cabinets read back from the hardware: its
// parameter entries need cabinets read back from the selection's port.
// Implemented outside the editor, over the device data; set once through
// EditorState::setReadBackSource by whoever owns that data.
class ReadBackCabinetSource
{
public:
    virtual ~ReadBackCabinetSource() = default;
    // Whether cabinets were read back from this output port of the device.
    virtual bool hasReadBackCabinets(DeviceBaseInfo* device, int port) const = 0;
};
