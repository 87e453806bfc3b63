#include "platform/process_memory.h"

namespace platform {

// The Windows heap keeps no separate heaps per thread, and returns whole free regions itself.
void shareHelperThreadHeaps() {}

void releaseFreedHeap() {}

// The loader applies an image's relocations in pages it then keeps as the image's own.
void releaseLoadTables() {}

} // namespace platform
