#pragma once

// Reading the program's keys from the system's store without letting it turn a stored value into
// an object: a value reads only as a text, a list of texts or, when it is anything else, as a
// QByteArray of what the store holds (unreadable to the program). No stored value can make the
// reader allocate more than the value's own size.

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>

namespace platform::native {

// The values of those of `keys` that `settings` holds, read as above.
std::map<QString, QVariant> read(QSettings &settings, const QStringList &keys);

// A value as QSettings keeps a value's text in the registry: "@@..." is a text starting with "@",
// "@Invalid()" an empty list, "@String(...)" a text holding a null character, "@ByteArray(...)"
// bytes, "@Variant(...)" read only when it holds a text or a list of texts (Qt's stream form,
// every count checked against the bytes there are); anything else as a QByteArray of its UTF-8.
QVariant fromStoredText(const QString &text);

// A list of texts as QSettings keeps it (each entry starting with "@" doubled); a QByteArray of
// the entries when one is not such a text.
QVariant fromStoredList(const QStringList &entries);

} // namespace platform::native
