#include "platform/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::FakeTempFolder;

TEST(TempFolder, WritesAndReplacesAFileInTheFolder)
{
    QTemporaryDir dir;
    FakeTempFolder folder(dir.path());
    ASSERT_TRUE(folder.write(u"a.pdf"_qs, "first").ok());
    const platform::TempFileResult second = folder.write(u"a.pdf"_qs, "second");
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.path, QDir(dir.path()).filePath(u"a.pdf"_qs));
    QFile f(second.path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("second"));
}

TEST(TempFolder, FailsWithTheReason)
{
    QTemporaryDir dir;
    FakeTempFolder folder(dir.path());
    for (const QString &name : {u""_qs, u"../x.pdf"_qs, u"sub/x.pdf"_qs, u".."_qs})
        EXPECT_FALSE(folder.write(name, "x").ok()) << name.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(u"../x.pdf"_qs)));
    folder.setFolder(QDir(dir.path()).filePath(u"missing"_qs));
    EXPECT_EQ(folder.write(u"x.pdf"_qs, "x").failure, platform::ReportFailure::NoFolder);
    folder.setFolder({});
    EXPECT_EQ(folder.write(u"x.pdf"_qs, "x").failure, platform::ReportFailure::NoFolder);
    platform::SystemTempFolder system;
    EXPECT_FALSE(system.path().isEmpty());
}
