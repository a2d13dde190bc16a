// Request and reply lines of the server link: the comma text form every
// package class reads. The first byte picks the class and the direction,
// the rest is the line; a line that decodes is written back and read again.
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
#include "SpecialPackageRequest.h"

#include <QString>

namespace {

template <typename Package>
void roundTrip(const QString& line, bool reply)
{
    Package package;
    const bool decoded = reply ? package.unPackageReply(line) : package.unPackageRequest(line);
    if (!decoded)
        return;
    const QString again = reply ? package.makePackageReply() : package.makePackageRequest();
    Package copy;
    if (reply)
        copy.unPackageReply(again);
    else
        copy.unPackageRequest(again);
    package.getPackageDataLength();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    const uint8_t pick = input.byte();
    const QString line = QString::fromUtf8(input.rest());
    const bool reply = pick & 1;
    switch ((pick >> 1) % 10) {
    case 0: roundTrip<PackageBase>(line, reply); break;
    case 1: roundTrip<PackageRequestRead>(line, reply); break;
    case 2: roundTrip<PackageRequestReadData>(line, reply); break;
    case 3: roundTrip<PackageRequestReadFile>(line, reply); break;
    case 4: roundTrip<PackageRequestReadMemData>(line, reply); break;
    case 5: roundTrip<PackageRequestWrite>(line, reply); break;
    case 6: roundTrip<PackageRequestWriteData>(line, reply); break;
    case 7: roundTrip<PackageRequestWriteFile>(line, reply); break;
    case 8: roundTrip<PackageRequestWriteMemData>(line, reply); break;
    default: {
        SpecialPackageRequest special;
        if (special.UnPackage(line))
            special.UnPackage(special.MakePackage());
        PackageBase base;
        base.unPackage(line);
        break;
    }
    }
    return 0;
}
