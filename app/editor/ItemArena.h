#pragma once

#include <cstddef>

// Memory for the canvas items a screen holds by the thousand (cabinets, their
// centre marks and handles, chain lines), handed out at rising addresses in
// the order the items are made.
//
// A scene without an index keeps its items sorted by address and closes the
// gap of each one taken out from the nearer end. On the general heap a
// screen's items lie in no order, so taking them all out (an undo of
// everything, a teardown) moves half the list per item: quadratic in the
// screen. Made in order, an item taken out newest or oldest first is at an
// end of that list.
//
// Addresses are never handed out twice: the space is reserved once and
// given back in blocks once every item of a block has gone. When the space
// is used up, or cannot be reserved, items come from the general heap.
// Under the address sanitizer the general heap is always used, so that its
// checks keep covering the items.
namespace ItemArena {
void* allocate(std::size_t size);
void release(void* p, std::size_t size) noexcept;
// Whether p lies in the arena's space (for tests).
bool holds(const void* p) noexcept;
} // namespace ItemArena

// Class-scope allocation functions of an item class; derived classes inherit
// them (the deleting destructor passes the dynamic type's size).
#define TESSMATE_ITEM_ARENA                                                                                            \
    static void* operator new(std::size_t size)                                                                        \
    {                                                                                                                  \
        return ItemArena::allocate(size);                                                                              \
    }                                                                                                                  \
    static void operator delete(void* p, std::size_t size) noexcept                                                    \
    {                                                                                                                  \
        ItemArena::release(p, size);                                                                                   \
    }
