#include "platform/preferences.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::MemoryPreferences;
using platform::PrefKey;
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
    const QString org = u"VelmoraTests"_qs, app = u"NativePreferences"_qs;
    // Lists of two, none and one entry: the store writes each kind its own way.
    const QStringList favourites{u"S235"_qs, u"1.4301, ç"_qs}, recent, substances{u"[{\"n\":\"H₂\"}]"_qs};
    const QString history = u"[{\"mpn\":\"A\",\"ts\":1}]"_qs, records = u"[{\"id\":\"7\"}]"_qs;
    const QByteArray phase = qgetenv("VELMORA_NATIVE_STORE_RUN");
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
    SettingsPreferences(org, app).settings().clear();
    const auto run = [](const char *which) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"VELMORA_NATIVE_STORE_RUN"_qs, QString::fromLatin1(which));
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
    SettingsPreferences(org, app).settings().clear();
    QFile::remove(SettingsPreferences(org, app).settings().fileName());
}
