// C streams for the libraries that read one, opened by a path with any letters: a user's
// folder may be named in any script, outside the system's 8-bit code page.
#include "core/c_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

TEST(CFile, OpensByTheWholeNameInAnyScriptForWritingAndReading)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString &folder : {u"Araçlarğı Ольга مجلد 工具"_qs, u"plain"_qs}) {
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
        const QString path = dir.filePath(folder + u"/hyph_ğ_ж.dic"_qs);
        std::FILE *out = core::openCFile(path, "wb");
        ASSERT_NE(out, nullptr);
        EXPECT_GE(std::fputs("UTF-8\n1ba\n", out), 0);
        std::fclose(out);
        // The very file Qt sees under that name.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("UTF-8\n1ba\n"));
        std::FILE *in = core::openCFile(path, "rb");
        ASSERT_NE(in, nullptr);
        char line[16] = {};
        ASSERT_NE(std::fgets(line, sizeof line, in), nullptr);
        EXPECT_STREQ(line, "UTF-8\n");
        std::fclose(in);
    }
    EXPECT_EQ(core::openCFile(dir.filePath(u"missing/none.dic"_qs), "rb"), nullptr);
}
