#include "support/heap_in_use.h"

#include <windows.h>

namespace testing_ui {

// The C runtime allocates from the process heap: its busy blocks, walked.
size_t heapInUse()
{
    const HANDLE heap = GetProcessHeap();
    size_t used = 0;
    if (!HeapLock(heap))
        return 0;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry))
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            used += entry.cbData;
    HeapUnlock(heap);
    return used;
}

} // namespace testing_ui
