#pragma once

#include <QGraphicsItem>

// A pass over a whole screen's items does thousands of instructions per
// item, so the processor cannot run ahead to the next items' cache misses by
// itself, and the screen's items are far out of the cache: each item's misses
// would follow the last one's. A pass names its items some steps ahead
// instead, and their misses overlap.
namespace ItemPrefetch {

// How far ahead a pass asks for an item itself, and for the data behind it
// (which it can only find once the item is in the cache).
constexpr int Far = 12;
constexpr int Near = 6;

// The first lines at p.
inline void lines(const void* p, int count) noexcept
{
    const char* at = static_cast<const char*>(p);
    for (int i = 0; i < count; ++i)
        __builtin_prefetch(at + 64 * i);
}

// The item's object.
inline void object(const QGraphicsItem* item) noexcept
{
    if (item)
        lines(item, 2);
}

namespace Detail {
// Reaches the toolkit's protected data pointer of any item through a
// pointer to the member, which a class of its own may form.
struct ItemData : QGraphicsItem
{
    static const void* of(const QGraphicsItem* item) { return (item->*(&ItemData::d_ptr)).data(); }
};
} // namespace Detail

// The toolkit's data of the item (position, flags, scene, transform): the
// item itself must be in the cache already, asked for with object() before.
// It spans about six lines; the flags are last.
inline void data(const QGraphicsItem* item) noexcept
{
    if (item)
        lines(Detail::ItemData::of(item), 6);
}

// Both, for the items a pass reaches Far and Near steps after the index.
template<typename Items>
void ahead(const Items& items, int index) noexcept
{
    const int count = int(items.size());
    if (index + Far < count)
        object(items[index + Far]);
    if (index + Near < count)
        data(items[index + Near]);
}

} // namespace ItemPrefetch
