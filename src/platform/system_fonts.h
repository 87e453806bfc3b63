#pragma once

#include "ui/theme/system_fonts.h"

namespace platform {

// The system's fonts for the theme, made once. On Linux its font configuration (fontconfig) is
// read on a thread of its own from the first call, so call it early (in main, before the
// application object); on Windows the theme registers the bundled faces from the resources.
theme::SystemFonts &systemFonts();

// Before the application object: the font engine that draws the bundled faces. On Windows Qt's
// FreeType engine (the windows platform's fontengine=freetype, unless the platform is chosen
// with one already), which places glyphs at fractional pixels at every display scale as on
// Linux; on Linux fontconfig's, as it is.
void chooseFontEngine();

// Before a native dialog of the desktop that runs in this process (GTK's file chooser, through
// Qt's platform theme): the dialog lays its texts out in the system's fonts only, never in the
// faces the program registered for itself. Does nothing where no such dialog is loaded.
void keepOwnFontsFromNativeDialogs();

} // namespace platform
