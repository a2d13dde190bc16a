/*
 * Saves every store the context lists for the device, whatever bytes were written, since the data
 * is not looked at.
 */
#include "RigSaveParameters.h"

#include "RigBehaviourContext.h"
#include "RigModel.h"
#include "RigStore.h"

RigSaveParameters::RigSaveParameters()
    : RigBehaviour(QStringLiteral("saveParameters"), RigModel::SendingDevices, 0, Register, Register)
{
}

void RigSaveParameters::written(RigBehaviourContext& context)
{
    for (RigStore* store : context.deviceStores())
        store->saveToFlash();
}
