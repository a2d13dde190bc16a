#pragma once

class DeviceBaseInfo;

// One output port's share of a screen split into devices and ports: a
// rectangle of whole cabinets, given as an offset from the grid's top-left
// corner in pixels.
struct PortRegion
{
    // Row block x number of column blocks + column block (row-major); the
    // device index of the block's generated device record.
    int deviceNumber = 0;
    // 0-based output port of that device.
    int portIndex = 0;
    int rows = 0;
    int columns = 0;
    int x = 0;
    int y = 0;
    // The block's generated device record; not owned by the region.
    DeviceBaseInfo* device = nullptr;
};
