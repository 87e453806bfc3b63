#include "platform/preferences.h"
#include "support/native_store.h"
#include "support/ui_driver.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <gtest/gtest.h>

#include <memory>

using platform::PrefKey;
using platform::SettingsPreferences;

namespace {

constexpr char kRunApp[] = "VELMORA_SHARED_NATIVE_APP";
constexpr char kRunName[] = "VELMORA_SHARED_NATIVE_NAME";

// A join of lists of texts as a set: the other run's, with what this run added and without
// what it removed since its base.
std::optional<QVariant> joinAsSet(const std::optional<QVariant> &base, const std::optional<QVariant> &theirs,
                                  const std::optional<QVariant> &mine)
{
    const QStringList from = base ? base->toStringList() : QStringList(), own = mine ? mine->toStringList() : QStringList();
    QStringList out;
    for (const QString &id : theirs ? theirs->toStringList() : QStringList())
        if (!from.contains(id) || own.contains(id))
            out << id;
    for (const QString &id : own)
        if (!from.contains(id) && !out.contains(id))
            out << id;
    return QVariant(out);
}

// A run of AddingRun on the store of `app`, its texts named `name`.
std::unique_ptr<QProcess> startAdding(const QString &app, const char *name)
{
    auto run = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kRunApp), app);
    env.insert(QString::fromLatin1(kRunName), QString::fromLatin1(name));
    env.remove(u"GTEST_TOTAL_SHARDS"_qs);
    env.remove(u"GTEST_SHARD_INDEX"_qs);
    run->setProcessEnvironment(env);
    run->setProcessChannelMode(QProcess::MergedChannels);
    run->start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=SharedNativeStore.AddingRun"_qs});
    return run;
}

void expectPassed(QProcess &run)
{
    ASSERT_TRUE(run.waitForFinished(120000));
    const QByteArray output = run.readAll();
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
}

} // namespace

// The helper: a run adding ten texts of its name to the list one at a time, each one written.
TEST(SharedNativeStore, AddingRun)
{
    const QString app = qEnvironmentVariable(kRunApp);
    if (app.isEmpty())
        GTEST_SKIP() << "run by TwoRunsAddingTogetherKeepEveryEntryOfBoth";
    platform::setListMerge(PrefKey::WeldFavourites, joinAsSet);
    SettingsPreferences store(u"VelmoraTests"_qs, app);
    for (int k = 0; k < 10; ++k) {
        QStringList list = store.getStringList(PrefKey::WeldFavourites).value_or(QStringList());
        list << qEnvironmentVariable(kRunName) + QString::number(k);
        ASSERT_TRUE(store.setStringList(PrefKey::WeldFavourites, list));
        ASSERT_TRUE(store.flush());
    }
    platform::setListMerge(PrefKey::WeldFavourites, nullptr);
}

// Two runs on the system's own store (the registry on Windows), started together, each adding
// to one list: every entry either wrote is there at the end, and the other keys stay.
TEST(SharedNativeStore, TwoRunsAddingTogetherKeepEveryEntryOfBoth)
{
    const QString org = u"VelmoraTests"_qs, app = testing_ui::storeOfThisRun(u"SharedNativeStore"_qs);
    {
        SettingsPreferences store(org, app);
        store.clearAll();
        ASSERT_TRUE(store.setString(PrefKey::FlangeRecords, u"[{\"id\":\"kept\"}]"_qs));
        ASSERT_TRUE(store.flush());
    }
    const std::unique_ptr<QProcess> a = startAdding(app, "a"), b = startAdding(app, "b");
    expectPassed(*a);
    expectPassed(*b);
    {
        const SettingsPreferences store(org, app);
        const QStringList list = store.getStringList(PrefKey::WeldFavourites).value_or(QStringList());
        QStringList expected;
        for (const char *name : {"a", "b"})
            for (int k = 0; k < 10; ++k)
                expected << QString::fromLatin1(name) + QString::number(k);
        EXPECT_EQ(QSet<QString>(list.cbegin(), list.cend()), QSet<QString>(expected.cbegin(), expected.cend()))
            << list.join(u' ').toStdString();
        EXPECT_EQ(list.size(), expected.size());
        EXPECT_EQ(store.getString(PrefKey::FlangeRecords), u"[{\"id\":\"kept\"}]"_qs);
    }
    SettingsPreferences(org, app).clearAll();
    testing_ui::removeStore(org, app);
}

// A run that only reads is told of the other run's writes and reads them, the list whole.
TEST(SharedNativeStore, AnOpenRunSeesTheOtherRunsWrites)
{
    const QString org = u"VelmoraTests"_qs, app = testing_ui::storeOfThisRun(u"SharedNativeSeen"_qs);
    SettingsPreferences store(org, app);
    store.clearAll();
    ASSERT_TRUE(store.setString(PrefKey::FlangeRecords, u"[]"_qs));
    ASSERT_TRUE(store.flush());
    int told = 0;
    QObject context;
    store.whenChangedElsewhere(&context, PrefKey::WeldFavourites, [&told] { ++told; });
    const std::unique_ptr<QProcess> other = startAdding(app, "c");
    expectPassed(*other);
    const QStringList all{u"c0"_qs, u"c1"_qs, u"c2"_qs, u"c3"_qs, u"c4"_qs, u"c5"_qs, u"c6"_qs, u"c7"_qs, u"c8"_qs, u"c9"_qs};
    EXPECT_TRUE(testing_ui::waitUntil([&] { return store.getStringList(PrefKey::WeldFavourites) == all; }, 20000))
        << store.getStringList(PrefKey::WeldFavourites).value_or(QStringList()).join(u' ').toStdString();
    EXPECT_GE(told, 1);
    store.clearAll();
    testing_ui::removeStore(org, app);
}
