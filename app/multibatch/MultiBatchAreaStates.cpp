/*
 * Answers which card an area lies on without comparing strings for each pair, and sorts rectangles
 * by card and channel. A sync numbers the distinct cards as slots in a hash table; slotOf,
 * slotOfCabinet and slotsOf then turn areas or cabinets into slots, with -1 for no card. Slots
 * hold until the next rebuild, which drops everything derived from them. Gather takes rectangles
 * in any order and sorts them in finish(); Runs keeps runs of entries and walks them side by side,
 * slot by slot, through startWalk() and take().
 */
#include "MultiBatchAreaStates.h"

#include "MultiBatchAreaRules.h"
#include "MultiBatchGraphicsItem.h"
#include "MultiBatchGraphicsScene.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

#include <algorithm>
#include <limits>

namespace {

size_t cellIndex(quint64 names, quint32 numbers, size_t mask)
{
    quint64 h = names * 0x9E3779B97F4A7C15ull ^ (quint64(numbers) * 0xC2B2AE3D27D4EB4Full);
    // Folds the high bits into the low ones, since the mask keeps only those. It works as a range
    // limit only because the table size is a power of two.
    h ^= h >> 29;
    return size_t(h) & mask;
}

quint32 idOf(QHash<QString, quint32>& ids, const QString& name)
{
    // Ids count up from 0 in the order names are first seen, so they stay dense and no two names
    // share one.
    auto it = ids.find(name);
    if (it == ids.end())
        it = ids.insert(name, quint32(ids.size()));
    return *it;
}

} // namespace

// Sender and output are signed bytes on the cabinet; an area's wider value
// outside that range names no card, as in the area rules' comparison.
bool MultiBatchAreaStates::numbersOf(int sender, int output, int card, quint32* numbers)
{
    const qint16 s = qint16(sender);
    const qint16 o = qint16(output);
    // What passes is packed as sender, output, card from the top: 1, 2 and 3 give 0x01020003, and
    // a sender of -1 fills its byte with 0xFF. A sender of 300 fails and leaves *numbers
    // untouched.
    if (s < -128 || s > 127 || o < -128 || o > 127)
        return false;
    *numbers = (quint32(quint8(s)) << 24) | (quint32(quint8(o)) << 16) | quint32(quint16(card));
    return true;
}

int MultiBatchAreaStates::find(const Key& key) const
{
    if (m_table.empty())
        return -1;
    const size_t mask = m_table.size() - 1;
    // Linear probing that ends at the key or at a free cell. rebuild leaves at least half the
    // table free, so a key that is absent still ends the loop.
    for (size_t i = cellIndex(key.names, key.numbers, mask);; i = (i + 1) & mask) {
        const Cell& cell = m_table[i];
        if (cell.slot < 0)
            return -1;
        if (cell.key.names == key.names && cell.key.numbers == key.numbers)
            return cell.slot;
    }
}

void MultiBatchAreaStates::sync(const QList<MultiBatchGraphicsItem*>& items)
{
    // The slot count matters after a sync by cabinets, which empties m_items: an empty item list
    // would then look unchanged although, say, 12 slots are still listed.
    if (items == m_items && int(m_itemSlots.size()) == items.size())
        return;
    std::vector<const CabinetInfo*> cabinets;
    cabinets.reserve(size_t(items.size()));
    for (const MultiBatchGraphicsItem* item : items)
        cabinets.push_back(item->getCabinetInfo());
    m_cabinets.clear();
    rebuild(cabinets);
    m_items = items;
}

void MultiBatchAreaStates::sync(const QList<const CabinetInfo*>& cabinets)
{
    if (m_items.isEmpty() && cabinets == m_cabinets && int(m_itemSlots.size()) == cabinets.size())
        return;
    m_items.clear();
    rebuild(std::vector<const CabinetInfo*>(cabinets.cbegin(), cabinets.cend()));
    m_cabinets = cabinets;
}

