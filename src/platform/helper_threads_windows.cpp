#include "platform/helper_threads.h"

namespace platform {

// Left to the system's scheduling (not measured there).
void runBehindOtherThreads() {}

} // namespace platform
