#include "NCDefine.h"

namespace Kv {
namespace NCDEFINE {

void registerMetaTypes()
{
    // Both spellings travel in signal signatures.
    qRegisterMetaType<load_DeviceBase>("Kv::NCDEFINE::load_DeviceBase");
    qRegisterMetaType<st_updataProcess>("Kv::NCDEFINE::st_updataProcess");
    qRegisterMetaType<st_updataProcess>("Kv::NCDEFINE::ST_DATAPROCESS");
    qRegisterMetaType<en_Read_Dev_Type>("Kv::NCDEFINE::en_Read_Dev_Type");
    qRegisterMetaType<en_load_Error_type>("Kv::NCDEFINE::en_load_Error_type");
    qRegisterMetaType<enum_ProgramType>("Kv::NCDEFINE::enum_ProgramType");
}

enum_ProgramType programTypeOfLabel(const QString& fileLabel)
{
    if (fileLabel == QLatin1String("MCU"))
        return Program_MCU;
    if (fileLabel == QLatin1String("FPGA_A"))
        return Program_FPGA_A;
    if (fileLabel == QLatin1String("FPGA_B"))
        return Program_FPGA_B;
    if (fileLabel == QLatin1String("ImageLib"))
        return Program_ImageLib;
    return Program_Other;
}

} // namespace NCDEFINE
} // namespace Kv
