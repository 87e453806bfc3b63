#include "platform/preferences.h"
#include "platform/settings_native.h"
#include "support/ui_driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::PrefKey;
using platform::SettingsPreferences;

namespace {

constexpr char kWriterFile[] = "VELMORA_LEFTOVER_WRITER_FILE";

// The copies of the store a write makes beside it, by their names.
QStringList copiesBeside(const QString &file)
{
    const QFileInfo info(file);
    QStringList out;
    for (const QString &name : QDir(info.absolutePath()).entryList(QDir::Files | QDir::Hidden)) {
        const QString suffix = name.mid(info.fileName().size() + 1);
        if (name.startsWith(info.fileName() + u'.') && suffix.size() == 6)
            out << name;
    }
    return out;
}

bool writeBytes(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray bytesOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The helper: writes a store of 30 MB over and over until it is killed.
TEST(StoreLeftovers, WriterRun)
{
    const QString file = qEnvironmentVariable(kWriterFile);
    if (file.isEmpty())
        GTEST_SKIP() << "run by KilledWritesLeaveNothingAfterTheNextStartOrWrite";
    const QByteArray bytes = "[General]\nother=" + QByteArray(30 * 1024 * 1024, 'x') + '\n';
    for (;;)
        platform::native::replaceFile(file, bytes);
}

// A write killed before its rename leaves its copy; the next start (or the next write) removes
// every such copy and nothing else: not a file of a like name a person made, not a folder or a
// link of the copies' form, not another store's copy.
TEST(StoreLeftovers, KilledWritesLeaveNothingAfterTheNextStartOrWrite)
{
    if (QSysInfo::productType() == u"windows")
        GTEST_SKIP() << "the user's settings are the registry there";
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Velmora.conf"_qs);
    const QByteArray stored = "[General]\nweld_favs_v1=S235\n";
    ASSERT_TRUE(writeBytes(file, stored));
    // Killed while a copy is being written, until two copies are left.
    for (int round = 0; round < 40 && copiesBeside(file).size() < 2; ++round) {
        const qsizetype before = copiesBeside(file).size();
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kWriterFile), file);
        env.remove(u"GTEST_TOTAL_SHARDS"_qs);
        env.remove(u"GTEST_SHARD_INDEX"_qs);
        writer.setProcessEnvironment(env);
        writer.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=StoreLeftovers.WriterRun"_qs});
        ASSERT_TRUE(writer.waitForStarted());
        ASSERT_TRUE(testing_ui::waitUntil([&] { return copiesBeside(file).size() > before; }, 60000));
        writer.kill();
        writer.waitForFinished();
    }
    const QStringList left = copiesBeside(file);
    ASSERT_GE(left.size(), 2) << "no write was killed before its rename";
    // Whatever the writer had renamed in place is its store; the test's own content comes back.
    ASSERT_TRUE(writeBytes(file, stored));

    const QStringList others{u"Velmora.conf.backup"_qs, u"Velmora.conf.Backup"_qs, u"Velmora.conf.BACKUP"_qs,
                             u"Velmora.conf.old123"_qs, u"Velmora.conf.bak"_qs, u"Velmora.conf.Ab12Cd7"_qs,
                             u"Velmora.conf.Ab-2Cd"_qs, u"Velmora.confAb12Cd"_qs, u"Other.conf.Ab12Cd"_qs,
                             u"notes.txt"_qs};
    for (const QString &name : others)
        ASSERT_TRUE(writeBytes(dir.filePath(name), "a person's file"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"Velmora.conf.Fo1der"_qs));
    ASSERT_TRUE(QFile::link(dir.filePath(u"notes.txt"_qs), dir.filePath(u"Velmora.conf.L1nkXy"_qs)));
    // The copies left, the files of their names' length made here aside.
    const auto leftovers = [&] {
        QStringList copies = copiesBeside(file);
        for (const QString &name : others)
            copies.removeAll(name);
        copies.removeAll(u"Velmora.conf.L1nkXy"_qs);
        return copies;
    };
    const auto othersStay = [&] {
        for (const QString &name : others)
            EXPECT_EQ(bytesOf(dir.filePath(name)), "a person's file") << name.toStdString();
        EXPECT_TRUE(QFileInfo(dir.filePath(u"Velmora.conf.Fo1der"_qs)).isDir());
        EXPECT_TRUE(QFileInfo(dir.filePath(u"Velmora.conf.L1nkXy"_qs)).isSymLink());
    };

    {
        SettingsPreferences store(file);
        EXPECT_EQ(store.getStringList(PrefKey::WeldFavourites), QStringList{u"S235"_qs});
        EXPECT_TRUE(testing_ui::waitUntil([&] { return leftovers().isEmpty(); }, 10000))
            << leftovers().join(u' ').toStdString();
        othersStay();
        // One a write of another run left meanwhile goes with this run's next write.
        ASSERT_TRUE(writeBytes(dir.filePath(u"Velmora.conf.Zq9Wx2"_qs), stored));
        EXPECT_TRUE(store.setStringList(PrefKey::WeldFavourites, {u"S355"_qs}));
        EXPECT_TRUE(store.flush());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"Velmora.conf.Zq9Wx2"_qs)));
        othersStay();
    }
    EXPECT_EQ(bytesOf(file), "[General]\nweld_favs_v1=S355\n");
}
