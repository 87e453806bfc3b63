#pragma once

namespace platform {

// In main, before any thread starts: the program's helper threads share one heap beside the
// main thread's, instead of one heap each that keeps pages of its own (the C library makes one
// per thread that allocates while another does).
void shareHelperThreadHeaps();

// Once the start's short-lived data is gone (its style sheet parse, pictures, font scans): the
// free pages inside the heaps go back to the system. Does nothing where the heap cannot.
void releaseFreedHeap();

// Once the program runs: the table of the program's own relocations, which the loader reads
// once as it links the program at start, leaves the program's memory (the file still holds it,
// should anything read it again). Does nothing where the loader's tables are not mapped so.
void releaseLoadTables();

} // namespace platform
