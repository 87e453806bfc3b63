#pragma once

#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "platform/clipboard.h"
#include "platform/font_source.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "support/screen_fixture.h"
#include "support/ui_driver.h"
#include "ui/frame/app_bar.h"
#include "ui/text/fit_label.h"
#include "ui/frame/snack_bar.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/frame/tool_screen.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace pv_test {

inline void setLanguage(const QString &code)
{
    localizationController().setLocale(Locale(code));
    l10n::installCatalogue(lookupAppLocalizations(Locale(code)));
}

// A picture of one colour as a file of this format would hold it, as a photo picked.
inline QByteArray encoded(const QColor &color, const char *format, QSize size = {60, 40})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(100);
    writer.write(image);
    return bytes;
}

// Every text the page shows (its title, labels, buttons, fields and drop-downs) that is not
// drawn in this family, as "Class 'text': family".
inline QStringList textsNotIn(QWidget *page, const QString &family)
{
    QStringList problems;
    QList<QWidget *> widgets = page->findChildren<QWidget *>();
    widgets.prepend(page);
    for (QWidget *w : std::as_const(widgets)) {
        if (!w->isVisibleTo(page) && w != page)
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
        else if (auto *box = qobject_cast<QComboBox *>(w))
            text = box->currentText();
        else if (auto *area = qobject_cast<QPlainTextEdit *>(w))
            text = area->toPlainText().isEmpty() ? area->placeholderText() : area->toPlainText();
        if (text.trimmed().isEmpty())
            continue;
        const QString drawn = QFontInfo(w->font()).family();
        if (drawn != family)
            problems << QString::fromLatin1(w->metaObject()->className()) + u" '"_qs + text.left(40) + u"': "_qs + drawn;
    }
    return problems;
}

// A photovoltaic tool page in English, with the clipboard, share and print services as doubles.
class PvScreenTest : public ::testing::Test
{
protected:
    void SetUp() override { setLanguage(u"en"_qs); }
    void TearDown() override
    {
        m_screen.reset();
        testing_ui::settle();
        setLanguage(u"tr"_qs);
    }

    template<class Screen>
    Screen *open(int width = 420)
    {
        auto *screen = new Screen;
        m_screen.reset(screen);
        screen->resize(width, 1000);
        screen->show();
        testing_ui::settle();
        return screen;
    }

    // Replaces the text of the field with this label, as typed.
    void type(const QString &field, const QString &text)
    {
        ASSERT_TRUE(testing_ui::typeInto(m_screen.get(), field, text)) << field.toStdString();
    }
    void press(const QString &button) { ASSERT_TRUE(testing_ui::press(m_screen.get(), button)) << button.toStdString(); }
    bool shows(const QString &text) const { return testing_ui::showsText(m_screen.get(), text); }
    // The message under the field with this label.
    QString errorOf(const QString &field) const { return screen_test::errorUnder(m_screen.get(), field); }
    QString snack() const { return ui::SnackBar::current() ? ui::SnackBar::current()->text() : QString(); }
    // Clicks the visible button with this text in the window, such as a picker's OK.
    void pressInDialog(const QString &text)
    {
        for (QPushButton *b : m_screen->window()->findChildren<QPushButton *>())
            if (b->text() == text && b->isVisible()) {
                b->click();
                return;
            }
        ADD_FAILURE() << text.toStdString();
    }

    // Runs then with the window's first shown T once it is there (a picker opens once the one
    // before it has closed), looking again a turn of the event loop at a time.
    template <typename T>
    void whenShown(std::function<void(T *)> then, int turns = 100)
    {
        QTimer::singleShot(0, qApp, [this, then = std::move(then), turns]() mutable {
            T *shown = nullptr;
            for (T *t : m_screen->window()->findChildren<T *>())
                if (!shown && t->isVisible())
                    shown = t;
            if (shown)
                then(shown);
            else if (turns > 0)
                whenShown<T>(std::move(then), turns - 1);
            else
                ADD_FAILURE() << "never shown: " << T::staticMetaObject.className();
        });
    }

    platform::FakeClipboard m_clipboard;
    platform::ScopedClipboard m_scopedClipboard{m_clipboard};
    platform::FakeShareService m_share;
    platform::ScopedShareService m_scopedShare{m_share};
    platform::FakePrintService m_print;
    platform::ScopedPrintService m_scopedPrint{m_print};
    platform::FakeFontSource m_fonts;
    platform::ScopedFontSource m_scopedFonts{m_fonts};
    std::unique_ptr<ui::ToolScreen> m_screen;
};

} // namespace pv_test
