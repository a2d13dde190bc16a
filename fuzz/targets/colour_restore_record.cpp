// The colour restore record a receiving card sends back (256 bytes at
// 0x12009000): any length reaches the parse, which reads what is missing
// as 0. A record with the signature must build back to what its values
// say, and the build of what was parsed must parse to the same values.
#include "FuzzSupport.h"

#include "ColorRestoreInfo.h"
#include "ColourGamutAccessor.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray bytes = fuzz::bytesOf(data, size);
    ColourGamutAccessor accessor(nullptr);
    accessor.parseColorRestoreInfo(bytes);
    ColorRestoreInfo* info = accessor.colorRestoreInfo();
    const QByteArray built = ColourGamutAccessor::buildColorRestoreInfoData(info);
    if (built.size() != ColourGamutAccessor::RecordSize)
        std::abort();
    const QByteArray matrix = ColourGamutAccessor::buildMatrixAndEnableRecord(info, true);
    if (matrix.size() != ColourGamutAccessor::MatrixRecordSize)
        std::abort();
    if (!info->isDataValid())
        return 0;
    ColourGamutAccessor second(nullptr);
    second.parseColorRestoreInfo(built);
    if (!second.colorRestoreInfo()->isDataValid()
        || ColourGamutAccessor::buildColorRestoreInfoData(second.colorRestoreInfo()) != built)
        std::abort();
    return 0;
}
