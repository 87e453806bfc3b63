/*
 * Checks the welding guide's data layer from single values up to the shipped files: lenient JSON
 * reading, token and rule matching, language choice, and the id lists behind favourites and
 * recents. Small builders make materials and rules by hand for the matching tests, while the
 * repository tests load asynchronously and wait in an event loop for the answer. Those loads share
 * a cache that outlives a single test, so each test that loads clears it first. The list tests run
 * every change on a plain QStringList as well and compare the two after it, or after a whole run
 * of changes.
 */
#include "screens/metal/welding_models.h"
#include "screens/metal/welding_repo.h"
#include "support/ui_driver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

using namespace welding;

namespace {

// Malformed text or a root that is not an object gives an empty object, so a typo in a literal
// shows up as default values and not as a parse error.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

BaseMaterial mat(const QString &id, const QString &group, const QStringList &aliases = {}, const QString &name = {})
{
    BaseMaterial m;
    m.id = id;
    m.group = group;
    m.aliases = aliases;
    m.name = name;
    return m;
}

WeldingRule rule(const QStringList &a, const QStringList &b, const QString &notes = {})
{
    WeldingRule r;
    r.a = a;
    r.b = b;
    r.notes = notes;
    return r;
}

// Runs the event loop until the load has answered (it reads on a pool thread).
WeldingRepo::LoadResult loadNow(const QString &language)
{
    // The optional separates "not answered yet" from an answer that carries an error, since a
    // failed load calls back too.
    std::optional<WeldingRepo::LoadResult> result;
    WeldingRepo::load(language, [&result](const WeldingRepo::LoadResult &r) { result = r; });
    // A timeout is returned as a failed load with its own error text, so callers handle it through
    // the same null db check.
    if (!testing_ui::waitUntil([&result] { return result.has_value(); }, 30000))
        return {nullptr, u"no answer"_qs, {}};
    return *result;
}

} // namespace

