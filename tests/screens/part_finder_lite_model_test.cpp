#include "core/ordered_json.h"
#include "screens/part_finder_lite.h"
#include "support/ui_driver.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

using namespace part_finder;

namespace part_finder {
void PrintTo(const HistoryItem &item, std::ostream *os)
{
    *os << '{' << item.mpn.toStdString() << ", " << item.ts << '}';
}
} // namespace part_finder

namespace {

QStringList names(const std::vector<Supplier> &set)
{
    QStringList out;
    for (const Supplier &s : set)
        out << s.name;
    return out;
}

QStringList mpns(const History &history)
{
    QStringList out;
    for (const HistoryItem &item : history)
        out << item.mpn;
    return out;
}

} // namespace

TEST(PartFinderModel, EncodesThePartNumberAsAUriComponent)
{
    const struct
    {
        QString text, encoded;
    } cases[] = {
        {u"LM 317"_qs, u"LM%20317"_qs},
        {u"BC547#B/2+1"_qs, u"BC547%23B%2F2%2B1"_qs},
        {u"a-_.!~*'()z"_qs, u"a-_.!~*'()z"_qs},
        {u"ÇİĞ-Ω"_qs, u"%C3%87%C4%B0%C4%9E-%CE%A9"_qs},
        {u"R&D?=%:,;@$"_qs, u"R%26D%3F%3D%25%3A%2C%3B%40%24"_qs},
        {u"\U0001F50C"_qs, u"%F0%9F%94%8C"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(encodeUriComponent(c.text), c.encoded) << c.text.toStdString();
}

TEST(PartFinderModel, EverySupplierAddressCarriesThePartNumberWhereItBelongs)
{
    // Blanks, "#", "/", "+" and letters beyond ASCII.
    const QString mpn = u"LM 317#T/R+Ö"_qs;
    const QString enc = u"LM%20317%23T%2FR%2B%C3%96"_qs;
    const struct
    {
        const std::vector<Supplier> &set;
        QString name, address;
    } cases[] = {
        {turkishSuppliers(), u"Karaköy Elektronik"_qs, u"https://www.karakoyelektronik.com/search?controller=search&s="_qs + enc},
        {turkishSuppliers(), u"direnc.net"_qs, u"https://www.direnc.net/arama?q="_qs + enc},
        {turkishSuppliers(), u"Robotistan"_qs, u"https://www.robotistan.com/arama?q="_qs + enc},
        {turkishSuppliers(), u"Robolink"_qs, u"https://www.robolinkmarket.com/arama?q="_qs + enc},
        {turkishSuppliers(), u"Motorobit"_qs, u"https://www.motorobit.com/arama?q="_qs + enc},
        {turkishSuppliers(), u"Samm Teknoloji"_qs, u"https://market.samm.com/search?s="_qs + enc},
        {turkishSuppliers(), u"Farnell/element14 TR"_qs, u"https://tr.farnell.com/search?st="_qs + enc},
        {turkishSuppliers(), u"RS Türkiye"_qs, u"https://tr.rs-online.com/web/c/?searchTerm="_qs + enc},
        {turkishSuppliers(), u"TME Türkiye"_qs, u"https://www.tme.eu/tr/katalog/?search="_qs + enc},
        {globalSuppliers(), u"Mouser"_qs, u"https://www.mouser.com/c/?q="_qs + enc},
        {globalSuppliers(), u"Digi-Key"_qs, u"https://www.digikey.com/en/products/result?s="_qs + enc},
        {globalSuppliers(), u"LCSC"_qs, u"https://www.lcsc.com/search?q="_qs + enc},
        {globalSuppliers(), u"Arrow"_qs, u"https://www.arrow.com/en/products/search?q="_qs + enc},
        {globalSuppliers(), u"Farnell/element14"_qs, u"https://tr.farnell.com/search?st="_qs + enc},
        {globalSuppliers(), u"RS"_qs, u"https://tr.rs-online.com/web/c/?searchTerm="_qs + enc},
        {globalSuppliers(), u"TME"_qs, u"https://www.tme.eu/tr/katalog/?search="_qs + enc},
        {globalSuppliers(), u"Octopart"_qs, u"https://octopart.com/search?q="_qs + enc},
        // The one supplier that takes the part number as the last path segment.
        {globalSuppliers(), u"FindChips"_qs, u"https://www.findchips.com/search/"_qs + enc},
    };
    for (const auto &c : cases) {
        const Supplier *s = findSupplier(c.set, c.name);
        ASSERT_TRUE(s) << c.name.toStdString();
        EXPECT_EQ(supplierAddress(*s, mpn), c.address) << c.name.toStdString();
    }
    EXPECT_EQ(names(turkishSuppliers()),
              (QStringList{u"Karaköy Elektronik"_qs, u"direnc.net"_qs, u"Robotistan"_qs, u"Robolink"_qs,
                           u"Motorobit"_qs, u"Samm Teknoloji"_qs, u"Farnell/element14 TR"_qs, u"RS Türkiye"_qs,
                           u"TME Türkiye"_qs}));
    EXPECT_EQ(names(globalSuppliers()),
              (QStringList{u"Mouser"_qs, u"Digi-Key"_qs, u"LCSC"_qs, u"Arrow"_qs, u"Farnell/element14"_qs, u"RS"_qs,
                           u"TME"_qs, u"Octopart"_qs, u"FindChips"_qs}));
    EXPECT_EQ(findSupplier(globalSuppliers(), u"Robotistan"_qs), nullptr);
}

TEST(PartFinderModel, SmartSearchRestrictsAWebSearchToTheShopSites)
{
    const QString sites = u"site:direnc.net OR site:robotistan.com OR site:robolinkmarket.com OR "
                          u"site:karakoyelektronik.com OR site:f1depo.com OR site:samm.com OR site:tr.farnell.com OR "
                          u"site:tr.rs-online.com OR site:tme.eu"_qs;
    EXPECT_EQ(smartSearchQuery(u"LM 317"_qs), sites + u" LM+317"_qs);
    // Blanks become %20, colons %3A and the plus signs of the part number %2B.
    const QString encodedSites = QString(sites).replace(u":"_qs, u"%3A"_qs).replace(u" "_qs, u"%20"_qs);
    EXPECT_EQ(smartSearchAddress(u"LM 317"_qs), u"https://www.google.com/search?q="_qs + encodedSites + u"%20LM%2B317"_qs);
    EXPECT_TRUE(smartSearchAddress(u"A+B#Ü"_qs).endsWith(u"%20A%2BB%23%C3%9C"_qs));
}

TEST(PartFinderModel, ASearchMovesItsPartNumberToTheFrontOnce)
{
    History h = withSearch({}, u"bc547"_qs, 1);
    h = withSearch(h, u"2N2222A"_qs, 2);
    h = withSearch(h, u"BC547"_qs, 3);
    EXPECT_EQ(h, (History{{u"BC547"_qs, 3}, {u"2N2222A"_qs, 2}}));
    h = withSearch(h, u"  lm317 \t"_qs, 4);
    EXPECT_EQ(h.first(), (HistoryItem{u"lm317"_qs, 4}));
    // Letter case by the Unicode rules, the same in every language.
    h = withSearch(h, u"ÇAY-ÖĞE"_qs, 5);
    h = withSearch(h, u"çay-öğe"_qs, 6);
    EXPECT_EQ(mpns(h), (QStringList{u"çay-öğe"_qs, u"lm317"_qs, u"BC547"_qs, u"2N2222A"_qs}));
    EXPECT_EQ(withSearch(h, u"   "_qs, 7), h);
}

TEST(PartFinderModel, ASearchFoldsLongStoredEntriesToo)
{
    const QString upper = QString(1000, u'Q');
    const QString lower = QString(1000, u'q');
    const QString longer = QString(2001, u'Q');
    // A supplementary letter (two units) folds to its lower-case pair.
    const QString deseret = QString::fromUcs4(U"\U00010400\U00010401");
    const QString deseretLower = QString::fromUcs4(U"\U00010428\U00010429");
    const History h{{upper, 3}, {longer, 2}, {deseret, 1}};
    EXPECT_EQ(mpns(withSearch(h, lower, 4)), (QStringList{lower, longer, deseret}));
    EXPECT_EQ(mpns(withSearch(h, deseretLower, 4)), (QStringList{deseretLower, upper, longer}));
    EXPECT_EQ(mpns(withSearch(h, longer.toLower(), 4)), (QStringList{longer.toLower(), upper, deseret}));
}

// The search as it was first written: every stored part number lower-cased and compared.
History searchedByFoldingEach(const History &history, const QString &mpn, qint64 now)
{
    const QString trimmed = mpn.trimmed();
    if (trimmed.isEmpty())
        return history;
    const QString folded = trimmed.toLower();
    History out{{trimmed, now}};
    for (const HistoryItem &item : history)
        if (item.mpn.size() > 2 * folded.size() || item.mpn.toLower() != folded)
            out.append(item);
    const qsizetype limit = qMax(qsizetype(kHistoryLimit), history.size());
    if (out.size() > limit)
        out.resize(limit);
    return out;
}

TEST(PartFinderModel, ASearchRemovesTheEntriesFoldingAsLowerCaseDoes)
{
    // Stored texts that lower-case to the search's or nearly so: ASCII ones differing late,
    // letters whose lower case is another length or outside ASCII after an ASCII start.
    const QStringList stored{u"PN-17"_qs, u"pn-17"_qs, u"PN-170"_qs, u"PN-1"_qs, u"PN-17 "_qs, u"PİN"_qs,
                             u"pi̇n"_qs, u"pin"_qs, u"PIN"_qs, u"STRASSE"_qs, u"straße"_qs, u"STRAẞ"_qs,
                             u"ΣΟΣ"_qs, u"σος"_qs, u"σοσ"_qs, u"ǅ"_qs,
                             u"ǆ"_qs, QString::fromUcs4(U"AB𐐀"), QString::fromUcs4(U"ab𐐨"),
                             u"K"_qs, u"K"_qs, u"k"_qs, u""_qs, u"@[`{"_qs, u"@[`{"_qs.toLower()};
    History history;
    for (int i = 0; i < stored.size(); ++i)
        history.append({stored[i], 1000 - i});
    for (const QString &search : stored + QStringList{u"pn-17"_qs, u"pi̇n"_qs, u"straße"_qs, u"  PIN "_qs,
                                                      u"σοσ"_qs, QString::fromUcs4(U"ab𐐨"),
                                                      u"k"_qs, u"x"_qs}) {
        const History expected = searchedByFoldingEach(history, search, 2000);
        EXPECT_EQ(withSearch(history, search, 2000), expected) << search.toStdString();
        History moved = history;
        EXPECT_EQ(withSearch(std::move(moved), search, 2000), expected) << search.toStdString();
    }
}

TEST(PartFinderModel, BlockedHistoryChangesAsTheListDoes)
{
    // Lists as read of one block, of a block and one entry, and of several blocks, with entries
    // that fold alike far down; a search or removal on each, and each list's stored text.
    const QStringList alike{u"PN-17"_qs, u"straße"_qs, u"STRASSE"_qs, u"ΣΟΣ"_qs, u"PİN"_qs, u"K"_qs};
    for (const int count : {0, 3, 4097, 10000}) {
        History list;
        for (int i = 0; i < count; ++i)
            list.append({i % 1499 == 7 ? alike[(i / 1499) % alike.size()] : u"X-%1"_qs.arg(i), 100000 - i});
        SearchHistory blocks(list);
        const auto same = [&](const char *what) {
            ASSERT_EQ(blocks.size(), list.size()) << what << ' ' << count;
            EXPECT_EQ(blocks.toList(), list) << what << ' ' << count;
            EXPECT_EQ(blocks.writer()(), historyToJson(list)) << what << ' ' << count;
        };
        same("read");
        // A writer made before a change writes the list as it was.
        const auto before = blocks.writer();
        const QString beforeText = historyToJson(list);
        qint64 now = 200000;
        const QStringList searches{u"pn-17"_qs, u"Straße"_qs, u"σοσ"_qs, u"x-4096"_qs, u"X-9999"_qs, u"  "_qs,
                                   u"new"_qs, u"NEW"_qs, u"x-5"_qs, u"k"_qs};
        for (const QString &search : searches) {
            list = withSearch(list, search, ++now);
            blocks.search(search, now);
            same(search.toUtf8().constData());
        }
        // More searches than the newest block takes, past the limit of a short list.
        for (int i = 0; i < 130; ++i) {
            const QString search = u"S%1"_qs.arg(i % 90);
            list = withSearch(list, search, ++now);
            blocks.search(search, now);
        }
        same("many");
        for (const qsizetype at : {qsizetype(0), list.size() / 2, list.size() - 1}) {
            if (at < 0 || at >= list.size())
                continue;
            EXPECT_EQ(blocks.at(at), list.at(at));
            EXPECT_EQ(blocks.indexOf(list.at(at)), list.indexOf(list.at(at)));
            list.removeAt(at);
            blocks.removeAt(at);
            same("removed");
        }
        EXPECT_EQ(before(), beforeText) << count;
    }
}

// A search right after a long list is read, while the pool that makes its blocks' filters is
// busy: it does not wait for them, and changes the list as withSearch does.
TEST(PartFinderModel, ASearchDoesNotWaitForFiltersStillBeingMade)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    std::promise<void> go;
    const std::shared_future<void> held = go.get_future().share();
    const auto holding = std::make_shared<std::atomic<int>>(0);
    const int threads = pool->maxThreadCount();
    for (int i = 0; i < threads; ++i)
        pool->start([held, holding] {
            ++*holding;
            held.wait();
        });
    bool released = false;
    const auto release = [&] {
        if (!released)
            go.set_value();
        released = true;
    };
    const auto atEnd = qScopeGuard([&] {
        release();
        pool->waitForDone();
    });
    const QDeadlineTimer deadline(testing_ui::kHangGuardMs);
    while (*holding < threads && !deadline.hasExpired())
        std::this_thread::yield();
    ASSERT_EQ(*holding, threads);

    History list;
    for (int i = 0; i < 10000; ++i)
        list.append({i == 9000 ? u"LM317"_qs : u"X-%1"_qs.arg(i), 100000 - i});
    SearchHistory blocks(list);
    auto searched = std::async(std::launch::async, [&blocks] { blocks.search(u"lm317"_qs, 200000); });
    // Held threads would keep it waiting to the end: only a hang reaches the bound.
    EXPECT_EQ(searched.wait_for(std::chrono::milliseconds(testing_ui::kHangGuardMs)), std::future_status::ready);
    release();
    searched.wait();
    EXPECT_EQ(blocks.toList(), withSearch(list, u"lm317"_qs, 200000));
}

TEST(PartFinderModel, HistoryKeepsTheFiftyNewest)
{
    History h;
    for (int i = 1; i <= 50; ++i)
        h = withSearch(h, u"P%1"_qs.arg(i), i);
    ASSERT_EQ(h.size(), 50);
    h = withSearch(h, u"P51"_qs, 51);
    ASSERT_EQ(h.size(), 50);
    EXPECT_EQ(h.first().mpn, u"P51"_qs);
    EXPECT_EQ(h.last().mpn, u"P2"_qs);
    // Searching one already there does not drop another.
    h = withSearch(h, u"p10"_qs, 52);
    EXPECT_EQ(h.size(), 50);
    EXPECT_EQ(h.last().mpn, u"P2"_qs);
    // A longer list, as a store written elsewhere holds, keeps its size: only its oldest goes.
    History more;
    for (int i = 0; i < 60; ++i)
        more.append({u"Q%1"_qs.arg(i), 100 - i});
    h = withSearch(more, u"NEW"_qs, 200);
    EXPECT_EQ(h.size(), 60);
    EXPECT_EQ(h.last().mpn, u"Q58"_qs);
    EXPECT_EQ(withSearch(more, u"q3"_qs, 200).size(), 60);
}

TEST(PartFinderModel, StoredFormRoundTrips)
{
    const History h{{u"BC547"_qs, (qint64(1) << 62) + 1}, {u"Ölçü \"x\""_qs, 1700000000123}};
    const QString json = historyToJson(h);
    EXPECT_TRUE(json.startsWith(u"[{\"mpn\":\"BC547\",\"ts\":4611686018427387905},{\"mpn\":"_qs)) << json.toStdString();
    EXPECT_EQ(historyFromJson(json), h);
    EXPECT_EQ(historyToJson({}), u"[]"_qs);
}

TEST(PartFinderModel, StoredFormIsQtsOwnCompactJson)
{
    // The text earlier runs wrote (QJsonDocument's compact form), character for character.
    const History h{{u"LM317"_qs, 1}, {u""_qs, -5}, {u"quote \" back \\ slash /"_qs, 0},
                    {u"\b\f\n\r\t"_qs + QChar(1) + QChar(0x1f) + QChar(0) + u"end"_qs, 1700000000123},
                    {u"Ölçü 中 ب \U0001F600 \u007f \u2028"_qs, (qint64(1) << 62) + 1},
                    {QString(100000, u'X') + u'"', 9}};
    QJsonArray array;
    for (const HistoryItem &item : h)
        array.append(item.toJson());
    EXPECT_TRUE(historyToJson(h) == QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

TEST(PartFinderModel, ALongHistoryIsWrittenAsQtWritesIt)
{
    // Long enough to be written in slices, with entries to escape at the slices' edges.
    History h;
    for (int i = 0; i < 70000; ++i)
        h.append({i % 16384 == 0 ? u"\"edge\"\n"_qs + QString::number(i) : u"PN-%1"_qs.arg(i), 1800000000000 - i});
    QJsonArray array;
    for (const HistoryItem &item : h)
        array.append(item.toJson());
    const QString json = historyToJson(h);
    EXPECT_TRUE(json == QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
    EXPECT_EQ(historyFromJson(json), h);
}

TEST(PartFinderModel, LoadingKeepsTheElementsThatAreNoEntriesAndSortsNewestFirst)
{
    const QString stored = u"[{\"mpn\":\"A\",\"ts\":5},"
                           u"{\"mpn\":7,\"ts\":1},{\"mpn\":\"no time\"},{\"ts\":3},{\"mpn\":\"real\",\"ts\":2.5},"
                           u"{\"mpn\":\"text\",\"ts\":\"4\"},{\"mpn\":null,\"ts\":4},\"LM317\",null,[1,2],"
                           u"{\"mpn\":\"huge\",\"ts\":1e300},"
                           u"{\"mpn\":\"B\",\"ts\":9,\"extra\":true},{\"mpn\":\"C\",\"ts\":5}]"_qs;
    QStringList others;
    const std::optional<History> h = historyFromJson(stored, &others);
    ASSERT_TRUE(h);
    // Equal times keep their stored order.
    EXPECT_EQ(*h, (History{{u"B"_qs, 9}, {u"A"_qs, 5}, {u"C"_qs, 5}}));
    // The elements that are no entries are kept as they were, in their order.
    EXPECT_EQ(others, (QStringList{u"{\"mpn\":7,\"ts\":1}"_qs, u"{\"mpn\":\"no time\"}"_qs, u"{\"ts\":3}"_qs,
                                   u"{\"mpn\":\"real\",\"ts\":2.5}"_qs, u"{\"mpn\":\"text\",\"ts\":\"4\"}"_qs,
                                   u"{\"mpn\":null,\"ts\":4}"_qs, u"\"LM317\""_qs, u"null"_qs, u"[1,2]"_qs,
                                   u"{\"mpn\":\"huge\",\"ts\":1e300}"_qs}));
    // Written back after the entries.
    EXPECT_EQ(historyToJson(*h, others),
              u"[{\"mpn\":\"B\",\"ts\":9},{\"mpn\":\"A\",\"ts\":5},{\"mpn\":\"C\",\"ts\":5},"_qs + others.join(u',') + u"]"_qs);
    // A search and a removal keep them too.
    SearchHistory kept(*h, others);
    kept.search(u"Z"_qs, 10);
    kept.removeAt(1);
    EXPECT_EQ(kept.writer()(), u"[{\"mpn\":\"Z\",\"ts\":10},{\"mpn\":\"A\",\"ts\":5},{\"mpn\":\"C\",\"ts\":5},"_qs
                                  + others.join(u',') + u"]"_qs);

    // Every readable entry whatever its length or their number: nothing is cut on loading.
    History many;
    for (int i = 0; i < 5000; ++i)
        many.append({i == 7 ? QString(100000, u'X') : u"P%1"_qs.arg(i), 9000 - i});
    EXPECT_EQ(historyFromJson(historyToJson(many)), many);
}

TEST(PartFinderModel, AStoredValueThatIsNoArrayIsUnreadable)
{
    for (const QString &text : {u"garbage"_qs, u"{\"mpn\":\"A\",\"ts\":1}"_qs, u"42"_qs, u"\"[]\""_qs,
                                u"[{\"mpn\":\"A\",\"ts\":1}"_qs})
        EXPECT_EQ(historyFromJson(text), std::nullopt) << text.toStdString();
    // White space alone is an empty list.
    for (const QString &text : {u"[]"_qs, u""_qs, u" \n\t"_qs})
        EXPECT_EQ(historyFromJson(text), History{}) << text.toStdString();
}

TEST(PartFinderModel, EntryLinesShowTimeAndAShortPartNumber)
{
    EXPECT_EQ(formatTime(QDateTime(QDate(2024, 3, 7), QTime(9, 5))), u"2024-03-07 09:05"_qs);
    EXPECT_EQ(formatTime(QDateTime(QDate(987, 12, 31), QTime(23, 59))), u"987-12-31 23:59"_qs);

    const QString p48 = QString(48, u'X');
    EXPECT_EQ(shortMpn(p48), p48);
    EXPECT_EQ(shortMpn(p48 + u'Y'), p48 + u'…');
    // Characters, not code units: 48 plugs stay whole.
    const QString plugs = QString(u"\U0001F50C"_qs).repeated(49);
    EXPECT_EQ(shortMpn(plugs), QString(u"\U0001F50C"_qs).repeated(48) + u'…');

    const HistoryItem item{p48 + u'Y', QDateTime(QDate(2024, 3, 7), QTime(9, 5)).toMSecsSinceEpoch()};
    EXPECT_EQ(historySubtitle(item), u"2024-03-07 09:05  •  "_qs + p48 + u'…');
}

// The history takes what the stored lists' rule takes (screens/stored_list_rule.h), as the
// flange records do: the array core::json reads, entries by their members, every other element
// kept; its numbers and texts as JSON writes them, no byte order mark, nesting as deep as
// core::json goes.
TEST(PartFinderModel, LoadingFollowsTheStoredListsRule)
{
    struct Case
    {
        QString text;
        std::optional<History> read;
    };
    const QString bom(QChar(0xFEFF));
    const QString deepest = u"["_qs + QString(core::json::kMaxDepth, u'[') + QString(core::json::kMaxDepth, u']') + u"]"_qs;
    const Case cases[] = {
        {u"[{\"mpn\":\"A\",\"ts\":1e2}]"_qs, History{{u"A"_qs, 100}}},
        {u"[{\"mpn\":\"A\",\"ts\":7.000}]"_qs, History{{u"A"_qs, 7}}},
        {u"[{\"mpn\":\"A\",\"ts\":-0}]"_qs, History{{u"A"_qs, 0}}},
        {u"[{\"mpn\":\"A\",\"ts\":9223372036854775807}]"_qs, History{{u"A"_qs, 9223372036854775807LL}}},
        // Beyond 64 bits, read as the double that is exactly -2^63.
        {u"[{\"mpn\":\"A\",\"ts\":-9223372036854775809}]"_qs, History{{u"A"_qs, qint64(-9223372036854775807LL - 1)}}},
        {u"[{\"mpn\":\"A\",\"ts\":9223372036854775808}]"_qs, History{}},
        // A number beyond a double's range is a number still, and no time.
        {u"[{\"mpn\":\"A\",\"ts\":1e400},{\"mpn\":\"B\",\"ts\":2}]"_qs, History{{u"B"_qs, 2}}},
        {u"[{\"mpn\":\"A\",\"ts\":1,\"mpn\":\"B\"}]"_qs, History{{u"B"_qs, 1}}},
        {u"[{\"mpn\":\"A\",\"ts\":1,\"ts\":\"x\"}]"_qs, History{}},
        {u"[{\"m\\u0070n\":\"A\\u0000\\n\\ud83d\\ude00\",\"ts\":3}]"_qs, History{{u"A"_qs + QChar(0) + u"\n\U0001F600"_qs, 3}}},
        {u"[42, {\"mpn\":\"A\",\"ts\":1}, \"x\"]"_qs, History{{u"A"_qs, 1}}},
        {deepest, History{}},
        // Damage: a raw control character in a text, a number JSON does not write, a byte order
        // mark, an escape JSON does not define, nesting too deep.
        {u"[{\"mpn\":\"a\tb\",\"ts\":3}]"_qs, std::nullopt},
        {u"[{\"mpn\":\"a"_qs + QChar(1) + u"\",\"ts\":3}]"_qs, std::nullopt},
        {u"[{\"mpn\":\"A\",\"ts\":1.}]"_qs, std::nullopt},
        {u"[.5]"_qs, std::nullopt},
        {u"[-.5e1]"_qs, std::nullopt},
        {u"[-]"_qs, std::nullopt},
        {u"[1e+]"_qs, std::nullopt},
        {bom + u"[{\"mpn\":\"A\",\"ts\":1}]"_qs, std::nullopt},
        {u" "_qs + bom + u"[]"_qs, std::nullopt},
        {u"[{\"mpn\":\"\\q\",\"ts\":1}]"_qs, std::nullopt},
        {u"[{\"mpn\":\"A\",\"ts\":1e}]"_qs, std::nullopt},
        {u"[01]"_qs, std::nullopt},
        {u"[{\"a\":1,}]"_qs, std::nullopt},
        {u"[nul]"_qs, std::nullopt},
        {u"[1] 2"_qs, std::nullopt},
        {u"["_qs + deepest + u"]"_qs, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.left(80).toStdString());
        QStringList others;
        const std::optional<History> read = historyFromJson(c.text, &others);
        EXPECT_EQ(read, c.read);
        // The same verdict as the reader of the other lists, and every element kept.
        const std::optional<core::json::Value> value = core::json::parse(c.text);
        ASSERT_EQ(read.has_value(), value && value->isArray());
        if (value) {
            EXPECT_EQ(std::size_t(read->size() + others.size()), value->items().size());
        }
        core::json::ArrayReader reader(c.text);
        while (reader.next()) {
        }
        EXPECT_EQ(reader.failed(), !read.has_value());
    }
}

// A slice at a time gives what one read gives, wherever the slices end: inside a text, an
// escape, a number or a word.
TEST(PartFinderModel, ReadingInSlicesGivesTheSameHistory)
{
    History h{{u"Ölçü \"x\" \\ /"_qs, 1700000000123}, {u"\b\f\n\r\t"_qs + QChar(1) + u"\U0001F600"_qs, -5},
              {u"LM317"_qs, (qint64(1) << 62) + 1}};
    const QStringList texts = {
        historyToJson(h),
        u" [ {\"mpn\" : \"A\\u00e9\", \"x\": [true, false, null, {\"ts\": 1}], \"ts\" : 12.0e0 } , 3 ] "_qs,
        u"[{\"mpn\":\"A\",\"ts\":1}"_qs, u"[nul]"_qs, u""_qs,
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        QStringList wholeOthers;
        const std::optional<History> whole = historyFromJson(text, &wholeOthers);
        for (const qsizetype slice : {1, 2, 3, 7, 64}) {
            HistoryReader reader(text);
            int reads = 0;
            while (!reader.read(slice))
                ASSERT_LT(++reads, text.size() + 2);
            EXPECT_TRUE(reader.done());
            EXPECT_EQ(reader.progress(), 1.0);
            bool damaged = true;
            QStringList others;
            EXPECT_EQ(reader.take(&damaged, false, &others), whole);
            EXPECT_FALSE(damaged);
            EXPECT_EQ(others, whole ? wholeOthers : QStringList());
        }
    }
}

// A text damaged after entries that read well gives nothing, or where asked for them, those
// entries newest first, said to be damaged; a text that is no array, or damaged before its first
// entry, gives nothing either way.
TEST(PartFinderModel, ADamagedTextGivesTheEntriesBeforeItsDamageWhereAsked)
{
    const struct
    {
        QString text;
        std::optional<History> readable;
    } cases[] = {
        {u"[{\"mpn\":\"A\",\"ts\":1},{\"mpn\":\"B\",\"ts\":2},{\"mpn\":\"C\""_qs, History{{u"B"_qs, 2}, {u"A"_qs, 1}}},
        {u"[{\"mpn\":\"A\",\"ts\":5},3,{\"mpn\":\"\\q\",\"ts\":6}]"_qs, History{{u"A"_qs, 5}}},
        {u"[{\"mpn\":\"A\",\"ts\":1}] x"_qs, History{{u"A"_qs, 1}}},
        {u"[{\"mpn\":"_qs, std::nullopt},
        {u"{\"mpn\":\"A\",\"ts\":5}"_qs, std::nullopt},
    };
    for (const auto &c : cases) {
        for (const qsizetype slice : {1, 3, 1000}) {
            SCOPED_TRACE(c.text.toStdString() + " by " + std::to_string(slice));
            for (const bool keepReadable : {false, true}) {
                HistoryReader reader(c.text);
                while (!reader.read(slice)) {
                }
                bool damaged = false;
                EXPECT_EQ(reader.take(&damaged, keepReadable), keepReadable ? c.readable : std::nullopt);
                if (keepReadable && c.readable) {
                    EXPECT_TRUE(damaged);
                }
            }
        }
    }
}

// A part number of megabytes is read over many slices and kept whole.
TEST(PartFinderModel, AHugeEntryIsReadInSlicesAndKeptWhole)
{
    const QString piece = u"LM317-Ωب中ि٣\\\""_qs;
    const QString huge = piece.repeated(5 * 1024 * 1024 / piece.size());
    const History stored{{u"NEW"_qs, 9}, {huge, 5}, {u"OLD"_qs, 1}};
    const QString text = historyToJson(stored);
    HistoryReader reader(text);
    int slices = 1;
    double progress = 0;
    while (!reader.read(256 * 1024)) {
        EXPECT_GT(reader.progress(), progress);
        progress = reader.progress();
        ++slices;
    }
    EXPECT_GE(slices, int(text.size() / (256 * 1024)));
    bool damaged = true;
    const std::optional<History> read = reader.take(&damaged);
    ASSERT_TRUE(read);
    EXPECT_FALSE(damaged);
    ASSERT_EQ(read->size(), 3);
    EXPECT_TRUE(read->at(1).mpn == huge);
    EXPECT_TRUE(*read == stored);
}
