#include "screens/stored_list_merge.h"

#include "platform/store/preferences.h"
#include "screens/metal/flange_bolted_joint_integrity.h"
#include "screens/metal/welding_models.h"
#include "screens/part_finder_lite.h"
#include "screens/process/atex_substances.h"

#include <QJsonDocument>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace stored_lists {
namespace {

// A stored text; nullopt for a value that is there and no text.
std::optional<QString> textOf(const std::optional<QVariant> &value, bool *absent = nullptr)
{
    if (absent)
        *absent = !value;
    if (!value)
        return QString();
    if (value->typeId() != QMetaType::QString)
        return std::nullopt;
    return value->toString();
}

QStringList listOf(const std::optional<QVariant> &value)
{
    return value && value->typeId() == QMetaType::QStringList ? value->toStringList() : QStringList();
}

bool isList(const std::optional<QVariant> &value)
{
    return !value || value->typeId() == QMetaType::QStringList;
}

// How many leading entries of `list` a run put first since `base` (new ones, or ones moved
// first): those before the longest end of the list that keeps base's order.
qsizetype frontOf(const QStringList &list, const QStringList &base)
{
    qsizetype i = list.size(), j = base.size();
    while (i > 0) {
        while (j > 0 && base[j - 1] != list[i - 1])
            --j;
        if (j == 0)
            break;
        --i;
        --j;
    }
    return i;
}

// The join of a list kept newest first, each entry given by its exact text and told apart from
// the others by its key: the entries this run put first, then the other run's, then the rest of
// this run's list without the entries the other run removed; `before` (when given) then orders
// them; a key comes once, the first; at most `limit` entries, or as many as either run kept.
// Gives, for each entry, whether it is this run's (true) and its place in that list.
std::vector<std::pair<bool, qsizetype>> joinNewestFirst(const QStringList &base, const QStringList &theirs, const QStringList &theirKeys,
                                                        const QStringList &mine, const QStringList &myKeys,
                                                        qsizetype limit,
                                                        const std::function<bool(bool, qsizetype, bool, qsizetype)> &before = {})
{
    const QSet<QString> kept(theirs.cbegin(), theirs.cend());
    QSet<QString> removed;
    for (const QString &entry : base)
        if (!kept.contains(entry))
            removed.insert(entry);
    std::vector<std::pair<bool, qsizetype>> order;
    const qsizetype myFront = frontOf(mine, base), theirFront = frontOf(theirs, base);
    for (qsizetype i = 0; i < myFront; ++i)
        order.emplace_back(true, i);
    for (qsizetype i = 0; i < theirFront; ++i)
        order.emplace_back(false, i);
    for (qsizetype i = myFront; i < mine.size(); ++i)
        if (!removed.contains(mine[i]))
            order.emplace_back(true, i);
    if (before)
        std::stable_sort(order.begin(), order.end(), [&before](const auto &a, const auto &b) {
            return before(a.first, a.second, b.first, b.second);
        });
    QSet<QString> seen;
    std::vector<std::pair<bool, qsizetype>> out;
    const qsizetype bound = qMax(limit, qMax(mine.size(), theirs.size()));
    for (const auto &[own, index] : order) {
        const QString &key = own ? myKeys[index] : theirKeys[index];
        if (seen.contains(key))
            continue;
        seen.insert(key);
        out.emplace_back(own, index);
        if (qsizetype(out.size()) == bound)
            break;
    }
    return out;
}

constexpr qsizetype kUnbounded = std::numeric_limits<qsizetype>::max();

// Appends the items of `from` that `to` does not hold, in their order.
template <typename List>
void appendMissing(List &to, const List &from)
{
    for (const auto &item : from)
        if (std::find(to.begin(), to.end(), item) == to.end())
            to.push_back(item);
}

// A stored history: none is an empty one; nullopt when it cannot be read as one. The elements
// that are no entries go to `others`.
std::optional<part_finder::History> historyOf(const std::optional<QVariant> &value, QStringList *others = nullptr)
{
    if (!value)
        return part_finder::History();
    if (value->typeId() != QMetaType::QString)
        return std::nullopt;
    return part_finder::historyFromJson(value->toString(), others);
}

QString historyText(const part_finder::HistoryItem &item)
{
    return item.mpn + u'\n' + QString::number(item.ts);
}

} // namespace

