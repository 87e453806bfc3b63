#include "platform/helper_threads.h"

#include <sched.h>
#include <time.h>

namespace platform {

void runBehindOtherThreads()
{
    // For the calling thread alone. A batch thread takes no other thread's turn when it wakes,
    // yet keeps its full share: the window thread waits for it at times, so it must never starve
    // behind other busy programs, as an idle-class thread would.
    const sched_param none{};
    if (sched_setscheduler(0, SCHED_BATCH, &none) != 0)
        return;
    // The change alone leaves the thread on the processor it started on, ahead of the thread it
    // displaced, until the next tick: woken from a moment's sleep, it is placed anew, on an idle
    // processor or behind the others.
    const timespec moment{0, 1000};
    nanosleep(&moment, nullptr);
}

} // namespace platform
