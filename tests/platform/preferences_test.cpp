#include "platform/store/preferences.h"
#include "platform/store/settings_ini.h"
#include "platform/store/settings_native.h"
#include "platform/store/settings_preferences.h"
#include "support/failing_store.h"
#include "support/heap_in_use.h"
#include "support/held_text.h"
#include "support/native_store.h"
#include "support/ui_driver.h"

#include <QDir>
#include <QSettings>

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

using platform::MemoryPreferences;
using platform::PrefKey;
using platform::prefKeyName;
using platform::SettingsPreferences;

namespace {

// Every test gets a settings file of its own; the user's settings are never opened.
class SettingsPreferencesTest : public ::testing::Test
{
protected:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    static void writeFile(const QString &file, const QByteArray &content)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SettingsPreferencesTest, KeepsTextsAndListsUnderTheirKeys)
{
    const QString file = path("write.ini");
    const QString json = u"[{\"mpn\":\"Karaköy, 74HC595 \\\"A\\\"\",\"ts\":1700000000000}]"_qs;
    {
        SettingsPreferences store(file);
        EXPECT_FALSE(store.contains(PrefKey::PartFinderHistory));
        EXPECT_EQ(store.getString(PrefKey::PartFinderHistory), std::nullopt);
        EXPECT_TRUE(store.setString(PrefKey::PartFinderHistory, json));
        EXPECT_TRUE(store.setString(PrefKey::FlangeRecords, u"@Invalid()"_qs));
        EXPECT_TRUE(store.setStringList(PrefKey::WeldFavourites, {u"a, b"_qs, u"ç"_qs}));
        EXPECT_TRUE(store.setStringList(PrefKey::WeldRecent, {}));
        EXPECT_EQ(store.getString(PrefKey::PartFinderHistory), json);
        EXPECT_EQ(store.getString(PrefKey::FlangeRecords), u"@Invalid()"_qs);
        EXPECT_EQ(store.getStringList(PrefKey::WeldFavourites), (QStringList{u"a, b"_qs, u"ç"_qs}));
        EXPECT_EQ(store.getStringList(PrefKey::WeldRecent), QStringList{});
    }
    // The flushed file names the keys as the other runs will look for them.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    // Windows replaces no file that is open.
    f.close();
    EXPECT_TRUE(content.contains("pf_history="));
    EXPECT_TRUE(content.contains("flange_bji_records_v1="));
    EXPECT_TRUE(content.contains("weld_favs_v1="));
    EXPECT_TRUE(content.contains("weld_recent_v1="));

    SettingsPreferences again(file);
    EXPECT_TRUE(again.remove(PrefKey::PartFinderHistory));
    EXPECT_FALSE(again.contains(PrefKey::PartFinderHistory));
    EXPECT_EQ(again.getStringList(PrefKey::WeldFavourites), (QStringList{u"a, b"_qs, u"ç"_qs}));
}

TEST_F(SettingsPreferencesTest, ReadsListsAsAnEarlierRunLeftThem)
{
    // An INI file writes a list of one text as that text and an empty list as an invalid value.
    const QString file = path("earlier.ini");
    writeFile(file, "[General]\nweld_favs_v1=S235\nweld_recent_v1=@Invalid()\n"
                    "pf_history=\"[{\\\"mpn\\\":\\\"A\\\",\\\"ts\\\":1}]\"\n");
    const SettingsPreferences store(file);
    EXPECT_EQ(store.getStringList(PrefKey::WeldFavourites), QStringList{u"S235"_qs});
    EXPECT_EQ(store.getStringList(PrefKey::WeldRecent), QStringList{});
    EXPECT_EQ(store.getString(PrefKey::PartFinderHistory), u"[{\"mpn\":\"A\",\"ts\":1}]"_qs);
    EXPECT_EQ(store.getStringList(PrefKey::AtexSubstances), std::nullopt);
}

namespace {

// Texts that need the INI format's escapes, quotes and marks.
const QString kAwkward[] = {
    u""_qs, u" "_qs, u"  lead and trail  "_qs, u"a, b"_qs, u"x=1; y=2"_qs, u"\"quoted\""_qs,
    u"back\\slash\\"_qs, u"line\nbreak\r\ttab"_qs, QString(QChar(0)) + u"0a"_qs, QString(QChar(1)) + u"f"_qs,
    u"@Variant(x)"_qs, u"@@"_qs, u"@Invalid()"_qs, u"Ünïcödé ç ğ ش 中"_qs, u"\U0001F600 end"_qs,
    u"[General]"_qs, u"k=v\n[other]\nk2=v2"_qs, u"\\x41"_qs, u"trailing\\"_qs,
};

QString bigText(qsizetype size)
{
    // Every awkward text over and over, and an entry-like JSON shape.
    QString out;
    out.reserve(size + 200);
    for (int k = 0; out.size() < size; ++k)
        out += kAwkward[k % std::size(kAwkward)] + u"{\"n\":"_qs + QString::number(k) + u"},"_qs;
    return out;
}

} // namespace

TEST_F(SettingsPreferencesTest, ReadsWhatQtsOwnIniFormatWritesAndTheOtherWayRound)
{
    QStringList lists[] = {{}, {u"one"_qs}, {u"a"_qs, u""_qs, u" b "_qs}, {u"@x"_qs, u"c, d"_qs, u"\n"_qs}};
    const QString ours = path("ours.ini"), qts = path("qts.ini");
    {
        QSettings qt(qts, QSettings::IniFormat);
        for (qsizetype k = 0; k < qsizetype(std::size(kAwkward)); ++k)
            qt.setValue(u"text%1"_qs.arg(k), kAwkward[k]);
        for (qsizetype k = 0; k < qsizetype(std::size(lists)); ++k)
            qt.setValue(u"list%1"_qs.arg(k), lists[k]);
        qt.sync();
        ASSERT_EQ(qt.status(), QSettings::NoError);
    }
    QFile::copy(qts, ours);
    {
        // Read by our format, then written back by it after one change.
        QSettings mine(ours, platform::ini::format());
        for (qsizetype k = 0; k < qsizetype(std::size(kAwkward)); ++k)
            EXPECT_EQ(mine.value(u"text%1"_qs.arg(k)), QVariant(kAwkward[k])) << k;
        EXPECT_EQ(mine.value(u"list0"_qs), QVariant());
        EXPECT_EQ(mine.value(u"list1"_qs), QVariant(u"one"_qs));
        for (qsizetype k = 2; k < qsizetype(std::size(lists)); ++k)
            EXPECT_EQ(mine.value(u"list%1"_qs.arg(k)), QVariant(lists[k])) << k;
        mine.setValue(u"added"_qs, kAwkward[3]);
        mine.sync();
        ASSERT_EQ(mine.status(), QSettings::NoError);
    }
    QSettings qt(ours, QSettings::IniFormat);
    for (qsizetype k = 0; k < qsizetype(std::size(kAwkward)); ++k)
        EXPECT_EQ(qt.value(u"text%1"_qs.arg(k)), QVariant(kAwkward[k])) << k;
    for (qsizetype k = 2; k < qsizetype(std::size(lists)); ++k)
        EXPECT_EQ(qt.value(u"list%1"_qs.arg(k)).toStringList(), lists[k]) << k;
    EXPECT_EQ(qt.value(u"added"_qs), QVariant(kAwkward[3]));
}

TEST_F(SettingsPreferencesTest, LargeListsComeBackWhole)
{
    // A 5 MB value and 5,000 entries in each of the five lists, written by one store and read by
    // the next from the same file.
    QString entries;
    QStringList listEntries;
    for (int k = 0; k < 5000; ++k) {
        const QString one = u"entry %1 "_qs.arg(k) + kAwkward[k % std::size(kAwkward)];
        entries += (k ? u","_qs : u"["_qs) + u"{\"name\":\""_qs + one + u"\"}"_qs;
        listEntries << one;
    }
    entries += u"]"_qs;
    const QString huge = bigText(5 * 1024 * 1024);
    struct Case
    {
        PrefKey key;
        bool list;
    };
    const Case cases[] = {{PrefKey::PartFinderHistory, false}, {PrefKey::AtexSubstances, false},
                          {PrefKey::FlangeRecords, false}, {PrefKey::WeldFavourites, true}, {PrefKey::WeldRecent, true}};
    for (const bool large : {true, false}) {
        const QString file = path(large ? "huge.ini" : "many.ini");
        {
            SettingsPreferences store(file);
            for (const Case &c : cases) {
                if (c.list)
                    EXPECT_TRUE(store.setStringList(c.key, large ? QStringList{huge, huge.left(9)} : listEntries));
                else
                    EXPECT_TRUE(store.setString(c.key, large ? huge : entries));
            }
            EXPECT_TRUE(store.flush());
        }
        const SettingsPreferences again(file);
        for (const Case &c : cases) {
            if (c.list)
                EXPECT_EQ(again.getStringList(c.key), large ? QStringList({huge, huge.left(9)}) : listEntries)
                    << prefKeyName(c.key).toStdString();
            else
                EXPECT_EQ(again.getString(c.key), large ? huge : entries) << prefKeyName(c.key).toStdString();
        }
    }
}

TEST_F(SettingsPreferencesTest, AStoredObjectIsKeptAsItWasAndNeverRead)
{
    // A list whose count reads 0xFFFFFFFF: read as an object, it would ask for 100 GB.
    const QByteArray damaged = "@Variant(\\0\\0\\0\\xb\\xff\\xff\\xff\\xff)";
    const QString file = path("damaged.ini");
    writeFile(file, "[General]\nweld_recent_v1=" + damaged + "\nweld_favs_v1=S235, \"@ByteArray(x)\"\n"
                    "pf_history=@@[]\nflange_bji_records_v1=\"[1,2]\"\nother=@Variant(\\0\\0\\0\\x7f)\n");
    {
        SettingsPreferences store(file);
        EXPECT_TRUE(store.contains(PrefKey::WeldRecent));
        EXPECT_EQ(store.getStringList(PrefKey::WeldRecent), std::nullopt);
        EXPECT_EQ(store.getString(PrefKey::WeldRecent), std::nullopt);
        EXPECT_EQ(store.getStringList(PrefKey::WeldFavourites), std::nullopt);
        EXPECT_EQ(store.getString(PrefKey::PartFinderHistory), u"@[]"_qs);
        EXPECT_EQ(store.getString(PrefKey::FlangeRecords), u"[1,2]"_qs);
        // The damaged value goes elsewhere unchanged; the rest of the file is kept as it was.
        EXPECT_TRUE(store.copy(PrefKey::WeldRecent, PrefKey::FlangeRecordsUnreadable));
        EXPECT_TRUE(store.setString(PrefKey::AtexSubstances, u"[]"_qs));
        EXPECT_TRUE(store.flush());
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    f.close();
    EXPECT_TRUE(content.contains("\nweld_recent_v1=" + damaged + '\n')) << content.toStdString();
    EXPECT_TRUE(content.contains("\nflange_bji_records_v1_unreadable=" + damaged + '\n')) << content.toStdString();
    EXPECT_TRUE(content.contains("\nother=@Variant(\\0\\0\\0\\x7f)\n")) << content.toStdString();
    EXPECT_TRUE(content.contains("\natex_substances_v2=[]\n")) << content.toStdString();
}

// A damaged list of any kind is kept aside in the file exactly as it stood before the list is
// written over: the substances' text cut before its closing bracket, the welding lists' values
// that are no lists of texts.
TEST_F(SettingsPreferencesTest, EveryListsDamagedValueIsKeptInTheFileAsItStood)
{
    const QString file = path("damaged.ini");
    {
        SettingsPreferences store(file);
        store.setString(PrefKey::AtexSubstances,
                        uR"([{"id":"custom:1","customName":"My Solvent X","gasAitC":300.0,"dustCloudAitC":null,)"
                        uR"("dustLayerAitC":null})"_qs);
        ASSERT_TRUE(store.flush());
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    f.close();
    const qsizetype at = written.indexOf("atex_substances_v2=");
    ASSERT_GE(at, 0);
    const QByteArray substances = written.mid(at + 19, written.indexOf('\n', at) - at - 19);
    ASSERT_TRUE(substances.contains("My Solvent X"));
    const QByteArray favourites = "S235, \"@ByteArray(x)\"";
    const QByteArray recents = "@Variant(\\0\\0\\0\\xb\\xff\\xff\\xff\\xff)";
    writeFile(file, "[General]\natex_substances_v2=" + substances + "\nweld_favs_v1=" + favourites
                        + "\nweld_recent_v1=" + recents + "\n");
    {
        SettingsPreferences store(file);
        for (const PrefKey list : {PrefKey::AtexSubstances, PrefKey::WeldFavourites, PrefKey::WeldRecent})
            EXPECT_TRUE(platform::keepUnreadableCopy(store, list));
        store.setString(PrefKey::AtexSubstances, u"[]"_qs);
        store.setStringList(PrefKey::WeldFavourites, {u"a"_qs, u"b"_qs});
        store.setStringList(PrefKey::WeldRecent, {u"c"_qs, u"d"_qs});
        ASSERT_TRUE(store.flush());
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    for (const QByteArray &line :
         {"\natex_substances_v2_unreadable=" + substances + '\n', "\nweld_favs_v1_unreadable=" + favourites + '\n',
          "\nweld_recent_v1_unreadable=" + recents + '\n', QByteArray("\natex_substances_v2=[]\n"),
          QByteArray("\nweld_favs_v1=a, b\n"), QByteArray("\nweld_recent_v1=c, d\n")})
        EXPECT_TRUE(content.contains(line)) << line.toStdString() << "\n" << content.toStdString();
    EXPECT_FALSE(content.contains("_unreadable_2")) << content.toStdString();
}

TEST_F(SettingsPreferencesTest, AWriteIsReadAtOnceAndInTheFileWhenTheStoreEnds)
{
    const QString file = path("later.ini");
    {
        SettingsPreferences store(file);
        for (int k = 0; k < 200; ++k)
            store.setString(PrefKey::PartFinderHistory, QString::number(k));
        EXPECT_EQ(store.getString(PrefKey::PartFinderHistory), u"199"_qs);
        store.remove(PrefKey::PartFinderHistory);
        EXPECT_FALSE(store.contains(PrefKey::PartFinderHistory));
        store.setStringList(PrefKey::WeldRecent, {u"a"_qs, u"b"_qs});
    }
    const SettingsPreferences again(file);
    EXPECT_FALSE(again.contains(PrefKey::PartFinderHistory));
    EXPECT_EQ(again.getStringList(PrefKey::WeldRecent), (QStringList{u"a"_qs, u"b"_qs}));
}

// A text made later is made off the window thread unless it is read first; either way every
// read sees it, a plain write after it wins, and the file holds what was read.
TEST_F(SettingsPreferencesTest, ATextMadeLaterIsReadAsWrittenAndStored)
{
    const QString file = path("made.ini");
    QThread *const window = QThread::currentThread();
    {
        SettingsPreferences store(file);
        std::atomic<QThread *> madeOn = nullptr;
        store.setStringFrom(PrefKey::FlangeRecords, [&] {
            madeOn = QThread::currentThread();
            return u"[\"made\"]"_qs;
        });
        EXPECT_TRUE(store.flush());
        EXPECT_NE(madeOn.load(), window);
        EXPECT_TRUE(store.contains(PrefKey::FlangeRecords));
        EXPECT_EQ(store.getString(PrefKey::FlangeRecords), u"[\"made\"]"_qs);

        // Read before the writer gets to it, copied, compared, then replaced by either kind of write.
        store.setStringFrom(PrefKey::PartFinderHistory, [] { return u"[1]"_qs; });
        EXPECT_EQ(store.getString(PrefKey::PartFinderHistory), u"[1]"_qs);
        store.setStringFrom(PrefKey::PartFinderHistoryUnreadable, [] { return u"[1]"_qs; });
        EXPECT_TRUE(store.sameValue(PrefKey::PartFinderHistory, PrefKey::PartFinderHistoryUnreadable));
        EXPECT_TRUE(store.copy(PrefKey::FlangeRecords, PrefKey::FlangeRecordsUnreadable));
        store.setStringFrom(PrefKey::AtexSubstances, [] { return u"[old]"_qs; });
        store.setString(PrefKey::AtexSubstances, u"[new]"_qs);
        store.setString(PrefKey::WeldRecent, u"x"_qs);
        store.setStringFrom(PrefKey::WeldRecent, [] { return u"[later]"_qs; });
        EXPECT_EQ(store.getString(PrefKey::AtexSubstances), u"[new]"_qs);
    }
    const SettingsPreferences again(file);
    EXPECT_EQ(again.getString(PrefKey::FlangeRecords), u"[\"made\"]"_qs);
    EXPECT_EQ(again.getString(PrefKey::FlangeRecordsUnreadable), u"[\"made\"]"_qs);
    EXPECT_EQ(again.getString(PrefKey::PartFinderHistory), u"[1]"_qs);
    EXPECT_EQ(again.getString(PrefKey::AtexSubstances), u"[new]"_qs);
    EXPECT_EQ(again.getStringList(PrefKey::WeldRecent), QStringList{u"[later]"_qs});
}

// A value a write still makes is waited for with the window answering: who asks is told once it
// is made (or the value of a write made meanwhile), then reads it at once; a key no write makes
// is told at once, and one whose context has ended never.
TEST_F(SettingsPreferencesTest, AValueStillBeingMadeIsToldReadableOnceMade)
{
    testing_ui::HeldText first, second; // outlive the store, which may make them as it ends
    SettingsPreferences store(path("made.conf"));
    ASSERT_TRUE(store.flush());
    QObject context;
    store.setStringFrom(PrefKey::FlangeRecords, first.produce(u"[1]"_qs));
    std::vector<std::pair<bool, bool>> told; // whether each text was made then
    store.whenReadable(&context, PrefKey::FlangeRecords, [&] { told.emplace_back(first.made(), second.made()); });
    bool other = false;
    store.whenReadable(&context, PrefKey::PartFinderHistory, [&] { other = true; });
    EXPECT_TRUE(other);
    auto gone = std::make_unique<QObject>();
    store.whenReadable(gone.get(), PrefKey::FlangeRecords, [] { ADD_FAILURE() << "told after its context ended"; });
    gone.reset();
    ASSERT_TRUE(testing_ui::waitUntil([&] { return first.started(); }));
    testing_ui::settle();
    EXPECT_TRUE(told.empty());
    store.setStringFrom(PrefKey::FlangeRecords, second.produce(u"[2]"_qs));
    first.release();
    ASSERT_TRUE(testing_ui::waitUntil([&] { return second.started(); }));
    testing_ui::settle();
    EXPECT_TRUE(told.empty());
    second.release();
    ASSERT_TRUE(testing_ui::waitUntil([&] { return !told.empty(); }));
    EXPECT_EQ(told, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_EQ(store.getString(PrefKey::FlangeRecords), u"[2]"_qs);
    // Made: at once.
    store.whenReadable(&context, PrefKey::FlangeRecords, [&] { told.emplace_back(true, true); });
    EXPECT_EQ(told.size(), 2u);
    EXPECT_TRUE(store.flush());
    testing_ui::settle();
}

TEST_F(SettingsPreferencesTest, AStoreThatCannotBeWrittenSaysSo)
{
    // A folder where the file should be.
    const QString file = path("folder.ini");
    ASSERT_TRUE(QDir().mkpath(file + u"/x"_qs));
    SettingsPreferences store(file);
    const bool first = store.setString(PrefKey::PartFinderHistory, u"[]"_qs);
    const bool flushed = store.flush();
    EXPECT_FALSE(first && flushed);
    EXPECT_FALSE(store.setString(PrefKey::PartFinderHistory, u"[1]"_qs));
}

TEST(MemoryPreferences, AValueOfTheWrongKindIsUnreadableNotEmpty)
{
    MemoryPreferences store;
    store.plant(PrefKey::PartFinderHistory, QStringList{u"[]"_qs});
    store.plant(PrefKey::WeldFavourites, u"S235"_qs);
    EXPECT_TRUE(store.contains(PrefKey::PartFinderHistory));
    EXPECT_EQ(store.getString(PrefKey::PartFinderHistory), std::nullopt);
    EXPECT_EQ(store.getStringList(PrefKey::WeldFavourites), std::nullopt);
    EXPECT_EQ(store.writeCount(), 0);

    EXPECT_TRUE(store.setString(PrefKey::PartFinderHistory, u"[]"_qs));
    EXPECT_TRUE(store.remove(PrefKey::WeldFavourites));
    EXPECT_EQ(store.getString(PrefKey::PartFinderHistory), u"[]"_qs);
    EXPECT_FALSE(store.contains(PrefKey::WeldFavourites));
    EXPECT_EQ(store.writeCount(), 2);
}

TEST(MemoryPreferences, ScopedStoreIsTheApplicationsStoreUntilItEnds)
{
    MemoryPreferences outer;
    MemoryPreferences inner;
    {
        platform::ScopedPreferences useOuter(outer);
        {
            platform::ScopedPreferences useInner(inner);
            EXPECT_EQ(&platform::preferences(), &inner);
        }
        EXPECT_EQ(&platform::preferences(), &outer);
    }
}

// The five lists in the system's own store (the registry on Windows), written by one run of this
// executable and read back by the next, under an application name of the tests' own.
TEST(NativePreferences, ListsWrittenByOneRunAreReadByTheNext)
{
    const QByteArray phase = qgetenv("VELMORA_NATIVE_STORE_RUN");
    // The two runs use their parent's store.
    const QString org = u"VelmoraTests"_qs,
                  app = phase.isEmpty() ? testing_ui::storeOfThisRun(u"NativePreferences"_qs)
                                        : qEnvironmentVariable("VELMORA_NATIVE_STORE_APP");
    // Lists of two, none and one entry: the store writes each kind its own way.
    const QStringList favourites{u"S235"_qs, u"1.4301, ç"_qs}, recent, substances{u"[{\"n\":\"H₂\"}]"_qs};
    const QString history = u"[{\"mpn\":\"A\",\"ts\":1}]"_qs, records = u"[{\"id\":\"7\"}]"_qs;
    if (phase == "write") {
        SettingsPreferences store(org, app);
        ASSERT_TRUE(store.setString(PrefKey::PartFinderHistory, history));
        ASSERT_TRUE(store.setStringList(PrefKey::WeldFavourites, favourites));
        ASSERT_TRUE(store.setStringList(PrefKey::WeldRecent, recent));
        ASSERT_TRUE(store.setString(PrefKey::FlangeRecords, records));
        ASSERT_TRUE(store.setStringList(PrefKey::AtexSubstances, substances));
        return;
    }
    if (phase == "read") {
        const SettingsPreferences store(org, app);
        EXPECT_EQ(store.getString(PrefKey::PartFinderHistory), history);
        EXPECT_EQ(store.getStringList(PrefKey::WeldFavourites), favourites);
        EXPECT_EQ(store.getStringList(PrefKey::WeldRecent), recent);
        EXPECT_EQ(store.getString(PrefKey::FlangeRecords), records);
        EXPECT_EQ(store.getStringList(PrefKey::AtexSubstances), substances);
        return;
    }
    SettingsPreferences(org, app).clearAll();
    const auto run = [&app](const char *which) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"VELMORA_NATIVE_STORE_RUN"_qs, QString::fromLatin1(which));
        env.insert(u"VELMORA_NATIVE_STORE_APP"_qs, app);
        // The child runs this one case, whatever shard its parent is.
        env.remove(u"GTEST_TOTAL_SHARDS"_qs);
        env.remove(u"GTEST_SHARD_INDEX"_qs);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {u"--gtest_filter=NativePreferences.ListsWrittenByOneRunAreReadByTheNext"_qs});
        ASSERT_TRUE(child.waitForFinished(60000)) << which;
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << which;
        EXPECT_EQ(child.exitCode(), 0) << which << ": " << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << which << ": " << output.toStdString();
    };
    run("write");
    run("read");
    SettingsPreferences(org, app).clearAll();
    testing_ui::removeStore(org, app);
}

namespace {

// Qt's stream form of a value as QSettings writes it into a "@Variant(...)" text.
QString variantText(const QVariant &value)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_0);
        out << value;
    }
    return u"@Variant("_qs + QString::fromLatin1(bytes) + u')';
}

