#pragma once

#include "fwloader_export.h"

#include "CommandGroup.h"

namespace Kv {
namespace NLoad {

// The commands of a firmware package run after the last program file.
class FWLOADER_EXPORT EndSendCmd : public CommandGroup
{
    Q_OBJECT

public:
    EndSendCmd();
    // Deep copies of the other group's commands; the copy has no parent.
    EndSendCmd(const EndSendCmd& other);
    EndSendCmd& operator=(const EndSendCmd& other);
    ~EndSendCmd() override;
};

} // namespace NLoad
} // namespace Kv
