/*
 * Checks the conversion between a 4–20 mA current and a psi range, first on the plain functions
 * and then through the screen built on them. The model tests call maToPsi, psiToMa and their
 * helpers directly, with no widgets. The screen tests type into fields found by their label text,
 * then read back the stored results, warnings and errors as well as the text drawn on the page.
 * Since labels and messages are matched as words, the fixture installs English before it builds
 * the screen and puts Turkish back afterwards. The language is shared by the whole program, so a
 * test that switches it relies on that teardown.
 */
#include "screens/measurement/ip_transducer_ma_psi.h"
#include "screens/measurement/ip_transducer_ma_psi_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "platform/clipboard.h"
#include "support/number_field.h"
#include "support/ui_driver.h"
#include "ui/fields/text_field.h"
#include "ui/frame/snack_bar.h"

#include <QTabBar>
#include <gtest/gtest.h>

#include <memory>

using namespace ip_transducer;
using testing_ui::press;
using testing_ui::typeInto;

namespace {

// The controller holds the chosen locale, while the installed catalogue supplies the texts, so
// both are set together. A screen that already exists still needs its own retranslate() call,
// which switchLanguage() adds.
void setLanguage(const QString &code)
{
    localizationController().setLocale(Locale(code));
    l10n::installCatalogue(lookupAppLocalizations(Locale(code)));
}

} // namespace

TEST(IpTransducerModel, ConvertsBothWaysWithWarnings)
{
    struct Case
    {
        double mA;
        QString psi;
        QString sub;
        Warning warning;
    };
    // The line runs from 4 mA at the LRV to 20 mA at the URV: psi = LRV + (mA - 4) / 16 * (URV -
    // LRV). For 3 mA that is 3 - 1/16 * 12 = 2.250. Currents outside 4 to 20 are carried along the
    // same line and flagged, not cut off at the ends.
    const Case cases[] = {
        {4, u"3.000"_qs, u"0.207 bar  •  20.7 kPa"_qs, Warning::None},
        {12, u"9.000"_qs, u"0.621 bar  •  62.1 kPa"_qs, Warning::None},
        {20, u"15.000"_qs, u"1.034 bar  •  103.4 kPa"_qs, Warning::None},
        {3, u"2.250"_qs, u"0.155 bar  •  15.5 kPa"_qs, Warning::UnderRangeCurrent},
        {21, u"15.750"_qs, u"1.086 bar  •  108.6 kPa"_qs, Warning::OverRangeCurrent},
    };
    for (const Case &c : cases) {
        const Conversion r = maToPsi(c.mA, 3, 15);
        EXPECT_EQ(fmt3(r.value), c.psi) << c.mA;
        // The second line is built from the formatted text and not from the number, so it takes
        // its value after rounding to three decimals.
        EXPECT_EQ(pressureSubText(fmt3(r.value)), c.sub) << c.mA;
        EXPECT_EQ(r.warning, c.warning) << c.mA;
    }
    EXPECT_EQ(fmt3(psiToMa(9, 3, 15).value), u"12.000");
    EXPECT_EQ(psiToMa(9, 3, 15).warning, Warning::None);
    // The inverse is mA = 4 + 16 * (psi - LRV) / (URV - LRV). For 2 psi it gives 4 - 16/12 =
    // 2.667, for 16 psi it gives 4 + 16 * 13/12 = 21.333.
    EXPECT_EQ(fmt3(psiToMa(2, 3, 15).value), u"2.667");
    EXPECT_EQ(psiToMa(2, 3, 15).warning, Warning::UnderRangePressure);
    EXPECT_EQ(fmt3(psiToMa(16, 3, 15).value), u"21.333");
    EXPECT_EQ(psiToMa(16, 3, 15).warning, Warning::OverRangePressure);

    // A reversed range converts on the same line; above the entered URV wins over below the LRV.
    EXPECT_EQ(fmt3(maToPsi(12, 15, 3).value), u"9.000");
    EXPECT_EQ(fmt3(psiToMa(9, 15, 3).value), u"12.000");
    // With LRV 15 and URV 3, a pressure of 9 is both below the LRV and above the URV, so the order
    // of the two checks decides which warning comes out.
    EXPECT_EQ(psiToMa(9, 15, 3).warning, Warning::OverRangePressure);
}

