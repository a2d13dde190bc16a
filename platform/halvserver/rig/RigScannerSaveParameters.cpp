/*
 * Saves the context's store on a write to the register, whatever the bytes, and does nothing when
 * there is no store.
 */
#include "RigScannerSaveParameters.h"

#include "RigBehaviourContext.h"
#include "RigModel.h"
#include "RigStore.h"

RigScannerSaveParameters::RigScannerSaveParameters()
    : RigBehaviour(QStringLiteral("saveScannerParameters"), RigModel::Receiver, ReceivingCard, Register, Register)
{
}

void RigScannerSaveParameters::written(RigBehaviourContext& context)
{
    if (RigStore* store = context.store())
        store->saveToFlash();
}