// Numbers the cards afresh, one slot for each distinct key in order of first sight, so cabinets on
// the same card share a slot. Cached slot lists, name ids and the guess of slotOf all speak of the
// old numbering and must go first. A cabinet without a device, or with numbers out of range, keeps
// -1.
void MultiBatchAreaStates::rebuild(const std::vector<const CabinetInfo*>& cabinets)
{
    m_created.clear();
    m_cache.clear();
    m_portIds.clear();
    m_screenIds.clear();
    m_itemSlots.assign(cabinets.size(), -1);
    m_slotScreens.clear();
    m_slotCards.clear();
    m_lastSlot = -1;
    m_lastStep = 1;
    m_lastPort = NameCache();
    m_lastScreen = NameCache();
    m_slotCount = 0;
    size_t size = 16;
    // Keeps the table at most half full: 100 cabinets ask for 202 cells and get 256.
    while (size < cabinets.size() * 2 + 2)
        size *= 2;
    m_table.assign(size, Cell());
    const size_t mask = size - 1;
    for (size_t i = 0; i < cabinets.size(); ++i) {
        const CabinetInfo* cabinet = cabinets[i];
        const DeviceBaseInfo* d = cabinet ? cabinet->getDeviceInfo() : nullptr;
        Key key;
        if (!d || !numbersOf(d->getDeviceID(), cabinet->getUnPortID(), cabinet->getUnConnectID(), &key.numbers))
            continue;
        const quint32 port = idOf(m_portIds, d->getCommPortName());
        const quint32 screen = idOf(m_screenIds, cabinet->getScreenName());
        key.names = (quint64(port) << 32) | screen;
        size_t at = cellIndex(key.names, key.numbers, mask);
        while (m_table[at].slot >= 0 && !(m_table[at].key.names == key.names && m_table[at].key.numbers == key.numbers))
            at = (at + 1) & mask;
        if (m_table[at].slot < 0) {
            m_table[at].key = key;
            m_table[at].slot = m_slotCount++;
            m_slotScreens.push_back(screen);
            // Holds the first cabinet's own strings, so that slotOf can recognise an area's names
            // by shared data alone.
            m_slotCards.push_back({key, d->getCommPortName(), cabinet->getScreenName()});
        }
        m_itemSlots[i] = m_table[at].slot;
    }
    int last = -1;
    // New slots only count up, so a fall means that a cabinet came back to an earlier card: slots
    // 0, 1, 0 clear the flag, while 0, 0, 1 leave it set.
    m_itemSlotsRise = true;
    for (const int slot : m_itemSlots) {
        if (slot < 0)
            continue;
        if (slot < last)
            m_itemSlotsRise = false;
        last = slot;
    }
}

void MultiBatchAreaStates::sync(const MultiBatchGraphicsScene& scene)
{
    const QList<QGraphicsItem*> created = scene.createdItems();
    // m_created is a copy that shares the list's data, so a change to the scene's list detaches it
    // and sharing proves it unchanged. rebuild clears m_created, which is why it is set only after
    // the sync below.
    if (created.isSharedWith(m_created) && int(m_itemSlots.size()) == m_items.size())
        return;
    sync(scene.batchItems());
    m_created = created;
}

int MultiBatchAreaStates::idIn(const QHash<QString, quint32>& ids, const QString& name, NameCache& last)
{
    // Neighbouring areas mostly repeat a name, and shared data settles that without reading
    // characters. A name that is not found leaves the remembered one in place.
    if (last.id >= 0 && (name.isSharedWith(last.name) || name == last.name))
        return last.id;
    const auto it = ids.constFind(name);
    if (it == ids.cend())
        return -1;
    last.name = name;
    last.id = int(*it);
    return last.id;
}

