/*
 * Hands out 64-byte blocks carved one after another from 64 KB chunks, under one mutex. Released
 * blocks go on a free list that is used before fresh space, and the chunks are freed together once
 * no block is live. allocate and release both ask fromHeap with the size, so a block must be
 * released with the size it was requested with.
 */
#include "AreaRecordPool.h"

#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define AREA_POOL_TO_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define AREA_POOL_TO_HEAP 1
#endif
#endif

namespace AreaRecordPool {

namespace {

constexpr std::size_t ChunkBlocks = 1024;
constexpr std::size_t ChunkBytes = ChunkBlocks * BlockSize;

struct FreeBlock
{
    // Lies in the released block itself, so the list needs no memory of its own.
    FreeBlock* next;
};

struct Pool
{
    std::mutex mutex;
    std::vector<void*> chunks;
    FreeBlock* free = nullptr;
    char* next = nullptr;
    char* end = nullptr;
    std::size_t live = 0;
};

// Never destroyed: records can outlive the static objects of the program.
Pool& pool()
{
    static Pool* const p = new Pool;
    return *p;
}

bool fromHeap(std::size_t size)
{
#ifdef AREA_POOL_TO_HEAP
    (void)size;
    return true;
#else
    return size > BlockSize;
#endif
}

} // namespace

void* allocate(std::size_t size)
{
    if (fromHeap(size))
        return ::operator new(size);
    Pool& p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    void* block;
    if (p.free) {
        block = p.free;
        p.free = p.free->next;
    } else {
        // Also true at the first call and after a full release, when both pointers are null.
        if (p.next == p.end) {
            // Allocated before it is recorded: a failure leaves the pool as it was.
            void* chunk = ::operator new(ChunkBytes, std::align_val_t(BlockSize));
            try {
                p.chunks.push_back(chunk);
            } catch (...) {
                ::operator delete(chunk, std::align_val_t(BlockSize));
                throw;
            }
            p.next = static_cast<char*>(chunk);
            p.end = p.next + ChunkBytes;
        }
        block = p.next;
        p.next += BlockSize;
    }
    ++p.live;
    return block;
}

void release(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (fromHeap(size)) {
        ::operator delete(block);
        return;
    }
    Pool& p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    --p.live;
    if (p.live == 0) {
        // Nothing left: the memory goes back, and the next records start
        // again in one run.
        for (void* chunk : p.chunks)
            ::operator delete(chunk, std::align_val_t(BlockSize));
        p.chunks.clear();
        // The list and the two pointers led into the freed chunks, so they are cleared with them.
        p.free = nullptr;
        p.next = p.end = nullptr;
        return;
    }
    // The block released last is handed out first.
    auto* f = static_cast<FreeBlock*>(block);
    f->next = p.free;
    p.free = f;
}

std::size_t liveBlocks()
{
    Pool& p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    return p.live;
}

} // namespace AreaRecordPool
