/*
 * Gives a screen test its planted assets, its window and the steps that drive them; a derived
 * fixture plants its files first, since open builds the screen that reads them.
 */
#pragma once

// A material screen on its own window with data files in memory: open it in a language, switch
// the language, type into its search field.

#include "platform/assets.h"
#include "support/screen_fixture.h"
#include "ui/fields/text_field.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

template<class Screen>
class MaterialScreenTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The screen goes first, so it never sees the language change back to Turkish.
        screen.reset();
        screen_test::takeSnack();
        screen_test::setLanguage(u"tr"_qs);
    }
    void open(const QString &language, QSize size = QSize(800, 1000))
    {
        screen_test::setLanguage(language);
        screen = std::make_unique<Screen>();
        screen->resize(size);
        screen->show();
        testing_ui::settle();
    }
    void switchTo(const QString &language)
    {
        screen_test::setLanguage(language);
        screen->retranslate();
        testing_ui::settle();
    }
    QLineEdit *search() const { return screen->template findChild<ui::TextField *>()->edit(); }
    void type(const QString &text)
    {
        search()->setFocus();
        // The old text is removed by key presses, so the field goes through the same edits as with
        // a user.
        search()->selectAll();
        QTest::keyClick(search(), Qt::Key_Backspace);
        QTest::keyClicks(search(), text);
        testing_ui::settle();
    }

    // useAssets is built from assets, and members are destroyed in reverse, so the screen goes
    // before the assets it reads.
    platform::MemoryAssets assets;
    platform::ScopedAssets useAssets{assets};
    std::unique_ptr<Screen> screen;
};
