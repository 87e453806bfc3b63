// Qt's own words in the program's language on Windows, from the translations shipped beside the
// program (Qt's for Turkish and Arabic, the program's own table for Azerbaijani): a picker's
// buttons, a field's menu, the Back button's name and the Save dialog's title; and each line of
// a field's menu (a number field's too) keeps its label apart from its shortcut in either
// direction.
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/localization_controller.h"
#include "platform/share_service.h"
#include "support/menu_gaps.h"
#include "support/ui_driver.h"
#include "ui/fields/text_field.h"
#include "ui/frame/tool_screen.h"
#include "ui/overlays/date_picker.h"
#include "ui/overlays/dialog.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct Words
{
    const char *language;
    QStringList picker;   // Cancel, OK
    QStringList menu;     // Undo … Select All, without their access keys
    QString back;
    QString saveAs;
};

QString withoutAccessKey(QString text)
{
    text.remove(QRegularExpression(u"\\(&.\\)"_qs));
    return text.remove(u'&');
}

} // namespace

TEST(ToolkitTexts, QtsOwnWordsAreInTheLanguageAndTheMenuKeepsItsShortcutsApart)
{
    const Words cases[] = {
        {"tr", {u"İptal"_qs, u"Tamam"_qs},
         {u"Geri al"_qs, u"Yinele"_qs, u"Kes"_qs, u"Kopyala"_qs, u"Yapıştır"_qs, u"Sil"_qs, u"Tümünü Seç"_qs},
         u"Geri"_qs, u"Farklı Kaydet"_qs},
        {"ar", {u"ألغِ"_qs, u"حسنًا"_qs},
         {u"تراجع"_qs, u"أعد"_qs, u"قصّ"_qs, u"انسخ"_qs, u"ألصق"_qs, u"احذف"_qs, u"حدّد الكلّ"_qs},
         u"عودة"_qs, u"احفظ كَ\u200d"_qs},
        {"az", {u"Ləğv et"_qs, u"OK"_qs},
         {u"Geri al"_qs, u"Təkrarla"_qs, u"Kəs"_qs, u"Kopyala"_qs, u"Yapışdır"_qs, u"Sil"_qs, u"Hamısını seç"_qs},
         u"Geri"_qs, u"Fərqli saxla"_qs},
    };
    VelmoraApp app;
    app.resize(800, 700);
    app.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app));
    for (const Words &words : cases) {
        SCOPED_TRACE(words.language);
        localizationController().setLocale(Locale(QString::fromLatin1(words.language)));
        testing_ui::settle();
        QWidget *page = app.navigator()->top();
        ASSERT_TRUE(page);

        QStringList buttons;
        QTimer::singleShot(0, &app, [&] {
            ui::ModalLayer *layer = ui::ModalLayer::top(&app);
            ASSERT_TRUE(layer);
            for (QPushButton *button : layer->panel()->findChildren<QPushButton *>())
                if (button->isVisible())
                    buttons << withoutAccessKey(button->text());
            QTest::keyClick(layer, Qt::Key_Escape);
        });
        ui::DatePicker::pick(page, QDate(2025, 3, 4), QDate(2000, 1, 1), QDate(2030, 1, 1), u"T"_qs);
        EXPECT_EQ(buttons, words.picker);

        // A free-text field's menu and a number field's, whose edit runs left to right in
        // every language.
        auto *text = new QLineEdit(u"123"_qs, page);
        auto *number = new ui::NumberField(page);
        number->setText(u"123"_qs);
        number->move(0, 80);
        for (QLineEdit *field : {text, number->edit()}) {
            SCOPED_TRACE(field == text ? "text field" : "number field");
            field->show();
            field->selectAll();
            std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
            QStringList labels, shortcuts;
            for (QAction *action : menu->actions())
                if (!action->isSeparator()) {
                    labels << withoutAccessKey(action->text().section(u'\t', 0, 0));
                    if (action->text().contains(u'\t'))
                        shortcuts << action->text().section(u'\t', 1);
                }
            EXPECT_EQ(labels, words.menu) << qPrintable(labels.join(u" | "));
            EXPECT_GE(shortcuts.size(), 6);
            // As drawn: on each line with a shortcut, the widest stretch without ink between the
            // first and the last ink is the one between the label and its shortcut, wider than a
            // space between words.
            menu->popup(field->mapToGlobal(QPoint(0, field->height())));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
            const QList<test::ShortcutGap> gaps = test::shortcutGaps(menu.get());
            for (const test::ShortcutGap &line : gaps) {
                ASSERT_TRUE(line.inked) << qPrintable(line.text);
                EXPECT_GE(line.gap, 8) << qPrintable(line.text);
            }
            EXPECT_GE(gaps.size(), 6);
            menu->close();
        }
        delete text;
        delete number;

        EXPECT_EQ(QCoreApplication::translate("QShortcut", "Back"), words.back);

        QString title;
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                title = dialog->windowTitle();
                dialog->reject();
            }
        });
        closer.start();
        platform::DesktopShareService share;
        EXPECT_EQ(share.shareText(u"report"_qs, u"Report"_qs).status, platform::ShareResult::Status::Cancelled);
        closer.stop();
        EXPECT_EQ(title, words.saveAs);
    }
    localizationController().setLocale(Locale(u"tr"_qs));
}
