/*
 * Turns a language text into a parsed welding database. The text is cut down to a code, the code
 * picks an asset path, and a pool thread reads and parses the bytes; the result then goes back to
 * the application object's thread through its event loop. Successful results sit in one cache
 * shared by all threads, guarded by its mutex and stamped with a generation. The reader that
 * fetches the bytes can be swapped for a scope, and each load works with the copy it took at its
 * start.
 */
#include "screens/metal/welding_repo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMap>
#include <QThreadPool>
#include <QTimer>

#include <mutex>

namespace welding {

namespace {

// The databases read so far, by language, shared by the window and the pool threads that read
// them; `generation` counts the times the cache was emptied, so that a read begun before is not kept.
struct Cache
{
    std::mutex mutex;
    QMap<QString, std::shared_ptr<const WeldingDb>> databases;
    quint64 generation = 0;
};

Cache &cache()
{
    static Cache shared;
    return shared;
}

const QString kTurkishAsset = u"assets/welding/welding_db_tr.json"_qs;

} // namespace

// Gives a reference so that ScopedAssetReader can assign through it. The cache's mutex does not
// cover it: load copies the reader on the calling thread, and the pool job uses only that copy.
WeldingRepo::AssetReader &WeldingRepo::reader()
{
    static AssetReader current = &WeldingRepo::readResource;
    return current;
}

std::optional<QByteArray> WeldingRepo::readResource(const QString &path, QString *error)
{
    QFile file(u":/"_qs + path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = u"Unable to load asset: \""_qs + path + u"\"."_qs;
        return std::nullopt;
    }
    return file.readAll();
}

// The first matching prefix wins, after trimming and lowering: " en_US" gives "en", "UA" gives
// "uk", "ch" gives "zh". Whatever matches nothing, an empty text included, gives "tr".
QString WeldingRepo::normalizeLang(const QString &language)
{
    const QString l = language.toLower().trimmed();
    static const std::pair<const char16_t *, const char16_t *> prefixes[] = {
        {u"en", u"en"}, {u"es", u"es"}, {u"fr", u"fr"}, {u"de", u"de"}, {u"it", u"it"},
        {u"uk", u"uk"}, {u"ua", u"uk"}, {u"az", u"az"}, {u"hi", u"hi"}, {u"ar", u"ar"},
        {u"ru", u"ru"}, {u"zh", u"zh"}, {u"ch", u"zh"},
    };
    for (const auto &[prefix, code] : prefixes)
        if (l.startsWith(QStringView(prefix)))
            return QString::fromUtf16(code);
    return u"tr"_qs;
}

QString WeldingRepo::assetForLang(const QString &code)
{
    static const QStringList codes{u"en"_qs, u"es"_qs, u"fr"_qs, u"de"_qs, u"it"_qs, u"uk"_qs,
                                   u"hi"_qs, u"az"_qs, u"ar"_qs, u"ru"_qs, u"zh"_qs};
    if (codes.contains(code))
        return u"assets/welding/welding_db_"_qs + code + u".json"_qs;
    // "tr" is not in the list above, so it arrives here together with every unknown code.
    return kTurkishAsset;
}

void WeldingRepo::clearCache()
{
    Cache &shared = cache();
    const std::lock_guard lock(shared.mutex);
    shared.databases.clear();
    ++shared.generation;
}

// A database not read yet is read and parsed on a pool thread (a long step on the window's).
void WeldingRepo::load(const QString &language, Done done)
{
    const QString code = normalizeLang(language);
    Cache &shared = cache();
    quint64 generation = 0;
    {
        const std::lock_guard lock(shared.mutex);
        if (const auto it = shared.databases.constFind(code); it != shared.databases.constEnd()) {
            // A cached database is also told through the event loop, so `done` does not run before
            // load has returned.
            QTimer::singleShot(0, [db = it.value(), done = std::move(done)] { done({db, {}, {}}); });
            return;
        }
        // Taken under the same lock as the failed lookup, so a clearCache from here on makes the
        // numbers differ.
        generation = shared.generation;
    }
    QThreadPool::globalInstance()->start([code, generation, read = reader(), done = std::move(done)]() mutable {
        auto result = std::make_shared<LoadResult>(loadNow(code, read));
        // Failures are not kept, so the next load of that language reads again.
        if (result->db) {
            Cache &shared = cache();
            const std::lock_guard lock(shared.mutex);
            if (shared.generation == generation)
                shared.databases.insert(code, result->db);
        }
        // Told on the window thread, where `done` ends too.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [result = std::move(result), done = std::move(done)] { done(*result); },
            Qt::QueuedConnection);
    });
}

// Only an asset that cannot be read falls back to Turkish; one that is read but does not parse is
// a failure. A fallback's database is kept by load under the code asked for, not under "tr".
WeldingRepo::LoadResult WeldingRepo::loadNow(const QString &code, const AssetReader &read)
{
    QString error;
    const QString path = assetForLang(code);
    std::optional<QByteArray> bytes = read(path, &error);
    QString trace = u"WeldingRepo.load(\""_qs + code + u"\"): read "_qs + path;
    if (!bytes) {
        if (code == u"tr")
            return {nullptr, error, trace};
        qDebug().noquote() << u"WeldingRepo: "_qs + code + u" asset missing, fallback to TR. ("_qs + error + u")"_qs;
        error.clear();
        bytes = read(kTurkishAsset, &error);
        trace += u"\n  fallback: read "_qs + kTurkishAsset;
        if (!bytes)
            return {nullptr, error, trace};
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {nullptr,
                u"FormatException: "_qs + parseError.errorString() + u" (at offset "_qs
                    + QString::number(parseError.offset) + u")"_qs,
                trace + u"\n  parse JSON"_qs};
    if (!document.isObject())
        return {nullptr, u"Welding DB root must be a JSON object."_qs, trace + u"\n  check root"_qs};

    return {std::make_shared<const WeldingDb>(WeldingDb::fromJson(document.object())), {}, {}};
}

ScopedAssetReader::ScopedAssetReader(WeldingRepo::AssetReader reader)
    : m_previous(WeldingRepo::reader())
{
    WeldingRepo::reader() = std::move(reader);
    WeldingRepo::clearCache();
}

ScopedAssetReader::~ScopedAssetReader()
{
    // A load still running on the pool holds a copy of the reader, which may read what the
    // scope's owner holds.
    QThreadPool::globalInstance()->waitForDone();
    // Restored only after the wait, which covers the whole global pool. The `done` calls those
    // loads queued still come later, from the event loop.
    WeldingRepo::reader() = std::move(m_previous);
    WeldingRepo::clearCache();
}

} // namespace welding
