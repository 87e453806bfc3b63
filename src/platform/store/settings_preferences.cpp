#include "platform/store/settings_preferences.h"

#include "platform/store/settings_native.h"

#include "core/release_later.h"

#include <QCoreApplication>
#include <QPointer>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

// A list as it reads back: the INI format writes a list of one text as that text and an empty
// list as an invalid value.
std::optional<QStringList> asStringList(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QStringList:
        return value.toStringList();
    case QMetaType::QString:
        return QStringList{value.toString()};
    case QMetaType::UnknownType:
        return QStringList{};
    case QMetaType::QVariantList: {
        QStringList out;
        for (const QVariant &v : value.toList()) {
            if (v.typeId() != QMetaType::QString)
                return std::nullopt;
            out << v.toString();
        }
        return out;
    }
    default:
        return std::nullopt;
    }
}

// A batch of changes: the latest value of each key (nullopt removes it).
using Changes = native::Store::Changes;

std::mutex &mergeMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<QString, std::shared_ptr<const ListMerge>> &merges()
{
    static std::map<QString, std::shared_ptr<const ListMerge>> rules;
    return rules;
}

std::shared_ptr<const ListMerge> mergeOf(const QString &key)
{
    const std::lock_guard lock(mergeMutex());
    const auto it = merges().find(key);
    return it == merges().end() ? nullptr : it->second;
}

std::optional<PrefKey> keyNamed(const QString &name)
{
    for (int k = 0; k < kPrefKeyCount; ++k)
        if (prefKeyName(PrefKey(k)) == name)
            return PrefKey(k);
    return std::nullopt;
}

// A value as a list merge takes it: a list of texts as a QStringList, whatever form it was read in.
std::optional<QVariant> asMerged(const QString &key, const std::optional<QVariant> &value)
{
    const std::optional<PrefKey> named = keyNamed(key);
    if (!value || !named || prefKind(*named) != PrefKind::StringList)
        return value;
    if (std::optional<QStringList> list = asStringList(*value))
        return QVariant(std::move(*list));
    return value;
}

// Whether two values of a key read the same (a list's texts compared by what they hold).
bool sameStored(const QString &key, const std::optional<QVariant> &a, const std::optional<QVariant> &b)
{
    if (!a || !b)
        return !a == !b;
    if (a->typeId() == QMetaType::QString && b->typeId() == QMetaType::QString) {
        const QString x = a->toString(), y = b->toString();
        return x.size() == y.size() && (x.constData() == y.constData() || x == y);
    }
    const std::optional<QVariant> x = asMerged(key, a), y = asMerged(key, b);
    return x->typeId() == y->typeId() && *x == *y;
}

} // namespace

void setListMerge(PrefKey key, ListMerge merge)
{
    const std::lock_guard lock(mergeMutex());
    if (merge)
        merges()[prefKeyName(key)] = std::make_shared<const ListMerge>(std::move(merge));
    else
        merges().erase(prefKeyName(key));
}

// A value (a text or a list) to be made once, by the first thread that needs it; what it was
// made from goes then.
class SettingsPreferences::LaterText
{
public:
    explicit LaterText(std::function<QVariant()> produce) : m_produce(std::move(produce)) {}

    const QVariant &value()
    {
        std::call_once(m_once, [this] {
            m_text = m_produce();
            m_produce = nullptr;
            m_made = true;
        });
        return m_text;
    }

    // Whether value() returns at once.
    bool made() const { return m_made; }

private:
    std::once_flag m_once;
    std::atomic<bool> m_made = false;
    std::function<QVariant()> m_produce;
    QVariant m_text;
};

// Reads the store, then applies writes to it on a thread of its own, the latest value of each
// key in one pass, and says when it is done. What a pass could not write goes again with the
// next. Each pass joins the changes with what another run wrote meanwhile (each changed key
// from the value the window changed, by the key's list merge) and tells the window which keys
// now read otherwise; between passes it reads the store again when asked and it changed.
class SettingsPreferences::Writer
{
public:
    // `elsewhere` runs on the notifier's thread with a key another run changed, its value and
    // how many writes of the key the window had made when it was found.
    using Elsewhere = std::function<void(PrefKey, std::optional<QVariant>, quint64)>;

