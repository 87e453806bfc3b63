#include "app/toolkit_translations.h"
#include "pdf/document.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "support/scoped_env.h"
#include "support/ui_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// What a user reads in one of Qt's own dialogs: a buddy label shows its text with the shortcut
// letter, never a literal "&" (Qt marks shortcuts with a single one), and every button is as
// wide as its text asks.
void checkDialog(QDialog &dialog, const std::string &at)
{
    dialog.show();
    testing_ui::settle();
    int labels = 0;
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        if (!label->buddy() || !label->isVisibleTo(&dialog))
            continue;
        ++labels;
        EXPECT_FALSE(label->text().contains(u"&&"_qs)) << at << ": \"" << label->text().toStdString() << "\"";
    }
    EXPECT_GT(labels, 0) << at;
    for (const QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(&dialog) || button->text().isEmpty())
            continue;
        EXPECT_GE(button->width(), button->sizeHint().width()) << at << ": \"" << button->text().toStdString() << "\" cut";
    }
    dialog.reject();
}

} // namespace

TEST(SystemDialogs, QtsOwnDialogsShowTheirShortcutsAndWholeButtonsInEveryScript)
{
    for (const QString &language : {u"en"_qs, u"ar"_qs, u"zh"_qs}) {
        ToolkitTranslations translations;
        translations.install(language);
        QApplication::setLayoutDirection(language == u"ar"_qs ? Qt::RightToLeft : Qt::LeftToRight);
        {
            QPrinter printer;
            QPrintDialog dialog(&printer);
            checkDialog(dialog, "print dialog [" + language.toStdString() + "]");
        }
        {
            QFileDialog dialog(nullptr, u"Save As"_qs);
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            checkDialog(dialog, "file dialog [" + language.toStdString() + "]");
        }
    }
    ToolkitTranslations().install(u"en"_qs);
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// Once the print dialog closes, by its Print button or by Escape, the window that opened it has
// the keyboard again at the control that opened it.
TEST(SystemDialogs, ThePrintDialogGivesTheKeyboardBackToItsOpener)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::function<void(QDialog *)> closes[] = {
        [](QDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); },
        [&folder](QDialog *dialog) {
            // To a file, so that printing needs no printer.
            if (auto *file = dialog->findChild<QLineEdit *>(u"filename"_qs))
                file->setText(folder.filePath(u"out.pdf"_qs));
            dialog->accept();
        },
    };
    for (std::size_t i = 0; i < std::size(closes); ++i) {
        SCOPED_TRACE(i == 0 ? "Escape" : "Print");
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *before = new QPushButton(u"Before"_qs);
        auto *opener = new QPushButton(u"PDF"_qs);
        layout->addWidget(before);
        layout->addWidget(opener);
        window.show();
        window.activateWindow();
        opener->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        bool seen = false;
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()); dialog && !seen) {
                seen = true;
                closes[i](dialog);
            }
        });
        closer.start();
        platform::SystemPrintService service;
        service.printPdf([](const pdf::PageFormat &) { return pdf::Document(); }, u"Report"_qs);
        closer.stop();
        EXPECT_TRUE(seen);
        EXPECT_TRUE(testing_ui::waitUntil([&] { return window.isActiveWindow() && QApplication::focusWidget() == opener; }));
        EXPECT_TRUE(window.isActiveWindow());
        EXPECT_EQ(QApplication::focusWidget(), opener);
    }
}

// The save dialog opens in the documents folder, or in the home folder when there is none
// (never in the working folder a shell started the program in).
TEST(SystemDialogs, TheSaveDialogOpensInDocumentsOrElseAtHome)
{
    if (QSysInfo::kernelType() != u"linux")
        GTEST_SKIP() << "the home and documents folders follow HOME on Linux alone";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const testing_ui::ScopedEnv homeVariable("HOME", QFile::encodeName(home.path()));
    const testing_ui::ScopedEnv configVariable("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u".config"_qs)));
    const QString documents = home.filePath(u"Documents"_qs);
    for (const bool hasDocuments : {false, true}) {
        SCOPED_TRACE(hasDocuments ? "with ~/Documents" : "without ~/Documents");
        if (hasDocuments) {
            ASSERT_TRUE(QDir().mkdir(documents));
        }
        const QString expected = hasDocuments ? documents : home.path();
        EXPECT_EQ(platform::DesktopShareService::startFolder().toStdString(), expected.toStdString());
        QString opened;
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                opened = dialog->directory().absolutePath();
                dialog->reject();
            }
        });
        closer.start();
        platform::DesktopShareService service;
        EXPECT_EQ(service.shareText(u"report"_qs, u"Report"_qs).status, platform::ShareResult::Status::Cancelled);
        closer.stop();
        EXPECT_EQ(opened.toStdString(), expected.toStdString());
    }
}

// Qt's own texts follow the chosen language, from Qt's translations or from the program's table
// where Debian has none, and again after each switch.
TEST(ToolkitTranslationsTest, QtsOwnTextsFollowEveryLanguageSwitch)
{
    const struct
    {
        const char16_t *language;
        const char16_t *cancel;
    } cases[] = {
        {u"de", u"Abbrechen"}, {u"tr", u"İptal"}, {u"en", u"Cancel"}, {u"hi", u"रद्द करें"},
        {u"fr", u"Annuler"},   {u"az", u"Ləğv et"}, {u"de", u"Abbrechen"},
    };
    ToolkitTranslations translations;
    for (const auto &c : cases) {
        const QString language = QString::fromUtf16(c.language);
        if (language != u"en"_qs && language != u"hi"_qs && language != u"az"_qs
            && ToolkitTranslations::qtTranslationFile(language).isEmpty())
            continue;
        translations.install(language);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf16(c.cancel))
            << language.toStdString();
    }
    translations.install(u"en"_qs);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_qs);
}

#ifdef Q_OS_LINUX
// A language's file of Qt's texts is read when Qt first asks for one of them, not as the language
// is set: a start (which shows none) maps none of it.
TEST(ToolkitTranslationsTest, QtsFileIsReadWhenATextIsFirstAsked)
{
    const QString file = ToolkitTranslations::qtTranslationFile(u"tr"_qs);
    if (file.isEmpty())
        GTEST_SKIP() << "no Qt translations for Turkish here";
    const auto mapped = [&file] {
        QFile maps(u"/proc/self/maps"_qs);
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFileInfo(file).fileName().toUtf8());
    };
    ToolkitTranslations translations;
    translations.install(u"tr"_qs);
    EXPECT_FALSE(mapped());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"İptal"_qs);
    EXPECT_TRUE(mapped());
    translations.install(u"en"_qs);
}
#endif