QString fromBytes(const char *bytes, qsizetype size)
{
    return QString::fromLatin1(bytes, size);
}

} // namespace

TEST(StoredText, ReadsTextsAndListsOnlyAndNoCountBeyondItsBytes)
{
    const QString nul(QChar(u'\0'));
    struct Case
    {
        QString stored;
        QVariant expected; // a QByteArray: unreadable
    };
    const QByteArray unreadable("unreadable");
    const Case cases[] = {
        {u"plain"_qs, u"plain"_qs},
        {u"@@Variant(x)"_qs, u"@Variant(x)"_qs},
        {u"@@"_qs, u"@"_qs},
        {u"@Invalid()"_qs, QVariant()},
        {u"@String(a"_qs + nul + u"b)"_qs, QString(u"a"_qs + nul + u"b"_qs)},
        {u"@Unknown"_qs, u"@Unknown"_qs},
        {variantText(QStringList{QString(), u"x"_qs, u"Ünï ش 中"_qs}), QStringList{QString(), u"x"_qs, u"Ünï ش 中"_qs}},
        {variantText(QStringList{}), QStringList{}},
        {variantText(u"a text"_qs), u"a text"_qs},
        // A list of 0xFFFFFFFF texts, and of 0x7FFFFFFF, in eight bytes.
        {u"@Variant("_qs + fromBytes("\0\0\0\x0b\xff\xff\xff\xff", 8) + u')', unreadable},
        {u"@Variant("_qs + fromBytes("\0\0\0\x0b\x7f\xff\xff\xff", 8) + u')', unreadable},
        // A text longer than its bytes; a list cut short; bytes after the value; an odd length.
        {u"@Variant("_qs + fromBytes("\0\0\0\x0a\x7f\xff\xff\xfe\0a", 10) + u')', unreadable},
        {variantText(QStringList{u"ab"_qs, u"cd"_qs}).chopped(3) + u')', unreadable},
        {variantText(QStringList{u"ab"_qs}).chopped(1) + u"\0)"_qs, unreadable},
        {u"@Variant("_qs + fromBytes("\0\0\0\x0a\0\0\0\x03" "abc", 11) + u')', unreadable},
        // Objects of other kinds.
        {variantText(QVariant(42)), unreadable},
        {variantText(QVariantList{u"a"_qs}), unreadable},
        {u"@Rect(1 2 3 4)"_qs, unreadable},
        {u"@ByteArray(xyz)"_qs, QByteArray("xyz")},
        {u"@Variant(\u0100)"_qs, unreadable},
    };
    for (const Case &c : cases) {
        const QVariant got = platform::native::fromStoredText(c.stored);
        if (c.expected == QVariant(unreadable))
            EXPECT_EQ(got.typeId(), QMetaType::QByteArray) << c.stored.toStdString();
        else
            EXPECT_EQ(got, c.expected) << c.stored.toStdString();
    }

    EXPECT_EQ(platform::native::fromStoredList({u"S235"_qs, u"@@x"_qs, u"@Odd"_qs}),
              QVariant(QStringList{u"S235"_qs, u"@x"_qs, u"@Odd"_qs}));
    EXPECT_EQ(platform::native::fromStoredList({u"S235"_qs, u"@Invalid()"_qs}).typeId(), QMetaType::QByteArray);
    EXPECT_EQ(platform::native::fromStoredList({u"@Variant(x)"_qs}).typeId(), QMetaType::QByteArray);
}