// Tries the slot one step past the last hit before it searches. For areas on slots 0, 4 and 8 the
// first guess hits, the second tries 1, misses and finds 4, which sets the step to 4, and the
// third hits 8 at once. A guess counts only if the whole key agrees, so it affects speed and not
// the result. The guess is updated even though the method is const, so calls must not overlap
// between threads.
int MultiBatchAreaStates::slotOf(const ScanBoardSelectedAreaInfo& area) const
{
    const ScanBoardRegionInfo* r = area.getScanBoardInfo();
    Key key;
    if (!r || !numbersOf(r->getSenderIndex(), r->getPortIndex(), r->getConnectIndex(), &key.numbers))
        return -1;
    // The card one step on, whose very name strings the region holds: no name is compared.
    const size_t next = size_t(m_lastSlot + m_lastStep);
    if (next < m_slotCards.size()) {
        const SlotCard& card = m_slotCards[next];
        if (card.key.numbers == key.numbers && r->getPortName().isSharedWith(card.port)
            && r->getScreenName().isSharedWith(card.screen))
            return m_lastSlot = int(next);
    }
    const int port = idIn(m_portIds, r->getPortName(), m_lastPort);
    if (port < 0)
        return -1;
    const int screen = idIn(m_screenIds, r->getScreenName(), m_lastScreen);
    if (screen < 0)
        return -1;
    key.names = (quint64(quint32(port)) << 32) | quint32(screen);
    // The names may be equal without sharing data; by now their ids are known, so the same guess
    // gets a second try before the table is probed.
    if (next < m_slotCards.size() && m_slotCards[next].key.names == key.names
        && m_slotCards[next].key.numbers == key.numbers)
        return m_lastSlot = int(next);
    const int slot = find(key);
    if (slot >= 0) {
        // A step back, or a first hit, gives no stride to go by, so the next guess is simply the
        // following slot.
        m_lastStep = m_lastSlot >= 0 && slot > m_lastSlot ? slot - m_lastSlot : 1;
        m_lastSlot = slot;
    }
    return slot;
}

int MultiBatchAreaStates::screenIndex(const QString& screen) const
{
    const auto it = m_screenIds.constFind(screen);
    // Only cabinets that received a slot add their screen, so a screen whose cabinets all lack a
    // device gives -1 too.
    return it == m_screenIds.cend() ? -1 : int(*it);
}

int MultiBatchAreaStates::slotOfCabinet(const CabinetInfo& cabinet) const
{
    const DeviceBaseInfo* d = cabinet.getDeviceInfo();
    Key key;
    if (!d || !numbersOf(d->getDeviceID(), cabinet.getUnPortID(), cabinet.getUnConnectID(), &key.numbers))
        return -1;
    // Looks names up without adding them: a cabinet from outside the synced list must not enlarge
    // the id tables.
    const auto port = m_portIds.constFind(d->getCommPortName());
    const auto screen = m_screenIds.constFind(cabinet.getScreenName());
    if (port == m_portIds.cend() || screen == m_screenIds.cend())
        return -1;
    key.names = (quint64(*port) << 32) | *screen;
    return find(key);
}

// Never computes: null means the list has not been resolved under the present numbering. The
// pointer leads into m_cache, so use it before the next slotsOf, remember or sync.
const std::vector<int>* MultiBatchAreaStates::knownSlotsOf(const QList<ScanBoardSelectedAreaInfo*>& list) const
{
    for (const CachedList& cached : m_cache)
        if (cached.list.isSharedWith(list) && cached.cardSlots.size() == size_t(list.size()))
            return &cached.cardSlots;
    return nullptr;
}

const std::vector<int>& MultiBatchAreaStates::slotsOf(const QList<ScanBoardSelectedAreaInfo*>& list)
{
    for (const CachedList& cached : m_cache)
        if (cached.list.isSharedWith(list) && cached.cardSlots.size() == size_t(list.size()))
            return cached.cardSlots;
    // Lists of earlier models are let go now and then; a few dozen are live.
    if (m_cache.size() >= 64)
        m_cache.clear();
    CachedList cached;
    // The copy keeps the list's data alive. Without it, a new list could take over the freed
    // address and pass for this one in isSharedWith.
    cached.list = list;
    cached.cardSlots.reserve(size_t(list.size()));
    for (const ScanBoardSelectedAreaInfo* a : list)
        cached.cardSlots.push_back(a ? slotOf(*a) : -1);
    m_cache.push_back(std::move(cached));
    return m_cache.back().cardSlots;
}

