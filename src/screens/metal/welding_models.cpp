/*
 * Turns welding JSON into materials and pair rules, and keeps long id lists that can be edited
 * without copying them whole. Reading is lenient: the fromJson functions rest on textValue,
 * stringList and records, which fall back or leave elements out instead of failing. findRule then
 * tests two materials against the rules' tokens. IdBlocks holds a list as parts, each a range of a
 * shared list; setPart remakes the part that changed and endsFrom renumbers what follows.
 * SortedIds and RecentIds build their IdBlocks on a pool thread through PreparedIds, and the first
 * use that needs the list waits for it.
 */
#include "screens/metal/welding_models.h"

#include "core/release_later.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QThreadPool>
#include <QVariant>

#include <algorithm>

namespace welding {

namespace {

// The text form of any JSON value; nullopt for an absent value or null.
std::optional<QString> textForm(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null:
        return std::nullopt;
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return value.toVariant().toString();
    // Nested arrays and objects become compact JSON on one line, so [1, 2] reads as "[1,2]".
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return std::nullopt;
}

// The records of an array's object elements; anything else gives none.
template<class Record>
QList<Record> records(const QJsonValue &value)
{
    QList<Record> out;
    if (!value.isArray())
        return out;
    // Elements that are not objects are skipped, so the result can be shorter than the array: [{},
    // 5, {}] gives two records.
    for (const QJsonValue &element : value.toArray())
        if (element.isObject())
            out.append(Record::fromJson(element.toObject()));
    return out;
}

// Whether the whole of text is covered by the pattern, each "*" standing for any stretch of
// text without a line break.
bool coversWhole(const QString &pattern, const QString &text)
{
    // Splitting at the stars leaves one more part than there are stars, so the wildcard goes
    // before each part but the first: "er*" gives "er" and "", and the expression "er" plus
    // wildcard.
    QString expression;
    const QStringList parts = pattern.split(u'*');
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            expression += u"[^\\n\\r\\x{2028}\\x{2029}]*"_qs;
        // Escaped, so that a dot or bracket in a token stands for itself.
        expression += QRegularExpression::escape(parts[i]);
    }
    // Anchored at both ends: "er*" covers "er70s-6" but not "xer70s". Case counts here;
    // matchesToken lowers both sides beforehand.
    const QRegularExpression re(QRegularExpression::anchoredPattern(expression));
    return re.match(text).hasMatch();
}

} // namespace

// These texts are what FillerRec::toJson writes, and weldProcessFromString reads each of them back
// to the same process. A value outside the enum gives an empty text.
QString canonicalText(WeldProcess process)
{
    switch (process) {
    case WeldProcess::smaw:
        return u"SMAW"_qs;
    case WeldProcess::gtaw:
        return u"GTAW"_qs;
    case WeldProcess::gmaw:
        return u"GMAW"_qs;
    case WeldProcess::fcaw:
        return u"FCAW"_qs;
    case WeldProcess::saw:
        return u"SAW"_qs;
    }
    return {};
}

QString toString(WeldProcess process)
{
    return u"WeldProcess."_qs + canonicalText(process).toLower();
}

// Only a whole name counts, after trimming and in either case: " mig " gives gmaw, while "MIG/MAG"
// gives nullopt, as do blank and absent texts.
std::optional<WeldProcess> weldProcessFromString(const std::optional<QString> &text)
{
    const QString trimmed = text.value_or(QString()).trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // QString::toUpper is the locale-independent Unicode mapping: the dotless "ı" becomes "I".
    const QString upper = trimmed.toUpper();
    // Names are stored in upper case because the text is raised before comparing; "tozalti" and
    // "tozaltı" both become "TOZALTI" and give saw.
    static const std::pair<const char16_t *, WeldProcess> table[] = {
        {u"SMAW", WeldProcess::smaw},     {u"GTAW", WeldProcess::gtaw},      {u"GMAW", WeldProcess::gmaw},
        {u"FCAW", WeldProcess::fcaw},     {u"SAW", WeldProcess::saw},        {u"TIG", WeldProcess::gtaw},
        {u"MIG", WeldProcess::gmaw},      {u"MAG", WeldProcess::gmaw},       {u"STICK", WeldProcess::smaw},
        {u"ARC", WeldProcess::smaw},      {u"FLUXCORE", WeldProcess::fcaw},  {u"FLUX_CORE", WeldProcess::fcaw},
        {u"SUBARC", WeldProcess::saw},    {u"SUB_ARC", WeldProcess::saw},    {u"TOZALTI", WeldProcess::saw},
    };
    for (const auto &[name, process] : table)
        if (upper == QStringView(name))
            return process;
    return std::nullopt;
}

