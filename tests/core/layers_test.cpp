#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <utility>

// The layers below the screens include nothing from the layers above them: the kit, the PDF
// model, the shared helpers and the texts stand without the application and its screens.
TEST(Layers, LowerLayersIncludeNothingFromAbove)
{
    const std::pair<QString, QStringList> layers[] = {
        {u"l10n"_qs, {u"l10n"_qs}},
        {u"core"_qs, {u"core"_qs, u"l10n"_qs}},
        {u"pdf"_qs, {u"pdf"_qs, u"core"_qs, u"l10n"_qs}},
        {u"ui"_qs, {u"ui"_qs, u"core"_qs, u"l10n"_qs}},
    };
    static const QRegularExpression include(uR"(^\s*#\s*include\s*"([^"/]+)/)"_qs,
                                            QRegularExpression::MultilineOption);
    QStringList wrong;
    int files = 0;
    for (const auto &[layer, allowed] : layers) {
        QDirIterator it(QStringLiteral(VELMORA_SOURCE_DIR "/src/") + layer, {u"*.h"_qs, u"*.cpp"_qs}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            ++files;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = include.globalMatch(text); m.hasNext();) {
                const QString folder = m.next().captured(1);
                if (!allowed.contains(folder))
                    wrong << file.fileName().mid(int(sizeof VELMORA_SOURCE_DIR)) + u" includes "_qs + folder;
            }
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
}
