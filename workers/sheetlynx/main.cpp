#include "workers/frame/answer_output.h"
#include "workers/sheetlynx/handle_request.h"

#include <cstdio>
#include <cstdint>
#include <cstdlib>

#ifdef __linux__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// A workbook's cells, its inflated parts and the answer are large buffers
// touched once: taken from a heap that grows in big steps and asks for
// transparent huge pages, they cost one page fault per 2 MiB instead of
// one per 4 KiB (most of the kernel's share of a read).
void PrepareHeap()
{
#ifdef __linux__
    constexpr size_t kStep = size_t(64) << 20;
    constexpr uintptr_t kHuge = uintptr_t(2) << 20;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, static_cast<int>(kStep));
    // More than the start-up heap holds, so the heap grows by the step now.
    void *first = std::malloc(size_t(1) << 20);
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(first) + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(sbrk(0)) & ~(kHuge - 1);
    if (first && end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
    std::free(first);
#endif
}

} // namespace

int main()
{
    PrepareHeap();
    workerframe::IgnoreBrokenPipe();
    return sheetlynx::handle_request(stdin, stdout);
}
