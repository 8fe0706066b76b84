#include "analysis/largearray.h"

#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace LargeMemory {

namespace {

constexpr std::size_t kPage = std::size_t(2) << 20;

} // namespace

void* allocate(std::size_t bytes)
{
    const std::size_t rounded = (bytes + kPage - 1) / kPage * kPage;
    void* memory = std::aligned_alloc(kPage, rounded == 0 ? kPage : rounded);
    if (!memory)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only advice: without large pages the table works as well, a little slower. The last,
    // partly used page stays in small pages, so that the rounding costs no resident memory.
    if (const std::size_t whole = bytes / kPage * kPage; whole > 0)
        madvise(memory, whole, MADV_HUGEPAGE);
#endif
    return memory;
}

void release(void* memory)
{
    std::free(memory);
}

} // namespace LargeMemory
