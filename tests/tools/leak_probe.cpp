// LeakSanitizer's check at exit with the test executables' sanitizer settings, in two cases:
//   leak         a block lost on purpose: the check reports it and fails the run.
//   tls MODULE   threads alive at exit whose thread-local block of a library loaded at run time
//                begins 16 bytes into a page of the heap and holds the only pointer to a heap
//                block: the check runs through and reports nothing.
#include <dlfcn.h>
#include <pthread.h>
#include <semaphore.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void *volatile lost = nullptr;

__attribute__((noinline)) void loseBlockOnPurpose()
{
    lost = std::malloc(77);
    lost = nullptr;
}

using Hold = void *(*)();
Hold hold = nullptr;
sem_t placed;
sem_t never;
std::uintptr_t offset = 0;
constexpr int kTries = 16;
constexpr int kFillers = 4096;
// Every thread's small blocks, reachable to the end.
void *volatile fillers[kTries][kFillers];
int tries = 0;

// Takes small blocks (the size class of the thread-local block) until one ends a page, so that
// the dynamic linker's next one, the library's block for this thread, begins the next page after
// the allocator's 16-byte header. Then stays alive through the check at exit.
void *placeBlock(void *)
{
    void *volatile *mine = fillers[tries];
    for (int i = 0; i < kFillers; ++i) {
        mine[i] = std::malloc(sizeof(void *));
        if (reinterpret_cast<std::uintptr_t>(mine[i]) % 4096 == 4096 - 16)
            break;
    }
    offset = reinterpret_cast<std::uintptr_t>(hold()) % 4096;
    sem_post(&placed);
    sem_wait(&never);
    return nullptr;
}

int threadLocalBlockAtPageStart(const char *module)
{
    void *library = dlopen(module, RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "leak_probe: %s\n", dlerror());
        return 2;
    }
    hold = reinterpret_cast<Hold>(dlsym(library, "leak_probe_hold"));
    if (!hold) {
        std::fprintf(stderr, "leak_probe: no leak_probe_hold in %s\n", module);
        return 2;
    }
    sem_init(&placed, 0, 0);
    sem_init(&never, 0, 0);
    for (; tries < kTries; ++tries) {
        pthread_t thread;
        if (pthread_create(&thread, nullptr, placeBlock, nullptr) != 0)
            return 2;
        sem_wait(&placed);
        if (offset == 16) {
            std::printf("leak_probe: a thread-local block 16 bytes into a page, try %d\n", tries + 1);
            std::fflush(stdout);
            return 0;
        }
    }
    std::fprintf(stderr, "leak_probe: no thread-local block began 16 bytes into a page in %d tries\n", kTries);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "leak") == 0) {
        loseBlockOnPurpose();
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "tls") == 0)
        return threadLocalBlockAtPageStart(argv[2]);
    std::fprintf(stderr, "usage: leak_probe leak | tls MODULE\n");
    return 2;
}
