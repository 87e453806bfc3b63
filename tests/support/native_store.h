#pragma once

#include <QString>

namespace testing_ui {

// Puts `text` under `key` in the system's store of `organization`/`application` exactly as
// QSettings keeps a value's text there, with none of its own marks added (so "@Variant(...)"
// stays a stored object): on Windows a REG_SZ value, or REG_BINARY when the text holds a null
// character; elsewhere the INI entry. Returns whether it was written.
bool writeStoredText(const QString &organization, const QString &application, const QString &key,
                     const QString &text);

} // namespace testing_ui