std::optional<QVariant> joinHistories(const std::optional<QVariant> &base, const std::optional<QVariant> &theirs,
                                      const std::optional<QVariant> &mine)
{
    using part_finder::History;
    QStringList theirOthers, myOthers;
    const std::optional<History> their = historyOf(theirs, &theirOthers), own = historyOf(mine, &myOthers);
    // What cannot be read as a history is not joined: the later write stands.
    if (!their || !own)
        return mine;
    QStringList baseOthers;
    const History from = historyOf(base, &baseOthers).value_or(History());
    const auto lists = [](const History &h, QStringList &texts, QStringList &keys) {
        for (const part_finder::HistoryItem &item : h) {
            texts << historyText(item);
            keys << item.mpn.toLower();
        }
    };
    QStringList baseTexts, baseKeys, theirTexts, theirKeys, myTexts, myKeys;
    lists(from, baseTexts, baseKeys);
    lists(*their, theirTexts, theirKeys);
    lists(*own, myTexts, myKeys);
    const auto at = [&](bool mineSide, qsizetype i) -> const part_finder::HistoryItem & {
        return mineSide ? (*own)[i] : (*their)[i];
    };
    // Newest first, as the history is read back.
    const auto order = joinNewestFirst(baseTexts, theirTexts, theirKeys, myTexts, myKeys,
                                       part_finder::kHistoryLimit, [&at](bool a, qsizetype i, bool b, qsizetype j) {
                                           return at(a, i).ts > at(b, j).ts;
                                       });
    History joined;
    joined.reserve(qsizetype(order.size()));
    for (const auto &[own, index] : order)
        joined.append(at(own, index));
    // The elements that are no entries: this run's, and those the other run added.
    for (const QString &other : std::as_const(theirOthers))
        if (!myOthers.contains(other) && !baseOthers.contains(other))
            myOthers.append(other);
    if (joined.isEmpty() && myOthers.isEmpty() && !mine)
        return std::nullopt;
    return QVariant(part_finder::historyToJson(joined, myOthers));
}

std::optional<QVariant> joinFlangeRecords(const std::optional<QVariant> &base, const std::optional<QVariant> &theirs,
                                          const std::optional<QVariant> &mine)
{
    bool theirsAbsent = false, mineAbsent = false;
    const std::optional<QString> theirText = textOf(theirs, &theirsAbsent), myText = textOf(mine, &mineAbsent);
    if (!theirText || !myText)
        return mine;
    const flange::RecordList their = flange::readRecords(*theirText, !theirsAbsent);
    flange::RecordList own = flange::readRecords(*myText, !mineAbsent);
    if (their.unreadable || own.unreadable)
        return mine;
    const std::optional<QString> baseText = textOf(base);
    const flange::RecordList from = baseText ? flange::readRecords(*baseText, true) : flange::RecordList();
    const auto lists = [](const flange::RecordList &list, QStringList &texts, QStringList &keys) {
        for (const flange::RecordList::Entry &entry : list.entries) {
            texts << entry.json;
            keys << entry.record.id;
        }
    };
    QStringList baseTexts, baseKeys, theirTexts, theirKeys, myTexts, myKeys;
    lists(from, baseTexts, baseKeys);
    lists(their, theirTexts, theirKeys);
    lists(own, myTexts, myKeys);
    const auto order = joinNewestFirst(baseTexts, theirTexts, theirKeys, myTexts, myKeys, kUnbounded);
    flange::RecordList joined;
    for (const auto &[mineSide, index] : order)
        joined.entries.push_back((mineSide ? own : their).entries[std::size_t(index)]);
    // The elements that are no records, of both.
    joined.otherItems = own.otherItems;
    appendMissing(joined.otherItems, their.otherItems);
    joined.blockTexts();
    return QVariant(flange::writeRecords(joined));
}

