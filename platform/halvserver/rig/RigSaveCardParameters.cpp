#include "RigSaveCardParameters.h"

#include "RigBehaviourContext.h"
#include "RigModel.h"
#include "RigStore.h"

RigSaveCardParameters::RigSaveCardParameters()
    : RigBehaviour(QStringLiteral("saveCardParameters"), RigModel::Receiver, 1, Register, Register)
{
}

void RigSaveCardParameters::written(RigBehaviourContext& context)
{
    if (RigStore* store = context.store())
        store->saveToFlash();
}