// A single value is taken as a list of one, so a field may hold "304L" or ["304L"]. Texts are
// trimmed, and nulls and blanks are dropped: [" a ", null, ""] gives ["a"].
QStringList stringList(const QJsonValue &value)
{
    QStringList out;
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray()) {
            const QString text = textForm(element).value_or(QString()).trimmed();
            if (!text.isEmpty())
                out.append(text);
        }
        return out;
    }
    const QString text = textForm(value).value_or(QString()).trimmed();
    if (!text.isEmpty())
        out.append(text);
    return out;
}

// The fallback serves only an absent or null value. A blank string is a value and comes back
// empty, so "gas": "" stays empty while a missing gas reads as "-".
QString textValue(const QJsonValue &value, const QString &fallback)
{
    const std::optional<QString> text = textForm(value);
    return text ? text->trimmed() : fallback;
}

FillerRec FillerRec::fromJson(const QJsonObject &json)
{
    FillerRec rec;
    // An absent or unknown process is read as gtaw; the record is kept, not rejected.
    rec.process = weldProcessFromString(textForm(json.value(u"process"))).value_or(WeldProcess::gtaw);
    rec.aws = textValue(json.value(u"aws"));
    rec.gas = textValue(json.value(u"gas"), u"-"_qs);
    rec.why = textValue(json.value(u"why"));
    rec.alternatives = stringList(json.value(u"alternatives"));
    return rec;
}

QJsonObject FillerRec::toJson() const
{
    QJsonObject json{{u"process"_qs, canonicalText(process)}, {u"aws"_qs, aws}, {u"gas"_qs, gas}, {u"why"_qs, why}};
    // Left out when empty: stringList reads the missing key back as an empty list, so nothing is
    // lost.
    if (!alternatives.isEmpty())
        json.insert(u"alternatives"_qs, QJsonArray::fromStringList(alternatives));
    return json;
}

BaseMaterial BaseMaterial::fromJson(const QJsonObject &json)
{
    BaseMaterial m;
    m.id = textValue(json.value(u"id"));
    m.name = textValue(json.value(u"name"));
    m.group = textValue(json.value(u"group"));
    m.aliases = stringList(json.value(u"aliases"));
    m.cautions = stringList(json.value(u"cautions"));
    m.recs = records<FillerRec>(json.value(u"recs"));
    return m;
}

// Compares the token with the id, the group and the aliases, but not with the name. Case and outer
// spaces don't count: " 304* " matches the alias "304L". A blank token matches nothing, and a lone
// "*" matches every material.
bool BaseMaterial::matchesToken(const QString &token) const
{
    const QString trimmed = token.trimmed();
    if (trimmed.isEmpty())
        return false;
    if (trimmed == u"*")
        return true;
    const QString t = trimmed.toLower();
    QStringList texts{id.toLower(), group.toLower()};
    for (const QString &alias : aliases)
        texts.append(alias.toLower());
    // Only a token with a star needs the regular expression; the others must equal a text in full.
    const bool pattern = t.contains(u'*');
    for (const QString &text : texts)
        if (pattern ? coversWhole(t, text) : t == text)
            return true;
    return false;
}

WeldingRule WeldingRule::fromJson(const QJsonObject &json)
{
    WeldingRule r;
    r.a = stringList(json.value(u"a"));
    r.b = stringList(json.value(u"b"));
    r.notes = textValue(json.value(u"notes"));
    r.recs = records<FillerRec>(json.value(u"recs"));
    return r;
}

