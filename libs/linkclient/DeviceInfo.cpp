/*
 * Packs the four bytes into one word and unpacks them again without loss.
 */
#include "DeviceInfo.h"

uint32_t DeviceInfo::toWord() const
{
    // Four ports and device index 2 give 0x00020004.
    return uint32_t(portCount) | (uint32_t(zero1) << 8) | (uint32_t(deviceIndex) << 16)
        | (uint32_t(zero3) << 24);
}

DeviceInfo DeviceInfo::fromWord(uint32_t word)
{
    DeviceInfo info;
    info.portCount = uint8_t(word & 0xFF);
    info.zero1 = uint8_t((word >> 8) & 0xFF);
    info.deviceIndex = uint8_t((word >> 16) & 0xFF);
    info.zero3 = uint8_t((word >> 24) & 0xFF);
    return info;
}