    // A change's starting point: the value the window had under the key before it (nullopt: none).
    struct Base
    {
        std::optional<QVariant> value;
        std::shared_ptr<LaterText> later;

        std::optional<QVariant> get() const
        {
            if (later)
                return later->value();
            return value;
        }
    };

    // `made` runs on the notifier's thread once a pass has made the values it writes, `held` each
    // time a write begins to wait for another run's lock.
    Writer(std::function<std::unique_ptr<native::Store>()> open, QObject *notifier, Elsewhere elsewhere,
           std::function<void()> made, std::function<void()> held)
        : m_notifier(notifier)
        , m_elsewhere(std::move(elsewhere))
        , m_made(std::move(made))
        , m_held(std::move(held))
        , m_thread([this, open = std::move(open)] { run(open); })
    {
    }

    ~Writer()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    bool isReady() const
    {
        const std::lock_guard lock(m_mutex);
        return m_ready;
    }

    // Waits until the store is read: its values are the window thread's from then on.
    std::map<PrefKey, QVariant> &values()
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_ready; });
        return m_values;
    }

    void whenReady(QObject *context, std::function<void()> done)
    {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_ready) {
                m_readyWaiters.push_back({context, std::move(done)});
                return;
            }
        }
        done();
    }

    // nullopt removes the key; `base` is the value the change was made to.
    void put(const QString &key, std::optional<QVariant> value, Base base)
    {
        std::optional<QVariant> replaced;
        std::shared_ptr<LaterText> replacedLater;
        {
            const std::lock_guard lock(m_mutex);
            replaced = std::exchange(m_pending[key], std::move(value));
            if (auto node = m_pendingLater.extract(key))
                replacedLater = std::move(node.mapped());
            queued(key, std::move(base));
        }
        m_wake.notify_all();
        release(std::move(replaced), std::move(replacedLater));
    }

    // A text the writer makes before it writes it.
    void putLater(const QString &key, std::shared_ptr<LaterText> text, Base base)
    {
        std::optional<QVariant> replaced;
        std::shared_ptr<LaterText> replacedLater;
        {
            const std::lock_guard lock(m_mutex);
            replacedLater = std::exchange(m_pendingLater[key], std::move(text));
            if (auto node = m_pending.extract(key))
                replaced = std::move(node.mapped());
            queued(key, std::move(base));
        }
        m_wake.notify_all();
        release(std::move(replaced), std::move(replacedLater));
    }

    // A value not yet written may be a list's whole text: it is freed off this thread.
    static void release(std::optional<QVariant> value, std::shared_ptr<LaterText> text)
    {
        if (value && value->isValid())
            core::releaseLater(std::move(*value));
        if (text)
            core::releaseLater(std::move(text));
    }

    void clear()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_pending.clear();
            m_pendingLater.clear();
            m_retry.clear();
            m_bases.clear();
            m_clear = true;
            ++m_queued;
        }
        m_wake.notify_all();
    }

    // The store is read again (off the window thread) where another run may have written it.
    void lookAgain()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_lookAgain = true;
        }
        m_wake.notify_all();
    }

    // How many writes of the key the window has made.
    quint64 writesOf(const QString &key) const
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_writes.find(key);
        return it == m_writes.end() ? 0 : it->second;
    }

    void whenWritten(QObject *context, std::function<void(WriteFailure)> done)
    {
        const std::lock_guard lock(m_mutex);
        if (m_written >= m_queued) {
            post({context, [done = std::move(done), failure = m_failure] { done(failure); }});
            return;
        }
        m_writeWaiters.push_back({m_queued, context, std::move(done)});
    }

    WriteFailure lastFailure() const
    {
        const std::lock_guard lock(m_mutex);
        return m_failure;
    }

    // From now on a write gives up waiting for the lock another run holds (and fails).
    void stopWaitingForOthers() { m_giveUp = true; }
    bool waitingForOthers() const { return m_waitingForOthers; }

    WriteFailure waitUntilDone()
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_ready && m_written >= m_queued; });
        return m_failure;
    }

