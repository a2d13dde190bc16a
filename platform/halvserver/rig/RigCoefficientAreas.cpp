/*
 * Serves the coefficient registers of receiving cards over a serialized list in the card's own
 * memory. A write arrives in written(), which appends a rectangle, computes an average or copies
 * the whole block between RAM and flash. No parsed state is kept: the list is decoded from the
 * store for each operation and encoded again after a change. The store readers work on RAM, so the
 * overloads taking a rig first copy the wanted image into the RAM of a scratch store and then use
 * the same code. Order in the list matters throughout, since a later rectangle hides an earlier
 * one.
 */
#include "RigCoefficientAreas.h"

#include "Rig.h"
#include "RigBehaviourContext.h"
#include "RigModel.h"
#include "RigRequest.h"
#include "RigStore.h"

namespace {

// Low byte first: FF 07 gives 0x07FF, that is 2047. The quint8 casts stop a byte from 0x80 up from
// being sign-extended into the high half. The caller must know that offset + 1 is inside the
// array.
quint16 wordAt(const QByteArray& b, int offset)
{
    return quint16(quint8(b.at(offset)) | (quint8(b.at(offset + 1)) << 8));
}

void putWord(QByteArray& b, int offset, quint16 v)
{
    b[offset] = char(v & 0xFF);
    b[offset + 1] = char(v >> 8);
}

constexpr quint8 UserImage = 0x00;
constexpr quint8 UserImageAlt = 0xA2;
constexpr quint8 FactoryImage = 0xA1;
constexpr quint8 CloseAdjust = 0xAA;

// Needs a record of at least 41 bytes, which written() checks. The whole list is decoded,
// filtered, extended and written back.
void appendArea(RigStore& store, const QRect& rect, const QByteArray& record)
{
    QVector<RigCoefficientAreas::Area> kept;
    // Rectangles wholly covered by the new one no longer show anywhere.
    for (const RigCoefficientAreas::Area& a : RigCoefficientAreas::areas(store))
        if (!rect.contains(a.rect))
            kept.append(a);
    RigCoefficientAreas::Area area;
    area.rect = rect;
    // Matrix rows start at bytes 9, 17 and 25 of the request: three words each, then two bytes
    // that are skipped. The stored record packs the nine words without these gaps.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            area.matrix[r * 3 + c] = wordAt(record, 9 + 8 * r + 2 * c);
    if (record.size() >= 45 && quint8(record.at(41)) == 0x05)
        area.mode = wordAt(record, 42);
    kept.append(area);
    // Drops the oldest rectangles first, as they lie under the others.
    while (kept.size() > RigCoefficientAreas::MaxRecords)
        kept.removeFirst();
    QByteArray bytes(kept.size() * RigCoefficientAreas::RecordSize, '\0');
    for (int i = 0; i < kept.size(); ++i) {
        const int o = i * RigCoefficientAreas::RecordSize;
        putWord(bytes, o, quint16(kept.at(i).rect.left()));
        putWord(bytes, o + 2, quint16(kept.at(i).rect.top()));
        putWord(bytes, o + 4, quint16(kept.at(i).rect.width()));
        putWord(bytes, o + 6, quint16(kept.at(i).rect.height()));
        for (int k = 0; k < 9; ++k)
            putWord(bytes, o + 8 + 2 * k, kept.at(i).matrix[k]);
        putWord(bytes, o + 26, kept.at(i).mode);
    }
    QByteArray count(2, '\0');
    // When the list has become shorter, bytes of former records stay behind the new ones; the
    // count is what hides them from areas().
    putWord(count, 0, quint16(kept.size()));
    store.ram.write(RigCoefficientAreas::CountAt, count);
    store.ram.write(RigCoefficientAreas::RecordsAt, bytes);
}

// Walks the rectangle row by row and notes for each pixel the index of its newest area, -1 meaning
// the base matrix. The result uses the row spacing of the request, with words at 0, 8 and 16, and
// the remaining bytes zero. An empty rectangle gives all zeros, which also avoids a division by
// zero.
QByteArray average(const RigStore& store, const QRect& rect)
{
    QByteArray out(RigCoefficientAreas::AverageSize, '\0');
    if (rect.isEmpty())
        return out;
    const QVector<quint16> base = RigCoefficientAreas::baseMatrix(store);
    const QVector<RigCoefficientAreas::Area> list = RigCoefficientAreas::areas(store);
    double sums[9] = {};
    QVector<int> owner(rect.width());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        owner.fill(-1);
        // The list runs from oldest to newest, so a later area simply overwrites the owner of a
        // pixel.
        for (int i = 0; i < list.size(); ++i) {
            const QRect row = list.at(i).rect.intersected(QRect(rect.left(), y, rect.width(), 1));
            for (int x = row.left(); x <= row.right() && !row.isEmpty(); ++x)
                owner[x - rect.left()] = i;
        }
        for (int x = 0; x < rect.width(); ++x)
            for (int k = 0; k < 9; ++k)
                sums[k] += owner[x] < 0 ? base[k] : list.at(owner[x]).matrix[k];
    }
    const double pixels = double(rect.width()) * rect.height();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            putWord(out, 8 * r + 2 * c, quint16(sums[r * 3 + c] / pixels + 0.5));
    return out;
}

} // namespace

