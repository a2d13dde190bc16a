/*
 * Builds the group under a fixed name and, when copying, takes over the other group's commands but
 * not its parent.
 */
#include "EndSendCmd.h"

namespace Kv {
namespace NLoad {

EndSendCmd::EndSendCmd() : CommandGroup(QStringLiteral("EndSendCmd")) {}

EndSendCmd::EndSendCmd(const EndSendCmd& other) : CommandGroup(QStringLiteral("EndSendCmd"))
{
    copyCommandsFrom(other);
}

EndSendCmd& EndSendCmd::operator=(const EndSendCmd& other)
{
    copyCommandsFrom(other);
    return *this;
}

EndSendCmd::~EndSendCmd() = default;

} // namespace NLoad
} // namespace Kv
