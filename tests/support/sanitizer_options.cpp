// Default sanitizer settings of the test executables: any report fails the run.
extern "C" {
const char *__asan_default_options()
{
    return "detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0:handle_sigill=1";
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