private:
    struct Waiter
    {
        QPointer<QObject> context;
        std::function<void()> done;
    };
    struct WriteWaiter
    {
        quint64 upTo; // told once the writes up to this one are done
        QPointer<QObject> context;
        std::function<void(WriteFailure)> done;
    };

    // Called with the mutex held. A key's base is the one of its first change not yet written.
    void queued(const QString &key, Base base)
    {
        m_bases.try_emplace(key, std::move(base));
        ++m_writes[key];
        ++m_queued;
    }

    // Runs `waiter` on the notifier's thread, unless its context has ended by then.
    void post(Waiter waiter)
    {
        QMetaObject::invokeMethod(
            m_notifier,
            [waiter = std::move(waiter)] {
                if (waiter.context)
                    waiter.done();
            },
            Qt::QueuedConnection);
    }

    // Called with the mutex held: the window hears of a key another run changed.
    void tellChanged(const QString &key, std::optional<QVariant> value)
    {
        const std::optional<PrefKey> named = keyNamed(key);
        if (!named)
            return;
        const auto it = m_writes.find(key);
        const quint64 writes = it == m_writes.end() ? 0 : it->second;
        QMetaObject::invokeMethod(
            m_notifier,
            [elsewhere = m_elsewhere, key = *named, value = std::move(value), writes]() mutable {
                elsewhere(key, std::move(value), writes);
            },
            Qt::QueuedConnection);
    }

    bool isPending(const QString &key) const
    {
        return m_pending.count(key) != 0 || m_pendingLater.count(key) != 0 || m_retry.count(key) != 0;
    }

    // Called with the mutex held, the store's values as it holds them now in hand: those of the
    // keys not being written that read otherwise than when this run last read or wrote them.
    void noteChanged(const std::map<QString, QVariant> &now, const std::set<QString> &written)
    {
        for (const QString &key : m_names) {
            if (written.count(key) != 0)
                continue;
            const auto it = now.find(key);
            const std::optional<QVariant> value = it == now.end() ? std::nullopt : std::optional(it->second);
            const auto known = m_synced.find(key);
            const std::optional<QVariant> was = known == m_synced.end() ? std::nullopt : std::optional(known->second);
            if (sameStored(key, was, value))
                continue;
            if (value)
                m_synced[key] = *value;
            else
                m_synced.erase(key);
            if (!isPending(key))
                tellChanged(key, value);
        }
    }

    void run(const std::function<std::unique_ptr<native::Store>()> &open)
    {
        const std::unique_ptr<native::Store> store = open();
        for (int k = 0; k < kPrefKeyCount; ++k)
            m_names << prefKeyName(PrefKey(k));
        {
            QByteArray stamp;
            std::map<QString, QVariant> stored = store->read(m_names, &stamp);
            const std::lock_guard lock(m_mutex);
            m_stamp = std::move(stamp);
            for (int k = 0; k < kPrefKeyCount; ++k) {
                const auto it = stored.find(m_names[k]);
                if (it != stored.end()) {
                    m_synced[m_names[k]] = it->second;
                    m_values[PrefKey(k)] = std::move(it->second);
                }
            }
            m_ready = true;
            for (Waiter &waiter : std::exchange(m_readyWaiters, {}))
                post(std::move(waiter));
            m_done.notify_all();
        }
        // What writes of ended runs left is removed once the values are in the window's hands.
        store->removeLeftovers();
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] {
                return m_stop || m_clear || m_lookAgain || !m_pending.empty() || !m_pendingLater.empty();
            });
            if (!m_clear && m_pending.empty() && m_pendingLater.empty()) {
                if (m_stop)
                    break; // stopped, nothing left
                m_lookAgain = false;
                lock.unlock();
                QByteArray stamp = store->stamp();
                std::optional<std::map<QString, QVariant>> now;
                if (stamp != m_stamp)
                    now = store->read(m_names, &stamp);
                lock.lock();
                if (now) {
                    m_stamp = std::move(stamp);
                    noteChanged(*now, {});
                }
                continue;
            }
            pass(*store, lock);
        }
    }

    // While a pass waits for another run's lock, the texts of the changes queued behind it are
    // made, so that a read of them need not wait for the lock too.
    void makeQueuedTexts()
    {
        std::vector<std::shared_ptr<LaterText>> texts;
        {
            const std::lock_guard lock(m_mutex);
            for (const auto &entry : m_pendingLater)
                if (!entry.second->made())
                    texts.push_back(entry.second);
        }
        if (texts.empty())
            return;
        for (const std::shared_ptr<LaterText> &text : texts)
            text->value();
        QMetaObject::invokeMethod(m_notifier, m_made, Qt::QueuedConnection);
    }

    // Writes what is pending, joined with what another run wrote meanwhile.
    void pass(native::Store &store, std::unique_lock<std::mutex> &lock)
    {
        const bool clear = std::exchange(m_clear, false);
        Changes batch = std::exchange(m_pending, {});
        const std::map<QString, std::shared_ptr<LaterText>> later = std::exchange(m_pendingLater, {});
        // What failed before, unless written since.
        for (const auto &entry : later)
            m_retry.erase(entry.first);
        batch.merge(m_retry);
        m_retry.clear();
        std::map<QString, Base> bases;
        for (const auto &entry : later)
            if (auto node = m_bases.extract(entry.first))
                bases.insert(std::move(node));
        for (const auto &entry : batch)
            if (auto node = m_bases.extract(entry.first))
                bases.insert(std::move(node));
        const quint64 upTo = m_queued;
        const QByteArray knownStamp = m_stamp;
        const std::map<QString, QVariant> synced = m_synced;
        lock.unlock();
        for (const auto &[key, text] : later)
            batch[key] = text->value();
        QMetaObject::invokeMethod(m_notifier, m_made, Qt::QueuedConnection);
        std::set<QString> joined;
        std::optional<std::map<QString, QVariant>> seen;
        QByteArray stamp;
        Changes written;
        const WriteFailure failure = store.write(
            [&](const native::Store::Current &now, const QByteArray &stampNow) {
                m_waitingForOthers = false; // the lock is this run's
                written = batch;
                joined.clear();
                seen.reset();
                if (clear)
                    return written;
                const bool elsewhere = stampNow != knownStamp;
                // Another run wrote since: every key of the program as the store holds it now.
                if (elsewhere) {
                    seen.emplace();
                    for (const QString &key : m_names)
                        if (std::optional<QVariant> value = now(key))
                            (*seen)[key] = std::move(*value);
                }
                for (auto &[key, mine] : written) {
                    const std::shared_ptr<const ListMerge> merge = mergeOf(key);
                    const auto base = bases.find(key);
                    if (!merge || base == bases.end())
                        continue;
                    std::optional<QVariant> theirs;
                    if (elsewhere) {
                        const auto it = seen->find(key);
                        if (it != seen->end())
                            theirs = it->second;
                    } else if (const auto it = synced.find(key); it != synced.end()) {
                        theirs = it->second;
                    }
                    const std::optional<QVariant> from = base->second.get();
                    if (sameStored(key, from, theirs))
                        continue;
                    std::optional<QVariant> value = (*merge)(asMerged(key, from), asMerged(key, theirs), asMerged(key, mine));
                    if (sameStored(key, value, mine))
                        continue;
                    mine = std::move(value);
                    joined.insert(key);
                }
                return written;
            },
            clear, &stamp, [this] {
                if (!m_waitingForOthers.exchange(true))
                    QMetaObject::invokeMethod(m_notifier, m_held, Qt::QueuedConnection);
                makeQueuedTexts();
                return !m_giveUp;
            });
        m_waitingForOthers = false;
        lock.lock();
        if (failure != WriteFailure::None) {
            m_retry = std::move(batch);
            // The next pass changes what the store still holds: these changes' bases stay.
            for (auto &[key, base] : bases)
                m_bases.insert_or_assign(key, std::move(base));
        } else {
            if (clear)
                m_synced.clear();
            std::set<QString> keys;
            for (const auto &[key, value] : written) {
                keys.insert(key);
                if (value)
                    m_synced[key] = *value;
                else
                    m_synced.erase(key);
            }
            if (seen)
                noteChanged(*seen, keys);
            m_stamp = std::move(stamp);
            for (const QString &key : joined)
                if (m_pending.count(key) == 0 && m_pendingLater.count(key) == 0)
                    tellChanged(key, written[key]);
        }
        m_failure = failure;
        m_written = upTo;
        for (auto it = m_writeWaiters.begin(); it != m_writeWaiters.end();) {
            if (it->upTo > upTo) {
                ++it;
                continue;
            }
            post({std::move(it->context), [done = std::move(it->done), failure] { done(failure); }});
            it = m_writeWaiters.erase(it);
        }
        m_done.notify_all();
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    QObject *m_notifier;
    Elsewhere m_elsewhere;
    std::function<void()> m_made;
    std::function<void()> m_held;
    QStringList m_names; // the program's keys
    std::map<PrefKey, QVariant> m_values;
    bool m_ready = false;
    std::vector<Waiter> m_readyWaiters;
    Changes m_pending;
    std::map<QString, std::shared_ptr<LaterText>> m_pendingLater; // keys not in m_pending
    Changes m_retry;
    std::map<QString, Base> m_bases; // of the keys changed and not yet written
    std::map<QString, quint64> m_writes; // the window's writes of each key so far
    std::map<QString, QVariant> m_synced; // the store's values as this run last read or wrote them
    QByteArray m_stamp;                   // the store's mark then
    bool m_clear = false;
    bool m_stop = false;
    bool m_lookAgain = false;
    quint64 m_queued = 0;  // writes put so far
    quint64 m_written = 0; // of which the passes so far took in
    WriteFailure m_failure = WriteFailure::None; // the last pass's
    std::vector<WriteWaiter> m_writeWaiters;
    std::atomic<bool> m_giveUp = false;
    std::atomic<bool> m_waitingForOthers = false;
    std::thread m_thread; // last: it starts once the rest is made
};

