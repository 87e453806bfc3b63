#include "screens/metal/flange_bolted_joint_integrity.h"
#include "screens/metal/welding_models.h"
#include "screens/part_finder_lite.h"
#include "screens/process/atex_substances.h"
#include "screens/stored_list_merge.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace stored_lists;

namespace {

using Value = std::optional<QVariant>;

// A history text of "mpn@ts" entries, in the order given.
Value history(const QStringList &entries)
{
    part_finder::History h;
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(u'@');
        h.append({parts[0], parts[1].toLongLong()});
    }
    return QVariant(part_finder::historyToJson(h));
}

QStringList entriesOf(const Value &value)
{
    if (!value)
        return {u"(none)"_qs};
    QStringList out;
    for (const part_finder::HistoryItem &item : part_finder::historyFromJson(value->toString()).value_or(part_finder::History()))
        out << item.mpn + u'@' + QString::number(item.ts);
    return out;
}

Value records(const QStringList &ids)
{
    QStringList objects;
    for (const QString &id : ids)
        objects << u"{\"id\":\""_qs + id + u"\",\"tag\":\"T-"_qs + id + u"\"}"_qs;
    return QVariant(u'[' + objects.join(u',') + u']');
}

QStringList recordIds(const Value &value)
{
    if (!value)
        return {u"(none)"_qs};
    QStringList out;
    for (const flange::RecordList::Entry &entry : flange::readRecords(value->toString(), true).entries)
        out << entry.record.id + u'/' + entry.record.tag;
    return out;
}

// The built-ins and custom substances "id=name".
Value substances(const QStringList &customs)
{
    std::vector<atex::SubstancePreset> list = atex::builtInPresets();
    for (const QString &custom : customs) {
        const QStringList parts = custom.split(u'=');
        list.push_back({u"custom:"_qs + parts[0], parts[1], 300.0});
    }
    atex::sortPresets(list);
    return QVariant(atex::substancesToJson(list));
}

QStringList customsOf(const Value &value)
{
    QStringList out;
    for (const atex::SubstancePreset &p : atex::readStoredSubstances(value ? std::optional(value->toString()) : std::nullopt).presets)
        if (p.customName)
            out << p.id.sliced(7) + u'=' + *p.customName;
    return out;
}

Value ids(const QStringList &list)
{
    return QVariant(list);
}

QStringList listOf(const Value &value)
{
    return value ? value->toStringList() : QStringList{u"(none)"_qs};
}

QStringList numbered(const QString &prefix, int count)
{
    QStringList out;
    for (int k = 0; k < count; ++k)
        out << prefix + QString::number(k);
    return out;
}

} // namespace

