#ifndef ENUMDEVMSTYPEREULT_H
#define ENUMDEVMSTYPEREULT_H

#include <cstdint>

// Backup role of a whole sending device. On the device the role byte is
// 0x5A (master), 0xA5 (slave) or anything else (none).
enum enumDevMStypeReult : int32_t {
    devMaster = 0,
    devSlave = 1,
    devNone = 255
};

#endif // ENUMDEVMSTYPEREULT_H
