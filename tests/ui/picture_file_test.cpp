#include "ui/kernel/picture_file.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Whether an image format plugin is mapped into this process; empty when the system cannot say.
std::optional<bool> imageFormatPluginLoaded()
{
    QFile maps(u"/proc/self/maps"_qs);
    if (!maps.open(QIODevice::ReadOnly))
        return std::nullopt;
    return maps.readAll().contains("/imageformats/");
}

} // namespace

// The program's own pictures read as the PNGs they are load no image format plugin (each brings
// its libraries), where no earlier test of this process loaded them already.
TEST(PictureFile, BundledPicturesLoadNoImageFormatPlugin)
{
    const std::optional<bool> before = imageFormatPluginLoaded();
    if (!before)
        GTEST_SKIP() << "the system does not list the process's mapped files";
    if (*before)
        GTEST_SKIP() << "an earlier test loaded the image format plugins";
    for (const char16_t *path : {u":/icons/app_icon_48.png", u":/icons/app_icon_256.png", u":/assets/images/app_icon.png"})
        EXPECT_FALSE(ui::readPicture(QString::fromUtf16(path)).isNull());
    EXPECT_EQ(imageFormatPluginLoaded(), std::optional<bool>(false));
}

// A picture reads whatever its name says of it: by the format its name gives, else as Qt guesses.
TEST(PictureFile, ReadsByTheNameAndAgainWhenTheNameMisleads)
{
    QFile icon(u":/icons/app_icon_64.png"_qs);
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    const QByteArray png = icon.readAll();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct
    {
        const char16_t *name;
        QByteArray bytes;
        int side;
    } cases[] = {
        {u"icon.png", png, 64},       {u"icon.PNG", png, 64},  {u"icon.jpg", png, 64},
        {u"icon", png, 64},           {u"broken.png", "not a picture", 0},
        {u"empty.png", QByteArray(), 0},
    };
    for (const auto &c : cases) {
        const QString path = folder.filePath(QString::fromUtf16(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const QImage image = ui::readPicture(path);
        EXPECT_EQ(image.width(), c.side) << path.toStdString();
        EXPECT_EQ(image.height(), c.side) << path.toStdString();
    }
    EXPECT_TRUE(ui::readPicture(folder.filePath(u"missing.png"_qs)).isNull());
    EXPECT_EQ(ui::readPicture(u":/icons/app_icon_256.png"_qs).size(), QSize(256, 256));
}
