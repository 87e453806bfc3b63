#include "platform/helper_threads.h"

#include <sched.h>
#include <time.h>

namespace platform {

void runBehindOtherThreads()
{
    // For the calling thread alone; it still runs at once when the others wait for it.
    const sched_param none{};
    if (sched_setscheduler(0, SCHED_IDLE, &none) != 0)
        return;
    // The change alone leaves the thread on the processor it started on, ahead of the thread it
    // displaced, until the next tick: woken from a moment's sleep, it is placed anew, on an idle
    // processor or behind the others.
    const timespec moment{0, 1000};
    nanosleep(&moment, nullptr);
}

} // namespace platform