TEST(IpTransducerModel, ReadsCommasAndRejectsEqualOrMissingEnds)
{
    EXPECT_EQ(parseNum(u" 12,5 "_qs), 12.5);
    EXPECT_FALSE(parseNum(u"abc"_qs));
    EXPECT_FALSE(parseNum(QString()));
    EXPECT_TRUE(isValidRange(15, 3));
    EXPECT_FALSE(isValidRange(3, 3));
    EXPECT_FALSE(isValidRange(std::nullopt, 3));
    // The dash that stands for "no result" is not a number, and the second line then falls back to
    // zeros.
    EXPECT_EQ(pressureSubText(u"-"_qs), u"0.000 bar  •  0.0 kPa");
}

class IpTransducerScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The catalogue has to be in place before the constructor runs, because the tests look for
        // English labels.
        setLanguage(u"en"_qs);
        m_screen = std::make_unique<IpTransducerMaPsiScreen>();
        screen = m_screen.get();
        screen->resize(800, 900);
        screen->show();
        testing_ui::settle();
    }
    void TearDown() override
    {
        // The screen goes first, so that no widget is alive when the language changes back.
        m_screen.reset();
        setLanguage(u"tr"_qs);
    }

    void switchLanguage(const QString &code)
    {
        setLanguage(code);
        screen->retranslate();
    }

    std::unique_ptr<IpTransducerMaPsiScreen> m_screen;
    IpTransducerMaPsiScreen *screen = nullptr;
};

TEST_F(IpTransducerScreenTest, NothingIsComputedAtTheStartAndEditsConvertAtOnce)
{
    // The fields already hold values at this point, as pressing Calculate on an untouched screen
    // gives 3.000 further down. The dashes therefore show that building the screen converts
    // nothing.
    EXPECT_EQ(screen->pressureResult(), u"-");
    EXPECT_EQ(screen->currentResult(), u"-");
    EXPECT_TRUE(testing_ui::showsText(screen, u"-"_qs));

    ASSERT_TRUE(typeInto(screen, u"Input Current"_qs, u"12"_qs));
    EXPECT_EQ(screen->pressureResult(), u"9.000");
    EXPECT_TRUE(testing_ui::showsText(screen, u"9.000 psi"_qs));
    EXPECT_TRUE(testing_ui::showsText(screen, u"0.621 bar  •  62.1 kPa"_qs));

    ASSERT_TRUE(typeInto(screen, u"Input Current"_qs, u"3"_qs));
    EXPECT_EQ(screen->pressureResult(), u"2.250");
    EXPECT_EQ(screen->pressureWarning(), u"Under-range (below 4 mA)");

    // The comma is read as a decimal point: 3 + 8.5/16 * 12 = 9.375. Coming back into the range
    // must also remove the warning left by the 3 mA before it.
    ASSERT_TRUE(typeInto(screen, u"Input Current"_qs, u"12,5"_qs));
    EXPECT_EQ(screen->pressureResult(), u"9.375");
    EXPECT_TRUE(screen->pressureWarning().isEmpty());

    // Unreadable text replaces the earlier result with the dash; a stale 9.375 beside "abc" would
    // look like its answer.
    ASSERT_TRUE(typeInto(screen, u"Input Current"_qs, u"abc"_qs));
    EXPECT_EQ(screen->pressureResult(), u"-");
}

TEST_F(IpTransducerScreenTest, RangeEditsRunBothConversionsAndAnEqualRangeKeepsTheResults)
{
    // Both results were dashes until now, so this one edit has to run both directions. Each input
    // sits at the low end of its scale, which is why the new URV does not show in the numbers.
    ASSERT_TRUE(typeInto(screen, u"P URV"_qs, u"27"_qs));
    EXPECT_EQ(screen->pressureResult(), u"3.000"); // 4 mA
    EXPECT_EQ(screen->currentResult(), u"4.000");  // 3 psi

    // The URV now equals the LRV of 3, a span of zero to divide by. The error appears and the last
    // good results stay, unlike an unreadable current, which clears its result.
    ASSERT_TRUE(typeInto(screen, u"P URV"_qs, u"3"_qs));
    EXPECT_EQ(screen->rangeError(), u"Invalid pressure range: LRV/URV must be numbers and not equal.");
    EXPECT_TRUE(testing_ui::showsText(screen, screen->rangeError()));
    EXPECT_EQ(screen->pressureResult(), u"3.000");
    EXPECT_EQ(screen->currentResult(), u"4.000");

    ASSERT_TRUE(typeInto(screen, u"P URV"_qs, u"15"_qs));
    EXPECT_TRUE(screen->rangeError().isEmpty());
}

