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
}

} // namespace NCDEFINE
} // namespace Kv
