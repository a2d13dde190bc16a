#include "ServerRoad.h"

namespace {
ServerRoad::Starter& starter()
{
    static ServerRoad::Starter road;
    return road;
}
} // namespace

void ServerRoad::setStarter(Starter road)
{
    starter() = std::move(road);
}

bool ServerRoad::laid()
{
    return bool(starter());
}

bool ServerRoad::start()
{
    // A copy: the road may be taken away while it runs.
    const Starter road = starter();
    return road && road();
}