// Case and outer spaces are ignored, but separators count: "fluxcore" and "FLUX_CORE" are both
// known, "FLUX-CORE" and "SUB ARC" are not. Missing, blank and unknown text all give nullopt,
// leaving the choice of a default to the caller.
TEST(WeldingModels, ProcessFromText)
{
    struct Case
    {
        std::optional<QString> text;
        std::optional<WeldProcess> process;
    };
    const Case cases[] = {
        {u"SMAW"_qs, WeldProcess::smaw},     {u"tig"_qs, WeldProcess::gtaw},        {u"  Mag "_qs, WeldProcess::gmaw},
        {u"stick"_qs, WeldProcess::smaw},    {u"Arc"_qs, WeldProcess::smaw},        {u"fluxcore"_qs, WeldProcess::fcaw},
        {u"FLUX_CORE"_qs, WeldProcess::fcaw}, {u"sub_arc"_qs, WeldProcess::saw},    {u"subarc"_qs, WeldProcess::saw},
        {u"tozaltı"_qs, WeldProcess::saw},   {u"FLUX-CORE"_qs, std::nullopt},       {u"SUB ARC"_qs, std::nullopt},
        {u"  "_qs, std::nullopt},            {std::nullopt, std::nullopt},          {u"GTAWX"_qs, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(weldProcessFromString(c.text), c.process) << c.text.value_or(u"<none>"_qs).toStdString();
    // This form carries the type name and is not the one stored in JSON, where a process is
    // written as plain upper case such as "SAW".
    EXPECT_EQ(toString(WeldProcess::gtaw), u"WeldProcess.gtaw");
}

TEST(WeldingModels, RecommendationReadsLeniently)
{
    const FillerRec none = FillerRec::fromJson({});
    EXPECT_EQ(none.process, WeldProcess::gtaw);
    EXPECT_EQ(none.gas, u"-");
    EXPECT_TRUE(none.aws.isEmpty());
    // The first two are spellings that weldProcessFromString rejects. An unreadable process must
    // not lose the recommendation, so it falls back to gtaw just like an absent one.
    for (const char *json : {R"({"process":"FLUX-CORE"})", R"({"process":"SUB ARC"})", R"({"process":7})",
                             R"({"process":null})", R"({"process":""})"})
        EXPECT_EQ(FillerRec::fromJson(parse(json)).process, WeldProcess::gtaw) << json;
    // An empty gas is a value and is kept; only null or a missing key turns into "-".
    EXPECT_EQ(FillerRec::fromJson(parse(R"({"gas":""})")).gas, u"");
    EXPECT_EQ(FillerRec::fromJson(parse(R"({"gas":null})")).gas, u"-");
    // Strings are trimmed and numbers become text, so why reads "12.5". In alternatives the null
    // and the blank entry are dropped while 5 stays as "5", leaving two of the four.
    const FillerRec r = FillerRec::fromJson(
        parse(R"({"process":" mig ","aws":" ER70S-6 ","gas":"M21","why":12.5,"alternatives":["ER70S-3",null," ",5]})"));
    EXPECT_EQ(r.process, WeldProcess::gmaw);
    EXPECT_EQ(r.aws, u"ER70S-6");
    EXPECT_EQ(r.why, u"12.5");
    EXPECT_EQ(r.alternatives, (QStringList{u"ER70S-3"_qs, u"5"_qs}));
}

TEST(WeldingModels, RecommendationJsonRoundTrip)
{
    const FillerRec plain{WeldProcess::saw, u"F7A2-EM12K"_qs, u"-"_qs, u"Thick."_qs, {}};
    const QJsonObject json = plain.toJson();
    // QJsonObject returns its keys sorted, hence the alphabetical order here. An empty
    // alternatives list is left out of the object altogether and reads back as empty, so the round
    // trip still compares equal.
    EXPECT_EQ(json.keys(), (QStringList{u"aws"_qs, u"gas"_qs, u"process"_qs, u"why"_qs}));
    EXPECT_EQ(json.value(u"process").toString(), u"SAW");
    EXPECT_EQ(FillerRec::fromJson(json), plain);
    const FillerRec withAlternatives{WeldProcess::fcaw, u"E71T-1"_qs, u"C1"_qs, u""_qs, {u"E70T-1"_qs}};
    EXPECT_TRUE(withAlternatives.toJson().contains(u"alternatives"));
    EXPECT_EQ(FillerRec::fromJson(withAlternatives.toJson()), withAlternatives);
}

TEST(WeldingModels, MaterialsAndListsReadLeniently)
{
    // An object where an array is expected counts as no materials; it is not taken as a single
    // entry.
    EXPECT_TRUE(WeldingDb::fromJson(parse(R"({"materials":{"id":"x"}})")).materials.isEmpty());
    EXPECT_TRUE(WeldingDb::fromJson(parse(R"({"materials":"x","rules":5})")).materials.isEmpty());
    // Entries that are not objects are skipped, but an object is kept even when it lacks every
    // expected field. Of three materials only {"name":"N"} remains, with an empty id, so code
    // using the list can't rely on ids being filled. The empty rule is kept in the same way.
    const WeldingDb db = WeldingDb::fromJson(parse(R"({"materials":["a",3,{"name":"N"}],"rules":[{},"x"]})"));
    ASSERT_EQ(db.materials.size(), 1);
    EXPECT_TRUE(db.materials[0].id.isEmpty());
    EXPECT_TRUE(db.materials[0].recs.isEmpty());
    EXPECT_TRUE(db.materials[0].aliases.isEmpty());
    EXPECT_EQ(db.rules.size(), 1);

    // A bare string is accepted where a list is expected and becomes a list of one trimmed entry.
    EXPECT_EQ(BaseMaterial::fromJson(parse(R"({"id":"  ss304 ","aliases":"  1.4301  "})")).aliases,
              QStringList{u"1.4301"_qs});
    EXPECT_EQ(BaseMaterial::fromJson(parse(R"({"id":"  ss304 "})")).id, u"ss304");
    EXPECT_EQ(BaseMaterial::fromJson(parse(R"({"aliases":["  1.4301  ",null,""," "]})")).aliases,
              QStringList{u"1.4301"_qs});
    // A comma does not split the text, and the repeated "x" below is kept: the reader cleans up
    // entries but does not interpret or deduplicate them.
    EXPECT_EQ(stringList(QJsonValue(u"a, b"_qs)), QStringList{u"a, b"_qs});
    EXPECT_EQ(stringList(QJsonValue(true)), QStringList{u"true"_qs});
    EXPECT_EQ(stringList(QJsonValue(u"  "_qs)), QStringList{});
    EXPECT_EQ(stringList(QJsonArray{u"x"_qs, u"x"_qs}), (QStringList{u"x"_qs, u"x"_qs}));
    const BaseMaterial m = BaseMaterial::fromJson(parse(R"({"recs":[1,{"aws":"E7018","process":"smaw"}],"cautions":["  hot "]})"));
    ASSERT_EQ(m.recs.size(), 1);
    EXPECT_EQ(m.recs[0].process, WeldProcess::smaw);
    EXPECT_EQ(m.cautions, QStringList{u"hot"_qs});
}

TEST(WeldingRules, TokenMatching)
{
    // The display name is set here to show that it takes no part in matching: the token "Name"
    // fails, while id, group and both aliases can each match.
    const BaseMaterial ss304 = mat(u"ss304"_qs, u"stainless_austenitic"_qs, {u"AISI 321"_qs, u"1.4541"_qs}, u"Name"_qs);
    struct Case
    {
        QString token;
        BaseMaterial material;
        bool matches;
    };
    // A star stands for any run of characters, including none, and the token must cover the whole
    // value: "304*" takes "304" and "304l" but not "S30400". "st*ss*" fits "stainless_duplex" as
    // st, ainle, ss, _duplex. Other characters are literal, so the dot in "1.45*" does not accept
    // the x of "1x4541", and a star does not run across a line break.
    const Case cases[] = {
        {u"   "_qs, ss304, false},
        {u"  *  "_qs, ss304, true},
        {u"SS304"_qs, ss304, true},
        {u"Stainless_Austenitic"_qs, ss304, true},
        {u"304*"_qs, mat(u"304"_qs, {}), true},
        {u"304*"_qs, mat(u"304l"_qs, {}), true},
        {u"304*"_qs, mat(u"304H"_qs, {}), true},
        {u"304*"_qs, mat(u"S30400"_qs, {}), false},
        {u"*321*"_qs, ss304, true},
        {u"1.45*"_qs, ss304, true},
        {u"1.45*"_qs, mat(u"1x4541"_qs, {}), false},
        {u"1.4541"_qs, mat(u"1x4541"_qs, {}), false},
        {u"1.4541"_qs, ss304, true},
        {u"Name"_qs, ss304, false},
        {u"stainless*"_qs, ss304, true},
        {u"st*ss*"_qs, mat(u"x"_qs, u"stainless_duplex"_qs), true},
        {u"a*"_qs, mat(u"a\nb"_qs, {}), false},
        {u"(x)+[y]^$*"_qs, mat(u"(x)+[y]^$z"_qs, {}), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.material.matchesToken(c.token), c.matches) << c.token.toStdString() << " / " << c.material.id.toStdString();
}

TEST(WeldingRules, PairsInEitherOrderAndFirstRuleWins)
{
    const BaseMaterial ss = mat(u"ss"_qs, u"stainless_austenitic"_qs);
    const BaseMaterial cs = mat(u"cs"_qs, u"carbon_steel"_qs);
    const WeldingRule r = rule({u"carbon_steel"_qs}, {u"stainless*"_qs});
    EXPECT_TRUE(r.matches(ss, cs));
    EXPECT_TRUE(r.matches(cs, ss));
    // Both sides have to be filled: carbon steel fits the first list, but nothing here fits
    // "stainless*". An empty side matches nothing, even when the other side is "*".
    EXPECT_FALSE(r.matches(cs, cs));
    EXPECT_FALSE(rule({}, {u"*"_qs}).matches(cs, cs));
    // One material may fill both sides, here by its id on one and by its group on the other.
    EXPECT_TRUE(rule({u"cs"_qs}, {u"carbon_steel"_qs}).matches(cs, cs));

    WeldingDb db;
    EXPECT_EQ(db.findRule(ss, cs), nullptr);
    // The nickel rule fits neither material and is passed over, then the broad rule wins although
    // a narrower one follows. Position decides, not precision, so in a database the specific rules
    // have to stand before the wildcard ones.
    db.rules = {rule({u"nickel"_qs}, {u"*"_qs}, u"n"_qs), rule({u"*"_qs}, {u"*"_qs}, u"broad"_qs),
                rule({u"carbon_steel"_qs}, {u"stainless*"_qs}, u"narrow"_qs)};
    ASSERT_NE(db.findRule(ss, cs), nullptr);
    EXPECT_EQ(db.findRule(ss, cs)->notes, u"broad");
}

TEST(WeldingRepo, LanguageCodesAndAssets)
{
    // Codes are trimmed, lower-cased and cut at the underscore, so "EN_us" gives "en". "ua" and
    // "ch" are accepted as other names for uk and zh, and an empty or unsupported code becomes tr.
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"EN_us", u"en"}, {u" de ", u"de"}, {u"ua", u"uk"}, {u"uk", u"uk"}, {u"ch", u"zh"}, {u"zh_Hans", u"zh"},
        {u"tr", u"tr"},    {u"", u"tr"},     {u"pt", u"tr"}, {u"AR", u"ar"}, {u"hi", u"hi"}, {u"az", u"az"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(WeldingRepo::normalizeLang(QString::fromUtf16(in)), QString::fromUtf16(out));
    EXPECT_EQ(WeldingRepo::assetForLang(u"en"_qs), u"assets/welding/welding_db_en.json");
    EXPECT_EQ(WeldingRepo::assetForLang(u"tr"_qs), u"assets/welding/welding_db_tr.json");
    EXPECT_EQ(WeldingRepo::assetForLang(u"xx"_qs), u"assets/welding/welding_db_tr.json");
}

TEST(WeldingRepo, FallsBackToTurkishCachesAndFails)
{
    // From a cold cache, whatever ran before in this process.
    WeldingRepo::clearCache();
    // The reader below fills this list during a load; the test inspects and clears it only after
    // loadNow has returned, and changes the files at the same points.
    QStringList reads;
    QMap<QString, QByteArray> files{{u"assets/welding/welding_db_tr.json"_qs, R"({"materials":[{"id":"tr"}]})"}};
    ScopedAssetReader scope([&](const QString &path, QString *error) -> std::optional<QByteArray> {
        reads << path;
        if (!files.contains(path)) {
            *error = u"missing "_qs + path;
            return std::nullopt;
        }
        return files.value(path);
    });
    QStringList log;
    // qInstallMessageHandler takes a plain function pointer, which a capturing lambda can't
    // become, so the handler reaches the local log through this static. It is set before the
    // handler is installed because a message may arrive right away.
    static QStringList *sink = nullptr;
    sink = &log;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { sink->append(text); });

    WeldingRepo::LoadResult de = loadNow(u"de"_qs);
    ASSERT_TRUE(de.db);
    EXPECT_EQ(de.db->materials[0].id, u"tr");
    EXPECT_EQ(reads, (QStringList{u"assets/welding/welding_db_de.json"_qs, u"assets/welding/welding_db_tr.json"_qs}));
    EXPECT_EQ(log, QStringList{u"WeldingRepo: de asset missing, fallback to TR. (missing assets/welding/welding_db_de.json)"_qs});
    // Cached: served again without a read, also when the file changes.
    files[u"assets/welding/welding_db_tr.json"_qs] = "[1]";
    reads.clear();
    // "DE_de" normalizes to de and hits the same cache entry. Equal pointers show that the stored
    // database itself is handed out, not a new one with the same content.
    EXPECT_EQ(loadNow(u"DE_de"_qs).db, de.db);
    EXPECT_TRUE(reads.isEmpty());

    // A root that is not an object fails, and nothing is cached.
    WeldingRepo::LoadResult tr = loadNow(u"tr"_qs);
    // This load reads the changed file although de was served from the Turkish one: a fallback
    // result is cached for the requested language only.
    EXPECT_FALSE(tr.db);
    EXPECT_EQ(tr.error, u"Welding DB root must be a JSON object.");
    // The error now differs from the one before, which shows that the earlier failure was not
    // remembered and the file was read again.
    files[u"assets/welding/welding_db_tr.json"_qs] = "{\"materials\": [";
    WeldingRepo::LoadResult broken = loadNow(u"tr"_qs);
    EXPECT_FALSE(broken.db);
    EXPECT_TRUE(broken.error.startsWith(u"FormatException: "));
    // With no file at all, tr has nothing to fall back to, so the reader's error comes through
    // unchanged and nothing is logged. For fr the fallback is logged once, and the error returned
    // is that of the Turkish file tried last.
    files.clear();
    log.clear();
    WeldingRepo::LoadResult none = loadNow(u"tr"_qs);
    EXPECT_EQ(none.error, u"missing assets/welding/welding_db_tr.json");
    EXPECT_TRUE(log.isEmpty());
    WeldingRepo::LoadResult fr = loadNow(u"fr"_qs);
    EXPECT_EQ(fr.error, u"missing assets/welding/welding_db_tr.json");
    EXPECT_EQ(log.size(), 1);
    // The handler writes into the local log, so the previous one has to be back before that list
    // goes out of scope.
    qInstallMessageHandler(previous);
}

// The shipped files: every language reads, holds the same materials and rules, and every pair of
// materials is covered by a rule.
TEST(WeldingRepo, ShippedDatabasesAgree)
{
    // The fallback test leaves its one-material database cached for de; without this, a run in the
    // same process would compare that one.
    WeldingRepo::clearCache();
    const WeldingRepo::LoadResult tr = loadNow(u"tr"_qs);
    ASSERT_TRUE(tr.db) << tr.error.toStdString();
    EXPECT_GE(tr.db->materials.size(), 40);
    for (const char16_t *lang : {u"en", u"de", u"es", u"fr", u"it", u"ru", u"uk", u"az", u"ar", u"hi", u"zh"}) {
        QString error;
        // The file is read directly as well because load would hide a missing one: it would fall
        // back to Turkish, and comparing Turkish with itself would pass.
        EXPECT_TRUE(WeldingRepo::readResource(WeldingRepo::assetForLang(QString::fromUtf16(lang)), &error)) << error.toStdString();
        const WeldingRepo::LoadResult r = loadNow(QString::fromUtf16(lang));
        ASSERT_TRUE(r.db) << r.error.toStdString();
        // These sizes stop the test on a mismatch, since the loops below use one index for both
        // databases.
        ASSERT_EQ(r.db->materials.size(), tr.db->materials.size());
        ASSERT_EQ(r.db->rules.size(), tr.db->rules.size());
        for (int i = 0; i < r.db->materials.size(); ++i) {
            const BaseMaterial &a = r.db->materials[i];
            const BaseMaterial &b = tr.db->materials[i];
            EXPECT_EQ(a.id, b.id);
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.group, b.group);
            EXPECT_EQ(a.aliases, b.aliases);
            // Cautions are translated, so only their number can be compared, and a reason only has
            // to be present. Ids, names, groups, aliases, filler codes and gases must be the same
            // in every language.
            EXPECT_EQ(a.cautions.size(), b.cautions.size());
            ASSERT_EQ(a.recs.size(), b.recs.size());
            for (int k = 0; k < a.recs.size(); ++k) {
                EXPECT_EQ(a.recs[k].aws, b.recs[k].aws);
                EXPECT_EQ(a.recs[k].gas, b.recs[k].gas);
                EXPECT_FALSE(a.recs[k].why.isEmpty());
            }
        }
    }
    const QList<BaseMaterial> &ms = tr.db->materials;
    for (int i = 0; i < ms.size(); ++i) {
        EXPECT_FALSE(ms[i].recs.isEmpty()) << ms[i].id.toStdString();
        // Starting at i includes each material joined to itself. Rules match in either order, so
        // the reversed pairs need no check: 40 materials would give 820 pairs.
        for (int j = i; j < ms.size(); ++j)
            EXPECT_NE(tr.db->findRule(ms[i], ms[j]), nullptr) << ms[i].id.toStdString() << " + " << ms[j].id.toStdString();
    }
}

TEST(WeldingFavourites, KeptAsTheSortedListOfASetOfIds)
{
    // What the guide stored before: the set of ids, sorted by code unit.
    const auto asSortedSet = [](const QStringList &ids) {
        // The set removes duplicates but has no order of its own, so the sort is what makes the
        // result comparable.
        const QSet<QString> set(ids.begin(), ids.end());
        QStringList sorted(set.begin(), set.end());
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    };
    // The fourth list is unsorted and holds duplicates and an empty id. It must come out as "",
    // "304", "316L", "A", "s235", "Ä": upper case before lower, and the umlaut last.
    const QStringList stored[] = {
        {},
        {u"s235"_qs},
        {u"304"_qs, u"316L"_qs, u"S235"_qs, u"s235"_qs},
        {u"s235"_qs, u"304"_qs, u"s235"_qs, u"Ä"_qs, u"A"_qs, u""_qs, u"316L"_qs, u"304"_qs},
        {u"b"_qs, u"b"_qs},
    };
    for (const QStringList &ids : stored) {
        welding::SortedIds favourites(ids);
        QStringList expected = asSortedSet(ids);
        EXPECT_EQ(favourites.list(), expected) << ids.join(u' ').toStdString();
        // "304" and "zz" come twice, so the second toggle has to undo the first. The empty string
        // is toggled like any other id.
        for (const QString &id : {u"304"_qs, u"zz"_qs, u""_qs, u"304"_qs, u"Ä"_qs, u"a"_qs, u"zz"_qs}) {
            const bool had = expected.contains(id);
            EXPECT_EQ(favourites.contains(id), had);
            favourites.toggle(id);
            if (had)
                expected.removeOne(id);
            else
                expected.append(id);
            expected = asSortedSet(expected);
            EXPECT_EQ(favourites.list(), expected) << id.toStdString();
            EXPECT_EQ(favourites.contains(id), !had);
            EXPECT_EQ(favourites.size(), expected.size());
        }
    }
}

// Lists of a few blocks (4,096 ids each), changed at the blocks' ends, until a block goes or
// grows into two: the same lists as one list changed in place, and a writer taken before a
// change writes the list as it was.
TEST(WeldingFavourites, LongListsChangedAcrossTheirBlocks)
{
    // Padding to five digits makes text order equal number order, so "m00999" sorts before
    // "m01000" and the list built below is already sorted.
    const auto id = [](const char *head, int i) {
        return QString::fromLatin1(head) + u"%1"_qs.arg(i, 5, 10, QChar(u'0'));
    };
    // 10,000 ids make two full blocks of 4,096 and one of 1,808, which puts the block edges at
    // 4096 and 8192.
    QStringList expected;
    for (int i = 0; i < 10000; ++i)
        expected << id("m", i);
    welding::SortedIds favourites(expected);
    const std::function<QStringList()> before = favourites.writer();
    const QStringList stored = expected;
    // Ids are removed on both sides of the first edge and at both ends of the list, and the two at
    // the edge come back later. "a00001" goes in before everything, "z00001" after everything, and
    // "m08191x" between the second and third block. Four removals and five insertions leave 10,001
    // ids.
    for (const QString &x : {id("m", 0), id("m", 4095), id("m", 4096), id("m", 9999), id("m", 4095), id("a", 1),
                             id("z", 1), id("m", 8191) + u'x', id("m", 4096)}) {
        // The lower bound is both where an existing id sits and where a new one belongs, so the
        // expected list stays sorted without another sort.
        const qsizetype at = std::lower_bound(expected.cbegin(), expected.cend(), x) - expected.cbegin();
        if (at < expected.size() && expected[at] == x)
            expected.removeAt(at);
        else
            expected.insert(at, x);
        favourites.toggle(x);
        ASSERT_EQ(favourites.list(), expected) << x.toStdString();
        EXPECT_EQ(favourites.contains(x), expected.contains(x));
    }
    // The first block taking in more than its own again.
    for (int i = 2; i < 4110; ++i) {
        // All 4,108 new ids sort between "a00001" and the first remaining m id, so they pile up at
        // the front of the list, more than one block can hold.
        favourites.toggle(id("a", i));
        expected.append(id("a", i));
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(favourites.list(), expected);
    EXPECT_EQ(favourites.size(), expected.size());
    // Lookups cover both ends and the middle of the added run, and old ids near either end of the
    // m range.
    for (const QString &x : {id("a", 2), id("a", 4109), id("a", 2100), id("m", 9998), id("m", 1)})
        EXPECT_TRUE(favourites.contains(x)) << x.toStdString();
    EXPECT_EQ(before(), stored);
}

TEST(WeldingRecents, LongListsKeepTheOrderAndTheKnownIds)
{
    // Known ids repeated in every block; the first of one moves to the front.
    QStringList expected;
    // Positions 7, 1007 and so on up to 9007 hold known ids, cycling k1, k2, k0. "k3" is known but
    // absent at first, so pushing it later tests an insertion rather than a move.
    for (int i = 0; i < 10000; ++i)
        expected << (i % 1000 == 7 ? u"k%1"_qs.arg(i % 3) : u"gone-%1"_qs.arg(i));
    const auto known = std::make_shared<QSet<QString>>(QSet<QString>{u"k0"_qs, u"k1"_qs, u"k2"_qs, u"k3"_qs});
    // Order and repeats are kept, so an id that occurs four times in the list is also listed four
    // times here.
    const auto knownOf = [&known](const QStringList &ids) {
        QStringList out;
        for (const QString &x : ids)
            if (known->contains(x))
                out << x;
        return out;
    };
    welding::RecentIds recents(expected, known);
    EXPECT_EQ(recents.size(), expected.size());
    EXPECT_EQ(recents.known(), knownOf(expected));
    const std::function<QStringList()> before = recents.writer();
    const QStringList stored = expected;
    struct Push
    {
        QString id;
        qsizetype limit;
    };
    // The last block goes at 8,192.
    const Push pushes[] = {{u"k2"_qs, 10000}, {u"k3"_qs, 10000}, {u"k1"_qs, 10001}, {u"k1"_qs, 10001},
                           {u"k0"_qs, 8200},  {u"k3"_qs, 8180},  {u"k2"_qs, 8180}};
    // k2 moves from position 1007 to the front. k3 is new, so the list grows to 10,001 and loses
    // its last id. The second k1 is already in front and changes nothing. The limit of 8200 then
    // cuts 1,800 ids at once, and 8180 takes the list below two full blocks.
    for (const Push &p : pushes) {
        // Only the first occurrence moves; later repeats of the same id stay where they are, and
        // push has to do the same.
        expected.removeOne(p.id);
        expected.prepend(p.id);
        while (expected.size() > p.limit)
            expected.removeLast();
        recents.push(p.id, p.limit);
        ASSERT_EQ(recents.list(), expected) << p.id.toStdString() << " " << p.limit;
        EXPECT_EQ(recents.size(), expected.size());
        EXPECT_EQ(recents.known(), knownOf(expected));
    }
    // The writer still gives the list from before the pushes, including the ids that the limits
    // have since cut off.
    EXPECT_EQ(before(), stored);
}
