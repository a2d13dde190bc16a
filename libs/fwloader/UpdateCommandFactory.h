#pragma once

#include "fwloader_export.h"

#include <QString>

namespace Kv {
namespace NLoad {

class IupdatCommand;

// Turns a step's CmdName into its command. The result belongs to the caller.
class FWLOADER_EXPORT UpdateCommandFactory
{
public:
    // The generic data command whenever isCommonCmd is set; otherwise the
    // class the name selects (exact, case-sensitive), or null for a name no
    // command has.
    static IupdatCommand* createCommand(const QString& cmdName, bool isCommonCmd);
};

} // namespace NLoad
} // namespace Kv
