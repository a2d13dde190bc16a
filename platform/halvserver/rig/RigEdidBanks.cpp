#include "RigEdidBanks.h"

#include "RigBehaviourContext.h"
#include "RigModel.h"
#include "RigRequest.h"
#include "RigStore.h"

namespace {

// The part of [address, address + length) inside the window, as offsets.
bool overlap(quint32 address, int length, int* first, int* last)
{
    const qint64 from = qMax<qint64>(address, RigEdidBanks::Window);
    const qint64 to = qMin<qint64>(qint64(address) + qMax(1, length), qint64(RigEdidBanks::Window) + RigEdidBanks::Size);
    if (from >= to)
        return false;
    *first = int(from - RigEdidBanks::Window);
    *last = int(to - RigEdidBanks::Window);
    return true;
}

} // namespace

RigEdidBanks::RigEdidBanks()
    : RigBehaviour(QStringLiteral("edidBanks"), RigModel::SendingDevices, 0, Window, Window + Size - 1)
{
}

int RigEdidBanks::selectedBank(const RigStore& store)
{
    return quint8(store.ram.read(Selector, 1).at(0));
}

QByteArray RigEdidBanks::bank(const RigStore& store, int bank)
{
    if (store.ram.read(PresenceTable + quint32(bank & 0xFF), 1).at(0) != 0)
        return store.ram.read(bankAddress(bank), Size);
    return store.factory.read(Window, Size);
}

void RigEdidBanks::written(RigBehaviourContext& context)
{
    RigStore* store = context.store();
    const RigRequest& r = context.request();
    int first = 0;
    int last = 0;
    if (!store || !overlap(r.address, r.data.size(), &first, &last))
        return;
    const int selected = selectedBank(*store);
    QByteArray edid = bank(*store, selected);
    const qint64 dataOffset = qint64(Window) + first - r.address;
    edid.replace(first, last - first, r.data.mid(int(dataOffset), last - first));
    store->ram.write(bankAddress(selected), edid);
    store->ram.write(PresenceTable + quint32(selected), QByteArray(1, '\x01'));
    const bool sourceBank = selected != 0xFF && (selected & 0x0F) == 0;
    const bool mosaic = quint8(store->ram.read(MosaicMode, 1).at(0)) == MosaicMark;
    if (context.model().kind == RigModel::VideoProcessor && sourceBank && !mosaic) {
        for (int link = 1; link <= LinksPerSource; ++link) {
            store->ram.write(bankAddress(selected + link), edid);
            store->ram.write(PresenceTable + quint32(selected + link), QByteArray(1, '\x01'));
        }
    }
}

void RigEdidBanks::reading(RigBehaviourContext& context, QByteArray& data)
{
    RigStore* store = context.store();
    const RigRequest& r = context.request();
    int first = 0;
    int last = 0;
    if (!store || !overlap(r.address, r.length, &first, &last))
        return;
    const QByteArray edid = bank(*store, selectedBank(*store));
    const qint64 dataOffset = qint64(Window) + first - r.address;
    data.replace(int(dataOffset), last - first, edid.mid(first, last - first));
}
