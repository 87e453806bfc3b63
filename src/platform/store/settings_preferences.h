#pragma once

#include "platform/store/preferences.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace native {
class Store;
class StoreWatch;
}

// The user's settings: the registry on Windows, an INI file elsewhere (read and written by the
// program's own reader, which turns no stored value into an object and keeps every byte of the
// file that is not a value the program changes). The values are read once, on a thread of the
// store's own that starts when the store is made; a write changes them at once and goes to the
// system on that thread, so that a large store never holds up the window. Writes still pending
// are completed when the store ends, and when the application quits but for those waiting for
// another run's lock then. Each write holds the store's lock, for as long as another run keeps
// it, and joins what that run wrote; the file's folder is watched (the nearest folder above it
// until it is there), so that another run's writes are read again and shown.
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
    // A write returns false when the last pass of writes failed; its own outcome comes with
    // whenWritten.
    bool setString(PrefKey key, const QString &value) override;
    bool setStringList(PrefKey key, const QStringList &value) override;
    // The text is made on the writer's thread; a read of the key waits for it.
    bool setStringFrom(PrefKey key, std::function<QString()> produce) override;
    bool setStringListFrom(PrefKey key, std::function<QStringList()> produce) override;
    bool remove(PrefKey key) override;
    bool copy(PrefKey from, PrefKey to) override;
    bool sameValue(PrefKey a, PrefKey b) const override;
    bool isReady() const override;
    void whenReady(QObject *context, std::function<void()> done) override;
    void whenReadable(QObject *context, PrefKey key, std::function<void()> done) override;
    bool waitingForAnotherRun() const override;
    void whenWaitingForAnotherRun(QObject *context, std::function<void()> waiting) override;
    void whenWritten(QObject *context, std::function<void(WriteFailure)> done) override;
    void whenChangedElsewhere(QObject *context, PrefKey key, std::function<void()> changed) override;

    // Waits until the store is read and every write so far is in the system's store; returns whether all succeeded.
    bool flush();
    // Removes every key of the store, this program's or not (for tests).
    bool clearAll();
    // Where the store lives (a file name, or the registry path on Windows).
    QString location() const;

private:
    class Writer;
    class LaterText;

    struct Listener;
    struct Reader;

    using Watch = std::function<std::unique_ptr<native::StoreWatch>(std::function<void()> changed)>;
    SettingsPreferences(std::function<std::unique_ptr<native::Store>()> open, QString location, const Watch &watch);
    bool write(PrefKey key, std::optional<QVariant> value);
    // What the next write of `key` changes: the value as this run last read or wrote it.
    std::pair<std::optional<QVariant>, std::shared_ptr<LaterText>> baseOf(PrefKey key) const;
    // A value another run left under the key, unless this run has written the key since.
    void changedElsewhere(PrefKey key, std::optional<QVariant> value, quint64 writes);
    // Whether the value under `key` is read without waiting for a write to make it.
    bool readable(PrefKey key) const;
    // Those waiting to read a value made since.
    void tellReadable();
    // Those waiting to hear that a write waits for another run.
    void tellWaitingForAnotherRun();
    // The value another run left becomes the one read.
    void takeNewer(PrefKey key) const;
    // Watches the store's folder where it was not there to watch before.
    void watchAgain();
    // A value made on the writer's thread (or by the first read of the key).
    bool writeLater(PrefKey key, std::function<QVariant()> produce);
    void releaseValue(PrefKey key);
    // The values, once the writer has read them; a key whose value is still being made is in
    // m_later instead.
    const std::map<PrefKey, QVariant> &values() const;
    // The value under `key` (made first when it is still being made); null when absent.
    const QVariant *stored(PrefKey key) const;

    std::unique_ptr<QObject> m_notifier; // the window thread's end of the writer's news
    std::unique_ptr<Writer> m_writer;
    mutable std::map<PrefKey, std::shared_ptr<LaterText>> m_later;
    // Values another run left, not read yet (nullopt: it removed the key).
    mutable std::map<PrefKey, std::optional<QVariant>> m_newer;
    std::vector<Listener> m_listeners;
    std::vector<Reader> m_readers; // waiting for a value being made
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_lockWaiters;
    std::unique_ptr<native::StoreWatch> m_watch; // tells the writer to read the store again
    QString m_location;
    QMetaObject::Connection m_quitHook;
};

} // namespace platform
