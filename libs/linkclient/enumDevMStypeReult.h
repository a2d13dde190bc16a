#ifndef ENUMDEVMSTYPEREULT_H
#define ENUMDEVMSTYPEREULT_H

#include <cstdint>

// Backup role of a whole sending device. On the device the role byte is
// 0x5A (master), 0xA5 (slave) or anything else (none).
enum enumDevMStypeReult : int32_t {
    devMaster = 0,
    devSlave = 1,
    // The role could not be read: nothing is known of the card, and a role
    // write leaves such a device untouched instead of clearing its role.
    devUnknown = 254,
    devNone = 255
};

#endif // ENUMDEVMSTYPEREULT_H
