#include "platform/preferences.h"
#include "platform/settings_ini.h"

namespace platform {

// QSettings' native store on Linux is this INI file (~/.config/Velmora/Velmora.conf), read here
// by the program's own reader.
QSettings::Format nativeSettingsFormat()
{
    return ini::format();
}

} // namespace platform
