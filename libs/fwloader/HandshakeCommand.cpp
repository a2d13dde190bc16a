/*
 * Both commands store the step and use the base class's reconnect handshake; one of them checks
 * the file position first.
 */
#include "HandshakeCommand.h"

namespace Kv {
namespace NLoad {

void SoftWareHandshake_Command::execute(const UpdateStep& step)
{
    adoptStep(step);
    startHandshake();
}

void NoForceSoftWareHandshake_Command::execute(const UpdateStep& step)
{
    adoptStep(step);
    // With fileCount 3, indexes 0 and 1 end here and index 2 does the handshake.
    if (ownStep().currentFileIndex + 1 < ownStep().fileCount) {
        finish(true, Kv::NCDEFINE::Load_SkippedBeforeLast);
        return;
    }
    startHandshake();
}

} // namespace NLoad
} // namespace Kv