QRect MultiBatchAreaStates::drawnRect(const ScanBoardSelectedAreaInfo& area)
{
    const QRect r = MultiBatchAreaRules::firstRect(area);
    const ScanBoardRegionInfo* region = area.getScanBoardInfo();
    // The same rule as in areaRects, for one area; the two must agree, or a card would be drawn
    // differently depending on which of them filled it.
    if (region && r.width() >= region->getWidth() && r.height() >= region->getHeight())
        return QRect(0, 0, r.width(), r.height());
    return r;
}

// Order counts as well as content. Comparing in place lets an unchanged card be recognised without
// building a list for it.
bool MultiBatchAreaStates::same(const QList<QRect>& list, const QRect* rects, int count)
{
    if (list.size() != count)
        return false;
    for (int i = 0; i < count; ++i)
        if (list.at(i) != rects[i])
            return false;
    return true;
}

QList<QRect> MultiBatchAreaStates::toList(const QRect* rects, int count)
{
    QList<QRect> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append(rects[i]);
    return out;
}

// Stores slots worked out elsewhere, one per area in list order, so that slotsOf need not repeat
// the work. They must come from the present numbering; only their count is checked here.
void MultiBatchAreaStates::remember(const QList<ScanBoardSelectedAreaInfo*>& list, std::vector<int> cardSlots)
{
    if (cardSlots.size() != size_t(list.size()))
        return;
    for (CachedList& cached : m_cache)
        if (cached.list.isSharedWith(list)) {
            cached.cardSlots = std::move(cardSlots);
            return;
        }
    if (m_cache.size() >= 64)
        m_cache.clear();
    m_cache.push_back({list, std::move(cardSlots)});
}

// Clearing keeps the arrays' capacity for the next round. The slot table is empty from here until
// finish() builds it again.
void MultiBatchAreaStates::Gather::reset(int channels, int slotTotal)
{
    m_channels = channels;
    m_slots = slotTotal;
    m_entries.clear();
    m_start.clear();
    m_channelTotals.assign(size_t(std::max(channels, 0)), 0);
}

void MultiBatchAreaStates::Gather::finish()
{
    // A stable counting sort by slot: each slot's rectangles keep the order
    // of add(). Counted one place ahead and placed through the begin
    // entries, the table ends holding each slot's begin at s and its end at
    // s + 1 without a second copy of it.
    const size_t slotTotal = size_t(m_slots);
    // Traced for three slots and entries on 2, 0, 2: counting and summing give 0 0 1 1 3, and
    // placing moves this to 0 1 1 3 3. Slot 0 then spans 0 to 1, slot 1 is empty and slot 2 spans
    // 1 to 3. Each entry's slot must be below the slot total, as it indexes the table unchecked.
    m_start.assign(slotTotal + 2, 0);
    for (const Entry& e : m_entries)
        ++m_start[size_t(e.slot) + 2];
    for (size_t s = 2; s < slotTotal + 2; ++s)
        m_start[s] += m_start[s - 1];
    m_sorted.resize(m_entries.size());
    m_sortedChannels.resize(m_entries.size());
    for (const Entry& e : m_entries) {
        const size_t at = size_t(m_start[size_t(e.slot) + 1]++);
        m_sorted[at] = e.rect;
        m_sortedChannels[at] = e.channel;
    }
    // Then each slot's rectangles by channel, keeping their order within one;
    // mostly they come in channel order already.
    for (size_t s = 0; s < slotTotal; ++s) {
        const int from = m_start[s];
        const int to = m_start[s + 1];
        if (to - from < 2 || std::is_sorted(m_sortedChannels.begin() + from, m_sortedChannels.begin() + to))
            continue;
        m_slotScratch.clear();
        for (int i = from; i < to; ++i)
            m_slotScratch.push_back({int(s), m_sortedChannels[size_t(i)], m_sorted[size_t(i)]});
        // Must be stable: channels 4, 1, 4 become 1, 4, 4 with the two rectangles of channel 4
        // still in the order they were added.
        std::stable_sort(m_slotScratch.begin(), m_slotScratch.end(),
                         [](const Entry& l, const Entry& r) { return l.channel < r.channel; });
        for (int i = from; i < to; ++i) {
            const Entry& e = m_slotScratch[size_t(i - from)];
            m_sortedChannels[size_t(i)] = e.channel;
            m_sorted[size_t(i)] = e.rect;
        }
    }
}

