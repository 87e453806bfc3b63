#include "platform/preferences.h"

namespace platform {
namespace {

Preferences *&installed()
{
    static Preferences *store = nullptr;
    return store;
}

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

} // namespace

QString prefKeyName(PrefKey key)
{
    switch (key) {
    case PrefKey::PartFinderHistory:
        return u"pf_history"_qs;
    case PrefKey::PartFinderHistoryUnreadable:
        return u"pf_history_unreadable"_qs;
    case PrefKey::WeldFavourites:
        return u"weld_favs_v1"_qs;
    case PrefKey::WeldRecent:
        return u"weld_recent_v1"_qs;
    case PrefKey::FlangeRecords:
        return u"flange_bji_records_v1"_qs;
    case PrefKey::FlangeRecordsUnreadable:
        return u"flange_bji_records_v1_unreadable"_qs;
    case PrefKey::AtexSubstances:
        return u"atex_substances_v2"_qs;
    }
    return {};
}

PrefKind prefKind(PrefKey key)
{
    switch (key) {
    case PrefKey::WeldFavourites:
    case PrefKey::WeldRecent:
        return PrefKind::StringList;
    case PrefKey::PartFinderHistory:
    case PrefKey::PartFinderHistoryUnreadable:
    case PrefKey::FlangeRecords:
    case PrefKey::FlangeRecordsUnreadable:
    case PrefKey::AtexSubstances:
        break;
    }
    return PrefKind::String;
}

SettingsPreferences::SettingsPreferences()
    : SettingsPreferences(u"Velmora"_qs, u"Velmora"_qs)
{
}

SettingsPreferences::SettingsPreferences(const QString &organization, const QString &application)
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organization, application))
{
}

SettingsPreferences::SettingsPreferences(const QString &iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

bool SettingsPreferences::contains(PrefKey key) const
{
    return m_settings->contains(prefKeyName(key));
}

std::optional<QString> SettingsPreferences::getString(PrefKey key) const
{
    const QString name = prefKeyName(key);
    if (!m_settings->contains(name))
        return std::nullopt;
    const QVariant value = m_settings->value(name);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<QStringList> SettingsPreferences::getStringList(PrefKey key) const
{
    const QString name = prefKeyName(key);
    if (!m_settings->contains(name))
        return std::nullopt;
    return asStringList(m_settings->value(name));
}

bool SettingsPreferences::setString(PrefKey key, const QString &value)
{
    m_settings->setValue(prefKeyName(key), value);
    return flush();
}

bool SettingsPreferences::setStringList(PrefKey key, const QStringList &value)
{
    m_settings->setValue(prefKeyName(key), value);
    return flush();
}

bool SettingsPreferences::remove(PrefKey key)
{
    m_settings->remove(prefKeyName(key));
    return flush();
}

bool SettingsPreferences::copy(PrefKey from, PrefKey to)
{
    const QString name = prefKeyName(from);
    if (!m_settings->contains(name))
        return false;
    m_settings->setValue(prefKeyName(to), m_settings->value(name));
    return flush();
}

bool SettingsPreferences::flush()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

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
    return true;
}

bool MemoryPreferences::setStringList(PrefKey key, const QStringList &value)
{
    ++m_writes;
    m_values[key] = value;
    return true;
}

bool MemoryPreferences::remove(PrefKey key)
{
    ++m_writes;
    m_values.erase(key);
    return true;
}

bool MemoryPreferences::copy(PrefKey from, PrefKey to)
{
    const auto it = m_values.find(from);
    if (it == m_values.end())
        return false;
    ++m_writes;
    m_values[to] = it->second;
    return true;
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
