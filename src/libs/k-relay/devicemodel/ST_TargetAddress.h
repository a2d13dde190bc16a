#pragma once

#include <QString>

namespace krelay {

// Where the EDID accessor's requests go: reads to deviceIndex (the current
// device), writes to desAddr (a device of the port, or 0xFF for all).
struct ST_TargetAddress
{
    unsigned char deviceIndex = 0;
    unsigned char desAddr = 0;
    unsigned char portAddr = 0xFF;
    unsigned short scanBoardAddr = 0xFFFF;
    unsigned char reserved1 = 0;
    unsigned char reserved2 = 0;
    QString portName;
};

} // namespace krelay
