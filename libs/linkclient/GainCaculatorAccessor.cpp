/*
 * Maps a chip type to a new configuration object through one switch, so callers can work with the
 * ChipRegistorConfigBase interface without naming a concrete class. The constructor receives the
 * type as well, even when the plain base class is chosen. Nothing is cached: two calls with the
 * same type give two separate objects.
 */
#include "GainCaculatorAccessor.h"

#include "ChipRegistorConfigBase.h"
#include "MbiChipRegistors.h"
#include "ChipMY9163RegistorConfig.h"
#include "ChipMY9262RegistorConfig.h"
#include "ChipMY9266RegistorConfig.h"
#include "ChipMY9268RegistorConfig.h"
#include "ChipMY9269RegistorConfig.h"
#include "ChipMY9366RegistorConfig.h"
#include "ChipMY9373RegistorConfig.h"
#include "ChipMY9862RegistorConfig.h"
#include "ChipMY9862ARegistorConfig.h"
#include "ChipP2510RegistorConfig.h"
#include "ChipRFT3630RegistorConfig.h"
#include "ChipSCL8060RegistorConfig.h"
#include "ChipSM16027RegistorConfig.h"
#include "ChipSM16136RegistorConfig.h"
#include "ChipSM16158RegistorConfig.h"
#include "ChipSM16159RegistorConfig.h"
#include "ChipSUM2017TRegistorConfig.h"
#include "ChipSUM2018RegistorConfig.h"
#include "ChipSUM2028RegistorConfig.h"
#include "ChipSUM2030RegistorConfig.h"
#include "ChipSUM2032RegistorConfig.h"
#include "ChipSUM2033RegistorConfig.h"
#include "ChipSUM2130RegistorConfig.h"
#include "ChipSUM2131RegistorConfig.h"
#include "ChipTLC5929RegistorConfig.h"

ChipRegistorConfigBase* GainCaculatorAccessor::CreateRegistorConfig(VellEnumDefine::ChipType type)
{
    // Each chip case returns, so none falls through and their order has no effect. A new chip
    // class needs both its include above and a case here; without the case its type gets the plain
    // base class and no error.
    switch (type) {
    case VellEnumDefine::Chip_MBI5030: return new ChipMBI5030RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5036: return new ChipMBI5036RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5040: return new ChipMBI5040RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5042: return new ChipMBI5042RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5050: return new ChipMBI5050RegistorConfig(type);
    // This class and the MBI ones have no header of their own in the include list.
    case VellEnumDefine::Chip_DM13H: return new ChipDM13HRegistorConfig(type);
    case VellEnumDefine::Chip_P2510: return new ChipP2510RegistorConfig(type);
    case VellEnumDefine::Chip_RFT3630: return new ChipRFT3630RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5034: return new ChipMBI5034RegistorConfig(type);
    case VellEnumDefine::Chip_SUM2018: return new ChipSUM2018RegistorConfig(type);
    // Same layout, table and reset step 42 as the SUM2018, but a class of its own.
    case VellEnumDefine::Chip_SUM2030: return new ChipSUM2030RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5037: return new ChipMBI5037RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5039: return new ChipMBI5039RegistorConfig(type);
    case VellEnumDefine::Chip_MY9268: return new ChipMY9268RegistorConfig(type);
    // Builds its own 17-byte image instead of following a GainWordRegistorConfig rule.
    case VellEnumDefine::Chip_SCL8060: return new ChipSCL8060RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5224: return new ChipMBI5224RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5051: return new ChipMBI5051RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5052: return new ChipMBI5052RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5053: return new ChipMBI5053RegistorConfig(type);
    case VellEnumDefine::Chip_MY9266: return new ChipMY9266RegistorConfig(type);
    case VellEnumDefine::Chip_MY9269: return new ChipMY9269RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5042B: return new ChipMBI5042BRegistorConfig(type);
    case VellEnumDefine::Chip_MBI5045: return new ChipMBI5045RegistorConfig(type);
    case VellEnumDefine::Chip_SUM2032: return new ChipSUM2032RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5152: return new ChipMBI5152RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5151: return new ChipMBI5151RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5153: return new ChipMBI5153RegistorConfig(type);
    case VellEnumDefine::Chip_MY9163: return new ChipMY9163RegistorConfig(type);
    case VellEnumDefine::Chip_MY9262: return new ChipMY9262RegistorConfig(type);
    // Shares its step table and reset step 63 with the SM16158 but keeps the gain in bits 4 to 9
    // rather than 0 to 5, so their images are not interchangeable.
    case VellEnumDefine::Chip_SM16136: return new ChipSM16136RegistorConfig(type);
    // Uses the same step table as the SUM2017T, yet resets to step 11 instead of 31 and does
    // report gain support.
    case VellEnumDefine::Chip_SUM2028: return new ChipSUM2028RegistorConfig(type);
    case VellEnumDefine::Chip_SM16158: return new ChipSM16158RegistorConfig(type);
    // Also overrides gainToCurrent, so its gains must not be scaled to steps by the caller.
    case VellEnumDefine::Chip_TLC5929: return new ChipTLC5929RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5155: return new ChipMBI5155RegistorConfig(type);
    case VellEnumDefine::Chip_MY9366: return new ChipMY9366RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5252: return new ChipMBI5252RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5043: return new ChipMBI5043RegistorConfig(type);
    case VellEnumDefine::Chip_MBIA043: return new ChipMBIA043RegistorConfig(type);
    case VellEnumDefine::Chip_MY9862: return new ChipMY9862RegistorConfig(type);
    case VellEnumDefine::Chip_MBI5041B: return new ChipMBI5041BRegistorConfig(type);
    case VellEnumDefine::Chip_MBI5038: return new ChipMBI5038RegistorConfig(type);
    case VellEnumDefine::Chip_SM16027: return new ChipSM16027RegistorConfig(type);
    case VellEnumDefine::Chip_SM16159: return new ChipSM16159RegistorConfig(type);
    // Returns a real object although this chip's gain cannot be built or parsed, so a non-null
    // result does not prove gain support.
    case VellEnumDefine::Chip_SUM2017T: return new ChipSUM2017TRegistorConfig(type);
    case VellEnumDefine::Chip_SUM2033: return new ChipSUM2033RegistorConfig(type);
    case VellEnumDefine::Chip_SUM2130: return new ChipSUM2130RegistorConfig(type);
    case VellEnumDefine::Chip_SUM2131: return new ChipSUM2131RegistorConfig(type);
    case VellEnumDefine::Chip_MY9862A: return new ChipMY9862ARegistorConfig(type);
    case VellEnumDefine::Chip_MY9373: return new ChipMY9373RegistorConfig(type);
    // A default label silences the usual -Wswitch warning, so a type left out of the switch goes
    // unreported at build time.
    default: break;
    }
    // Types without a class of their own, and values outside the enumeration.
    return new ChipRegistorConfigBase(type);
}
