/*
 * Plays back a list of counter values by patching the bytes of a read's reply. List and cursor
 * live in the target's RAM at ListAt, not in this object, so listBytes() and reading() must agree
 * on the layout.
 */
#include "RigBitErrorReads.h"

#include "RigBehaviourContext.h"
#include "RigModel.h"
#include "RigRequest.h"
#include "RigStore.h"

RigBitErrorReads::RigBitErrorReads()
    : RigBehaviour(QStringLiteral("bitErrorReads"), RigModel::Receiver, 1, Counter, Counter + 1)
{
}

QByteArray RigBitErrorReads::listBytes(const QVector<quint16>& values)
{
    // The zeroed header starts the cursor at value 0.
    QByteArray bytes(4 + 2 * values.size(), '\0');
    bytes[0] = char(values.size());
    for (int i = 0; i < values.size(); ++i) {
        bytes[4 + 2 * i] = char(values.at(i) & 0xFF);
        bytes[5 + 2 * i] = char(values.at(i) >> 8);
    }
    return bytes;
}

void RigBitErrorReads::reading(RigBehaviourContext& context, QByteArray& data)
{
    RigStore* store = context.store();
    if (!store)
        return;
    const QByteArray head = store->ram.read(ListAt, 4);
    const int count = quint8(head.at(0));
    if (count == 0 || count > MaxValues)
        return;
    const quint32 start = context.request().address;
    const bool taken = start == Counter;
    // The modulo keeps a stale index inside the list.
    const int index = (taken ? quint8(head.at(1)) : quint8(head.at(2))) % count;
    const QByteArray value = store->ram.read(ListAt + 4 + quint32(2 * index), 2);
    // A wider read may also end inside the counter.
    for (int i = 0; i < 2; ++i) {
        // A read starting at Counter + 1 gets -1 for the low byte, which is skipped, and 0 for the
        // high byte.
        const qint64 at = qint64(Counter) + i - qint64(start);
        if (at >= 0 && at < data.size())
            data[int(at)] = value.at(i);
    }
    // With three values and index 2, the next index becomes 0 and the last answered 2.
    if (taken) {
        QByteArray cursor(2, '\0');
        cursor[0] = char((index + 1) % count);
        cursor[1] = char(index);
        store->ram.write(ListAt + 1, cursor);
    }
}
