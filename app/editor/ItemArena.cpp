/*
 * Hands out item memory from one reserved stretch of address space by moving a cursor upwards, and
 * turns to operator new when that gives nothing. allocate() rounds the size and asks take(), which
 * opens pages in steps and counts the living items of each block. release() goes by the address,
 * which tells the source of the memory; put() then lowers the block's count. One mutex guards the
 * cursor and the counts, while holds() reads two atomics without it.
 */
#include "ItemArena.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include <sys/mman.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSMATE_ITEM_ARENA_OFF 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TESSMATE_ITEM_ARENA_OFF 1
#endif

namespace {

// Items never straddle a block; a block's pages go back once it holds none.
constexpr std::size_t BlockSize = 16 * 1024;
// A quarter of a block, 4096 bytes, so moving on to a new block skips less than that at the old
// one's end.
constexpr std::size_t LargestItem = BlockSize / 4;
// Made usable this much at a time, ahead of the items.
constexpr std::size_t CommitStep = 2 * 1024 * 1024;
constexpr std::size_t Alignment = alignof(std::max_align_t);
// Address space only: nothing is used before an item is made there.
constexpr std::size_t Reservations[] = {std::size_t(64) << 30, std::size_t(4) << 30, std::size_t(256) << 20};

#ifndef TESSMATE_ITEM_ARENA_OFF
struct Arena
{
    std::mutex lock;
    std::atomic<char*> base{nullptr};
    std::atomic<std::size_t> reserved{0};
    bool tried = false;
    std::size_t next = 0;
    std::size_t committed = 0;
    std::vector<std::uint32_t> live;

    bool ready()
    {
        if (tried)
            return base.load(std::memory_order_relaxed) != nullptr;
        // One attempt for the whole run: if each size fails, later calls return false at once and
        // the items come from the general heap.
        tried = true;
        for (std::size_t size : Reservations) {
            void* space = ::mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            if (space == MAP_FAILED)
                continue;
            reserved.store(size, std::memory_order_relaxed);
            // Published after the size: a thread that sees this base through the acquire load in
            // holds() also sees the size that belongs to it.
            base.store(static_cast<char*>(space), std::memory_order_release);
            return true;
        }
        return false;
    }

    void giveBack(std::size_t block)
    {
        // The addresses stay reserved and are never handed out again.
        ::madvise(base.load(std::memory_order_relaxed) + block * BlockSize, BlockSize, MADV_DONTNEED);
    }

    void* take(std::size_t size)
    {
        const std::lock_guard<std::mutex> hold(lock);
        if (!ready())
            return nullptr;
        std::size_t at = next;
        std::size_t block = at / BlockSize;
        // An item of 512 bytes at offset 16000 would end at 16512, past 16384, so it starts the
        // next block instead. One that ends exactly at 16384 stays.
        if (at % BlockSize + size > BlockSize) {
            // put() spares the block being filled, so a block that emptied while it was current
            // has its pages returned here.
            if (block < live.size() && live[block] == 0)
                giveBack(block);
            ++block;
            at = block * BlockSize;
        }
        const std::size_t end = at + size;
        if (end > reserved.load(std::memory_order_relaxed))
            return nullptr;
        if (end > committed) {
            const std::size_t grown
                = std::min(reserved.load(std::memory_order_relaxed), (end + CommitStep - 1) / CommitStep * CommitStep);
            if (::mprotect(base.load(std::memory_order_relaxed) + committed, grown - committed, PROT_READ | PROT_WRITE)
                != 0)
                return nullptr;
            committed = grown;
        }
        if (live.size() <= block)
            live.resize(block + 1, 0);
        ++live[block];
        // The cursor moves after the last step that can fail, so a refused request leaves it where
        // it was.
        next = end;
        return base.load(std::memory_order_relaxed) + at;
    }

    void put(const void* p)
    {
        const std::lock_guard<std::mutex> hold(lock);
        const std::size_t block
            = std::size_t(static_cast<const char*>(p) - base.load(std::memory_order_relaxed)) / BlockSize;
        // The block still being filled goes back once it is left.
        if (--live[block] == 0 && block != next / BlockSize)
            giveBack(block);
    }

    bool holds(const void* p) const noexcept
    {
        const char* start = base.load(std::memory_order_acquire);
        const char* at = static_cast<const char*>(p);
        return start && at >= start && at < start + reserved.load(std::memory_order_relaxed);
    }
};

// Never destroyed: items may end after static destruction has begun.
Arena& arena()
{
    static Arena* const instance = new Arena;
    return *instance;
}
#endif

} // namespace

namespace ItemArena {

void* allocate(std::size_t size)
{
#ifndef TESSMATE_ITEM_ARENA_OFF
    // With an alignment of 16, a size of 100 becomes 112, which keeps the cursor aligned for the
    // next item.
    const std::size_t rounded = (size + Alignment - 1) / Alignment * Alignment;
    if (rounded <= LargestItem) {
        if (void* p = arena().take(rounded))
            return p;
    }
#endif
    return ::operator new(size);
}

void release(void* p, std::size_t size) noexcept
{
    if (!p)
        return;
#ifndef TESSMATE_ITEM_ARENA_OFF
    if (arena().holds(p)) {
        arena().put(p);
        return;
    }
#endif
    (void)size;
    ::operator delete(p);
}

bool holds(const void* p) noexcept
{
#ifndef TESSMATE_ITEM_ARENA_OFF
    return arena().holds(p);
#else
    (void)p;
    return false;
#endif
}

} // namespace ItemArena
