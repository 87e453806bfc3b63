// Default sanitizer settings of the test executables: any report fails the run. Freed memory
// stays poisoned for the last 16 MB freed rather than 256: the screens' walks free a window-sized
// image at every resize, and a larger quarantine costs them about a sixth of their time in page faults.
// Freed pages are kept rather than handed back to the system: returning them and faulting them in
// again at the next resize cost the walks about a quarter of their processor time.
// The runtime does not record the thread-local blocks of loaded libraries (intercept_tls_get_addr=0):
// gcc 12's takes the 16 bytes before such a block for a header of glibc 2.19 whenever the block
// starts 16 bytes into a page, which here are its own allocator's header, and the leak check at
// exit then reads memory from a stack id on (the tracer crashes with signal 11, at random as the
// heap is laid out). Those blocks are allocations of the dynamic linker, which the leak check
// counts as reachable and scans all the same.
extern "C" {
const char *__asan_default_options()
{
    return "detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0:handle_sigill=1:quarantine_size_mb=16:"
           "allocator_release_to_os_interval_ms=-1:intercept_tls_get_addr=0";
}

const char *__ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

// Leaks inside third-party libraries: the suppressions file beside this source.
const char *__lsan_default_options()
{
    return "suppressions=" VELMORA_LSAN_SUPPRESSIONS;
}
}
