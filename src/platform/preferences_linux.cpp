#include "platform/preferences.h"
#include "platform/settings_ini.h"
#include "platform/settings_native.h"

namespace platform {

// QSettings' native store on Linux is this INI file (~/.config/Velmora/Velmora.conf), read here
// by the program's own reader.
QSettings::Format nativeSettingsFormat()
{
    return ini::format();
}

// Every store here is in the program's own INI format, whose reader makes no object.
std::map<QString, QVariant> native::read(QSettings &settings, const QStringList &keys)
{
    std::map<QString, QVariant> out;
    for (const QString &key : keys)
        if (settings.contains(key))
            out[key] = settings.value(key);
    return out;
}

} // namespace platform