TEST_F(IpTransducerScreenTest, CalculateRunsTheSelectedTabAndResetClearsWithoutConverting)
{
    press(screen, u"Calculate"_qs);
    EXPECT_EQ(screen->pressureResult(), u"3.000");
    // Calculate converts for the open tab alone, so the other direction still has no result.
    EXPECT_EQ(screen->currentResult(), u"-");

    ASSERT_TRUE(press(screen, u"PSI --> mA"_qs));
    EXPECT_EQ(screen->currentTab(), 1);
    ASSERT_TRUE(typeInto(screen, u"Pressure (PSI)"_qs, u"16"_qs));
    EXPECT_EQ(screen->currentResult(), u"21.333");
    EXPECT_EQ(screen->currentWarning(), u"Over-range (above URV)");

    // LRV and URV are both 15 here, which raises the range error that Reset must clear along with
    // the results.
    ASSERT_TRUE(typeInto(screen, u"P LRV"_qs, u"15"_qs));
    EXPECT_FALSE(screen->rangeError().isEmpty());
    ASSERT_TRUE(press(screen, u"Reset"_qs));
    // The fields are back at convertible values, yet the results are dashes: Reset must not set
    // off the conversion that an ordinary edit would.
    EXPECT_EQ(screen->pressureResult(), u"-");
    EXPECT_EQ(screen->currentResult(), u"-");
    EXPECT_TRUE(screen->currentWarning().isEmpty());
    EXPECT_TRUE(screen->rangeError().isEmpty());
    EXPECT_EQ(testing_ui::find<QLineEdit>(screen, u"P LRV"_qs)->text(), u"3");
    EXPECT_EQ(testing_ui::find<QLineEdit>(screen, u"Pressure (PSI)"_qs)->text(), u"3");
}

TEST_F(IpTransducerScreenTest, CopyPutsTheNumberAloneOnTheClipboard)
{
    platform::FakeClipboard clipboard;
    // Declared after the fake clipboard, so the scope ends before the clipboard it refers to is
    // destroyed.
    platform::ScopedClipboard scope(clipboard);
    auto *copy = testing_ui::find<QAbstractButton>(screen, u"Copy"_qs);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isEnabled());

    typeInto(screen, u"Input Current"_qs, u"12"_qs);
    ASSERT_TRUE(copy->isEnabled());
    press(screen, u"Copy"_qs);
    EXPECT_EQ(clipboard.text(), u"9.000");
    EXPECT_EQ(clipboard.writes(), 1);
    ASSERT_TRUE(ui::SnackBar::current());
    EXPECT_EQ(ui::SnackBar::current()->text(), u"Copied to clipboard");
    // The bar is reached through a static call and not through the screen, so it is dismissed here
    // before it can be found by another test.
    ui::SnackBar::current()->dismiss();
}

TEST_F(IpTransducerScreenTest, WarningsKeepTheirLanguageUntilSetAgain)
{
    typeInto(screen, u"Input Current"_qs, u"21"_qs);
    switchLanguage(u"de"_qs);
    // The warning was stored as finished text when 21 mA was converted, and retranslate() renews
    // the labels but not that text. The next conversion writes it in the new language.
    EXPECT_EQ(screen->pressureWarning(), u"Over-range (above 20 mA)");
    EXPECT_TRUE(testing_ui::showsText(screen, AppLocalizations::of().ip_pressure_output()));
    press(screen, AppLocalizations::of().ip_calc());
    EXPECT_EQ(screen->pressureWarning(), AppLocalizations::of().ip_over_range_current());
}