// Prepares for new entries only. The run heads' slots and the mask of filled channels are renewed
// in startWalk(), so that has to run after the entries are in and before the first take().
void MultiBatchAreaStates::Runs::reset(int channels, int slotTotal)
{
    m_channels = std::max(channels, 0);
    m_slots = slotTotal;
    m_ordered = true;
    m_entries.clear();
    m_runBegins.clear();
    m_heads.clear();
    m_channelTotals.assign(size_t(m_channels), 0);
    m_taken.resize(size_t(m_channels));
    for (std::vector<QRect>& taken : m_taken)
        taken.clear();
    m_takenSlot = -1;
    m_none = true;
}

void MultiBatchAreaStates::Runs::feed(Gather& g) const
{
    // An entry with an adjusted channel counts twice, once in each channel. The entries stay as
    // they are; g must be reset for enough channels and slots beforehand and finished afterwards.
    for (const Entry& e : m_entries) {
        g.add(e.channel, e.slot, e.rect);
        if (e.adjusted >= 0)
            g.add(e.adjusted, e.slot, e.rect);
    }
}

void MultiBatchAreaStates::Runs::startWalk()
{
    m_heads.clear();
    m_headSlots.clear();
    for (size_t r = 0; r < m_runBegins.size(); ++r) {
        // A run ends where the next begins, the last one at the end of the entries. With begins 0,
        // 3, 3 and five entries, the middle run is empty and gets no head.
        const size_t end = r + 1 < m_runBegins.size() ? m_runBegins[r + 1] : m_entries.size();
        if (m_runBegins[r] < end) {
            m_heads.emplace_back(m_runBegins[r], end);
            m_headSlots.push_back(m_entries[m_runBegins[r]].slot);
        }
    }
    for (std::vector<QRect>& taken : m_taken)
        taken.clear();
    m_takenChannels = 0;
    m_takenSlot = -1;
    m_none = true;
}

// Gathers one slot's rectangles by channel from all runs. The heads only move forward, so slots
// must be asked for in rising order, and each run's entries must rise by slot too. Asking for the
// same slot again keeps what was gathered, even after a negative slot in between, which just marks
// the result as none.
void MultiBatchAreaStates::Runs::take(int slot)
{
    m_none = slot < 0;
    if (m_none || slot == m_takenSlot)
        return;
    m_takenSlot = slot;
    // Clears only the channels filled last time, lowest bit first: a mask of binary 10010 clears
    // channels 1 and 4. One bit per channel in 32 bits means channel numbers must stay below 32.
    for (quint32 left = m_takenChannels; left; left &= left - 1)
        m_taken[size_t(qCountTrailingZeroBits(left))].clear();
    m_takenChannels = 0;
    const size_t runs = m_headSlots.size();
    for (size_t r = 0; r < runs; ++r) {
        if (m_headSlots[r] > slot)
            continue;
        size_t at = m_heads[r].first;
        const size_t end = m_heads[r].second;
        // Passes over entries of slots that were not asked for. In a run on slots 0, 2, 2, 5,
        // take(2) skips the first, gathers two and leaves the head at 5, so take(3) ignores the
        // run.
        while (at < end && m_entries[at].slot < slot)
            ++at;
        for (; at < end && m_entries[at].slot == slot; ++at) {
            const Entry& e = m_entries[at];
            m_taken[size_t(e.channel)].push_back(e.rect);
            m_takenChannels |= 1u << e.channel;
            if (e.adjusted >= 0) {
                m_taken[size_t(e.adjusted)].push_back(e.rect);
                m_takenChannels |= 1u << e.adjusted;
            }
        }
        m_heads[r].first = at;
        // A spent run gets the largest int as its head, so the comparison above skips it from now
        // on without a separate test.
        m_headSlots[r] = at < end ? m_entries[at].slot : std::numeric_limits<int>::max();
    }
}