// The span from StoreRegister to AreaRegister has ReloadRegister inside it, so written() has to
// tell the addresses apart itself.
RigCoefficientAreas::RigCoefficientAreas()
    : RigBehaviour(QStringLiteral("coefficientAreas"), RigModel::Receiver, 1, StoreRegister, AreaRegister)
{
}

QVector<quint16> RigCoefficientAreas::baseMatrix(const RigStore& store)
{
    const QByteArray b = store.ram.read(BaseAt, 18);
    QVector<quint16> out(9);
    // Nine zero words count as never written, so a matrix of zeros that was really stored also
    // reads back as the identity.
    bool blank = true;
    for (int k = 0; k < 9; ++k) {
        out[k] = wordAt(b, 2 * k);
        blank = blank && out[k] == 0;
    }
    if (blank)
        out = {2047, 0, 0, 0, 2047, 0, 0, 0, 2047};
    return out;
}

// Missing entries become zero and surplus ones are ignored. Only RAM changes, and rectangles
// already in the list still cover the new base.
void RigCoefficientAreas::setBaseMatrix(RigStore& store, const QVector<quint16>& cardOrder)
{
    QByteArray b(18, '\0');
    for (int k = 0; k < 9 && k < cardOrder.size(); ++k)
        putWord(b, 2 * k, cardOrder.at(k));
    store.ram.write(BaseAt, b);
}

QVector<RigCoefficientAreas::Area> RigCoefficientAreas::areas(const RigStore& store)
{
    // The count comes from card memory and may hold anything up to 65535; the cap keeps the read
    // within the record space.
    const int count = qMin(int(wordAt(store.ram.read(CountAt, 2), 0)), MaxRecords);
    const QByteArray bytes = store.ram.read(RecordsAt, count * RecordSize);
    QVector<Area> out;
    for (int i = 0; i < count; ++i) {
        const int o = i * RecordSize;
        Area a;
        a.rect = QRect(wordAt(bytes, o), wordAt(bytes, o + 2), wordAt(bytes, o + 4), wordAt(bytes, o + 6));
        for (int k = 0; k < 9; ++k)
            a.matrix[k] = wordAt(bytes, o + 8 + 2 * k);
        a.mode = wordAt(bytes, o + 26);
        out.append(a);
    }
    return out;
}

QVector<quint16> RigCoefficientAreas::matrixAt(const RigStore& store, int x, int y)
{
    QVector<quint16> m = baseMatrix(store);
    // No early exit: the last area that contains the pixel is the newest and must win.
    for (const Area& a : areas(store))
        if (a.rect.contains(x, y))
            m = QVector<quint16>(a.matrix, a.matrix + 9);
    return m;
}

