#include "platform/camera.h"

namespace platform {

bool cameraSupportInstalled()
{
    // Qt Multimedia reads cameras through Windows' own Media Foundation.
    return true;
}

} // namespace platform