SettingsPreferences::SettingsPreferences()
    : SettingsPreferences(u"Velmora"_qs, u"Velmora"_qs)
{
}

SettingsPreferences::SettingsPreferences(const QString &organization, const QString &application)
    : SettingsPreferences([organization, application] { return native::userStore(organization, application); },
                          native::userStoreLocation(organization, application),
                          [organization, application](std::function<void()> changed) {
                              return native::watchUserStore(organization, application, std::move(changed));
                          })
{
}

SettingsPreferences::SettingsPreferences(const QString &iniFile)
    : SettingsPreferences([iniFile] { return native::fileStore(iniFile); }, iniFile,
                          [iniFile](std::function<void()> changed) { return native::watchFile(iniFile, std::move(changed)); })
{
}

struct SettingsPreferences::Listener
{
    QPointer<QObject> context;
    PrefKey key;
    std::function<void()> changed;
};

struct SettingsPreferences::Reader
{
    QPointer<QObject> context;
    PrefKey key;
    std::function<void()> done;
};

SettingsPreferences::SettingsPreferences(std::function<std::unique_ptr<native::Store>()> open, QString location,
                                         const Watch &watch)
    : m_notifier(std::make_unique<QObject>())
    , m_writer(std::make_unique<Writer>(std::move(open), m_notifier.get(),
                                        [this](PrefKey key, std::optional<QVariant> value, quint64 writes) {
                                            changedElsewhere(key, std::move(value), writes);
                                        },
                                        [this] { tellReadable(); }, [this] { tellWaitingForAnotherRun(); }))
    , m_location(std::move(location))
{
    // The window is gone: a write held up by another run's lock is not waited for (the quit
    // question said so), the rest are completed.
    if (QCoreApplication *app = QCoreApplication::instance())
        m_quitHook = QObject::connect(app, &QCoreApplication::aboutToQuit, [this] {
            m_writer->stopWaitingForOthers();
            flush();
        });
    m_watch = watch([this] { m_writer->lookAgain(); });
}

