#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

#include <vector>

class CabinetInfo;
class MultiBatchGraphicsItem;
class MultiBatchGraphicsScene;
class QGraphicsItem;
class ScanBoardSelectedAreaInfo;

// The screen page's area states in bulk. A refresh of a large screen walks
// every area of every batch once: each area finds its card's slot through
// a key of plain fields (no text built per area or per cabinet), and its
// rectangles are gathered per slot in flat arrays, in the order of the
// areas, so that each item then takes its lists without a lookup and is
// touched only when a list changed.
class MultiBatchAreaStates
{
public:
    // The card cardSlots of the page's items, rebuilt when the items differ
    // from the last call. Items without a cabinet or a device get slot -1.
    void sync(const QList<MultiBatchGraphicsItem*>& items);
    // The same for a scene's items; a scene whose item list is still the
    // one seen last (shared, so unchanged) is not walked again.
    void sync(const MultiBatchGraphicsScene& scene);
    // The same for plain cabinets, one per card shown, without items:
    // items() is then empty and itemCount() counts the cabinets.
    void sync(const QList<const CabinetInfo*>& cabinets);
    const QList<MultiBatchGraphicsItem*>& items() const { return m_items; }
    int itemCount() const { return int(m_itemSlots.size()); }
    int itemSlot(int index) const { return m_itemSlots[size_t(index)]; }
    // Whether the items' slots never fall (-1 aside): a walk over the items
    // then meets each slot once, or again right after itself.
    bool itemSlotsRise() const { return m_itemSlotsRise; }
    int slotCount() const { return m_slotCount; }
    // The slot of an area's card, -1 when no item of the page shows it.
    int slotOf(const ScanBoardSelectedAreaInfo& area) const;
    int slotOfCabinet(const CabinetInfo& cabinet) const;
    // A screen's index among the page's names, -1 when no item is on it;
    // whether a slot's card is on the screen of that index (false for -1).
    int screenIndex(const QString& screen) const;
    bool slotOnScreen(int slot, int screenIndex) const
    {
        return slot >= 0 && screenIndex >= 0 && size_t(slot) < m_slotScreens.size()
               && m_slotScreens[size_t(slot)] == quint32(screenIndex);
    }
    // The cardSlots of a list's areas, position by position. A list that is
    // still the very list seen before (shared, so unchanged) keeps its
    // cardSlots: a refresh of an unchanged model looks up no card.
    const std::vector<int>& slotsOf(const QList<ScanBoardSelectedAreaInfo*>& list);
    // The kept slots of a list seen before, or null: a walk that needs the
    // areas anyway looks them up itself and remember()s them.
    const std::vector<int>* knownSlotsOf(const QList<ScanBoardSelectedAreaInfo*>& list) const;
    // The slots of a list its maker knows already (areas it just made on
    // cards it knows), kept as slotsOf() keeps them.
    void remember(const QList<ScanBoardSelectedAreaInfo*>& list, std::vector<int> cardSlots);

    // Rectangles per slot for several lists at once: add() in the order the
    // lists are to hold them, then finish(); rects() of a slot keep that order.
    // The table is sorted by slot alone (a large page's table stays small
    // enough for the processor's cache) and a slot's few rectangles by
    // channel, so that a channel's rectangles of a slot still lie together.
    class Gather
    {
    public:
        void reset(int channels, int slotTotal);
        void add(int channel, int slot, const QRect& rect)
        {
            if (slot >= 0 && slot < m_slots && channel >= 0 && channel < m_channels) {
                m_entries.push_back({slot, channel, rect});
                ++m_channelTotals[size_t(channel)];
            }
        }
        void finish();
        bool isEmpty() const { return m_entries.empty(); }
        // Whether no slot holds a rectangle of the channel.
        bool channelEmpty(int channel) const
        {
            return channel < 0 || channel >= m_channels || m_channelTotals[size_t(channel)] == 0;
        }
        // Pointer and count of one channel's rectangles of one slot.
        const QRect* rects(int channel, int slot, int* count) const
        {
            *count = 0;
            if (slot < 0 || slot >= m_slots || channel < 0 || channel >= m_channels || m_start.empty())
                return nullptr;
            const int to = m_start[size_t(slot) + 1];
            int from = m_start[size_t(slot)];
            while (from < to && m_sortedChannels[size_t(from)] < channel)
                ++from;
            int end = from;
            while (end < to && m_sortedChannels[size_t(end)] == channel)
                ++end;
            *count = end - from;
            return m_sorted.data() + from;
        }

    private:
        struct Entry
        {
            int slot;
            int channel;
            QRect rect;
        };
        int m_slots = 0;
        int m_channels = 0;
        std::vector<Entry> m_entries;
        std::vector<int> m_channelTotals;
        std::vector<int> m_start;
        std::vector<QRect> m_sorted;
        std::vector<int> m_sortedChannels;
        std::vector<Entry> m_slotScratch;
    };

