#pragma once

namespace platform {

// In main, before any thread starts: the program's helper threads share one heap beside the
// main thread's, instead of one heap each that keeps pages of its own (the C library makes one
// per thread that allocates while another does); and a freed block joins its free neighbours
// at once, not in one pass over every small block freed since the last (after thousands of
// rows are deleted, such a pass held the window for over 100 ms).
void setUpHeaps();

// Once the start's short-lived data is gone (its style sheet parse, pictures, font scans): the
// free pages inside the heaps go back to the system. Does nothing where the heap cannot.
void releaseFreedHeap();

// Once the program runs: the table of the program's own relocations, which the loader reads
// once as it links the program at start, leaves the program's memory (the file still holds it,
// should anything read it again). Does nothing where the loader's tables are not mapped so.
void releaseLoadTables();

} // namespace platform
