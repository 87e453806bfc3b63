#pragma once

namespace platform {

// In main, before any thread starts: the program's helper threads share one heap beside the
// main thread's, instead of one heap each that keeps pages of its own (the C library makes one
// per thread that allocates while another does); and a freed block joins its free neighbours
// at once, not in one pass over every small block freed since the last (after thousands of
// rows are deleted, such a pass held the window for over 100 ms); and a block of a megabyte or
// more is always mapped on its own, so that a helper thread growing a long text moves its pages
// rather than copying them with the shared heap locked (the C library otherwise takes blocks of
// up to 32 MB from the heap once one of that size has been freed, and the window thread waited
// for each copy of a list's text being written).
void setUpHeaps();

// Once the start's short-lived data is gone (its style sheet parse, pictures, font scans): the
// free pages inside the heaps go back to the system. Does nothing where the heap cannot.
void releaseFreedHeap();

// Once the program runs: the table of the program's own relocations, which the loader reads
// once as it links the program at start, leaves the program's memory (the file still holds it,
// should anything read it again). Does nothing where the loader's tables are not mapped so.
void releaseLoadTables();

} // namespace platform
