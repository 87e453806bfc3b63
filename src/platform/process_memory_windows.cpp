#include "platform/process_memory.h"

namespace platform {

// The Windows heap keeps no separate heaps per thread, and returns whole free regions itself.
void shareHelperThreadHeaps() {}

void releaseFreedHeap() {}

} // namespace platform