SettingsPreferences::~SettingsPreferences()
{
    QObject::disconnect(m_quitHook);
    m_watch.reset();
    // The writer completes what is pending before it ends.
    m_writer.reset();
}

const std::map<PrefKey, QVariant> &SettingsPreferences::values() const
{
    return m_writer->values();
}

bool SettingsPreferences::waitingForAnotherRun() const
{
    return m_writer->waitingForOthers();
}

void SettingsPreferences::whenWaitingForAnotherRun(QObject *context, std::function<void()> waiting)
{
    if (waitingForAnotherRun())
        waiting();
    else
        m_lockWaiters.emplace_back(context, std::move(waiting));
}

// Told once the window hears of it: where the lock was had meanwhile, at the next wait.
void SettingsPreferences::tellWaitingForAnotherRun()
{
    if (!waitingForAnotherRun())
        return;
    for (const auto &[context, waiting] : std::exchange(m_lockWaiters, {}))
        if (context)
            waiting();
}

bool SettingsPreferences::isReady() const
{
    return m_writer->isReady();
}

void SettingsPreferences::whenReady(QObject *context, std::function<void()> done)
{
    m_writer->whenReady(context, std::move(done));
}

// A value a write is still making is waited for off the window thread: a read of it would wait
// for the whole text (a long list's is a long step).
void SettingsPreferences::whenReadable(QObject *context, PrefKey key, std::function<void()> done)
{
    if (!isReady()) {
        whenReady(context, [this, context = QPointer<QObject>(context), key, done = std::move(done)]() mutable {
            if (context)
                whenReadable(context, key, std::move(done));
        });
        return;
    }
    if (readable(key))
        done();
    else
        m_readers.push_back({context, key, std::move(done)});
}

