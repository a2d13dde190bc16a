#ifndef DEVICEINFO_H
#define DEVICEINFO_H

#include "linkclient_export.h"

#include <cstdint>

// Describes a sending device to the receiving-card accessor. The first four
// bytes travel as one 32-bit word; only portCount is used.
class LINKCLIENT_EXPORT DeviceInfo
{
public:
    DeviceInfo() = default;
    DeviceInfo(uint8_t ports, uint8_t device)
        : portCount(ports), deviceIndex(device) {}

    uint8_t portCount = 0;
    uint8_t zero1 = 0;
    uint8_t deviceIndex = 0;
    uint8_t zero3 = 0;

    // The four bytes as one little-endian word, and back.
    uint32_t toWord() const;
    static DeviceInfo fromWord(uint32_t word);
};

#endif // DEVICEINFO_H
