#pragma once

namespace platform {

// Called first thing on a helper thread of the start (the font configuration): the thread runs
// where a processor is free and does not take the window thread's turn. The system otherwise may
// start it on the window thread's processor while others stand idle, and the window waits the
// helper's whole run.
void runBehindOtherThreads();

} // namespace platform