bool SettingsPreferences::readable(PrefKey key) const
{
    const auto later = m_later.find(key);
    return later == m_later.end() || later->second->made();
}

void SettingsPreferences::tellReadable()
{
    // One that is told may wait again, or end another's context.
    std::vector<Reader> told, waiting;
    for (Reader &r : std::exchange(m_readers, {}))
        if (r.context)
            (readable(r.key) ? told : waiting).push_back(std::move(r));
    m_readers = std::move(waiting);
    for (const Reader &r : told)
        if (r.context)
            r.done();
}

void SettingsPreferences::whenWritten(QObject *context, std::function<void(WriteFailure)> done)
{
    m_writer->whenWritten(context, std::move(done));
}

void SettingsPreferences::whenChangedElsewhere(QObject *context, PrefKey key, std::function<void()> changed)
{
    m_listeners.push_back({context, key, std::move(changed)});
}

void SettingsPreferences::changedElsewhere(PrefKey key, std::optional<QVariant> value, quint64 writes)
{
    // A write made since changes this value, and its pass tells again.
    if (m_writer->writesOf(prefKeyName(key)) != writes) {
        if (value && value->isValid())
            core::releaseLater(std::move(*value));
        return;
    }
    if (auto old = m_newer.extract(key); old && old.mapped() && old.mapped()->isValid())
        core::releaseLater(std::move(*old.mapped()));
    m_newer[key] = std::move(value);
    std::erase_if(m_listeners, [](const Listener &l) { return !l.context; });
    // A listener may add another, or end its context.
    const std::vector<Listener> listeners = m_listeners;
    for (const Listener &l : listeners)
        if (l.key == key && l.context)
            l.changed();
}

void SettingsPreferences::takeNewer(PrefKey key) const
{
    auto newer = m_newer.extract(key);
    if (!newer)
        return;
    const_cast<SettingsPreferences *>(this)->releaseValue(key);
    if (newer.mapped())
        m_writer->values().emplace(key, std::move(*newer.mapped()));
}

std::pair<std::optional<QVariant>, std::shared_ptr<SettingsPreferences::LaterText>>
SettingsPreferences::baseOf(PrefKey key) const
{
    if (const auto later = m_later.find(key); later != m_later.end())
        return {std::nullopt, later->second};
    const std::map<PrefKey, QVariant> &values = m_writer->values();
    if (const auto it = values.find(key); it != values.end())
        return {it->second, nullptr};
    return {};
}