// The pair has no order: a may cover x and b cover y, or the other way round. One matching token
// per side is enough, and a rule with an empty side matches no pair.
bool WeldingRule::matches(const BaseMaterial &x, const BaseMaterial &y) const
{
    const auto any = [](const QStringList &tokens, const BaseMaterial &m) {
        for (const QString &token : tokens)
            if (m.matchesToken(token))
                return true;
        return false;
    };
    return (any(a, x) && any(b, y)) || (any(a, y) && any(b, x));
}

// A missing or malformed key gives an empty list, so an object without either key makes an empty
// database.
WeldingDb WeldingDb::fromJson(const QJsonObject &json)
{
    return {records<BaseMaterial>(json.value(u"materials")), records<WeldingRule>(json.value(u"rules"))};
}

// The first match wins, so the order of the rules matters: a rule with "*" on both sides hides
// those after it. The pointer leads into rules and holds only while that list lives unchanged;
// nullptr means that no rule covers the pair.
const WeldingRule *WeldingDb::findRule(const BaseMaterial &x, const BaseMaterial &y) const
{
    for (const WeldingRule &rule : rules)
        if (rule.matches(x, y))
            return &rule;
    return nullptr;
}

namespace {

// Ids in a block of a list made from a whole one, and at most twice that in a block that grew.
constexpr std::size_t kIdBlock = 4096;

} // namespace

// Cuts the list into parts of kIdBlock: 10000 ids give counts of 4096, 4096 and 1808 with ends
// 4096, 8192 and 10000. An empty list has no parts. The ids that lookup holds are also appended to
// found, in list order and with repeats.
IdBlocks::IdBlocks(const QStringList &ids, std::shared_ptr<const QSet<QString>> lookup, QStringList *found)
    : m_size(ids.size())
    , m_lookup(std::move(lookup))
{
    // The parts share the list as it was read: no copy of it.
    for (qsizetype from = 0; from < ids.size(); from += qsizetype(kIdBlock)) {
        const qsizetype to = qMin(ids.size(), from + qsizetype(kIdBlock));
        Part part{ids, from, to - from, {}, to};
        if (m_lookup) {
            for (const QString *id = part.begin(); id != part.finish(); ++id)
                if (m_lookup->contains(*id)) {
                    part.found.push_back(*id);
                    if (found)
                        found->append(*id);
                }
            // Sorted for the binary search in indexOf; the caller's found list keeps the order of
            // the ids.
            std::sort(part.found.begin(), part.found.end());
        }
        m_parts.push_back(std::move(part));
    }
}

// The first part whose end lies beyond i: with ends 4096 and 8192, index 4095 is in part 0 and
// 4096 in part 1. For i equal to the size it gives the number of parts, which is no part; insert
// relies on handling that.
std::size_t IdBlocks::partOf(qsizetype i) const
{
    return std::size_t(std::upper_bound(m_parts.cbegin(), m_parts.cend(), i,
                                        [](qsizetype at, const Part &p) { return at < p.end; })
                       - m_parts.cbegin());
}

const QString &IdBlocks::at(qsizetype i) const
{
    const Part &p = m_parts[partOf(i)];
    // A part's first id has the index end - count, so the difference is the place within the part.
    return p.begin()[i - (p.end - p.count)];
}

// Ends are running totals of the counts, so a changed count shifts the end of its part and of
// those after it. The total also becomes m_size, which is 0 when no part is left.
void IdBlocks::endsFrom(std::size_t p)
{
    qsizetype end = p == 0 ? 0 : m_parts[p - 1].end;
    for (; p < m_parts.size(); ++p) {
        end += m_parts[p].count;
        m_parts[p].end = end;
    }
    m_size = end;
}

