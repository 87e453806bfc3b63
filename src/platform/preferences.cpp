#include "platform/preferences.h"

#include "platform/settings_ini.h"
#include "platform/settings_native.h"

#include <QCoreApplication>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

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

namespace native {
namespace {

// Qt's stream form (big-endian, as QSettings writes it at stream version 4.0), read with every
// length checked against what is left.
class StreamReader
{
public:
    explicit StreamReader(QByteArrayView data) : m_data(data) {}

    bool atEnd() const { return m_pos == m_data.size(); }

    std::optional<quint32> u32()
    {
        if (m_data.size() - m_pos < 4)
            return std::nullopt;
        quint32 v = 0;
        for (int k = 0; k < 4; ++k)
            v = (v << 8) | quint8(m_data[m_pos++]);
        return v;
    }

    // A text: its length in bytes (0xFFFFFFFF for a null text), then UTF-16 big-endian.
    std::optional<QString> text()
    {
        const std::optional<quint32> bytes = u32();
        if (!bytes)
            return std::nullopt;
        if (*bytes == 0xFFFFFFFFu)
            return QString();
        if (*bytes % 2 != 0 || *bytes > quint64(m_data.size() - m_pos))
            return std::nullopt;
        QString out(qsizetype(*bytes / 2), Qt::Uninitialized);
        for (qsizetype k = 0; k < out.size(); ++k) {
            out[k] = QChar(char16_t((quint8(m_data[m_pos]) << 8) | quint8(m_data[m_pos + 1])));
            m_pos += 2;
        }
        return out;
    }

    // A list of texts: its count, then each text. Each text takes at least four bytes.
    std::optional<QStringList> texts()
    {
        const std::optional<quint32> count = u32();
        if (!count || quint64(*count) * 4 > quint64(m_data.size() - m_pos))
            return std::nullopt;
        QStringList out;
        out.reserve(qsizetype(*count));
        for (quint32 k = 0; k < *count; ++k) {
            std::optional<QString> t = text();
            if (!t)
                return std::nullopt;
            out << std::move(*t);
        }
        return out;
    }

private:
    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

std::optional<QByteArray> latin1(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k].unicode() > 0xFF)
            return std::nullopt;
        out[k] = char(text[k].unicode());
    }
    return out;
}

QVariant fromVariantStream(QByteArrayView data)
{
    constexpr quint32 textType = 10, textListType = 11; // QMetaType ids, the same since Qt 4
    StreamReader in(data);
    const std::optional<quint32> type = in.u32();
    QVariant out;
    if (type == textType) {
        if (std::optional<QString> t = in.text())
            out = std::move(*t);
    } else if (type == textListType) {
        if (std::optional<QStringList> t = in.texts())
            out = std::move(*t);
    }
    if (!out.isValid() || !in.atEnd())
        return {};
    return out;
}

} // namespace

QVariant fromStoredText(const QString &text)
{
    if (!text.startsWith(u'@'))
        return text;
    if (text.startsWith(u"@@"))
        return text.sliced(1);
    if (!text.endsWith(u')'))
        return text;
    if (text == u"@Invalid()")
        return QVariant();
    const auto inner = [&](QStringView head) -> std::optional<QStringView> {
        if (!text.startsWith(head))
            return std::nullopt;
        return QStringView(text).sliced(head.size()).chopped(1);
    };
    if (const auto s = inner(u"@String("))
        return s->toString();
    if (const auto s = inner(u"@ByteArray(")) {
        if (std::optional<QByteArray> bytes = latin1(*s))
            return *bytes;
        return text.toUtf8();
    }
    if (const auto s = inner(u"@Variant(")) {
        if (const std::optional<QByteArray> bytes = latin1(*s)) {
            QVariant value = fromVariantStream(*bytes);
            if (value.isValid())
                return value;
        }
        return text.toUtf8();
    }
    // Qt's other forms are objects; any other "@" text is that text.
    for (const QStringView form : {u"@DateTime(", u"@Rect(", u"@Size(", u"@Point("})
        if (text.startsWith(form))
            return text.toUtf8();
    return text;
}

QVariant fromStoredList(const QStringList &entries)
{
    QStringList out = entries;
    for (QString &entry : out) {
        if (!entry.startsWith(u'@'))
            continue;
        const QVariant value = fromStoredText(entry);
        if (value.typeId() != QMetaType::QString)
            return entries.join(QChar()).toUtf8();
        entry = value.toString();
    }
    return out;
}

} // namespace native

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