TEST(StoredListJoin, HistoriesKeepTheSearchesOfBothRunsNewestFirstOncePerPartNumber)
{
    struct Case
    {
        const char *what;
        Value base, theirs, mine;
        QStringList expected;
    };
    QStringList fifty, theirsLong{u"X@100"_qs}, mineLong{u"Y@101"_qs}, expectedLong{u"Y@101"_qs, u"X@100"_qs};
    for (int k = 50; k >= 1; --k)
        fifty << u"P"_qs + QString::number(k) + u'@' + QString::number(k);
    theirsLong += fifty.mid(0, 49);
    mineLong += fifty.mid(0, 49);
    expectedLong += fifty.mid(0, 48);
    const Case cases[] = {
        {"each searched another part", history({u"A@1"_qs}), history({u"B@3"_qs, u"A@1"_qs}),
         history({u"C@2"_qs, u"A@1"_qs}), {u"B@3"_qs, u"C@2"_qs, u"A@1"_qs}},
        {"both searched one part (letter case aside)", history({u"A@1"_qs, u"B@0"_qs}),
         history({u"a@5"_qs, u"B@0"_qs}), history({u"A@4"_qs, u"B@0"_qs}), {u"a@5"_qs, u"B@0"_qs}},
        {"this run deleted an entry, the other searched", history({u"A@2"_qs, u"B@1"_qs}),
         history({u"C@3"_qs, u"A@2"_qs, u"B@1"_qs}), history({u"A@2"_qs}), {u"C@3"_qs, u"A@2"_qs}},
        {"the other run deleted an entry, this one searched it again", history({u"A@2"_qs, u"B@1"_qs}),
         history({u"A@2"_qs}), history({u"B@9"_qs, u"A@2"_qs}), {u"B@9"_qs, u"A@2"_qs}},
        {"this run cleared the history, the other searched", history({u"A@2"_qs, u"B@1"_qs}),
         history({u"C@3"_qs, u"A@2"_qs, u"B@1"_qs}), std::nullopt, {u"C@3"_qs}},
        {"the other run cleared it, this one searched", history({u"A@2"_qs}), std::nullopt,
         history({u"D@5"_qs, u"A@2"_qs}), {u"D@5"_qs}},
        {"both searched a full history: each search costs one oldest entry", history(fifty), history(theirsLong),
         history(mineLong), expectedLong},
        {"the other run's text is no history: this run's write stands", history({u"A@1"_qs}),
         QVariant(u"[{\"mpn\":"_qs), history({u"C@2"_qs, u"A@1"_qs}), {u"C@2"_qs, u"A@1"_qs}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(entriesOf(joinHistories(c.base, c.theirs, c.mine)), c.expected) << c.what;
    EXPECT_EQ(joinHistories(history({u"A@2"_qs}), history({u"A@2"_qs}), std::nullopt), std::nullopt)
        << "a history cleared by this run and not searched since stays removed";
    // Elements that are no entries are no damage: the histories are joined, and what either kept
    // besides its entries stays, once.
    const Value joined = joinHistories(history({u"A@1"_qs}), QVariant(u"[{\"mpn\":\"B\",\"ts\":3},42,{\"mpn\":\"A\",\"ts\":1}]"_qs),
                                       QVariant(u"[{\"mpn\":\"C\",\"ts\":2},{\"mpn\":\"A\",\"ts\":1},\"x\",42]"_qs));
    EXPECT_EQ(entriesOf(joined), (QStringList{u"B@3"_qs, u"C@2"_qs, u"A@1"_qs}));
    ASSERT_TRUE(joined);
    EXPECT_TRUE(joined->toString().endsWith(u",\"x\",42]"_qs)) << joined->toString().toStdString();
    // One this run's write no longer holds (the history cleared) stays away.
    const Value cleared = joinHistories(QVariant(u"[42]"_qs), QVariant(u"[{\"mpn\":\"B\",\"ts\":3},42]"_qs), std::nullopt);
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->toString(), u"[{\"mpn\":\"B\",\"ts\":3}]"_qs);
}

TEST(StoredListJoin, FlangeRecordsKeepWhatEitherAddedAndLoseWhatEitherDeleted)
{
    struct Case
    {
        const char *what;
        QStringList base, theirs, mine, expected;
    };
    const Case cases[] = {
        {"both added a record", {u"1"_qs}, {u"3"_qs, u"1"_qs}, {u"2"_qs, u"1"_qs},
         {u"2/T-2"_qs, u"3/T-3"_qs, u"1/T-1"_qs}},
        {"this run deleted one, the other added", {u"1"_qs, u"2"_qs}, {u"3"_qs, u"1"_qs, u"2"_qs}, {u"2"_qs},
         {u"3/T-3"_qs, u"2/T-2"_qs}},
        {"the other deleted one, this one added", {u"1"_qs, u"2"_qs}, {u"1"_qs}, {u"4"_qs, u"1"_qs, u"2"_qs},
         {u"4/T-4"_qs, u"1/T-1"_qs}},
        {"both deleted the same one", {u"1"_qs, u"2"_qs}, {u"2"_qs}, {u"2"_qs}, {u"2/T-2"_qs}},
        {"the first records of an empty store", {}, {u"5"_qs}, {u"6"_qs}, {u"6/T-6"_qs, u"5/T-5"_qs}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(recordIds(joinFlangeRecords(records(c.base), records(c.theirs), records(c.mine))), c.expected)
            << c.what;
    // A value of the other run that is no list of records is not joined.
    EXPECT_EQ(recordIds(joinFlangeRecords(records({}), QVariant(u"{"_qs), records({u"7"_qs}))),
              QStringList{u"7/T-7"_qs});
}

TEST(StoredListJoin, SubstancesTakeEachRunsOwnAdditionsEditsAndDeletions)
{
    struct Case
    {
        const char *what;
        QStringList base, theirs, mine, expected;
    };
    const Case cases[] = {
        {"both added one", {}, {u"1=Solvent X"_qs}, {u"2=Resin"_qs}, {u"1=Solvent X"_qs, u"2=Resin"_qs}},
        {"this run edited one, the other deleted another", {u"1=A"_qs, u"2=B"_qs}, {u"1=A"_qs},
         {u"1=A2"_qs, u"2=B"_qs}, {u"1=A2"_qs}},
        {"the other edited one this run left alone", {u"1=A"_qs}, {u"1=A3"_qs}, {u"1=A"_qs, u"4=D"_qs},
         {u"1=A3"_qs, u"4=D"_qs}},
        {"this run deleted one the other edited", {u"1=A"_qs}, {u"1=A3"_qs}, {}, {}},
    };
    for (const Case &c : cases) {
        const Value joined = joinSubstances(substances(c.base), substances(c.theirs), substances(c.mine));
        EXPECT_EQ(customsOf(joined), c.expected) << c.what;
        EXPECT_EQ(atex::readStoredSubstances(joined->toString()).presets.size(),
                  atex::builtInPresets().size() + std::size_t(c.expected.size()))
            << c.what << ": the built-ins stay";
    }
}

TEST(StoredListJoin, WeldingFavouritesAndRecentsKeepBothRunsChanges)
{
    struct Case
    {
        const char *what;
        bool recents;
        QStringList base, theirs, mine, expected;
    };
    QStringList full = numbered(u"m"_qs, welding::kMaxRecents), theirsFull{u"t"_qs}, mineFull{u"n"_qs},
                expectedFull{u"n"_qs, u"t"_qs};
    theirsFull += full.mid(0, welding::kMaxRecents - 1);
    mineFull += full.mid(0, welding::kMaxRecents - 1);
    expectedFull += full.mid(0, welding::kMaxRecents - 2);
    const Case cases[] = {
        {"favourites: this run removed one, the other added one", false, {u"a"_qs, u"b"_qs},
         {u"a"_qs, u"b"_qs, u"c"_qs}, {u"b"_qs}, {u"b"_qs, u"c"_qs}},
        {"favourites: both added, one removed by the other", false, {u"b"_qs}, {u"d"_qs}, {u"a"_qs, u"b"_qs},
         {u"a"_qs, u"d"_qs}},
        {"recents: the other moved one first, this run opened a new one", true, {u"a"_qs, u"b"_qs, u"c"_qs},
         {u"c"_qs, u"a"_qs, u"b"_qs}, {u"x"_qs, u"a"_qs, u"b"_qs, u"c"_qs},
         {u"x"_qs, u"c"_qs, u"a"_qs, u"b"_qs}},
        {"recents: both opened the same one", true, {u"a"_qs, u"b"_qs}, {u"b"_qs, u"a"_qs}, {u"b"_qs, u"a"_qs},
         {u"b"_qs, u"a"_qs}},
        {"recents: a full list keeps its bound", true, full, theirsFull, mineFull, expectedFull},
    };
    for (const Case &c : cases) {
        const Value joined = c.recents ? joinRecents(ids(c.base), ids(c.theirs), ids(c.mine))
                                       : joinFavourites(ids(c.base), ids(c.theirs), ids(c.mine));
        EXPECT_EQ(listOf(joined), c.expected) << c.what;
    }
}
