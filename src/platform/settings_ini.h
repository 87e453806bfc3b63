#pragma once

// The INI settings file as QSettings' own INI format writes it, read and written without turning
// any stored value into an object: a text reads as a QString, a list of texts as a QStringList,
// "@Invalid()" (an empty list) as an invalid QVariant, "@String(...)" as its text, and anything else ("@Variant(...)",
// "@ByteArray(...)", a list holding such an entry) as a QByteArray of the value exactly as the
// file holds it, which is written back unchanged. No stored value can make the reader allocate
// more than the file's own size.

#include <QByteArray>
#include <QSettings>

namespace platform::ini {

bool read(QIODevice &device, QSettings::SettingsMap &map);
bool write(QIODevice &device, const QSettings::SettingsMap &map);

// The format registered with QSettings (file name extension "conf").
QSettings::Format format();

// One value's text after "=", as the reader reads it and the writer writes it.
QVariant readValue(QByteArrayView raw);
QByteArray writeValue(const QVariant &value);

} // namespace platform::ini
