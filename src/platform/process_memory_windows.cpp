#include "platform/process_memory.h"

namespace platform {

// The Windows heap keeps no separate heaps per thread, has no pass over small freed blocks to
// make later, and returns whole free regions itself.
void setUpHeaps() {}

void releaseFreedHeap() {}

// Left as the loader keeps it (the memory figures are taken on Linux).
void releaseLoadTables() {}

} // namespace platform
