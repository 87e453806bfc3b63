#include "platform/preferences.h"

namespace platform {

// The registry: HKEY_CURRENT_USER\Software\<organization>\<application>.
QSettings::Format nativeSettingsFormat()
{
    return QSettings::NativeFormat;
}

} // namespace platform