// The part made again from `ids`: gone when they are none, two parts when they grew too many.
void IdBlocks::setPart(std::size_t p, QStringList ids)
{
    // The list read, when this part was the last to share it, is freed off this thread.
    if (m_parts[p].ids.size() > qsizetype(2 * kIdBlock))
        core::releaseLater(std::move(m_parts[p].ids));
    // An empty part must not stay: lowerBound reads the last id of the parts it probes.
    if (ids.isEmpty()) {
        m_parts.erase(m_parts.begin() + std::ptrdiff_t(p));
    } else if (ids.size() > qsizetype(2 * kIdBlock)) {
        // 8193 ids become parts of 4096 and 4097, which leaves both room to grow before the next
        // split.
        QStringList second = ids.sliced(qsizetype(kIdBlock));
        ids.resize(qsizetype(kIdBlock));
        setPart(p, std::move(ids));
        m_parts.insert(m_parts.begin() + std::ptrdiff_t(p) + 1, Part{});
        setPart(p + 1, std::move(second));
    } else {
        std::vector<QString> found;
        if (m_lookup) {
            for (const QString &id : std::as_const(ids))
                if (m_lookup->contains(id))
                    found.push_back(id);
            std::sort(found.begin(), found.end());
        }
        const qsizetype count = ids.size();
        // The remade part has a list of its own, starting at 0, and no longer uses the list it was
        // cut from. Its end is set by endsFrom below.
        m_parts[p] = {std::move(ids), 0, count, std::move(found), 0};
    }
    endsFrom(p == 0 ? 0 : p - 1);
}

QStringList IdBlocks::Part::copy() const
{
    return QStringList(begin(), finish());
}

// Takes i from 0 to the size. Only the part concerned is copied and remade, so the cost of copying
// ids is bound to a block and not to the whole list.
void IdBlocks::insert(qsizetype i, const QString &id)
{
    if (m_parts.empty()) {
        m_parts.push_back({});
        setPart(0, {id});
        return;
    }
    // An index equal to the size lies past the last part, so the id is appended to that part.
    const std::size_t p = std::min(partOf(i), m_parts.size() - 1);
    QStringList ids = m_parts[p].copy();
    ids.insert(i - (m_parts[p].end - m_parts[p].count), id);
    setPart(p, std::move(ids));
}

// i must be below the size, since partOf finds no part for the end position.
void IdBlocks::removeAt(qsizetype i)
{
    const std::size_t p = partOf(i);
    QStringList ids = m_parts[p].copy();
    ids.removeAt(i - (m_parts[p].end - m_parts[p].count));
    setPart(p, std::move(ids));
}

// Finds only ids that are in the lookup: found holds no others, and without a lookup the answer is
// -1. The binary search skips parts without the id, and the plain search then gives its first
// place in the part that has it.
qsizetype IdBlocks::indexOf(const QString &id) const
{
    for (const Part &p : m_parts) {
        if (!std::binary_search(p.found.cbegin(), p.found.cend(), id))
            continue;
        return p.end - p.count + (std::find(p.begin(), p.finish(), id) - p.begin());
    }
    return -1;
}

qsizetype IdBlocks::lowerBound(const QString &id) const
{
    // The first part whose last id is not before this one.
    const auto part = std::lower_bound(m_parts.cbegin(), m_parts.cend(), id,
                                       [](const Part &p, const QString &x) { return p.finish()[-1] < x; });
    if (part == m_parts.cend())
        return m_size;
    // Valid only for a list in ascending order, as SortedIds keeps it. The result is the index of
    // the id, or the place where inserting it keeps the order.
    return part->end - part->count + (std::lower_bound(part->begin(), part->finish(), id) - part->begin());
}

QStringList IdBlocks::list() const
{
    return writer()();
}

std::function<QStringList()> IdBlocks::writer() const
{
    // The parts' lists are shared, never changed: a writer on another thread reads them as they are.
    struct Range
    {
        QStringList ids;
        qsizetype from, count;
    };
    std::vector<Range> ranges;
    ranges.reserve(m_parts.size());
    for (const Part &p : m_parts)
        ranges.push_back({p.ids, p.from, p.count});
    // Holds its own handles to the lists, so later edits of these blocks do not show in what it
    // writes.
    return [ranges = std::move(ranges), size = m_size] {
        QStringList out;
        out.reserve(size);
        for (const Range &r : ranges)
            for (qsizetype k = r.from; k < r.from + r.count; ++k)
                out.append(r.ids.at(k));
        return out;
    };
}

