#include "platform/store/file_write.h"
#include "platform/store/preferences.h"
#include "platform/store/settings_native.h"

#include <QDir>
#include <QFileInfo>
#include <QWinEventNotifier>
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

// QSettings' own reader of the registry turns "@Variant(...)" texts into objects, trusting the
// counts they hold: the registry is read here, each value only as the type the program wrote.
std::map<QString, QVariant> readRegistry(const QString &path, const QStringList &keys)
{
    std::map<QString, QVariant> out;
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

WriteFailure fromStatus(LSTATUS status)
{
    switch (status) {
    case ERROR_SUCCESS:
        return WriteFailure::None;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return WriteFailure::ReadOnly;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_NOT_ENOUGH_QUOTA:
    case ERROR_NO_SYSTEM_RESOURCES:
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return WriteFailure::NoRoom;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_CHILD_MUST_BE_VOLATILE:
    case ERROR_KEY_DELETED:
        return WriteFailure::NoFolder;
    default:
        return WriteFailure::Other;
    }
}

// The registry key's mark: the time of its last write (nothing when there is no key).
QByteArray registryStamp(const QString &path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(path.utf16()), 0, KEY_READ, &key)
        != ERROR_SUCCESS)
        return {};
    FILETIME time{};
    DWORD values = 0;
    const LSTATUS status = RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                                            nullptr, nullptr, nullptr, &time);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return {};
    return QByteArray::number(quint64(time.dwHighDateTime) << 32 | time.dwLowDateTime) + ':'
           + QByteArray::number(quint64(values));
}

// A named mutex of the user's session: the system hands it on when its holder ends, however it ends.
class MutexLock : public native::StoreLock
{
public:
    explicit MutexLock(HANDLE mutex) : m_mutex(mutex) {}
    ~MutexLock() override
    {
        ReleaseMutex(m_mutex);
        CloseHandle(m_mutex);
    }
    MutexLock(const MutexLock &) = delete;
    MutexLock &operator=(const MutexLock &) = delete;

private:
    HANDLE m_mutex;
};

// A lock of the registry key's writers, by the key's path; waited for while `keepWaiting` says to.
std::unique_ptr<native::StoreLock> lockRegistry(const QString &path, WriteFailure *failure,
                                                const native::KeepWaiting &keepWaiting)
{
    *failure = WriteFailure::None;
    // A name holds no backslash but the one after the namespace.
    const QString name = u"Local\\Velmora-settings-"_qs + QString(path).toLower().replace(u'\\', u'/');
    HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t *>(name.utf16()));
    if (!mutex) {
        *failure = WriteFailure::Other;
        return nullptr;
    }
    DWORD waited = WaitForSingleObject(mutex, keepWaiting ? 0 : INFINITE);
    while (waited == WAIT_TIMEOUT && keepWaiting())
        waited = WaitForSingleObject(mutex, 20);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        CloseHandle(mutex);
        *failure = WriteFailure::Other;
        return nullptr;
    }
    return std::make_unique<MutexLock>(mutex);
}

// The registry key HKEY_CURRENT_USER\Software\<organization>\<application>, written through
// QSettings (which writes each kind of value as its own reader reads it); when QSettings reports
// a failure, the registry is asked why. A write holds the key's lock.
class RegistryStore : public native::Store
{
public:
    RegistryStore(const QString &organization, const QString &application)
        : m_settings(QSettings::NativeFormat, QSettings::UserScope, organization, application)
        , m_path(u"Software\\"_qs + organization + u'\\' + application)
    {
    }

    std::map<QString, QVariant> read(const QStringList &keys, QByteArray *stamp) override
    {
        if (stamp)
            *stamp = registryStamp(m_path);
        return readRegistry(m_path, keys);
    }

    QByteArray stamp() override { return registryStamp(m_path); }

