// Preloaded into one start of the program by tools/start_order.py: notes every read of a stretch
// of the program's read-only data, so that the data a start reads can be placed together.
//   START_READS_RANGE=<from>-<to>   the stretch, as link-time addresses in hex
//   START_READS_OUT=<file>          where the read addresses go, one hex address a line
// The stretch's pages are made unreadable at load. A read of one faults: its address is noted
// and the page is readable for that one instruction (the processor steps it alone), then
// unreadable again. SIGUSR1 ends the watch and writes the file; so does the program's end.
// x86-64 Linux only.
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

namespace {

constexpr uintptr_t kPage = 4096;
constexpr greg_t kTrapFlag = 0x100;

uintptr_t g_base = 0; // where the program was loaded
uintptr_t g_from = 0, g_to = 0; // the watched stretch, page-aligned, as run-time addresses
std::atomic<uint64_t> *g_seen = nullptr; // one bit per byte of the stretch, set where a read starts
std::atomic<bool> g_watching{false};

// The pages made readable for the instruction being stepped, per thread (initial-exec: a signal
// handler may not be the first to touch a thread's variables of a loaded library otherwise).
constexpr int kPending = 8;
[[gnu::tls_model("initial-exec")]] thread_local uintptr_t t_pending[kPending];
[[gnu::tls_model("initial-exec")]] thread_local int t_pendingCount = 0;

void protect(uintptr_t page, int access)
{
    mprotect(reinterpret_cast<void *>(page), kPage, access);
}

void onFault(int, siginfo_t *info, void *context)
{
    const auto at = reinterpret_cast<uintptr_t>(info->si_addr);
    if (!g_watching.load() || at < g_from || at >= g_to) {
        // Not ours: the default action, when the instruction runs again.
        signal(SIGSEGV, SIG_DFL);
        return;
    }
    const uintptr_t bit = at - g_from;
    g_seen[bit / 64].fetch_or(uint64_t(1) << (bit % 64), std::memory_order_relaxed);
    const uintptr_t page = at & ~(kPage - 1);
    protect(page, PROT_READ);
    if (t_pendingCount < kPending)
        t_pending[t_pendingCount++] = page;
    static_cast<ucontext_t *>(context)->uc_mcontext.gregs[REG_EFL] |= kTrapFlag;
}

void onStep(int, siginfo_t *, void *context)
{
    for (int i = 0; i < t_pendingCount; ++i)
        if (g_watching.load())
            protect(t_pending[i], PROT_NONE);
    t_pendingCount = 0;
    static_cast<ucontext_t *>(context)->uc_mcontext.gregs[REG_EFL] &= ~kTrapFlag;
}

void writeHex(int fd, uintptr_t value)
{
    char text[24];
    int n = 0;
    do {
        text[n++] = "0123456789abcdef"[value % 16];
        value /= 16;
    } while (value);
    char line[26] = {'0', 'x'};
    for (int i = 0; i < n; ++i)
        line[2 + i] = text[n - 1 - i];
    line[2 + n] = '\n';
    (void)!write(fd, line, size_t(n + 3));
}

// Ends the watch and writes what was read, once.
void finish()
{
    if (!g_watching.exchange(false))
        return;
    mprotect(reinterpret_cast<void *>(g_from), g_to - g_from, PROT_READ);
    const char *out = getenv("START_READS_OUT");
    if (!out)
        return;
    const int fd = open(out, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const uintptr_t words = (g_to - g_from + 63) / 64;
    for (uintptr_t w = 0; w < words; ++w)
        for (uint64_t bits = g_seen[w].load(std::memory_order_relaxed); bits; bits &= bits - 1)
            writeHex(fd, g_from + w * 64 + uintptr_t(__builtin_ctzll(bits)) - g_base);
    close(fd);
}

void onStop(int)
{
    finish();
}

int findProgram(dl_phdr_info *info, size_t, void *)
{
    g_base = info->dlpi_addr;
    return 1; // the program comes first
}

__attribute__((constructor)) void startWatch()
{
    const char *range = getenv("START_READS_RANGE");
    if (!range)
        return;
    char *end = nullptr;
    const uintptr_t from = strtoull(range, &end, 16);
    const uintptr_t to = end && *end == '-' ? strtoull(end + 1, nullptr, 16) : 0;
    if (to <= from)
        return;
    dl_iterate_phdr(findProgram, nullptr);
    // Whole pages inside the stretch, so that nothing beside it faults.
    g_from = (g_base + from + kPage - 1) & ~(kPage - 1);
    g_to = (g_base + to) & ~(kPage - 1);
    if (g_to <= g_from)
        return;
    const size_t words = (g_to - g_from + 63) / 64;
    void *bits = mmap(nullptr, words * 8, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (bits == MAP_FAILED)
        return;
    g_seen = static_cast<std::atomic<uint64_t> *>(bits);

    struct sigaction fault = {};
    fault.sa_sigaction = onFault;
    fault.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigaction(SIGSEGV, &fault, nullptr);
    struct sigaction step = {};
    step.sa_sigaction = onStep;
    step.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigaction(SIGTRAP, &step, nullptr);
    signal(SIGUSR1, onStop);
    g_watching = true;
    mprotect(reinterpret_cast<void *>(g_from), g_to - g_from, PROT_NONE);
}

__attribute__((destructor)) void endWatch()
{
    finish();
}

} // namespace