PreparedIds::PreparedIds(std::function<Made()> make)
{
    // A packaged_task cannot be copied; behind a shared pointer, the lambda given to the pool can.
    auto task = std::make_shared<std::packaged_task<Made()>>(std::move(make));
    m_pending = std::make_shared<std::future<Made>>(task->get_future());
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

PreparedIds::Made &PreparedIds::made() const
{
    // The first call blocks until the pool has made the list. A future gives its result once, so
    // it is dropped and later calls return m_made directly.
    if (m_pending) {
        m_made = m_pending->get();
        m_pending.reset();
    }
    return m_made;
}

SortedIds::SortedIds(QStringList ids)
    : PreparedIds([ids = std::move(ids)]() mutable {
        const auto notBefore = [](const QString &a, const QString &b) { return !(a < b); };
        // Looks for neighbours that do not strictly ascend, which finds both disorder and
        // duplicates: ["a", "a"] is caught, and ["b", "a", "b"] becomes ["a", "b"]. A list already
        // in order is neither sorted nor copied.
        if (std::adjacent_find(ids.cbegin(), ids.cend(), notBefore) != ids.cend()) {
            std::sort(ids.begin(), ids.end());
            ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        }
        return Made{IdBlocks(ids), {}};
    })
{
}

bool SortedIds::contains(const QString &id) const
{
    // The blocks are made without a lookup here, so indexOf would find nothing; the order of the
    // list serves instead. The size is checked first because lowerBound may give the end.
    const qsizetype at = ids().lowerBound(id);
    return at < ids().size() && ids().at(at) == id;
}

void SortedIds::toggle(const QString &id)
{
    // One search serves both cases: it gives the place to remove from or the place to insert at,
    // so the list stays sorted and without duplicates.
    const qsizetype index = ids().lowerBound(id);
    if (index < ids().size() && ids().at(index) == id)
        ids().removeAt(index);
    else
        ids().insert(index, id);
}

// The private constructor takes rvalue references, so the list is still whole when its size is
// read, whatever the order of the arguments. The size is thus known before the pool has made the
// blocks.
RecentIds::RecentIds(QStringList ids, std::shared_ptr<const QSet<QString>> known)
    : RecentIds(ids.size(), std::move(ids), std::move(known))
{
}

RecentIds::RecentIds(qsizetype size, QStringList &&ids, std::shared_ptr<const QSet<QString>> &&known)
    : PreparedIds([ids = std::move(ids), known]() {
        Made made;
        made.ids = IdBlocks(ids, known, &made.known);
        return made;
    })
    , m_knownIds(std::move(known))
    , m_size(size)
{
}

// Moves a known id to the front and drops the oldest beyond limit, which must not be negative.
// With known ids and a limit of 3, pushing c on [a, b, c] gives [c, a, b], and then d gives [d, c,
// a]. Waits for the pool if the list is not made yet.
void RecentIds::push(const QString &id, qsizetype limit)
{
    IdBlocks &list = ids();
    QStringList &known = made().known;
    const auto isKnown = [this](const QString &x) { return m_knownIds && m_knownIds->contains(x); };
    // The known ids are those of the list in its order: the first of an id is the first of it
    // there, the last of the list the last there.
    if (const qsizetype at = list.indexOf(id); at >= 0) {
        list.removeAt(at);
        if (isKnown(id))
            known.removeOne(id);
    }
    list.insert(0, id);
    if (isKnown(id))
        known.prepend(id);
    while (list.size() > limit) {
        // Tested before the id is removed from the list, since it decides whether known loses its
        // last entry too.
        if (isKnown(list.at(list.size() - 1)))
            known.removeLast();
        list.removeAt(list.size() - 1);
    }
    m_size = list.size();
}

} // namespace welding