namespace {

// The private region of one card, copied into a scratch store.
// The coefficients of a card as a store of their own; from stands for
// BaseAt (the factory copy lies elsewhere in flash).
RigStore snapshot(const Rig& rig, const RigTarget& card, RigStore::Image image,
                  quint32 from = RigCoefficientAreas::BaseAt)
{
    // Distance between the two copies, 0x01000000 for the factory copy; the count is then found at
    // 0x7F000020 and the records at 0x7F000040.
    const quint32 shift = from - RigCoefficientAreas::BaseAt;
    RigStore store;
    store.ram.write(RigCoefficientAreas::BaseAt, rig.peek(card, from, RigCoefficientAreas::RecordsAt - RigCoefficientAreas::BaseAt, image));
    const QByteArray count = rig.peek(card, RigCoefficientAreas::CountAt + shift, 2, image);
    // A count that does not come back as two bytes is taken as an empty list. Otherwise only the
    // records in use are fetched, not the full 4096.
    const int n = count.size() == 2 ? qMin(int(wordAt(count, 0)), int(RigCoefficientAreas::MaxRecords)) : 0;
    if (n > 0)
        store.ram.write(RigCoefficientAreas::RecordsAt,
                        rig.peek(card, RigCoefficientAreas::RecordsAt + shift, n * RigCoefficientAreas::RecordSize, image));
    return store;
}

// Factory stands for the factory copy the card keeps in flash.
RigStore copyOf(const Rig& rig, const RigTarget& card, RigStore::Image image)
{
    // The result lies in the scratch store's RAM in both cases, so callers need not know which
    // image it came from.
    return image == RigStore::Factory ? snapshot(rig, card, RigStore::Flash, RigCoefficientAreas::FactoryCopyAt)
                                      : snapshot(rig, card, image);
}

} // namespace

QVector<quint16> RigCoefficientAreas::baseMatrix(const Rig& rig, const RigTarget& card, RigStore::Image image)
{
    return baseMatrix(copyOf(rig, card, image));
}

QVector<RigCoefficientAreas::Area> RigCoefficientAreas::areas(const Rig& rig, const RigTarget& card,
                                                             RigStore::Image image)
{
    return areas(copyOf(rig, card, image));
}

QVector<quint16> RigCoefficientAreas::matrixAt(const Rig& rig, const RigTarget& card, int x, int y,
                                               RigStore::Image image)
{
    return matrixAt(copyOf(rig, card, image), x, y);
}

QVector<RigCoefficientAreas::Area> RigCoefficientAreas::factoryCopyAreas(const Rig& rig, const RigTarget& card)
{
    return areas(rig, card, RigStore::Factory);
}

quint8 RigCoefficientAreas::adjustState(const Rig& rig, const RigTarget& card)
{
    const QByteArray state = rig.peek(card, AdjustStateAt, 1, RigStore::Ram);
    return state.isEmpty() ? 0 : quint8(state.at(0));
}

// RigCore::process() calls this after the RAM write, once for each card hit. The first data byte
// selects the operation, and values not handled below change nothing.
void RigCoefficientAreas::written(RigBehaviourContext& context)
{
    const RigRequest& request = context.request();
    RigStore* store = context.store();
    if (!store || request.data.isEmpty())
        return;
    const quint8 value = quint8(request.data.at(0));
    if (request.address == StoreRegister) {
        // Base, count and records are copied as one block of 64 + 4096 * 28 = 114752 bytes, so the
        // three stay consistent with each other.
        if (value == UserImage || value == UserImageAlt)
            store->flash.write(BaseAt, store->ram.read(BaseAt, StoredSize));
        else if (value == FactoryImage)
            store->flash.write(FactoryCopyAt, store->ram.read(BaseAt, StoredSize));
        else if (value == CloseAdjust)
            store->ram.write(AdjustStateAt, QByteArray(1, char(CloseAdjust)));
        return;
    }
    if (request.address == ReloadRegister) {
        // Replaces the whole RAM copy, so rectangles added since the last store are gone
        // afterwards.
        if (value == UserImage || value == UserImageAlt)
            store->ram.write(BaseAt, store->flash.read(BaseAt, StoredSize));
        else if (value == FactoryImage)
            store->ram.write(BaseAt, store->flash.read(FactoryCopyAt, StoredSize));
        return;
    }
    if (request.address != AreaRegister || request.data.size() < 41)
        return;
    const QByteArray& d = request.data;
    const QRect rect(wordAt(d, 1), wordAt(d, 3), wordAt(d, 5), wordAt(d, 7));
    if (value == 1) {
        appendArea(*store, rect, d);
        store->ram.write(AdjustStateAt, QByteArray(1, '\0'));
    }
    else if (value == 0)
        store->ram.write(AverageAt, average(*store, rect));
}