TEST_F(IpTransducerScreenTest, APressureThatWouldGiveANegativeCurrentIsRefusedUnderItsField)
{
    ASSERT_TRUE(press(screen, u"PSI --> mA"_qs));
    const auto pressureField = [&] { return testing_ui::numberField(screen, u"Pressure (PSI)"_qs); };
    ASSERT_TRUE(pressureField());
    auto *copy = testing_ui::find<QAbstractButton>(screen, u"Copy"_qs);
    ASSERT_TRUE(copy);

    struct Case
    {
        const char16_t *lrv, *urv, *pressure;
        const char16_t *error; // empty: taken
        const char16_t *current;
    };
    // 0 mA lies a quarter of the span below the LRV; a reversed range turns the bound over.
    const Case cases[] = {
        {u"3", u"15", u"0", u"", u"0.000"},
        {u"3", u"15", u"2", u"", u"2.667"},
        {u"3", u"15", u"-0.001", u"Must be at least 0 psi.", u"-"},
        {u"3", u"15", u"-1", u"Must be at least 0 psi.", u"-"},
        {u"3", u"15", u"-1e300", u"Must be at least 0 psi.", u"-"},
        {u"3", u"15", u"100", u"", u"133.333"},
        {u"15", u"3", u"18", u"", u"0.000"},
        {u"15", u"3", u"19", u"Must be at most 18 psi.", u"-"},
        {u"15", u"3", u"3", u"", u"20.000"},
        {u"3", u"15", u"3", u"", u"4.000"},
    };
    for (const Case &c : cases) {
        const QString where = QString::fromUtf16(c.lrv) + u".."_qs + QString::fromUtf16(c.urv) + u" at "_qs
                              + QString::fromUtf16(c.pressure);
        // The range goes in before the pressure because the bound depends on it. Turning 3..15
        // into 15..3 passes through the equal range 15..15, so the results are read after the
        // third field is typed.
        ASSERT_TRUE(typeInto(screen, u"P LRV"_qs, QString::fromUtf16(c.lrv)));
        ASSERT_TRUE(typeInto(screen, u"P URV"_qs, QString::fromUtf16(c.urv)));
        ASSERT_TRUE(typeInto(screen, u"Pressure (PSI)"_qs, QString::fromUtf16(c.pressure)));
        EXPECT_EQ(pressureField()->errorText(), QString::fromUtf16(c.error)) << qPrintable(where);
        EXPECT_EQ(screen->currentResult(), QString::fromUtf16(c.current)) << qPrintable(where);
        if (*c.error) {
            EXPECT_TRUE(screen->currentWarning().isEmpty()) << qPrintable(where);
            EXPECT_FALSE(copy->isEnabled()) << qPrintable(where);
        }
    }

    // The message follows the language; Calculate keeps the refusal, Reset clears it.
    ASSERT_TRUE(typeInto(screen, u"Pressure (PSI)"_qs, u"-5"_qs));
    // The lambda searches by the English label, so the pointer is taken while that label is still
    // on the page.
    ui::NumberField *pressure = pressureField();
    switchLanguage(u"de"_qs);
    EXPECT_EQ(pressure->errorText(), u"Muss mindestens 0 psi betragen.");
    press(screen, AppLocalizations::of().ip_calc());
    EXPECT_EQ(screen->currentResult(), u"-");
    // At -5 psi the line gives 4 - 16 * 8/12 = -6.667 mA, the value that Calculate would show if
    // it went round the refusal.
    EXPECT_FALSE(testing_ui::showsText(screen, u"-6.667 mA"_qs));
    press(screen, AppLocalizations::of().ip_reset());
    EXPECT_TRUE(pressure->errorText().isEmpty());
}

TEST_F(IpTransducerScreenTest, ValuesNotFiniteReadAsNoneAndAnOverflowAsTheDash)
{
    // A current that is not finite is none, as unreadable text; a range not finite is no range.
    for (const QString &bad : {u"NaN"_qs, u"Infinity"_qs, u"-Infinity"_qs, u"1e400"_qs}) {
        ASSERT_TRUE(typeInto(screen, u"Input Current"_qs, bad));
        EXPECT_EQ(screen->pressureResult(), u"-") << qPrintable(bad);
        EXPECT_TRUE(screen->pressureWarning().isEmpty()) << qPrintable(bad);
        // A good current and, below, a good URV are restored in every round, so that each bad text
        // meets an otherwise valid screen.
        ASSERT_TRUE(typeInto(screen, u"Input Current"_qs, u"12"_qs));
        ASSERT_TRUE(typeInto(screen, u"P URV"_qs, bad));
        EXPECT_TRUE(testing_ui::showsText(screen, AppLocalizations::of().ip_invalid_range())) << qPrintable(bad);
        ASSERT_TRUE(typeInto(screen, u"P URV"_qs, u"15"_qs));
    }
    // Finite ends whose span times the current passes the largest number.
    ASSERT_TRUE(typeInto(screen, u"P LRV"_qs, u"-1e308"_qs));
    ASSERT_TRUE(typeInto(screen, u"P URV"_qs, u"1e308"_qs));
    ASSERT_TRUE(typeInto(screen, u"Input Current"_qs, u"20"_qs));
    EXPECT_EQ(screen->pressureResult(), u"— (too large to compute)");
    EXPECT_TRUE(testing_ui::showsText(screen, u"— (too large to compute)"_qs));
    EXPECT_FALSE(testing_ui::showsText(screen, u"Infinity"_qs));
    EXPECT_FALSE(testing_ui::showsText(screen, u"bar  •"_qs));
}
