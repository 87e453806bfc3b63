#include "platform/camera.h"

#include <QFile>
#include <QImage>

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
