#include "SpecialPackCommand.h"

namespace Kv {
namespace NLoad {

void SpecialPackCommand::execute(const UpdateStep& step)
{
    bool refused = false;
    const bool ok = sendSpecialPack(m_tag, step, &refused);
    ownStep() = step;
    if (!waitWithEvents(stepWaitMs(step)))
        return;
    if (exitFlag()) {
        sendDefaultEndRequest();
        return;
    }
    if (refused)
        finish(false, Kv::NCDEFINE::Load_RequestFailed);
    else
        finish(ok, m_code);
}

} // namespace NLoad
} // namespace Kv