    WriteFailure write(const std::function<Changes(const Current &, const QByteArray &)> &settle, bool clear,
                       QByteArray *stamp, const native::KeepWaiting &keepWaiting) override
    {
        WriteFailure failure = WriteFailure::None;
        const std::unique_ptr<native::StoreLock> lock = lockRegistry(m_path, &failure, keepWaiting);
        if (!lock)
            return failure;
        const QByteArray before = registryStamp(m_path);
        const Changes changes = settle(
            [this](const QString &key) -> std::optional<QVariant> {
                std::map<QString, QVariant> now = readRegistry(m_path, {key});
                if (now.empty())
                    return std::nullopt;
                return std::move(now.begin()->second);
            },
            before);
        if (clear)
            m_settings.clear();
        for (const auto &[key, value] : changes) {
            if (value)
                m_settings.setValue(key, *value);
            else
                m_settings.remove(key);
        }
        m_settings.sync();
        if (stamp)
            *stamp = registryStamp(m_path);
        if (m_settings.status() == QSettings::NoError)
            return WriteFailure::None;
        return reason(changes);
    }

private:
    // What the registry says to the key being opened for writing and to each value being set
    // again; "Other" when it now accepts them all.
    WriteFailure reason(const std::map<QString, std::optional<QVariant>> &changes)
    {
        HKEY key = nullptr;
        LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(m_path.utf16()), 0,
                                         nullptr, 0, KEY_SET_VALUE | KEY_QUERY_VALUE, nullptr, &key, nullptr);
        if (status != ERROR_SUCCESS)
            return fromStatus(status);
        WriteFailure failure = WriteFailure::Other;
        for (const auto &[name, value] : changes) {
            if (!value)
                continue;
            // The value as it is now, written back: the registry's answer to a value of its size.
            const std::optional<RegistryValue> now = queryValue(key, name);
            const QString text = value->typeId() == QMetaType::QStringList ? value->toStringList().join(QChar())
                                                                             : value->toString();
            const QByteArray data = now ? now->data
                                        : QByteArray(reinterpret_cast<const char *>(text.utf16()),
                                                     (text.size() + 1) * 2);
            status = RegSetValueExW(key, reinterpret_cast<const wchar_t *>(name.utf16()), 0,
                                    now ? now->type : REG_SZ, reinterpret_cast<const BYTE *>(data.constData()),
                                    DWORD(data.size()));
            if (!now && status == ERROR_SUCCESS)
                RegDeleteValueW(key, reinterpret_cast<const wchar_t *>(name.utf16()));
            if (status != ERROR_SUCCESS) {
                failure = fromStatus(status);
                break;
            }
        }
        RegCloseKey(key);
        return failure;
    }

    QSettings m_settings;
    QString m_path;
};

} // namespace

QString native::userStoreLocation(const QString &organization, const QString &application)
{
    return u"\\HKEY_CURRENT_USER\\Software\\"_qs + organization + u'\\' + application;
}

namespace {

// The registry key's changes (RegNotifyChangeKeyValue), asked for again after each. Until the key
// is there (a first start), the nearest key above it is watched for keys made in it, so that the
// first write of any run is seen.
class RegistryWatch : public native::StoreWatch
{
public:
    RegistryWatch(QString path, std::function<void()> changed)
        : m_path(std::move(path))
        , m_changed(std::move(changed))
        , m_event(CreateEventW(nullptr, FALSE, FALSE, nullptr))
        , m_notifier(m_event)
    {
        QObject::connect(&m_notifier, &QWinEventNotifier::activated, &m_notifier, [this] {
            if (m_watched != m_path) {
                // A key made or removed above the store's: the nearest key there is watched.
                if (!watchNearest())
                    arm();
                return;
            }
            if (!arm()) {
                // The store's key went: the nearest key above it is watched again.
                close();
                watchNearest();
            }
            m_changed();
        });
        again();
        m_started = true;
    }

    ~RegistryWatch() override
    {
        m_notifier.setEnabled(false);
        close();
        CloseHandle(m_event);
    }

    RegistryWatch(const RegistryWatch &) = delete;
    RegistryWatch &operator=(const RegistryWatch &) = delete;

    void again() override { watchNearest(); }

private:
    // Watches the deepest key of the store's path that is there, where it is not watched yet;
    // returns whether it did.
    bool watchNearest()
    {
        if (!m_event || m_watched == m_path)
            return false;
        // The deepest key of the path that is there.
        QString nearest = m_path;
        HKEY key = nullptr;
        while (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(nearest.utf16()), 0, KEY_NOTIFY, &key)
               != ERROR_SUCCESS) {
            key = nullptr;
            const qsizetype up = nearest.lastIndexOf(u'\\');
            if (up <= 0)
                return false;
            nearest.truncate(up);
        }
        if (nearest == m_watched) {
            RegCloseKey(key);
            return false;
        }
        close();
        m_key = key;
        m_watched = nearest;
        arm();
        // A key made below it between the look and the watch is never told of: look again.
        if (m_watched != m_path) {
            watchNearest();
            return true;
        }
        // A run may have written into the key before it was watched.
        if (m_started)
            m_changed();
        return true;
    }

