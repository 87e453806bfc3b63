/*
 * Loads the material data file for a language and answers scored text searches over it. A load
 * goes through the asset reader to decodeSafely; success leads straight to finish, failure to a
 * second read of the Turkish file and then to finish. A ticket number taken at the start of each
 * load decides there whether the result may still replace the database. Searches work on a
 * separate index of lower-case text that finish rebuilds with the database, so they find nothing
 * until a load has completed.
 */
#include "screens/metal/data/material_repo.h"

#include "platform/assets.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <exception>

namespace metal {

using JsonValue = core::json::Value;

namespace {

// Serves both as the fallback after a failed read and as the default for codes matching no prefix.
// Turkish itself has no row below and arrives here that way.
const QString kTurkishAsset = u"assets/materials/materials_tr.json"_qs;

// Several prefixes may share one file: "uk" and "ua" both lead to the uk file, "zh" and "ch" to
// the zh file. Only the start of the code is compared, so "en_US" selects en.
struct Prefix
{
    const char16_t *prefix;
    const char16_t *file;
};

// Tested in this order; the first prefix the code starts with decides.
const Prefix kPrefixes[] = {
    {u"en", u"en"}, {u"es", u"es"}, {u"fr", u"fr"}, {u"de", u"de"}, {u"it", u"it"},
    {u"az", u"az"}, {u"hi", u"hi"}, {u"uk", u"uk"}, {u"ua", u"uk"}, {u"ar", u"ar"},
    {u"ru", u"ru"}, {u"zh", u"zh"}, {u"ch", u"zh"},
};

// The database of one file; nullopt when the file cannot be read or is no JSON at all. A root
// that is not an object gives the empty database.
std::optional<MaterialDb> decode(const platform::AssetRead &read)
{
    if (!read.bytes)
        return std::nullopt;
    // The whole file is decoded in one call. Stateless makes a sequence cut off at the end count
    // as an error instead of being held back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(*read.bytes);
    if (utf8.hasError())
        return std::nullopt;
    // A byte order mark is not valid JSON whitespace, so it has to go before parsing.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const std::optional<JsonValue> root = core::json::parse(text);
    if (!root)
        return std::nullopt;
    // The difference between the two results matters to load(): nullopt triggers the Turkish
    // fallback, while an empty database is accepted as the outcome.
    if (!root->isObject())
        return MaterialDb::empty();
    return MaterialDb::fromJson(*root);
}

// decode(), with a failure while building the records counted as an unreadable file.
std::optional<MaterialDb> decodeSafely(const platform::AssetRead &read)
{
    try {
        return decode(read);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace

MaterialDb MaterialDb::fromJson(const JsonValue &root)
{
    MaterialDb db;
    const JsonValue *list = nullptr;
    // The first key with a value that is not null decides, even if that value is no array:
    // "materials": {} gives an empty database although "items" may hold a list.
    for (const QString &key : {u"materials"_qs, u"items"_qs, u"data"_qs}) {
        const JsonValue *v = root.find(key);
        if (v && !v->isNull()) {
            list = v;
            break;
        }
    }
    if (!list || !list->isArray())
        return db;
    // Elements that are not objects are skipped, so a position in the list need not equal the
    // position in the file.
    for (const JsonValue &element : list->items())
        if (element.isObject())
            db.m_materials.append(MaterialItem::fromJson(element));
    return db;
}

const MaterialDb &MaterialDb::empty()
{
    static const MaterialDb none;
    return none;
}

JsonValue MaterialDb::toJson() const
{
    std::vector<JsonValue> items;
    for (const MaterialItem &m : m_materials)
        items.push_back(m.toJson());
    JsonValue out = JsonValue::object();
    out.set(u"materials"_qs, JsonValue::array(std::move(items)));
    return out;
}

QString MaterialRepo::assetFor(const QString &languageCode)
{
    const QString code = languageCode.trimmed().toLower();
    for (const Prefix &p : kPrefixes)
        if (code.startsWith(QStringView(p.prefix)))
            return u"assets/materials/materials_%1.json"_qs.arg(QString::fromUtf16(p.file));
    return kTurkishAsset;
}

// Each call takes a new ticket, which makes earlier loads stale without cancelling them. If "en"
// takes ticket 1 and "de" takes 2, a late English result arrives in finish with 1 against 2 and
// changes nothing. The callbacks hold a bare pointer to this repo, so context must not outlive it.
void MaterialRepo::load(const QString &languageCode, QObject *context, Done done)
{
    const quint64 ticket = ++m_ticket;
    platform::assets().read(assetFor(languageCode), context,
                            [this, ticket, context, done = std::move(done)](const platform::AssetRead &read) {
                                if (std::optional<MaterialDb> db = decodeSafely(read))
                                    finish(ticket, *db, done);
                                else
                                    readFallback(ticket, context, done);
                            });
}

// Carries on with the ticket of the original load, so a load started during this second read still
// takes precedence. If this read fails too, the empty database is used.
void MaterialRepo::readFallback(quint64 ticket, QObject *context, Done done)
{
    // Also when the Turkish file was the one that just failed.
    platform::assets().read(kTurkishAsset, context, [this, ticket, done = std::move(done)](const platform::AssetRead &read) {
        finish(ticket, decodeSafely(read).value_or(MaterialDb::empty()), done);
    });
}

// The end of both paths. It reports through done even when the result is stale or building it
// threw, so a caller waiting for an answer gets one.
void MaterialRepo::finish(quint64 ticket, const MaterialDb &db, Done done)
{
    LoadEnd end;
    end.newest = ticket == m_ticket;
    if (end.newest) {
        try {
            m_db = db;
            rebuildIndex();
        } catch (...) {
            end.failure = std::current_exception();
        }
    }
    if (done)
        done(end);
}

// Before the first load this refers to a shared empty list, afterwards to the list inside m_db.
// Ask again after a load instead of keeping the reference.
const QList<MaterialItem> &MaterialRepo::allMaterials() const
{
    static const QList<MaterialItem> none;
    return m_db ? m_db->materials() : none;
}

// Joins id, name, aliases, tags and standards into one searchable line per material; notes are
// left out. The " | " between parts keeps a query from matching across the end of one field and
// the start of the next.
void MaterialRepo::rebuildIndex()
{
    static const QRegularExpression spaces(u"\\s+"_qs);
    QList<Indexed> index;
    for (const MaterialItem &m : allMaterials()) {
        QStringList parts{m.id(), m.name()};
        parts << m.aliases() << m.tags();
        for (const StandardEntry &entry : m.standards())
            parts << entry.first << entry.second;
        QString blob = parts.join(u" | "_qs).toLower();
        blob.replace(spaces, u" "_qs);
        index.append({m, blob.trimmed()});
    }
    // Replaced only once complete, so an exception during the loop leaves the previous index
    // whole.
    m_index = std::move(index);
}

// Adds up points over all fields. An exact hit also contains the query and so earns both values:
// for "304", an equal alias gives 140 + 50, an equal designation 120 + 40 and the search text 10,
// in total 360.
QList<MaterialRepo::Scored> MaterialRepo::searchScored(const QString &query, std::optional<MetalFamily> family,
                                                      int limit) const
{
    const QString q = query.trimmed().toLower();
    struct Kept
    {
        // Points into m_index, which this const method does not change, so materials are copied
        // only once they make the final list.
        const MaterialItem *item;
        QString key;
        int score;
    };
    std::vector<Kept> kept;
    for (const Indexed &entry : m_index) {
        const MaterialItem &m = entry.item;
        if (family && m.family() != *family)
            continue;
        int score = 0;
        // With an empty query the whole block is skipped, including the drop of zero scores, so
        // every material passes with score 0 and the name alone sets the order.
        if (!q.isEmpty()) {
            const auto points = [&q](const QString &field, int equal, int contains) {
                const QString f = field.toLower();
                return (f == q ? equal : 0) + (f.contains(q) ? contains : 0);
            };
            score += points(m.name(), 200, 80);
            for (const QString &alias : m.aliases())
                score += points(alias, 140, 50);
            for (const StandardEntry &standard : m.standards())
                for (const QString &designation : standard.second)
                    score += points(designation, 120, 40);
            // Catches what the fields above do not score, such as the id, the tags or the name of
            // a standard: "aisi" can match here through the key alone.
            if (entry.blob.contains(q))
                score += 10;
            if (score <= 0)
                continue;
        }
        kept.push_back({&m, m.name().toLower(), score});
    }
    // Stable, so materials with equal score and equal name stay in file order.
    std::stable_sort(kept.begin(), kept.end(), [](const Kept &a, const Kept &b) {
        if (a.score != b.score)
            return a.score > b.score;
        return a.key < b.key;
    });
    QList<Scored> out;
    for (const Kept &k : kept) {
        // Applied after sorting, so the best matches survive the cut. A limit of 0 or less returns
        // nothing.
        if (out.size() >= limit)
            break;
        out.append({*k.item, k.score});
    }
    return out;
}

QList<MaterialItem> MaterialRepo::search(const QString &query, std::optional<MetalFamily> family, int limit) const
{
    QList<MaterialItem> out;
    for (const Scored &s : searchScored(query, family, limit))
        out.append(s.item);
    return out;
}

} // namespace metal