// Values in the system's own store (the registry on Windows) as QSettings wrote them read back
// the same; a damaged one reads as unreadable, costing no more than its own size.
TEST(NativePreferences, ValuesQtWroteReadBackAndADamagedOneIsUnreadable)
{
    const QString org = u"VelmoraTests"_qs, app = testing_ui::storeOfThisRun(u"NativeStoredValues"_qs);
    const QString nul(QChar(u'\0'));
    SettingsPreferences(org, app).clearAll();
    const QString huge(5 * 1024 * 1024, u'ж');
    const QString texts[] = {u"[{\"mpn\":\"A\"}]"_qs, QString(), u"@Variant(x)"_qs, u"@Invalid()"_qs, u"@"_qs,
                             u"a"_qs + nul + u"b"_qs, u"Ünïcödé ç ğ ش 中 \U0001F600"_qs, u"a, b; c=d"_qs, huge};
    const QStringList lists[] = {{}, {u"one"_qs}, {u"S235"_qs, u"1.4301, ç"_qs}, {QString(), u"x"_qs},
                                 {u"@x"_qs, u"a"_qs + nul + u"b"_qs}, {u"@@"_qs, u"@Invalid()"_qs}};
    for (const QString &text : texts) {
        {
            QSettings qt(platform::nativeSettingsFormat(), QSettings::UserScope, org, app);
            qt.setValue(prefKeyName(PrefKey::FlangeRecords), text);
        }
        const SettingsPreferences store(org, app);
        EXPECT_EQ(store.getString(PrefKey::FlangeRecords), text) << text.left(40).toStdString();
    }
    for (const QStringList &list : lists) {
        {
            QSettings qt(platform::nativeSettingsFormat(), QSettings::UserScope, org, app);
            qt.setValue(prefKeyName(PrefKey::WeldFavourites), list);
        }
        const SettingsPreferences store(org, app);
        EXPECT_EQ(store.getStringList(PrefKey::WeldFavourites), list) << list.join(u'|').toStdString();
    }

    // A list of 0xFFFFFFFF texts, as text and (holding null characters, as Qt keeps such a value)
    // as bytes; a text whose length is past its end.
    const QString damaged = u"@Variant("_qs + fromBytes("\0\0\0\x0b\xff\xff\xff\xff", 8) + u')';
    ASSERT_TRUE(testing_ui::writeStoredText(org, app, prefKeyName(PrefKey::WeldRecent), damaged));
    ASSERT_TRUE(testing_ui::writeStoredText(org, app, prefKeyName(PrefKey::AtexSubstances),
                                            u"@Variant("_qs + fromBytes("\x01\x01\x01\x0a\x7f\xff\xff\xfe", 8) + u')'));
    ASSERT_TRUE(testing_ui::writeStoredText(org, app, prefKeyName(PrefKey::PartFinderHistory),
                                            u"@Variant("_qs + fromBytes("\0\0\0\x0a\x7f\xff\xff\xfe", 8) + u')'));
    const size_t before = testing_ui::heapInUse();
    {
        SettingsPreferences store(org, app);
        const size_t after = testing_ui::heapInUse();
        EXPECT_LT(after, before + size_t(64) * 1024 * 1024) << before << " -> " << after;
        EXPECT_TRUE(store.contains(PrefKey::WeldRecent));
        EXPECT_EQ(store.getStringList(PrefKey::WeldRecent), std::nullopt);
        EXPECT_EQ(store.getString(PrefKey::WeldRecent), std::nullopt);
        EXPECT_TRUE(store.contains(PrefKey::AtexSubstances));
        EXPECT_EQ(store.getString(PrefKey::AtexSubstances), std::nullopt);
        EXPECT_EQ(store.getString(PrefKey::PartFinderHistory), std::nullopt);
        EXPECT_EQ(store.getStringList(PrefKey::WeldFavourites), lists[std::size(lists) - 1]);
        // Kept under another key, still unreadable there, and left as it was under its own.
        EXPECT_TRUE(store.copy(PrefKey::WeldRecent, PrefKey::FlangeRecordsUnreadable));
        EXPECT_TRUE(store.setStringList(PrefKey::WeldFavourites, {u"S355"_qs}));
        // Kept aside under the lists' own copies before a list is written over.
        EXPECT_TRUE(platform::keepUnreadableCopy(store, PrefKey::WeldRecent));
        EXPECT_TRUE(platform::keepUnreadableCopy(store, PrefKey::AtexSubstances));
        EXPECT_TRUE(store.setString(PrefKey::AtexSubstances, u"[]"_qs));
        EXPECT_TRUE(store.flush());
    }
    {
        const SettingsPreferences again(org, app);
        EXPECT_TRUE(again.contains(PrefKey::FlangeRecordsUnreadable));
        EXPECT_EQ(again.getString(PrefKey::FlangeRecordsUnreadable), std::nullopt);
        EXPECT_EQ(again.getStringList(PrefKey::FlangeRecordsUnreadable), std::nullopt);
        EXPECT_EQ(again.getStringList(PrefKey::WeldRecent), std::nullopt);
        EXPECT_EQ(again.getStringList(PrefKey::WeldFavourites), QStringList{u"S355"_qs});
        EXPECT_EQ(again.getString(PrefKey::FlangeRecords), huge);
        for (const PrefKey copy : {PrefKey::WeldRecentUnreadable, PrefKey::AtexSubstancesUnreadable}) {
            EXPECT_TRUE(again.contains(copy));
            EXPECT_EQ(again.getString(copy), std::nullopt);
        }
        EXPECT_TRUE(again.sameValue(PrefKey::WeldRecentUnreadable, PrefKey::FlangeRecordsUnreadable));
        EXPECT_EQ(again.getString(PrefKey::AtexSubstances), u"[]"_qs);
    }
    SettingsPreferences(org, app).clearAll();
    testing_ui::removeStore(org, app);
}

