#include "platform/compositing.h"

namespace platform {

// The desktop window manager composes every window (always on since Windows 8).
Compositing &Compositing::instance()
{
    static Compositing always(true);
    return always;
}

} // namespace platform
