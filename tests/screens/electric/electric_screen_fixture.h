#pragma once

// A fresh screen of one type, shown in English at 600 x 1000; the language goes back to Turkish
// afterwards.

#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/ui_driver.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

inline void setElectricLanguage(const QString &code)
{
    localizationController().setLocale(Locale(code));
    l10n::installCatalogue(lookupAppLocalizations(Locale(code)));
}

template<class Screen>
class ElectricScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setElectricLanguage(u"en"_qs);
        m_screen = std::make_unique<Screen>();
        screen = m_screen.get();
        screen->resize(600, 1000);
        screen->show();
        testing_ui::settle();
    }
    void TearDown() override
    {
        m_screen.reset();
        setElectricLanguage(u"tr"_qs);
    }
    QLineEdit *edit(const QString &name) const { return testing_ui::find<QLineEdit>(screen, name); }
    void type(const QString &field, const QString &text) const { ASSERT_TRUE(testing_ui::typeInto(screen, field, text)); }
    void press(const QString &button) const { ASSERT_TRUE(testing_ui::press(screen, button)); }
    bool shows(const QString &text) const { return testing_ui::showsText(screen, text); }

    std::unique_ptr<Screen> m_screen;
    Screen *screen = nullptr;
};
