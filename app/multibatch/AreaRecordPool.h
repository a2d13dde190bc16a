#pragma once

#include <cstddef>

// Fixed blocks for the area records (ScanBoardSelectedAreaInfo and its
// ScanBoardRegionInfo). A refresh of a large page reads every area and its
// region; taken from the general heap they lie among the toolkit's private
// records, lists and strings, each a cache line or more away from the next
// one read. Taken from here an area and its region are neighbours and the
// areas of a list follow each other in the order they were made. Larger
// requests (a subclass) go to the heap. Thread-safe. Under the address
// sanitizer every record comes from the heap, so that misuse is still caught.
namespace AreaRecordPool {

constexpr std::size_t BlockSize = 64;

void* allocate(std::size_t size);
void release(void* block, std::size_t size) noexcept;
// Blocks handed out and not released, for tests.
std::size_t liveBlocks();

} // namespace AreaRecordPool