std::optional<QVariant> joinSubstances(const std::optional<QVariant> &base, const std::optional<QVariant> &theirs,
                                       const std::optional<QVariant> &mine)
{
    const std::optional<QString> theirText = textOf(theirs), myText = textOf(mine);
    if (!theirText || !myText)
        return mine;
    const atex::StoredSubstances their = atex::readStoredSubstances(theirs ? theirText : std::nullopt);
    const atex::StoredSubstances own = atex::readStoredSubstances(mine ? myText : std::nullopt);
    if (!their.writeBack || !own.writeBack)
        return mine;
    const std::optional<QString> baseText = textOf(base);
    const atex::StoredSubstances from = atex::readStoredSubstances(base && baseText ? baseText : std::nullopt);
    using Presets = std::map<QString, atex::SubstancePreset>;
    const auto byId = [](const std::vector<atex::SubstancePreset> &list) {
        Presets out;
        for (const atex::SubstancePreset &p : list)
            out.emplace(p.id, p);
        return out;
    };
    const Presets b = byId(from.presets), t = byId(their.presets), m = byId(own.presets);
    QSet<QString> ids;
    for (const Presets *list : {&b, &t, &m})
        for (const auto &entry : *list)
            ids.insert(entry.first);
    // A substance this run added, edited or deleted is as this run left it; any other as the
    // other run left it.
    std::vector<atex::SubstancePreset> joined;
    for (const QString &id : ids) {
        const auto inBase = b.find(id), inTheirs = t.find(id), inMine = m.find(id);
        const bool changedHere = (inBase == b.end()) != (inMine == m.end())
                                 || (inMine != m.end() && !(inMine->second == inBase->second));
        const Presets::const_iterator kept = changedHere ? inMine : inTheirs;
        if (kept != (changedHere ? m.end() : t.end()))
            joined.push_back(kept->second);
    }
    atex::ensureManual(joined);
    atex::sortPresets(joined);
    QList<QJsonValue> kept = own.kept;
    appendMissing(kept, their.kept);
    return QVariant(atex::substancesToJson(joined, kept));
}

std::optional<QVariant> joinFavourites(const std::optional<QVariant> &base, const std::optional<QVariant> &theirs,
                                       const std::optional<QVariant> &mine)
{
    if (!isList(theirs) || !isList(mine))
        return mine;
    const QStringList from = listOf(base), own = listOf(mine);
    const QSet<QString> b(from.cbegin(), from.cend()), m(own.cbegin(), own.cend());
    QSet<QString> joined;
    for (const QString &id : listOf(theirs))
        if (!b.contains(id) || m.contains(id))
            joined.insert(id);
    for (const QString &id : own)
        if (!b.contains(id))
            joined.insert(id);
    QStringList out(joined.cbegin(), joined.cend());
    std::sort(out.begin(), out.end());
    if (out.isEmpty() && !mine)
        return std::nullopt;
    return QVariant(out);
}

std::optional<QVariant> joinRecents(const std::optional<QVariant> &base, const std::optional<QVariant> &theirs,
                                    const std::optional<QVariant> &mine)
{
    if (!isList(theirs) || !isList(mine))
        return mine;
    const QStringList from = listOf(base), their = listOf(theirs), own = listOf(mine);
    const auto order = joinNewestFirst(from, their, their, own, own, welding::kMaxRecents);
    QStringList out;
    for (const auto &[mineSide, index] : order)
        out << (mineSide ? own : their)[index];
    if (out.isEmpty() && !mine)
        return std::nullopt;
    return QVariant(out);
}

void installJoins()
{
    platform::setListMerge(platform::PrefKey::PartFinderHistory, joinHistories);
    platform::setListMerge(platform::PrefKey::FlangeRecords, joinFlangeRecords);
    platform::setListMerge(platform::PrefKey::AtexSubstances, joinSubstances);
    platform::setListMerge(platform::PrefKey::WeldFavourites, joinFavourites);
    platform::setListMerge(platform::PrefKey::WeldRecent, joinRecents);
}

} // namespace stored_lists