const QVariant *SettingsPreferences::stored(PrefKey key) const
{
    takeNewer(key);
    std::map<PrefKey, QVariant> &values = m_writer->values();
    if (auto later = m_later.extract(key))
        values[key] = later.mapped()->value();
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

bool SettingsPreferences::contains(PrefKey key) const
{
    takeNewer(key);
    return m_later.count(key) != 0 || values().count(key) != 0;
}

std::optional<QString> SettingsPreferences::getString(PrefKey key) const
{
    const QVariant *value = stored(key);
    if (!value || value->typeId() != QMetaType::QString)
        return std::nullopt;
    return value->toString();
}

std::optional<QStringList> SettingsPreferences::getStringList(PrefKey key) const
{
    const QVariant *value = stored(key);
    if (!value)
        return std::nullopt;
    return asStringList(*value);
}

// The value replaced may be a list's whole text: it is freed off this thread.
void SettingsPreferences::releaseValue(PrefKey key)
{
    if (auto later = m_later.extract(key))
        core::releaseLater(std::move(later.mapped()));
    if (auto old = m_writer->values().extract(key))
        core::releaseLater(std::move(old.mapped()));
}

// A write changes the value as this run last read or wrote it, not one another run left and
// this run has not read.
bool SettingsPreferences::write(PrefKey key, std::optional<QVariant> value)
{
    if (auto newer = m_newer.extract(key); newer && newer.mapped() && newer.mapped()->isValid())
        core::releaseLater(std::move(*newer.mapped()));
    auto [baseValue, baseLater] = baseOf(key);
    releaseValue(key);
    if (value)
        m_writer->values().emplace(key, *value);
    m_writer->put(prefKeyName(key), std::move(value), {std::move(baseValue), std::move(baseLater)});
    watchAgain();
    return m_writer->lastFailure() == WriteFailure::None;
}

bool SettingsPreferences::setStringFrom(PrefKey key, std::function<QString()> produce)
{
    return writeLater(key, [produce = std::move(produce)] { return QVariant(produce()); });
}

bool SettingsPreferences::setStringListFrom(PrefKey key, std::function<QStringList()> produce)
{
    return writeLater(key, [produce = std::move(produce)] { return QVariant(produce()); });
}

bool SettingsPreferences::writeLater(PrefKey key, std::function<QVariant()> produce)
{
    if (auto newer = m_newer.extract(key); newer && newer.mapped() && newer.mapped()->isValid())
        core::releaseLater(std::move(*newer.mapped()));
    auto [baseValue, baseLater] = baseOf(key);
    releaseValue(key);
    auto text = std::make_shared<LaterText>(std::move(produce));
    m_later.emplace(key, text);
    m_writer->putLater(prefKeyName(key), std::move(text), {std::move(baseValue), std::move(baseLater)});
    watchAgain();
    return m_writer->lastFailure() == WriteFailure::None;
}

// The store watched may be made by the first write.
void SettingsPreferences::watchAgain()
{
    if (m_watch)
        m_watch->again();
}

bool SettingsPreferences::setString(PrefKey key, const QString &value)
{
    return write(key, QVariant(value));
}

bool SettingsPreferences::setStringList(PrefKey key, const QStringList &value)
{
    return write(key, QVariant(value));
}

bool SettingsPreferences::remove(PrefKey key)
{
    return write(key, std::nullopt);
}

bool SettingsPreferences::copy(PrefKey from, PrefKey to)
{
    const QVariant *value = stored(from);
    if (!value)
        return false;
    return write(to, QVariant(*value));
}

bool SettingsPreferences::sameValue(PrefKey a, PrefKey b) const
{
    const QVariant *x = stored(a), *y = stored(b);
    if (!x || !y)
        return !x == !y;
    return x->typeId() == y->typeId() && *x == *y;
}

bool SettingsPreferences::flush()
{
    return m_writer->waitUntilDone() == WriteFailure::None;
}

bool SettingsPreferences::clearAll()
{
    m_later.clear();
    m_newer.clear();
    m_writer->values().clear();
    m_writer->clear();
    return flush();
}

QString SettingsPreferences::location() const
{
    return m_location;
}

} // namespace platform
