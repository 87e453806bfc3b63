#include "platform/file_picker.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(FilePicker, FilterTextListsEveryGroupWithItsPatterns)
{
    EXPECT_EQ(platform::FilePicker::filterText({{u"images"_qs, {u"jpg"_qs, u"jpeg"_qs, u"png"_qs, u"webp"_qs}}}),
              u"images (*.jpg *.jpeg *.png *.webp)"_qs);
    EXPECT_EQ(platform::FilePicker::filterText({{u"a"_qs, {u"x"_qs}}, {u"b"_qs, {u"y"_qs}}}), u"a (*.x);;b (*.y)"_qs);
}

TEST(FilePicker, ReadsTheWholeFileUnderItsLastPathComponent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"site photo.webp"_qs);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray bytes("RIFF\0\0\0\0WEBP", 12);
    file.write(bytes);
    file.close();

    platform::FakeFilePicker picker;
    picker.setPath(path);
    const platform::PickedFile picked = picker.openFile(nullptr, {{u"images"_qs, {u"webp"_qs}}});
    ASSERT_TRUE(picked.picked());
    EXPECT_EQ(picked.name, u"site photo.webp"_qs);
    EXPECT_EQ(picked.bytes, bytes);

    // A file that is gone by the time it is read fails with the system's words.
    picker.setPath(dir.filePath(u"missing.png"_qs));
    const platform::PickedFile missing = picker.openFile(nullptr, {});
    EXPECT_EQ(missing.status, platform::PickedFile::Status::Failed);
    EXPECT_FALSE(missing.error.isEmpty());
    EXPECT_TRUE(missing.bytes.isEmpty());

    // A file too large to hold is refused before it is read.
    QFile big(dir.filePath(u"huge.png"_qs));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(platform::FilePicker::kMaxBytes + 1));
    big.close();
    EXPECT_EQ(platform::FilePicker::read(big.fileName()).status, platform::PickedFile::Status::Failed);
    EXPECT_TRUE(platform::FilePicker::read(big.fileName(), platform::FilePicker::kMaxBytes + 1).picked());
}

TEST(FilePicker, FakeCancelsFailsAndRecordsItsDialogs)
{
    platform::FakeFilePicker picker;
    EXPECT_EQ(picker.openFile(nullptr, {}).status, platform::PickedFile::Status::Cancelled);
    picker.setFailing();
    EXPECT_EQ(picker.openFile(nullptr, {}).status, platform::PickedFile::Status::Failed);
    picker.setFile(u"a.png"_qs, "bytes");
    int during = 0;
    picker.setWhileOpen([&] { ++during; });
    const platform::PickedFile picked = picker.openFile(nullptr, {{u"images"_qs, {u"png"_qs}}});
    EXPECT_TRUE(picked.picked());
    EXPECT_EQ(picked.bytes, QByteArray("bytes"));
    EXPECT_EQ(during, 1);
    ASSERT_EQ(picker.opened(), 3);
    EXPECT_EQ(picker.requests()[2][0].extensions, QStringList{u"png"_qs});

    platform::ScopedFilePicker scoped(picker);
    EXPECT_EQ(&platform::filePicker(), &picker);
}
