#pragma once

#include <cstddef>

namespace testing_ui {

// Bytes of the heap the program holds now (the allocator's count; AddressSanitizer's in its
// builds).
size_t heapInUse();

} // namespace testing_ui
