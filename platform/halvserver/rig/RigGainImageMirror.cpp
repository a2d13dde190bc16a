/*
 * On a write that covers the whole image, copies its byte 0 and bytes 3 to 10 into the store's
 * ram, so later reads of the parameter block find them.
 */
#include "RigGainImageMirror.h"

#include "RigBehaviourContext.h"
#include "RigModel.h"
#include "RigRequest.h"
#include "RigStore.h"

RigGainImageMirror::RigGainImageMirror()
    : RigBehaviour(QStringLiteral("gainImageMirror"), RigModel::Receiver, 1, Register, Register)
{
}

void RigGainImageMirror::written(RigBehaviourContext& context)
{
    const RigRequest& request = context.request();
    // Only a whole image written from its first byte is applied.
    if (request.address != Register || request.data.size() < WordsOffset + WordsSize)
        return;
    // The size check has ensured 11 bytes, so both copies below are full length.
    RigStore* store = context.store();
    if (!store)
        return;
    store->ram.write(ChipTypeAt, request.data.left(1));
    store->ram.write(WordsAt, request.data.mid(WordsOffset, WordsSize));
}
