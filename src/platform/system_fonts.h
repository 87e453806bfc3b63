#pragma once

#include "ui/theme/system_fonts.h"

namespace platform {

// The system's fonts for the theme, made once. On Linux its font configuration (fontconfig) is
// read on a thread of its own from the first call, so call it early (in main, before the
// application object); on Windows the theme registers the bundled faces from the resources.
theme::SystemFonts &systemFonts();

} // namespace platform