namespace {

QByteArray fileBytes(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A damaged file costs only what is damaged: every other key reads its value, and a write keeps
// the file's other bytes as they are (a value whose closing quote is missing, a key written twice,
// a second "[General]", bytes that are not UTF-8, a file cut short).
TEST_F(SettingsPreferencesTest, ADamagedFileCostsOnlyWhatIsDamagedAndKeepsItsOtherBytes)
{
    const QString history = uR"([{"mpn":"A","ts":1}])"_qs;
    const QByteArray historyLine = R"(pf_history="[{\"mpn\":\"A\",\"ts\":1}]")";
    struct Case
    {
        const char *name;
        QByteArray file;
        std::vector<std::pair<PrefKey, QVariant>> reads; // an invalid variant: absent
    };
    const Case cases[] = {
        {"a quote missing, keys after it",
         "[General]\natex_substances_v2=\"[{\\\"n\\\":\\\"a\\\"}\nflange_bji_records_v1=[]\n" + historyLine
             + "\nweld_favs_v1=S235, S355\n",
         {{PrefKey::FlangeRecords, u"[]"_qs}, {PrefKey::PartFinderHistory, history},
          {PrefKey::WeldFavourites, QStringList{u"S235"_qs, u"S355"_qs}}}},
        {"a quote missing, its line continued",
         "flange_bji_records_v1=\"[{\\\"id\\\":\\\"7\\\"}\\\r\n" + historyLine + "\r\nweld_recent_v1=A\r\n",
         {{PrefKey::PartFinderHistory, history}, {PrefKey::WeldRecent, u"A"_qs}}},
        {"a key written twice", "[General]\nweld_favs_v1=A\n" + historyLine + "\nweld_favs_v1=B, C\n",
         {{PrefKey::WeldFavourites, QStringList{u"B"_qs, u"C"_qs}}, {PrefKey::PartFinderHistory, history}}},
        {"a second General section",
         "[General]\nweld_favs_v1=A\n\n[Other]\nforeign=1\n\n[General]\n" + historyLine + "\n; a note\n",
         {{PrefKey::WeldFavourites, u"A"_qs}, {PrefKey::PartFinderHistory, history},
          {PrefKey::FlangeRecords, QVariant()}}},
        {"bytes that are not UTF-8",
         "[General]\nforeign=\xc3\x28 \xff\nweld_favs_v1=S235\xfe\n" + historyLine + "\n",
         {{PrefKey::WeldFavourites, QString(u"S235"_qs + QChar(0xFFFD))}, {PrefKey::PartFinderHistory, history}}},
        {"a file cut short", "[General]\n" + historyLine + "\nweld_favs_v1=\"S235, S3",
         {{PrefKey::PartFinderHistory, history}, {PrefKey::WeldFavourites, u"S235, S3"_qs}}},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path("damaged") + QString::number(n++);
        writeFile(file, c.file);
        {
            SettingsPreferences store(file);
            for (const auto &[key, value] : c.reads) {
                if (!value.isValid())
                    EXPECT_FALSE(store.contains(key)) << prefKeyName(key).toStdString();
                else if (value.typeId() == QMetaType::QStringList)
                    EXPECT_EQ(store.getStringList(key), value.toStringList()) << prefKeyName(key).toStdString();
                else
                    EXPECT_EQ(store.getString(key), value.toString()) << prefKeyName(key).toStdString();
            }
            // Values written as they read are left as the file holds them.
            for (const auto &[key, value] : c.reads) {
                if (value.typeId() == QMetaType::QStringList)
                    store.setStringList(key, *store.getStringList(key));
                else if (value.isValid())
                    store.setString(key, *store.getString(key));
            }
            ASSERT_TRUE(store.flush());
            EXPECT_EQ(fileBytes(file), c.file);
            // A key of the program's added: the file's other bytes stay as they were.
            store.setString(PrefKey::AtexSubstances, u"[x]"_qs);
            ASSERT_TRUE(store.flush());
        }
        QByteArray after = fileBytes(file);
        const qsizetype at = after.indexOf("atex_substances_v2=[x]\n");
        ASSERT_GE(at, 0) << after.toStdString();
        after.remove(at, qsizetype(strlen("atex_substances_v2=[x]\n")));
        if (!c.file.endsWith('\n') && at > 0 && after.at(at - 1) == '\n')
            after.remove(at - 1, 1);
        // Where a damaged program's value was, its key now reads the new value instead.
        if (c.file.contains("atex_substances_v2=")) {
            EXPECT_EQ(SettingsPreferences(file).getString(PrefKey::AtexSubstances), u"[x]"_qs);
            continue;
        }
        EXPECT_EQ(after, c.file);
        EXPECT_EQ(SettingsPreferences(file).getString(PrefKey::AtexSubstances), u"[x]"_qs);
    }
}

// Each damaged value of any list is kept until there are three copies; then the oldest goes.
// A value of another kind is kept as it is.
TEST(MemoryPreferences, EveryDamagedValueIsKeptBesideTheEarlierOnes)
{
    const struct
    {
        PrefKey list;
        std::array<PrefKey, 3> copies;
        bool texts; // a list of texts rather than one text
    } cases[] = {
        {PrefKey::FlangeRecords,
         {PrefKey::FlangeRecordsUnreadable, PrefKey::FlangeRecordsUnreadable2, PrefKey::FlangeRecordsUnreadable3}, false},
        {PrefKey::PartFinderHistory,
         {PrefKey::PartFinderHistoryUnreadable, PrefKey::PartFinderHistoryUnreadable2,
          PrefKey::PartFinderHistoryUnreadable3},
         false},
        {PrefKey::AtexSubstances,
         {PrefKey::AtexSubstancesUnreadable, PrefKey::AtexSubstancesUnreadable2, PrefKey::AtexSubstancesUnreadable3},
         false},
        {PrefKey::WeldFavourites,
         {PrefKey::WeldFavouritesUnreadable, PrefKey::WeldFavouritesUnreadable2, PrefKey::WeldFavouritesUnreadable3},
         true},
        {PrefKey::WeldRecent,
         {PrefKey::WeldRecentUnreadable, PrefKey::WeldRecentUnreadable2, PrefKey::WeldRecentUnreadable3}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(platform::prefKeyName(c.list).toStdString());
        MemoryPreferences store;
        // A list of texts is damaged as another kind (the bytes of a value the reader could not
        // take); a text as a text that is no JSON.
        const auto damaged = [&](const QString &text) {
            return c.texts ? QVariant(text.toUtf8()) : QVariant(text);
        };
        const auto keep = [&](const QString &text) {
            store.plant(c.list, damaged(text));
            EXPECT_TRUE(platform::keepUnreadableCopy(store, c.list));
            if (c.texts)
                store.setStringList(c.list, {u"s235"_qs});
            else
                store.setString(c.list, u"[]"_qs);
        };
        const auto copies = [&] {
            QStringList out;
            for (const PrefKey k : c.copies) {
                if (!store.contains(k))
                    out << u"-"_qs;
                else if (store.raw(k).typeId() == damaged({}).typeId())
                    out << store.raw(k).toString();
                else
                    out << u"(another kind)"_qs;
            }
            return out;
        };
        keep(u"{a"_qs);
        EXPECT_EQ(copies(), (QStringList{u"{a"_qs, u"-"_qs, u"-"_qs}));
        keep(u"{b"_qs);
        EXPECT_EQ(copies(), (QStringList{u"{b"_qs, u"{a"_qs, u"-"_qs}));
        // The same damage again is not kept twice.
        keep(u"{a"_qs);
        EXPECT_EQ(copies(), (QStringList{u"{b"_qs, u"{a"_qs, u"-"_qs}));
        keep(u"{c"_qs);
        keep(u"{d"_qs);
        EXPECT_EQ(copies(), (QStringList{u"{d"_qs, u"{c"_qs, u"{b"_qs}));
        // An absent value needs no copy.
        store.remove(c.list);
        store.remove(c.copies[0]);
        EXPECT_TRUE(platform::keepUnreadableCopy(store, c.list));
        EXPECT_FALSE(store.contains(c.copies[0]));
    }
    // Only the lists have copies.
    MemoryPreferences store;
    store.plant(PrefKey::FlangeRecordsUnreadable, u"{a"_qs);
    EXPECT_FALSE(platform::keepUnreadableCopy(store, PrefKey::FlangeRecordsUnreadable));
}

// A write that fails says why, on the window thread, and its value stays for the session; the
// file's content stays as it was.
TEST_F(SettingsPreferencesTest, AFailedWriteSaysWhy)
{
    for (const testing_ui::StoreFault fault : testing_ui::kStoreFaults) {
        SCOPED_TRACE(testing_ui::faultName(fault));
        const QByteArray content = "[General]\nweld_favs_v1=A\n";
        std::optional<platform::WriteFailure> told;
        {
            testing_ui::FailingStoreFile failing(fault, content);
            if (!failing.available())
                continue;
            const QByteArray before = fileBytes(failing.path());
            SettingsPreferences store(failing.path());
            QObject context;
            store.setString(PrefKey::PartFinderHistory, u"[1]"_qs);
            store.whenWritten(&context, [&](platform::WriteFailure f) {
                EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
                told = f;
            });
            ASSERT_TRUE(testing_ui::waitUntil([&] { return told.has_value(); }));
            EXPECT_EQ(told, testing_ui::faultReason(fault));
            EXPECT_EQ(store.getString(PrefKey::PartFinderHistory), u"[1]"_qs);
            EXPECT_FALSE(store.flush());
            EXPECT_EQ(fileBytes(failing.path()), before);
        }
    }
}

// Once the fault is gone, the next write takes what failed before with it.
TEST_F(SettingsPreferencesTest, AWriteAfterAFailedOneKeepsBoth)
{
    const QString file = path("later/store.conf");
    writeFile(path("later"), "a file where the folder should be");
    SettingsPreferences store(file);
    store.setString(PrefKey::PartFinderHistory, u"[1]"_qs);
    store.setStringFrom(PrefKey::FlangeRecords, [] { return u"[2]"_qs; });
    EXPECT_FALSE(store.flush());
    ASSERT_TRUE(QFile::remove(path("later")));
    store.setStringList(PrefKey::WeldRecent, {u"A"_qs, u"B"_qs});
    QObject context;
    std::optional<platform::WriteFailure> told;
    store.whenWritten(&context, [&](platform::WriteFailure f) { told = f; });
    ASSERT_TRUE(testing_ui::waitUntil([&] { return told.has_value(); }));
    EXPECT_EQ(told, platform::WriteFailure::None);
    const SettingsPreferences again(file);
    EXPECT_EQ(again.getString(PrefKey::PartFinderHistory), u"[1]"_qs);
    EXPECT_EQ(again.getString(PrefKey::FlangeRecords), u"[2]"_qs);
    EXPECT_EQ(again.getStringList(PrefKey::WeldRecent), (QStringList{u"A"_qs, u"B"_qs}));
}

// After a write that failed and a fault the user cleared, a damaged list is kept aside and
// written over: the copy is taken whatever the last write's outcome was, and the list's write
// after it lands with it, told by its own outcome.
TEST_F(SettingsPreferencesTest, ADamagedListIsKeptAsideAndWrittenOverOnceTheFaultIsCleared)
{
    const struct
    {
        const char *name;
        QByteArray stored;
        QVariant kept;
    } damages[] = {
        {"a text that is no list", "[{", QVariant(u"[{"_qs)},
        {"a value of another kind", "a, b", QVariant(QStringList{u"a"_qs, u"b"_qs})},
    };
    for (const auto &damage : damages) {
        SCOPED_TRACE(damage.name);
        for (const testing_ui::StoreFault fault : testing_ui::kStoreFaults) {
            SCOPED_TRACE(testing_ui::faultName(fault));
            const QByteArray content = "[General]\nflange_bji_records_v1=" + damage.stored + '\n';
            testing_ui::FailingStoreFile failing(fault, content);
            if (!failing.available() || fileBytes(failing.path()) != content)
                continue;
            SettingsPreferences store(failing.path());
            store.setString(PrefKey::PartFinderHistory, u"[1]"_qs);
            ASSERT_FALSE(store.flush());
            if (!failing.clear())
                continue;
            EXPECT_TRUE(platform::keepUnreadableCopy(store, PrefKey::FlangeRecords));
            store.setString(PrefKey::FlangeRecords, u"[\"new\"]"_qs);
            QObject context;
            std::optional<platform::WriteFailure> told;
            store.whenWritten(&context, [&](platform::WriteFailure f) { told = f; });
            ASSERT_TRUE(testing_ui::waitUntil([&] { return told.has_value(); }));
            EXPECT_EQ(told, platform::WriteFailure::None);
            const SettingsPreferences again(failing.path());
            EXPECT_EQ(again.getString(PrefKey::FlangeRecords), u"[\"new\"]"_qs);
            if (damage.kept.typeId() == QMetaType::QString)
                EXPECT_EQ(again.getString(PrefKey::FlangeRecordsUnreadable), damage.kept.toString());
            else
                EXPECT_EQ(again.getStringList(PrefKey::FlangeRecordsUnreadable), damage.kept.toStringList());
            EXPECT_EQ(again.getString(PrefKey::PartFinderHistory), u"[1]"_qs);
        }
    }
}

// The store is read on a thread of its own; a screen hears of it on the window thread.
TEST_F(SettingsPreferencesTest, IsReadOffTheWindowThread)
{
    const QString file = path("read.conf");
    writeFile(file, "[General]\nweld_recent_v1=A\n");
    SettingsPreferences store(file);
    QObject context;
    bool ready = false;
    store.whenReady(&context, [&] {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        ready = true;
    });
    ASSERT_TRUE(testing_ui::waitUntil([&] { return ready; }));
    EXPECT_TRUE(store.isReady());
    EXPECT_EQ(store.getStringList(PrefKey::WeldRecent), QStringList{u"A"_qs});
    // Once read, at once.
    bool again = false;
    store.whenReady(&context, [&] { again = true; });
    EXPECT_TRUE(again);
}

// The system's own store refusing a write (a key name longer than it takes: the registry's limit
// on Windows, a file name's elsewhere) says so too, and the value stays for the session.
TEST(NativePreferences, AStoreTheSystemRefusesSaysSo)
{
    SettingsPreferences store(QString(300, u'x'), u"Refused"_qs);
    store.setString(PrefKey::PartFinderHistory, u"[1]"_qs);
    QObject context;
    std::optional<platform::WriteFailure> told;
    store.whenWritten(&context, [&](platform::WriteFailure f) { told = f; });
    ASSERT_TRUE(testing_ui::waitUntil([&] { return told.has_value(); }));
    EXPECT_NE(told, platform::WriteFailure::None);
    EXPECT_EQ(store.getString(PrefKey::PartFinderHistory), u"[1]"_qs);
}