// Applies writes to the system's store on a thread of its own, the latest value of each key in
// one pass, and says when it is done.
class SettingsPreferences::Writer
{
public:
    explicit Writer(std::function<std::unique_ptr<QSettings>()> open)
        : m_thread([this, open = std::move(open)] { run(open); })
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

    // nullopt removes the key.
    void put(const QString &key, std::optional<QVariant> value)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_pending[key] = std::move(value);
        }
        m_wake.notify_all();
    }

    void clear()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_pending.clear();
            m_clear = true;
        }
        m_wake.notify_all();
    }

    bool lastSucceeded() const
    {
        const std::lock_guard lock(m_mutex);
        return m_ok;
    }

    bool waitUntilDone()
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_pending.empty() && !m_clear && !m_busy; });
        return m_ok;
    }

private:
    void run(const std::function<std::unique_ptr<QSettings>()> &open)
    {
        const std::unique_ptr<QSettings> settings = open();
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || m_clear || !m_pending.empty(); });
            if (!m_clear && m_pending.empty())
                break; // stopped, nothing left
            const bool clear = std::exchange(m_clear, false);
            const std::map<QString, std::optional<QVariant>> batch = std::exchange(m_pending, {});
            m_busy = true;
            lock.unlock();
            if (clear)
                settings->clear();
            for (const auto &[key, value] : batch) {
                if (value)
                    settings->setValue(key, *value);
                else
                    settings->remove(key);
            }
            settings->sync();
            const bool ok = settings->status() == QSettings::NoError;
            lock.lock();
            m_busy = false;
            m_ok = ok;
            m_done.notify_all();
        }
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::map<QString, std::optional<QVariant>> m_pending;
    bool m_clear = false;
    bool m_busy = false;
    bool m_stop = false;
    bool m_ok = true;
    std::thread m_thread; // last: it starts once the rest is made
};

SettingsPreferences::SettingsPreferences()
    : SettingsPreferences(u"Velmora"_qs, u"Velmora"_qs)
{
}

SettingsPreferences::SettingsPreferences(const QString &organization, const QString &application)
    : SettingsPreferences([organization, application] {
        return std::make_unique<QSettings>(nativeSettingsFormat(), QSettings::UserScope, organization, application);
    })
{
}

SettingsPreferences::SettingsPreferences(const QString &iniFile)
    : SettingsPreferences([iniFile] { return std::make_unique<QSettings>(iniFile, ini::format()); })
{
}

SettingsPreferences::SettingsPreferences(std::function<std::unique_ptr<QSettings>()> open)
{
    {
        // Only the program's own keys are read: on Windows each is a value of its own.
        const std::unique_ptr<QSettings> settings = open();
        QStringList names;
        for (int k = 0; k <= int(PrefKey::AtexSubstances); ++k)
            names << prefKeyName(PrefKey(k));
        std::map<QString, QVariant> stored = native::read(*settings, names);
        for (int k = 0; k <= int(PrefKey::AtexSubstances); ++k) {
            const auto it = stored.find(names[k]);
            if (it != stored.end())
                m_values[PrefKey(k)] = std::move(it->second);
        }
        m_location = settings->fileName();
        m_writable = settings->isWritable();
    }
    m_writer = std::make_unique<Writer>(std::move(open));
    if (QCoreApplication *app = QCoreApplication::instance())
        m_quitHook = QObject::connect(app, &QCoreApplication::aboutToQuit, [this] { flush(); });
}

SettingsPreferences::~SettingsPreferences()
{
    QObject::disconnect(m_quitHook);
    // The writer completes what is pending before it ends.
}

bool SettingsPreferences::contains(PrefKey key) const
{
    return m_values.count(key) != 0;
}

std::optional<QString> SettingsPreferences::getString(PrefKey key) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end() || it->second.typeId() != QMetaType::QString)
        return std::nullopt;
    return it->second.toString();
}

std::optional<QStringList> SettingsPreferences::getStringList(PrefKey key) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end())
        return std::nullopt;
    return asStringList(it->second);
}

bool SettingsPreferences::write(PrefKey key, std::optional<QVariant> value)
{
    if (!m_writable)
        return false;
    if (value)
        m_values[key] = *value;
    else
        m_values.erase(key);
    m_writer->put(prefKeyName(key), std::move(value));
    return m_writer->lastSucceeded();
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
    const auto it = m_values.find(from);
    if (it == m_values.end())
        return false;
    return write(to, it->second);
}

bool SettingsPreferences::flush()
{
    return m_writer->waitUntilDone();
}

bool SettingsPreferences::clearAll()
{
    m_values.clear();
    m_writer->clear();
    return flush();
}

QString SettingsPreferences::location() const
{
    return m_location;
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
