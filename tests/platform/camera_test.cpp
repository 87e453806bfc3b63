#include "platform/camera.h"
#include "support/scoped_env.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Camera, SystemCameraWithoutDeviceSaysSoAtOnce)
{
    platform::SystemCamera camera;
    if (camera.isAvailable())
        GTEST_SKIP() << "this machine has a camera";
    const platform::Photo photo = camera.takePhoto(nullptr, {});
    EXPECT_EQ(photo.status, platform::Photo::Status::Failed);
    EXPECT_TRUE(photo.filePath.isEmpty());
}

TEST(Camera, FakeHandsOutItsPictureAsAFileOrCancelsOrHasNoCamera)
{
    platform::FakeCamera camera;
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    camera.setPicture(picture);
    platform::Photo photo = camera.takePhoto(nullptr, {true, 85});
    ASSERT_TRUE(photo.taken());
    EXPECT_EQ(QImage(photo.filePath).size(), QSize(40, 20));
    QFile::remove(photo.filePath);

    camera.setCancelled(true);
    EXPECT_EQ(camera.takePhoto(nullptr, {}).status, platform::Photo::Status::Cancelled);
    camera.setAvailable(false);
    EXPECT_EQ(camera.takePhoto(nullptr, {}).status, platform::Photo::Status::Failed);
    EXPECT_EQ(camera.captures(), 2);
}

using testing_ui::ScopedEnv;

TEST(Camera, SupportIsFoundWhereGStreamerHasAVideoSource)
{
    if (QSysInfo::kernelType() != u"linux")
        GTEST_SKIP() << "GStreamer's plugin folders are the Linux camera's";
    QTemporaryDir system, extra;
    ASSERT_TRUE(system.isValid() && extra.isValid());
    const auto touch = [](const QTemporaryDir &dir, const char *name) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        return file.open(QIODevice::WriteOnly);
    };
    const struct
    {
        const char *what;
        const char *systemFile; // in the system folder, or none
        const char *extraFile;  // in the extra folder (GST_PLUGIN_PATH), or none
        bool installed;
    } cases[] = {
        {"nothing in the folders", nullptr, nullptr, false},
        {"another plugin only", "libgstcoreelements.so", nullptr, false},
        {"Video4Linux's source", "libgstvideo4linux2.so", nullptr, true},
        {"PipeWire's source", "libgstpipewire.so", nullptr, true},
        {"a source in an extra folder", nullptr, "libgstvideo4linux2.so", true},
    };
    for (const auto &c : cases) {
        for (const QTemporaryDir *dir : {&system, &extra})
            for (const QString &name : QDir(dir->path()).entryList(QDir::Files))
                QFile::remove(dir->filePath(name));
        if (c.systemFile) {
            ASSERT_TRUE(touch(system, c.systemFile));
        }
        if (c.extraFile) {
            ASSERT_TRUE(touch(extra, c.extraFile));
        }
        const ScopedEnv systemPath("GST_PLUGIN_SYSTEM_PATH_1_0", system.path().toUtf8());
        const ScopedEnv extraPath("GST_PLUGIN_PATH_1_0", extra.path().toUtf8());
        const ScopedEnv oldSystemPath("GST_PLUGIN_SYSTEM_PATH", QByteArray());
        const ScopedEnv oldExtraPath("GST_PLUGIN_PATH", QByteArray());
        EXPECT_EQ(platform::cameraSupportInstalled(), c.installed) << c.what;
    }

    // A folder of the plugin's name is no plugin.
    const ScopedEnv systemPath("GST_PLUGIN_SYSTEM_PATH_1_0", system.path().toUtf8());
    const ScopedEnv extraPath("GST_PLUGIN_PATH_1_0", QByteArray());
    for (const QString &name : QDir(system.path()).entryList(QDir::Files))
        QFile::remove(system.filePath(name));
    ASSERT_TRUE(QDir(system.path()).mkdir(u"libgstvideo4linux2.so"_qs));
    EXPECT_FALSE(platform::cameraSupportInstalled());
}

TEST(Camera, FakeWithoutSupportHasNoCamera)
{
    platform::FakeCamera camera;
    EXPECT_TRUE(camera.isSupportInstalled());
    camera.setSupportMissing();
    EXPECT_FALSE(camera.isAvailable());
    EXPECT_FALSE(camera.isSupportInstalled());
    EXPECT_EQ(camera.takePhoto(nullptr, {}).status, platform::Photo::Status::Failed);
}
