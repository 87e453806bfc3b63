#include "platform/preferences.h"
#include "platform/settings_native.h"

#include <QtEndian>

#include <windows.h>

#include <optional>

namespace platform {

// The registry: HKEY_CURRENT_USER\Software\<organization>\<application>.
QSettings::Format nativeSettingsFormat()
{
    return QSettings::NativeFormat;
}

namespace {

// A registry value's type and data, as much as the registry holds. nullopt when it is absent or
// cannot be read.
struct RegistryValue
{
    DWORD type = REG_NONE;
    QByteArray data;
};

std::optional<RegistryValue> queryValue(HKEY key, const QString &name)
{
    const auto wname = reinterpret_cast<const wchar_t *>(name.utf16());
    RegistryValue value;
    // The size asked for first can grow before the data is read: ask again a few times.
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD size = 0;
        if (RegQueryValueExW(key, wname, nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS)
            return std::nullopt;
        value.data.resize(qsizetype(size));
        DWORD got = size;
        const LSTATUS status = RegQueryValueExW(key, wname, nullptr, &value.type,
                                                reinterpret_cast<BYTE *>(value.data.data()), &got);
        if (status == ERROR_MORE_DATA)
            continue;
        if (status != ERROR_SUCCESS)
            return std::nullopt;
        value.data.resize(qsizetype(got));
        return value;
    }
    return std::nullopt;
}

QString fromUtf16(const QByteArray &data)
{
    return QString(reinterpret_cast<const QChar *>(data.constData()), data.size() / 2);
}

// What QSettings made of each type it writes: REG_SZ a value's text (up to its first null),
// REG_MULTI_SZ a list of texts (up to its first empty one), REG_BINARY a value's text holding a
// null character, REG_DWORD and REG_QWORD numbers.
QVariant fromRegistry(const RegistryValue &value)
{
    switch (value.type) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
        QString text = fromUtf16(value.data);
        const qsizetype end = text.indexOf(QChar());
        if (end >= 0)
            text.truncate(end);
        return native::fromStoredText(text);
    }
    case REG_MULTI_SZ: {
        const QString all = fromUtf16(value.data);
        QStringList entries;
        for (qsizetype start = 0; start < all.size();) {
            qsizetype end = all.indexOf(QChar(), start);
            if (end < 0)
                end = all.size();
            if (end == start)
                break;
            entries << all.sliced(start, end - start);
            start = end + 1;
        }
        return native::fromStoredList(entries);
    }
    case REG_NONE:
    case REG_BINARY:
        return native::fromStoredText(fromUtf16(value.data));
    case REG_DWORD:
        if (value.data.size() == 4)
            return qFromLittleEndian<qint32>(value.data.constData());
        break;
    case REG_QWORD:
        if (value.data.size() == 8)
            return qFromLittleEndian<qint64>(value.data.constData());
        break;
    default:
        break;
    }
    return value.data;
}

} // namespace

// QSettings' own reader of the registry turns "@Variant(...)" texts into objects, trusting the
// counts they hold: the registry is read here, each value only as the type the program wrote.
std::map<QString, QVariant> native::read(QSettings &settings, const QStringList &keys)
{
    std::map<QString, QVariant> out;
    if (settings.format() != QSettings::NativeFormat) {
        // A file in the program's own INI format.
        for (const QString &key : keys)
            if (settings.contains(key))
                out[key] = settings.value(key);
        return out;
    }
    // "\HKEY_CURRENT_USER\Software\<organization>\<application>": the key QSettings writes to.
    const QString root = u"\\HKEY_CURRENT_USER\\"_qs;
    const QString name = settings.fileName();
    if (!name.startsWith(root, Qt::CaseInsensitive))
        return out;
    const QString path = name.sliced(root.size());
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(path.utf16()), 0, KEY_READ, &key)
        != ERROR_SUCCESS)
        return out;
    for (const QString &k : keys)
        if (const std::optional<RegistryValue> value = queryValue(key, k))
            out[k] = fromRegistry(*value);
    RegCloseKey(key);
    return out;
}

} // namespace platform
