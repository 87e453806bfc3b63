#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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
    PartFinderHistoryUnreadable2, // "pf_history_unreadable_2", an older unreadable history
    PartFinderHistoryUnreadable3, // "pf_history_unreadable_3", the oldest kept
    FlangeRecordsUnreadable2, // "flange_bji_records_v1_unreadable_2"
    FlangeRecordsUnreadable3, // "flange_bji_records_v1_unreadable_3"
    AtexSubstancesUnreadable, // "atex_substances_v2_unreadable", a stored substance list that could not be read, as it was
    AtexSubstancesUnreadable2, // "atex_substances_v2_unreadable_2"
    AtexSubstancesUnreadable3, // "atex_substances_v2_unreadable_3"
    WeldFavouritesUnreadable, // "weld_favs_v1_unreadable", stored favourites that could not be read, as they were
    WeldFavouritesUnreadable2, // "weld_favs_v1_unreadable_2"
    WeldFavouritesUnreadable3, // "weld_favs_v1_unreadable_3"
    WeldRecentUnreadable, // "weld_recent_v1_unreadable", stored recents that could not be read, as they were
    WeldRecentUnreadable2, // "weld_recent_v1_unreadable_2"
    WeldRecentUnreadable3, // "weld_recent_v1_unreadable_3"
};
inline constexpr int kPrefKeyCount = int(PrefKey::WeldRecentUnreadable3) + 1;

// Why a write did not reach the system's store.
enum class WriteFailure {
    None,     // it did
    ReadOnly, // the store or its folder cannot be written
    NoRoom,   // the disk (or the user's share of it) is full
    NoFolder, // the store's folder cannot be made
    Other,
};

enum class PrefKind { String, StringList };

QString prefKeyName(PrefKey key);
PrefKind prefKind(PrefKey key);

// The key-value store that keeps a few lists between runs. A write is seen by the next read at
// once. A value of the wrong kind under a key reads as unreadable (nullopt), never
// as an empty value, so that a caller can leave it alone. Two runs of the program may share the
// store: a key's value as last read (or written) by this run is what its next write changes, and
// where another run wrote the key meanwhile, the key's list merge (setListMerge) joins the two.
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
    // Writes the text `produce` gives, as setString does; a store may run it later on a thread of
    // its own (at the latest when the key is read), so that it must hold what it reads from.
    virtual bool setStringFrom(PrefKey key, std::function<QString()> produce);
    // Writes the list `produce` gives, as setStringList does, made as setStringFrom's text is.
    virtual bool setStringListFrom(PrefKey key, std::function<QStringList()> produce);
    virtual bool remove(PrefKey key) = 0;
    // Copies what `from` holds, of whatever kind, unchanged under `to`. False when `from` is
    // absent or the store refused the write.
    virtual bool copy(PrefKey from, PrefKey to) = 0;
    // Whether both keys hold the same value (both absent included).
    virtual bool sameValue(PrefKey a, PrefKey b) const = 0;

    // Whether the stored values have been read. A read before then waits for them: a screen
    // waits with `whenReady` instead, showing that it is busy.
    virtual bool isReady() const { return true; }
    // Calls `done` on the window thread once the stored values are read (at once when they are),
    // unless `context` has ended by then.
    virtual void whenReady(QObject *context, std::function<void()> done);
    // As whenReady, and once the value under `key` is made too where a write made with
    // setStringFrom or setStringListFrom is still making it: a read then takes no wait.
    virtual void whenReadable(QObject *context, PrefKey key, std::function<void()> done);
    // Whether a write is waiting for another run of the program to let go of the store.
    virtual bool waitingForAnotherRun() const { return false; }
    // Calls `waiting` on the window thread once a write waits for another run to let go of the
    // store (at once when one does), unless `context` has ended by then.
    virtual void whenWaitingForAnotherRun(QObject *context, std::function<void()> waiting);
    // Calls `done` on the window thread once the writes made so far have reached the system's
    // store, with why they did not (WriteFailure::None when they all did), unless `context` has
    // ended by then. A write that failed is tried again with the next.
    virtual void whenWritten(QObject *context, std::function<void(WriteFailure)> done) = 0;
    // Calls `changed` on the window thread each time the value under `key` is found changed by
    // another run of the program (the next read gives it, with this run's changes joined in),
    // until `context` ends.
    virtual void whenChangedElsewhere(QObject *context, PrefKey key, std::function<void()> changed);
};

// How this run's change of a list joins what another run stored meanwhile: given the value the
// change was made to (`base`), the value the store holds now (`theirs`) and the changed value
// (`mine`), each nullopt when absent and a list of texts always as a QStringList, the value to
// store (nullopt removes the key). A key without one keeps the later write.
using ListMerge = std::function<std::optional<QVariant>(const std::optional<QVariant> &base,
                                                        const std::optional<QVariant> &theirs,
                                                        const std::optional<QVariant> &mine)>;
void setListMerge(PrefKey key, ListMerge merge);

// Keeps the value under `key` (any of the lists) as it is before it is replaced, under the first
// of its copies' keys (the list's "_unreadable"); earlier copies move one key on, and
// when all are taken the oldest goes. A value already kept is not kept twice. The copies are
// writes as any other, told by whenWritten with the list's write that follows them: a store
// writes them no later than that write (a write that fails goes again with the next), so that
// the list is never written over without its copy. False for a key that has no copies.
bool keepUnreadableCopy(Preferences &store, PrefKey key);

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
    bool sameValue(PrefKey a, PrefKey b) const override;
    // Calls `done` at once with the failure set by failWrites.
    void whenWritten(QObject *context, std::function<void(WriteFailure)> done) override;

    // From now on every write is refused for this reason (None: accepted again); the values
    // still change, as a refused write's do in the user's settings for the session.
    void failWrites(WriteFailure reason) { m_failure = reason; }
    void plant(PrefKey key, const QVariant &value) { m_values[key] = value; }
    // What the key holds; an invalid variant when it is absent.
    QVariant raw(PrefKey key) const;
    // Writes and removals so far.
    int writeCount() const { return m_writes; }

private:
    std::map<PrefKey, QVariant> m_values;
    int m_writes = 0;
    WriteFailure m_failure = WriteFailure::None;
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
