#include "platform/process_memory.h"

namespace platform {

// The Windows heap keeps no separate heaps per thread, keeps no freed blocks back to join in one
// later pass, and returns whole free regions itself.
void setUpHeaps() {}

void releaseFreedHeap() {}

// Left as the loader keeps it (the memory figures are taken on Linux).
void releaseLoadTables() {}

} // namespace platform
