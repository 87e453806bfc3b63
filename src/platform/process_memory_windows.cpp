#include "platform/process_memory.h"

namespace platform {

// The Windows heap keeps no separate heaps per thread, and returns whole free regions itself.
void shareHelperThreadHeaps() {}

void releaseFreedHeap() {}

// Left as the loader keeps it (the memory figures are taken on Linux).
void releaseLoadTables() {}

} // namespace platform
