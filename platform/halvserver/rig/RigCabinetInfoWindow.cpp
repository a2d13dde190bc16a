/*
 * Blanks the window's bytes in a reply unless the flag in the target's RAM holds one of two
 * opening values; the stored bytes stay as they are and show again once it does.
 */
#include "RigCabinetInfoWindow.h"

#include "RigBehaviourContext.h"
#include "RigModel.h"
#include "RigRequest.h"
#include "RigStore.h"

RigCabinetInfoWindow::RigCabinetInfoWindow()
    : RigBehaviour(QStringLiteral("cabinetInfoWindow"), RigModel::Receiver, 1, Window, Window + Size - 1)
{
}

bool RigCabinetInfoWindow::isOpen(const RigStore& store)
{
    const QByteArray flag = store.ram.read(Flag, 1);
    return !flag.isEmpty() && (quint8(flag.at(0)) == AnnounceRead || quint8(flag.at(0)) == CommitWrite);
}

void RigCabinetInfoWindow::reading(RigBehaviourContext& context, QByteArray& data)
{
    RigStore* store = context.store();
    if (store && isOpen(*store))
        return;
    // Only the overlap is blanked: a read starting 4 bytes before Window keeps indexes 0 to 3.
    const qint64 first = qMax<qint64>(context.request().address, Window);
    const qint64 last = qMin<qint64>(qint64(context.request().address) + data.size(), qint64(Window) + Size);
    for (qint64 at = first; at < last; ++at)
        data[int(at - context.request().address)] = '\0';
}
