#include "RigStorePicture.h"

#include "RigBehaviourContext.h"
#include "RigModel.h"
#include "RigStore.h"

#include <QtEndian>

RigStorePicture::RigStorePicture()
    : RigBehaviour(QStringLiteral("storePicture"), RigModel::Receiver, 1, Register, Register)
{
}

void RigStorePicture::written(RigBehaviourContext& context)
{
    RigStore* store = context.store();
    if (!store)
        return;
    const QByteArray old = store->flash.read(GenerationAddress, 4);
    const quint32 generation = (old.size() == 4 ? qFromLittleEndian<quint32>(old.constData()) : 0) + 1;
    QByteArray bytes(4, '\0');
    qToLittleEndian(generation, bytes.data());
    store->flash.write(GenerationAddress, bytes);
    store->ram.write(GenerationAddress, bytes);
    context.delayReply(context.model().pictureStoreMs);
}