    // The same rectangles without the sort, where each list names its cards
    // in the page's item order (as areas made from a selection do): every
    // list's areas go into a run of their own, and the item walk takes each
    // slot's rectangles from the runs' heads, list by list, which is the
    // order the sort keeps. Runs out of order go to a Gather instead.
    class Runs
    {
    public:
        void reset(int channels, int slotTotal);
        // Starts the run of the next list.
        void beginList() { m_runBegins.push_back(m_entries.size()); }
        // One area: its rectangle on channel, and on adjusted too unless -1.
        void add(int slot, int channel, int adjusted, const QRect& rect)
        {
            if (slot < 0 || slot >= m_slots || channel < 0 || channel >= m_channels || adjusted >= m_channels
                || m_channels > 32)
                return;
            if (m_runBegins.back() < m_entries.size() && slot < m_entries.back().slot)
                m_ordered = false;
            m_entries.push_back({slot, qint16(channel), qint16(adjusted), rect});
            ++m_channelTotals[size_t(channel)];
            if (adjusted >= 0)
                ++m_channelTotals[size_t(adjusted)];
        }
        // Whether every run names its slots in rising order (equal ones together).
        bool ordered() const { return m_ordered; }
        bool channelEmpty(int channel) const
        {
            return channel < 0 || channel >= m_channels || m_channelTotals[size_t(channel)] == 0;
        }
        // Every rectangle to g, in the order of add().
        void feed(Gather& g) const;
        // Before the walk: the heads at the runs' begins.
        void startWalk();
        // A slot's rectangles per channel; slots come in rising order, a
        // slot again right after itself, and -1 has none.
        void take(int slot);
        const QRect* rects(int channel, int* count) const
        {
            const std::vector<QRect>& taken = m_taken[size_t(channel)];
            *count = m_none ? 0 : int(taken.size());
            return taken.data();
        }

    private:
        struct Entry
        {
            int slot;
            qint16 channel;
            qint16 adjusted;
            QRect rect;
        };
        int m_slots = 0;
        int m_channels = 0;
        bool m_ordered = true;
        std::vector<Entry> m_entries;
        std::vector<size_t> m_runBegins;
        std::vector<int> m_channelTotals;
        // The walk: each run with entries left, its head and end, and the
        // slot at its head apart (INT_MAX at the end), so that a slot is
        // matched against every run in one short scan.
        std::vector<std::pair<size_t, size_t>> m_heads;
        std::vector<int> m_headSlots;
        std::vector<std::vector<QRect>> m_taken;
        quint32 m_takenChannels = 0;
        int m_takenSlot = -1;
        bool m_none = true;
    };

    // Whether list holds exactly count rectangles equal to rects.
    static bool same(const QList<QRect>& list, const QRect* rects, int count);
    // QRect::contains(whole) for a non-empty whole, without the call for
    // the usual rectangle of positive size.
    static bool holdsWhole(const QRect& rect, const QRect& whole)
    {
        if (rect.width() > 0 && rect.height() > 0)
            return rect.left() <= whole.left() && rect.top() <= whole.top() && rect.right() >= whole.right()
                   && rect.bottom() >= whole.bottom();
        return rect.contains(whole);
    }
    static QList<QRect> toList(const QRect* rects, int count);
    // toList, sharing the last list made where the rectangles are the same:
    // neighbouring cards mostly hold equal areas (whole cards, one size).
    class Lists
    {
    public:
        const QList<QRect>& of(const QRect* rects, int count)
        {
            if (!same(m_last, rects, count))
                m_last = toList(rects, count);
            return m_last;
        }
        // Whether list is the last list made and holds exactly rects.
        bool holds(const QList<QRect>& list, const QRect* rects, int count) const
        {
            return list.isSharedWith(m_last) && same(m_last, rects, count);
        }

    private:
        QList<QRect> m_last;
    };
    // The drawn rectangle of the area rules: a whole card from its origin.
    static QRect drawnRect(const ScanBoardSelectedAreaInfo& area);

private:
    // A card as numbers: the port and screen names by their index among the
    // page's names, sender and output (8 bits each, as the cabinet holds
    // them) and the card.
    struct Key
    {
        quint64 names = 0;
        quint32 numbers = 0;
    };
    struct Cell
    {
        Key key;
        int slot = -1;
    };
    struct CachedList
    {
        QList<ScanBoardSelectedAreaInfo*> list;
        std::vector<int> cardSlots;
    };
    static bool numbersOf(int sender, int output, int card, quint32* numbers);
    int find(const Key& key) const;
    void rebuild(const std::vector<const CabinetInfo*>& cabinets);
    // The index of a name among the page's, -1 when none; runs of areas
    // mostly name one port and one screen, so the last answer comes first.
    struct NameCache
    {
        QString name;
        int id = -1;
    };
    static int idIn(const QHash<QString, quint32>& ids, const QString& name, NameCache& last);

    QList<MultiBatchGraphicsItem*> m_items;
    QList<const CabinetInfo*> m_cabinets;
    QList<QGraphicsItem*> m_created;
    std::vector<int> m_itemSlots;
    bool m_itemSlotsRise = true;
    std::vector<quint32> m_slotScreens;
    // Each slot's key and the names it was made from: a region copied from
    // the cabinet shares their strings, so the names need not be read.
    struct SlotCard
    {
        Key key;
        QString port;
        QString screen;
    };
    std::vector<SlotCard> m_slotCards;
    // Areas mostly come in the order of the cards, every card or every
    // k-th: the last step from the last answer is tried before the table.
    mutable int m_lastSlot = -1;
    mutable int m_lastStep = 1;
    mutable NameCache m_lastPort;
    mutable NameCache m_lastScreen;
    QHash<QString, quint32> m_portIds;
    QHash<QString, quint32> m_screenIds;
    std::vector<Cell> m_table; // open addressing, a power of two long
    int m_slotCount = 0;
    std::vector<CachedList> m_cache;
};
