// Which face draws a large family (Chinese, colour emoji): the system's stand-in where it has one,
// else the family itself, from its files where it is not known yet; the program's own from its
// file before the system is asked.
#include "ui/theme/large_fonts.h"
#include "ui/theme/theme.h"

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A copy of Roboto Regular under a family name no font has ("Rob" + three letters): the name
// table's strings, in both of its encodings, take the new name.
QString renamedRoboto(const QTemporaryDir &dir, const char *suffix)
{
    QFile bundled(u":/fonts/Roboto-Regular.ttf"_qs);
    if (!bundled.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = bundled.readAll();
    const QByteArray name = QByteArray("Rob") + suffix;
    QByteArray wide, newWide;
    for (const char c : QByteArray("Roboto"))
        wide.append('\0').append(c);
    for (const char c : name)
        newWide.append('\0').append(c);
    bytes.replace(wide, newWide);
    bytes.replace(QByteArray("Roboto"), name);
    const QString path = dir.filePath(QString::fromLatin1(name) + u".ttf"_qs);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

TEST(LargeFonts, TheSystemsStandInComesFirstThenTheFamilyThenItsFiles)
{
    theme::registerTextFonts();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fresh = renamedRoboto(dir, "qzx");
    const QString second = renamedRoboto(dir, "wvk");
    const QString own = renamedRoboto(dir, "own");
    ASSERT_FALSE(fresh.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    ASSERT_FALSE(own.isEmpty());
    ASSERT_FALSE(QFontDatabase::hasFamily(u"Robqzx"_qs));
    ASSERT_FALSE(QFontDatabase::hasFamily(u"Robwvk"_qs));
    const std::u16string freshPath = fresh.toStdU16String(), secondPath = second.toStdU16String();
    const std::u16string ownPath = own.toStdU16String();
    const std::u16string missing = dir.filePath(u"none.ttf"_qs).toStdU16String();

    const struct
    {
        const char *what;
        std::vector<theme::LargeFont> table;
        QString asked;
        QString drawnBy;
    } cases[] = {
        {"the first stand-in the system has", {{u"Robqzx", u"No Such Face,Roboto,Noto Sans", freshPath.c_str()}},
         u"Robqzx"_qs, u"Roboto"_qs},
        {"the family, known already", {{u"Noto Sans", u"No Such Face", missing.c_str()}}, u"Noto Sans"_qs,
         u"Noto Sans"_qs},
        {"no face of the family", {{u"Robnon", u"No Such Face", missing.c_str()}}, u"Robnon"_qs, QString()},
        {"another family's entries", {{u"Robqzx", u"", freshPath.c_str()}}, u"Robnon"_qs, QString()},
        // Its files in turn, a missing one passed over.
        {"its files where none stands in", {{u"Robwvk", u"", missing.c_str()}, {u"Robwvk", u"No Such Face", secondPath.c_str()}},
         u"Robwvk"_qs, u"Robwvk"_qs},
        // The program's own face, from its file whatever the system has.
        {"the program's own before a stand-in", {{u"Robown", u"Roboto", ownPath.c_str(), true}}, u"Robown"_qs,
         u"Robown"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(theme::registerLargeFont(c.asked, c.table), c.drawnBy) << c.what;
    // Once registered, the family stands without its files.
    EXPECT_EQ(theme::registerLargeFont(u"Robwvk"_qs, std::vector<theme::LargeFont>{}), u"Robwvk"_qs);
    EXPECT_FALSE(QFontDatabase::hasFamily(u"Robqzx"_qs)) << "a stand-in was there: the family's file stays unread";
}
