#include "platform/store/preferences.h"

#include "platform/store/settings_preferences.h"

#include <cstddef>
#include <vector>

namespace platform {
namespace {

Preferences *&installed()
{
    static Preferences *store = nullptr;
    return store;
}

} // namespace

QString prefKeyName(PrefKey key)
{
    switch (key) {
    case PrefKey::PartFinderHistory:
        return u"pf_history"_qs;
    case PrefKey::PartFinderHistoryUnreadable:
        return u"pf_history_unreadable"_qs;
    case PrefKey::PartFinderHistoryUnreadable2:
        return u"pf_history_unreadable_2"_qs;
    case PrefKey::PartFinderHistoryUnreadable3:
        return u"pf_history_unreadable_3"_qs;
    case PrefKey::WeldFavourites:
        return u"weld_favs_v1"_qs;
    case PrefKey::WeldRecent:
        return u"weld_recent_v1"_qs;
    case PrefKey::FlangeRecords:
        return u"flange_bji_records_v1"_qs;
    case PrefKey::FlangeRecordsUnreadable:
        return u"flange_bji_records_v1_unreadable"_qs;
    case PrefKey::FlangeRecordsUnreadable2:
        return u"flange_bji_records_v1_unreadable_2"_qs;
    case PrefKey::FlangeRecordsUnreadable3:
        return u"flange_bji_records_v1_unreadable_3"_qs;
    case PrefKey::AtexSubstances:
        return u"atex_substances_v2"_qs;
    case PrefKey::AtexSubstancesUnreadable:
        return u"atex_substances_v2_unreadable"_qs;
    case PrefKey::AtexSubstancesUnreadable2:
        return u"atex_substances_v2_unreadable_2"_qs;
    case PrefKey::AtexSubstancesUnreadable3:
        return u"atex_substances_v2_unreadable_3"_qs;
    case PrefKey::WeldFavouritesUnreadable:
        return u"weld_favs_v1_unreadable"_qs;
    case PrefKey::WeldFavouritesUnreadable2:
        return u"weld_favs_v1_unreadable_2"_qs;
    case PrefKey::WeldFavouritesUnreadable3:
        return u"weld_favs_v1_unreadable_3"_qs;
    case PrefKey::WeldRecentUnreadable:
        return u"weld_recent_v1_unreadable"_qs;
    case PrefKey::WeldRecentUnreadable2:
        return u"weld_recent_v1_unreadable_2"_qs;
    case PrefKey::WeldRecentUnreadable3:
        return u"weld_recent_v1_unreadable_3"_qs;
    }
    return {};
}

PrefKind prefKind(PrefKey key)
{
    switch (key) {
    case PrefKey::WeldFavourites:
    case PrefKey::WeldRecent:
        return PrefKind::StringList;
    default:
        break;
    }
    return PrefKind::String;
}

void Preferences::whenReady(QObject *, std::function<void()> done)
{
    done();
}

// A store of this run alone never waits.
void Preferences::whenWaitingForAnotherRun(QObject *, std::function<void()>) {}

void Preferences::whenReadable(QObject *context, PrefKey, std::function<void()> done)
{
    whenReady(context, std::move(done));
}

bool Preferences::setStringFrom(PrefKey key, std::function<QString()> produce)
{
    return setString(key, produce());
}

bool Preferences::setStringListFrom(PrefKey key, std::function<QStringList()> produce)
{
    return setStringList(key, produce());
}

bool keepUnreadableCopy(Preferences &store, PrefKey key)
{
    std::vector<PrefKey> copies;
    if (key == PrefKey::PartFinderHistory)
        copies = {PrefKey::PartFinderHistoryUnreadable, PrefKey::PartFinderHistoryUnreadable2,
                  PrefKey::PartFinderHistoryUnreadable3};
    else if (key == PrefKey::FlangeRecords)
        copies = {PrefKey::FlangeRecordsUnreadable, PrefKey::FlangeRecordsUnreadable2,
                  PrefKey::FlangeRecordsUnreadable3};
    else if (key == PrefKey::AtexSubstances)
        copies = {PrefKey::AtexSubstancesUnreadable, PrefKey::AtexSubstancesUnreadable2,
                  PrefKey::AtexSubstancesUnreadable3};
    else if (key == PrefKey::WeldFavourites)
        copies = {PrefKey::WeldFavouritesUnreadable, PrefKey::WeldFavouritesUnreadable2,
                  PrefKey::WeldFavouritesUnreadable3};
    else if (key == PrefKey::WeldRecent)
        copies = {PrefKey::WeldRecentUnreadable, PrefKey::WeldRecentUnreadable2, PrefKey::WeldRecentUnreadable3};
    if (copies.empty() || !store.contains(key))
        return !copies.empty();
    for (const PrefKey copy : copies)
        if (store.contains(copy) && store.sameValue(copy, key))
            return true;
    // The first free key takes the copies after it one key on; with none free the oldest goes.
    std::size_t last = copies.size() - 1;
    for (std::size_t k = 0; k < copies.size(); ++k)
        if (!store.contains(copies[k])) {
            last = k;
            break;
        }
    // What a copy returns is no outcome of its own (a store may answer with the last write it
    // finished): the outcome comes with the list's write.
    for (std::size_t k = last; k > 0; --k)
        store.copy(copies[k - 1], copies[k]);
    store.copy(key, copies.front());
    return true;
}

void Preferences::whenChangedElsewhere(QObject *, PrefKey, std::function<void()>) {}

bool MemoryPreferences::contains(PrefKey key) const
{
    return m_values.count(key) != 0;
}

std::optional<QString> MemoryPreferences::getString(PrefKey key) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end() || it->second.typeId() != QMetaType::QString)
        return std::nullopt;
    return it->second.toString();
}

std::optional<QStringList> MemoryPreferences::getStringList(PrefKey key) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end() || it->second.typeId() != QMetaType::QStringList)
        return std::nullopt;
    return it->second.toStringList();
}

bool MemoryPreferences::setString(PrefKey key, const QString &value)
{
    ++m_writes;
    m_values[key] = value;
    return m_failure == WriteFailure::None;
}

bool MemoryPreferences::setStringList(PrefKey key, const QStringList &value)
{
    ++m_writes;
    m_values[key] = value;
    return m_failure == WriteFailure::None;
}

bool MemoryPreferences::remove(PrefKey key)
{
    ++m_writes;
    m_values.erase(key);
    return m_failure == WriteFailure::None;
}

bool MemoryPreferences::copy(PrefKey from, PrefKey to)
{
    const auto it = m_values.find(from);
    if (it == m_values.end())
        return false;
    ++m_writes;
    m_values[to] = it->second;
    return m_failure == WriteFailure::None;
}

bool MemoryPreferences::sameValue(PrefKey a, PrefKey b) const
{
    return raw(a).typeId() == raw(b).typeId() && raw(a) == raw(b) && contains(a) == contains(b);
}

void MemoryPreferences::whenWritten(QObject *, std::function<void(WriteFailure)> done)
{
    done(m_failure);
}

QVariant MemoryPreferences::raw(PrefKey key) const
{
    const auto it = m_values.find(key);
    return it == m_values.end() ? QVariant() : it->second;
}

Preferences &preferences()
{
    if (Preferences *store = installed())
        return *store;
    static SettingsPreferences user;
    return user;
}

ScopedPreferences::ScopedPreferences(Preferences &store)
    : m_previous(installed())
{
    installed() = &store;
}

ScopedPreferences::~ScopedPreferences()
{
    installed() = m_previous;
}

} // namespace platform
