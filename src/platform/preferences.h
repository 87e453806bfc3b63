#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace platform {

// The fixed keys of the store. Each holds one kind of value.
enum class PrefKey {
    PartFinderHistory,  // "pf_history", a JSON text
    PartFinderHistoryUnreadable, // "pf_history_unreadable", a stored history that could not be read, as it was
    WeldFavourites,     // "weld_favs_v1", a list of texts
    WeldRecent,         // "weld_recent_v1", a list of texts
    FlangeRecords,      // "flange_bji_records_v1", a JSON text
    FlangeRecordsUnreadable, // "flange_bji_records_v1_unreadable", stored records that could not be read, as they were
    AtexSubstances,     // "atex_substances_v2", a JSON text
};

enum class PrefKind { String, StringList };

QString prefKeyName(PrefKey key);
PrefKind prefKind(PrefKey key);

// The key-value store that keeps a few lists between runs. A write is seen by the next read at
// once. A value of the wrong kind under a key reads as unreadable (nullopt), never
// as an empty value, so that a caller can leave it alone.
class Preferences
{
public:
    virtual ~Preferences() = default;

    virtual bool contains(PrefKey key) const = 0;
    // nullopt when the key is absent or holds something that is not a text.
    virtual std::optional<QString> getString(PrefKey key) const = 0;
    // nullopt when the key is absent or holds something that is not a list of texts.
    virtual std::optional<QStringList> getStringList(PrefKey key) const = 0;

    // Return whether the store accepted the write.
    virtual bool setString(PrefKey key, const QString &value) = 0;
    virtual bool setStringList(PrefKey key, const QStringList &value) = 0;
    virtual bool remove(PrefKey key) = 0;
    // Copies what `from` holds, of whatever kind, unchanged under `to`. False when `from` is
    // absent or the store refused the write.
    virtual bool copy(PrefKey from, PrefKey to) = 0;
};

// The user's settings: the registry on Windows, an INI file elsewhere (read by the program's own
// reader, which turns no stored value into an object). The values are read once, when the store
// is made; a write changes them at once and goes to the system on a thread of its own, so that a
// large store never holds up the window. Writes still pending are completed when the application
// quits and when the store ends.
class SettingsPreferences : public Preferences
{
public:
    // The application's own user settings.
    SettingsPreferences();
    // The user settings of another application name, in the same native store (for tests).
    SettingsPreferences(const QString &organization, const QString &application);
    // A settings file of its own (INI), for tests and tools.
    explicit SettingsPreferences(const QString &iniFile);
    ~SettingsPreferences() override;
    SettingsPreferences(const SettingsPreferences &) = delete;
    SettingsPreferences &operator=(const SettingsPreferences &) = delete;

    bool contains(PrefKey key) const override;
    std::optional<QString> getString(PrefKey key) const override;
    std::optional<QStringList> getStringList(PrefKey key) const override;
    // A write returns false when the store cannot be written or an earlier write failed.
    bool setString(PrefKey key, const QString &value) override;
    bool setStringList(PrefKey key, const QStringList &value) override;
    bool remove(PrefKey key) override;
    bool copy(PrefKey from, PrefKey to) override;

    // Waits until every write so far is in the system's store; returns whether all succeeded.
    bool flush();
    // Removes every key of the store, this program's or not (for tests).
    bool clearAll();
    // Where the store lives (a file name, or the registry path on Windows).
    QString location() const;

private:
    class Writer;

    explicit SettingsPreferences(std::function<std::unique_ptr<QSettings>()> open);
    bool write(PrefKey key, std::optional<QVariant> value);

    std::map<PrefKey, QVariant> m_values;
    std::unique_ptr<Writer> m_writer;
    QString m_location;
    bool m_writable = true;
    QMetaObject::Connection m_quitHook;
};

// The INI form of the native store, or the registry on Windows.
QSettings::Format nativeSettingsFormat();

// A store in memory for tests. Any value can be planted under a key, also one of the wrong kind.
class MemoryPreferences : public Preferences
{
public:
    bool contains(PrefKey key) const override;
    std::optional<QString> getString(PrefKey key) const override;
    std::optional<QStringList> getStringList(PrefKey key) const override;
    bool setString(PrefKey key, const QString &value) override;
    bool setStringList(PrefKey key, const QStringList &value) override;
    bool remove(PrefKey key) override;
    bool copy(PrefKey from, PrefKey to) override;

    void plant(PrefKey key, const QVariant &value) { m_values[key] = value; }
    // What the key holds; an invalid variant when it is absent.
    QVariant raw(PrefKey key) const;
    // Writes and removals so far.
    int writeCount() const { return m_writes; }

private:
    std::map<PrefKey, QVariant> m_values;
    int m_writes = 0;
};

// The application's store: the user's settings unless another is installed.
Preferences &preferences();

// Installs a store (a test double) for the scope's lifetime; the previous one comes back
// afterwards.
class ScopedPreferences
{
public:
    explicit ScopedPreferences(Preferences &store);
    ~ScopedPreferences();
    ScopedPreferences(const ScopedPreferences &) = delete;
    ScopedPreferences &operator=(const ScopedPreferences &) = delete;

private:
    Preferences *m_previous;
};

} // namespace platform
