#include "BeforeStartCmd.h"

namespace Kv {
namespace NLoad {

BeforeStartCmd::BeforeStartCmd() : CommandGroup(QStringLiteral("BeforeStartCmd")) {}

BeforeStartCmd::BeforeStartCmd(const BeforeStartCmd& other) : CommandGroup(QStringLiteral("BeforeStartCmd"))
{
    copyCommandsFrom(other);
}

BeforeStartCmd& BeforeStartCmd::operator=(const BeforeStartCmd& other)
{
    copyCommandsFrom(other);
    return *this;
}

BeforeStartCmd::~BeforeStartCmd() = default;

} // namespace NLoad
} // namespace Kv
