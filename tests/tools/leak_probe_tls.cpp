// A library loaded at run time whose thread-local variable lives in a block the dynamic linker
// allocates for each thread on its first use (global-dynamic TLS, as in the image libraries Qt's
// plugins load).
#include <cstdlib>

namespace {
thread_local void *held = nullptr;
}

// Gives this thread's variable a heap block that only it points to; the variable's address.
extern "C" __attribute__((visibility("default"))) void *leak_probe_hold()
{
    held = std::malloc(100);
    return &held;
}
