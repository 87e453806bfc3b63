#pragma once

// Shared pieces of the screen tests: the language switch, the visible result rows, the snack bar
// and a fixture that shows one screen.

#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/ui_driver.h"
#include "ui/page/result_row.h"
#include "ui/fields/text_field.h"
#include "ui/frame/snack_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

namespace screen_test {

inline void setLanguage(const QString &code)
{
    localizationController().setLocale(Locale(code));
    l10n::installCatalogue(lookupAppLocalizations(Locale(code)));
}

// The value text of the visible result row with this label ("" when there is none).
inline QString rowValue(QWidget *root, const QString &label, int occurrence = 0)
{
    for (ui::ResultRow *row : root->findChildren<ui::ResultRow *>())
        if (row->isVisibleTo(root) && row->label() == label && occurrence-- == 0)
            return row->value() + row->unit();
    return {};
}

// The field whose edit has this label, or null. Found by its name in one language, it is the
// same widget after a switch to another.
inline ui::TextField *fieldNamed(QWidget *root, const QString &label)
{
    for (QWidget *w = testing_ui::find<QLineEdit>(root, label); w; w = w->parentWidget())
        if (auto *f = qobject_cast<ui::TextField *>(w))
            return f;
    return nullptr;
}

// The message under the field with this label ("<no field>" where there is none).
inline QString errorUnder(QWidget *root, const QString &field)
{
    const ui::TextField *f = fieldNamed(root, field);
    return f ? f->errorText() : u"<no field>"_qs;
}

// Each field takes its text of the row, in order, as a user replaces it; then the button is pressed.
inline void typeRowAndPress(const QList<ui::TextField *> &fields, const QStringList &row, QAbstractButton *button)
{
    for (qsizetype i = 0; i < fields.size(); ++i)
        testing_ui::replaceText(fields[i]->edit(), row[i], false);
    button->click();
}

// The message under the field at `refused` (-1: none) and nothing under the others.
inline void expectRefusedOnly(const QList<ui::TextField *> &fields, qsizetype refused, const QString &message)
{
    for (qsizetype i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i]->errorText(), i == refused ? message : QString()) << "field " << i;
}

// The text of the snack bar on screen ("" when there is none).
inline QString shownSnack()
{
    return ui::SnackBar::current() ? ui::SnackBar::current()->text() : QString();
}

// The text of the snack bar on screen, which is then taken away.
inline QString takeSnack()
{
    ui::SnackBar *bar = ui::SnackBar::current();
    if (!bar)
        return {};
    const QString text = bar->text();
    bar->dismiss();
    return text;
}

// A screen shown at 800 px in English; the language goes back to the default afterwards.
template<class Screen>
class ScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setLanguage(u"en"_qs);
        m_screen.reset(make());
        screen = m_screen.get();
        screen->resize(800, 1000);
        screen->show();
        testing_ui::settle();
    }
    void TearDown() override
    {
        takeSnack();
        m_screen.reset();
        setLanguage(u"tr"_qs);
    }
    virtual Screen *make() { return new Screen; }

    void switchLanguage(const QString &code)
    {
        setLanguage(code);
        screen->retranslate();
    }
    QLineEdit *edit(const QString &name) { return testing_ui::find<QLineEdit>(screen, name); }

    std::unique_ptr<Screen> m_screen;
    Screen *screen = nullptr;
};

} // namespace screen_test
