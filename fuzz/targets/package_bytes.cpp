// The byte form of the packages (as the server can be asked to speak it):
// the first byte picks the class and the direction, the next one a start
// position, the rest is the buffer. What decodes is written back and read
// again.
#include "FuzzSupport.h"

#include "PackageBase.h"
#include "PackageRequestRead.h"
#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestReadMemData.h"
#include "PackageRequestWrite.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"
#include "PackageRequestWriteMemData.h"

namespace {

template <typename Package>
void roundTrip(const QByteArray& bytes, int position, bool reply)
{
    Package package;
    int consumed = 0;
    bool full = false;
    const bool decoded = reply ? package.UnPackageReply(bytes, position, &consumed, &full)
                               : package.UnPackageRequest(bytes, position, &consumed);
    if (!decoded)
        return;
    const QByteArray again = reply ? package.MackPackageReply(full) : package.MackPackageRequest();
    Package copy;
    if (reply)
        copy.UnPackageReply(again, 0, &consumed, &full);
    else
        copy.UnPackageRequest(again, 0, &consumed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    const uint8_t pick = input.byte();
    // Mostly 0; now and then a start inside or past the buffer.
    const uint8_t start = input.byte();
    const int position = start < 0xF0 ? 0 : int(start - 0xF0) * 7;
    const QByteArray bytes = input.rest();
    const bool reply = pick & 1;
    switch ((pick >> 1) % 9) {
    case 0: roundTrip<PackageBase>(bytes, position, reply); break;
    case 1: roundTrip<PackageRequestRead>(bytes, position, reply); break;
    case 2: roundTrip<PackageRequestReadData>(bytes, position, reply); break;
    case 3: roundTrip<PackageRequestReadFile>(bytes, position, reply); break;
    case 4: roundTrip<PackageRequestReadMemData>(bytes, position, reply); break;
    case 5: roundTrip<PackageRequestWrite>(bytes, position, reply); break;
    case 6: roundTrip<PackageRequestWriteData>(bytes, position, reply); break;
    case 7: roundTrip<PackageRequestWriteFile>(bytes, position, reply); break;
    default: roundTrip<PackageRequestWriteMemData>(bytes, position, reply); break;
    }
    return 0;
}
