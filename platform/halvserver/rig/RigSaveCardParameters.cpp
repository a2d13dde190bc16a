#include "RigSaveCardParameters.h"

#include "RigBehaviourContext.h"
#include "RigModel.h"
#include "RigRequest.h"
#include "RigStore.h"

RigSaveCardParameters::RigSaveCardParameters()
    : RigBehaviour(QStringLiteral("saveCardParameters"), RigModel::Receiver, 1, Register, Register)
{
}

void RigSaveCardParameters::written(RigBehaviourContext& context)
{
    // Only the save command itself stores; any other byte there is no
    // command and leaves the flash as it is.
    const QByteArray& data = context.request().data;
    if (data.isEmpty() || data.at(0) != SaveCommand)
        return;
    if (RigStore* store = context.store())
        store->saveToFlash();
}