    // Asks for the next change: of the store's values, or of the keys in the one above it.
    bool arm()
    {
        const DWORD filter = m_watched == m_path ? REG_NOTIFY_CHANGE_LAST_SET | REG_NOTIFY_CHANGE_NAME
                                                 : REG_NOTIFY_CHANGE_NAME;
        return m_key && RegNotifyChangeKeyValue(m_key, FALSE, filter, m_event, TRUE) == ERROR_SUCCESS;
    }

    void close()
    {
        if (m_key)
            RegCloseKey(m_key);
        m_key = nullptr;
        m_watched.clear();
    }

    QString m_path;
    std::function<void()> m_changed;
    QString m_watched; // the key watched: the store's, or the nearest above it
    HKEY m_key = nullptr;
    HANDLE m_event;
    QWinEventNotifier m_notifier;
    bool m_started = false;
};

} // namespace

std::unique_ptr<native::StoreWatch> native::watchUserStore(const QString &organization, const QString &application,
                                                           std::function<void()> changed)
{
    return std::make_unique<RegistryWatch>(u"Software\\"_qs + organization + u'\\' + application, std::move(changed));
}

std::unique_ptr<native::Store> native::userStore(const QString &organization, const QString &application)
{
    return std::make_unique<RegistryStore>(organization, application);
}

// A file's lock: "<file>.lock" beside it, locked whole (LockFileEx), which the system lets go
// when the process ends, however it ends.
class LockedFile : public native::StoreLock
{
public:
    explicit LockedFile(HANDLE file) : m_file(file) {}
    ~LockedFile() override
    {
        OVERLAPPED at{};
        UnlockFileEx(m_file, 0, MAXDWORD, MAXDWORD, &at);
        CloseHandle(m_file);
    }
    LockedFile(const LockedFile &) = delete;
    LockedFile &operator=(const LockedFile &) = delete;

private:
    HANDLE m_file;
};

std::unique_ptr<native::StoreLock> native::lockFile(const QString &file, bool wait, WriteFailure *failure,
                                                    const KeepWaiting &keepWaiting)
{
    *failure = WriteFailure::None;
    const QFileInfo info(file);
    if (!QDir().mkpath(info.absolutePath())) {
        *failure = WriteFailure::NoFolder;
        return nullptr;
    }
    const QString path = QDir::toNativeSeparators(info.absoluteFilePath() + u".lock"_qs);
    HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        *failure = fromStatus(LSTATUS(GetLastError()));
        return nullptr;
    }
    const auto tryLock = [handle](bool block) {
        OVERLAPPED at{};
        return LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | (block ? 0 : LOCKFILE_FAIL_IMMEDIATELY), 0, MAXDWORD,
                          MAXDWORD, &at);
    };
    BOOL locked = tryLock(wait && !keepWaiting);
    // Held by another run: tried again every few milliseconds for as long as the caller waits.
    while (!locked && GetLastError() == ERROR_LOCK_VIOLATION && wait && keepWaiting && keepWaiting()) {
        Sleep(20);
        locked = tryLock(false);
    }
    if (!locked) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING)
            *failure = fromStatus(LSTATUS(error));
        return nullptr;
    }
    return std::make_unique<LockedFile>(handle);
}

QByteArray native::fileStamp(const QString &file)
{
    const QFileInfo info(file);
    if (!info.exists())
        return {};
    return QByteArray::number(info.size()) + ':'
           + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ':'
           + QByteArray::number(info.metadataChangeTime().toMSecsSinceEpoch());
}

// A settings file is only a test's store here: the user's settings are the registry, whose
// writes leave no copies.
void native::removeLeftovers(const QString &) {}

// A file beside the store's, moved over it once it is whole on the disk.
WriteFailure native::replaceFile(const QString &file, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return WriteFailure::NoFolder;
    return writeWholeFile(file, bytes);
}

} // namespace platform
