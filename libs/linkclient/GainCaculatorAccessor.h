#ifndef GAINCACULATORACCESSOR_H
#define GAINCACULATORACCESSOR_H

#include "linkclient_export.h"
#include "VellEnumDefine.h"

class ChipRegistorConfigBase;

// Factory of the chip register configurations.
class LINKCLIENT_EXPORT GainCaculatorAccessor
{
public:
    // A new configuration (no parent, owned by the caller) of the class
    // named after the chip type; a plain ChipRegistorConfigBase for a type
    // without a class of its own, including values outside the enumeration.
    // Never null.
    static ChipRegistorConfigBase* CreateRegistorConfig(VellEnumDefine::ChipType type);
};

#endif // GAINCACULATORACCESSOR_H
