#ifndef ENUM_PORTBK_TYPE_REULT_H
#define ENUM_PORTBK_TYPE_REULT_H

#include <cstdint>

// Link state of one output port as the hot-backup readers store it: 1 when
// the port's link bit is set, 0 when it is clear. Readers treat any other
// value like 0.
enum enum_portBK_type_reult : int32_t {
    portBKNoLink = 0,
    portBKLink = 1
};

#endif // ENUM_PORTBK_TYPE_REULT_H
