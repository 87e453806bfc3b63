#include "support/screen_fixture.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

// The screen tests' language switch sets the default locale as the window does, so that a page
// formatting a date or a number with QLocale() shows it in the language under test.
TEST(ScreenFixture, TheLanguageSetsTheDefaultLocale)
{
    const QDate day(2026, 3, 5);
    // Else the check below could not tell one language from another.
    ASSERT_NE(QLocale(u"de"_qs).toString(day, QLocale::LongFormat), QLocale(u"en"_qs).toString(day, QLocale::LongFormat));
    for (const char16_t *code : {u"de", u"ar", u"hi", u"zh", u"ru", u"en"}) {
        SCOPED_TRACE(QString::fromUtf16(code).toStdString());
        screen_test::setLanguage(QString::fromUtf16(code));
        const QLocale language(QString::fromUtf16(code));
        EXPECT_EQ(QLocale().language(), language.language());
        EXPECT_EQ(QLocale().toString(day, QLocale::LongFormat), language.toString(day, QLocale::LongFormat));
        EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), language.toString(1234.5, 'f', 1));
    }
    screen_test::setLanguage(u"tr"_qs);
    EXPECT_EQ(QLocale().language(), QLocale::Turkish);
}
