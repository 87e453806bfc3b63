#include "platform/process_memory.h"

#include <malloc.h>

namespace platform {

void shareHelperThreadHeaps()
{
    mallopt(M_ARENA_MAX, 2);
}

void releaseFreedHeap()
{
    malloc_trim(0);
}

} // namespace platform
