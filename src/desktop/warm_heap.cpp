#include "desktop/warm_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace kelvaro::desktop {
namespace {

/// About what the picture caches come to hold during a duel.
constexpr int reserve = 96 << 20;
constexpr int largestHeapBlock = 32 << 20;
constexpr int usualPadding = 128 << 10;
constexpr std::size_t hugePage = 2 << 20;

} // namespace

WarmHeap::WarmHeap()
{
    mallopt(M_MMAP_THRESHOLD, largestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * reserve);

    // One block that does not fit makes the heap grow by the whole reserve.
    char* const oldEnd = static_cast<char*>(sbrk(0));
    mallopt(M_TOP_PAD, reserve);
    void* volatile block = std::malloc(hugePage);
    std::free(block);
    mallopt(M_TOP_PAD, usualPadding);
    char* const end = static_cast<char*>(sbrk(0));

    // Both are mere advice, which changes no byte: where the system declines it, pages come one by one.
    char* const start = oldEnd + (hugePage - reinterpret_cast<std::uintptr_t>(oldEnd) % hugePage);
    if (start >= end)
        return;
    madvise(start, static_cast<std::size_t>(end - start), MADV_HUGEPAGE);
    warming_ = std::jthread([start, end](const std::stop_token& token) {
        for (char* page = start; page + hugePage <= end && !token.stop_requested(); page += hugePage)
            madvise(page, hugePage, MADV_POPULATE_WRITE);
    });
}

} // namespace kelvaro::desktop
