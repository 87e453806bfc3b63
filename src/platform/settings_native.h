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
#include <memory>
#include <optional>

namespace platform {
enum class WriteFailure;
}

namespace platform::native {

// The system's store as the program's settings see it: read once, then changed a few keys at a
// time, each change saying why it failed.
class Store
{
public:
    virtual ~Store() = default;
    // The values of those of `keys` the store holds.
    virtual std::map<QString, QVariant> read(const QStringList &keys) = 0;
    // Sets each key to its value (nullopt removes it); `clear` first removes every key.
    virtual WriteFailure write(const std::map<QString, std::optional<QVariant>> &changes, bool clear) = 0;
};

// A settings file in the program's INI form.
std::unique_ptr<Store> fileStore(const QString &file);
// The user's settings of the application.
std::unique_ptr<Store> userStore(const QString &organization, const QString &application);
// Where userStore keeps them: the file, or the registry key on Windows.
QString userStoreLocation(const QString &organization, const QString &application);
// Writes the whole file in place of the one there (whole or not at all), its folder made first.
WriteFailure replaceFile(const QString &file, const QByteArray &bytes);

// A value as QSettings keeps a value's text in the registry: "@@..." is a text starting with "@",
// "@Invalid()" an empty list, "@String(...)" a text holding a null character, "@ByteArray(...)"
// bytes, "@Variant(...)" read only when it holds a text or a list of texts (Qt's stream form,
// every count checked against the bytes there are); anything else as a QByteArray of its UTF-8.
QVariant fromStoredText(const QString &text);

// A list of texts as QSettings keeps it (each entry starting with "@" doubled); a QByteArray of
// the entries when one is not such a text.
QVariant fromStoredList(const QStringList &entries);

} // namespace platform::native
