#pragma once

#include "k-relay_export.h"

namespace krelay {

// The plug-in numbers its inputs by source type: high nibble the kind (0x00
// VGA ... 0xC0 HDBaseT), low nibble 0 for the kind, 1 to 4 for one input;
// 0xFF none. The device numbers them otherwise in its input backup table and
// its DVI-select register; these convert between the numberings.

// The code of the input backup table; 0x58 (no valid input) for every source
// type the table does not list.
KRELAY_EXPORT unsigned char deviceCodeFromSourceType(unsigned char type);
// The source type of a code of the input backup table; 0x10 for code 0, for
// codes above 0xA4 and for unlisted codes.
KRELAY_EXPORT unsigned char sourceTypeFromDeviceCode(unsigned char code);
// The input-mode byte of the DVI-select write for a source kind.
KRELAY_EXPORT unsigned char dviSelectCodeFromSourceType(int type);
// The source kind of an input-mode byte read back.
KRELAY_EXPORT unsigned char sourceTypeFromDviSelectCode(unsigned char code);
// Self-test pictures are stored as test type x 100 + the device's picture.
KRELAY_EXPORT int selfTestPictureToDevice(int testType, int picture);
KRELAY_EXPORT int selfTestPictureFromDevice(int testType, int picture);

} // namespace krelay
