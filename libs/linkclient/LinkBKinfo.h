#ifndef LINKBKINFO_H
#define LINKBKINFO_H

#include "enum_portBK_type_reult.h"

// The state of one output port as read from the device. A port without an
// entry reads as the default {no link, not redundant}.
struct LinkBKinfo
{
    enum_portBK_type_reult Result = portBKNoLink;
    // The port's two-bit redundancy state reads 2.
    bool IsRedundant = false;
};

#endif // LINKBKINFO_H
