#include "RigFactoryReset.h"

#include "RigBehaviourContext.h"
#include "RigModel.h"
#include "RigStore.h"

RigFactoryReset::RigFactoryReset()
    : RigBehaviour(QStringLiteral("factoryReset"), RigModel::SendingDevices, 0, Register, Register)
{
}

void RigFactoryReset::written(RigBehaviourContext& context)
{
    for (RigStore* store : context.deviceStores())
        store->restoreFactory();
    for (RigStore* store : context.cardsBehind())
        store->restoreFactory();
    context.delayReply(context.model().factoryResetMs);
}
