#pragma once

#include "fwloader_export.h"

#include "CommandGroup.h"

namespace Kv {
namespace NLoad {

// The commands of a firmware package run before the first program file.
class FWLOADER_EXPORT BeforeStartCmd : public CommandGroup
{
    Q_OBJECT

public:
    BeforeStartCmd();
    // Deep copies of the other group's commands; the copy has no parent.
    BeforeStartCmd(const BeforeStartCmd& other);
    BeforeStartCmd& operator=(const BeforeStartCmd& other);
    ~BeforeStartCmd() override;
};

} // namespace NLoad
} // namespace Kv
