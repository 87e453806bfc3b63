/*
 * Checks the decay arithmetic, its number display and the screen built on both. The model tests
 * call calculate() with text for isotope, starting amount, elapsed years, X and k, and compare the
 * figures mostly through fmt(), so a change in fmt() shows up in them as well. The screen needs no
 * calculate step: its results follow typing and the isotope choice.
 */
#include "screens/process/radioactive_decay.h"
#include "screens/process/radioactive_decay_screen.h"

#include "core/decimal_text.h"
#include "process_test_support.h"
#include "ui/text/wrap_label.h"

#include <QFontInfo>

#include <QComboBox>

#include <cmath>

using namespace radioactive_decay;
using process_test::rowValue;
using testing_ui::typeInto;

TEST(RadioactiveDecayModel, TableHoldsTheConvertedHalfLives)
{
    ASSERT_EQ(isotopes().size(), 20u);
    EXPECT_EQ(QString::fromUtf16(isotopes()[5].name), u"Tc-99m");
    // Half-lives are held in years of 365.2422 days: 0.7441637357348083 × 365.2422 is 271.8 days,
    // and Tc-99m comes back to 6.0067 hours. The text is compared to the last digit, so a year of
    // 365.25 days would fail here.
    EXPECT_EQ(core::shortestDecimal(halfLife(u"Co-57"_qs)), u"0.7441637357348083");
    EXPECT_EQ(core::shortestDecimal(halfLife(u"Tc-99m"_qs)), u"0.0006852416469582831");
    EXPECT_EQ(core::shortestDecimal(halfLife(u"Y-90"_qs)), u"0.007312499304114729");
    EXPECT_EQ(core::shortestDecimal(halfLife(u"Xe-133"_qs)), u"0.014354858228320824");
    EXPECT_EQ(halfLife(u"Th-232"_qs), 1.405e10);
}

TEST(RadioactiveDecayModel, Display)
{
    // Three decimals are the default, with trailing zeros dropped. A value that would round to
    // zero shows its first significant digit instead, so 0.0001234 gives 0.0001, while 1e-15 is
    // small enough to become plain 0.
    const std::pair<double, const char16_t *> cases[] = {
        {30.17, u"30.17"}, {5.2714, u"5.271"}, {5730, u"5730"}, {4468000000, u"4468000000"},
        {halfLife(u"Tc-99m"_qs), u"0.001"}, {0.0001234, u"0.0001"}, {0, u"0"}, {1e-15, u"0"},
        {1.5e22, u"1.5e+22"}, {NAN, u"—"}, {INFINITY, u"—"},
    };
    for (const auto &[v, text] : cases)
        EXPECT_EQ(fmt(v), QString::fromUtf16(text)) << v;
    EXPECT_EQ(fmt(std::log(2.0) / 4.468e9, 6), u"0.0000000002");
    EXPECT_EQ(fmt(std::log(2.0) / 1.405e10, 6), u"0.00000000005");
    EXPECT_EQ(fmt(2.5, 0), u"3");
    EXPECT_EQ(fmt(2.5, 40), u"2.5");
}

TEST(RadioactiveDecayModel, DefaultsAndTimes)
{
    // After 30 years 100 × 2^(–30/30.17) = 50.1957 remains. Falling to 10 % takes log2(10) =
    // 3.3219 half-lives, 100.223 years; a factor of 8 is three half-lives, 90.51.
    Result r = calculate(u"Cs-137"_qs, u"100"_qs, u"30"_qs, u"10"_qs, u"8"_qs);
    EXPECT_EQ(fmt(r.halfLife, 3), u"30.17");
    EXPECT_EQ(fmt(r.lambda, 6), u"0.022975");
    EXPECT_EQ(fmt(r.remaining, 12), u"50.195666945301");
    EXPECT_EQ(fmt(r.ratio, 12), u"0.501956669453");
    EXPECT_EQ(fmt(r.timeToPercent, 3), u"100.223");
    EXPECT_EQ(fmt(r.timeForFactor, 3), u"90.51");

    r = calculate(u"Cs-137"_qs, u"100"_qs, u"30"_qs, QString(), u"x"_qs); // X 50, k 2
    EXPECT_EQ(fmt(r.timeToPercent), u"30.17");
    EXPECT_EQ(fmt(r.timeForFactor), u"30.17");
    EXPECT_EQ(fmt(calculate(u"Cs-137"_qs, {}, {}, u"25"_qs, u"4"_qs).timeForFactor), u"60.34");
    // X must lie strictly between 0 and 100, or its time is a dash. 1e400 is not a finite number
    // and counts as unreadable, so X falls back to 50. A factor of 1 gives a dash too.
    for (const char16_t *x : {u"0", u"100", u"150", u"-5", u"1e400"}) {
        const Result out = calculate(u"Cs-137"_qs, {}, {}, QString::fromUtf16(x), u"1"_qs);
        EXPECT_EQ(fmt(out.timeToPercent), x == QStringView(u"1e400") ? u"30.17" : u"—") << qPrintable(QString::fromUtf16(x));
        EXPECT_EQ(fmt(out.timeForFactor), u"—");
    }
    // Had the comma not been read, k would fall back to 2 and show 30.17.
    EXPECT_EQ(fmt(calculate(u"Cs-137"_qs, {}, {}, {}, u"0,5"_qs).timeForFactor), u"—");

    r = calculate(u"Cs-137"_qs, QString(), u"30"_qs, {}, {});
    EXPECT_EQ(fmt(r.remaining, 12), u"0");
    EXPECT_EQ(fmt(r.ratio, 12), u"—");
    // Thirty years is over 150 half-lives of Co-58, so the vanishing remainder prints as 0, not as
    // a dash.
    EXPECT_EQ(fmt(calculate(u"Co-58"_qs, u"100"_qs, u"30"_qs, {}, {}).remaining, 12), u"0");
    EXPECT_EQ(calculate(u"Cs-137"_qs, u"12,5"_qs, u"3"_qs, {}, {}).remaining,
              calculate(u"Cs-137"_qs, u"12.5"_qs, u"3"_qs, {}, {}).remaining);
}

using DecayScreenTest = process_test::ScreenTest<RadioactiveDecayScreen>;

TEST_F(DecayScreenTest, ResultsFollowTypingAndTheIsotope)
{
    EXPECT_EQ(rowValue(screen, u"Half-life T₁/₂ (years)"_qs), u"30.17");
    EXPECT_EQ(rowValue(screen, u"Remaining amount N(t)"_qs), u"50.195666945301");
    EXPECT_TRUE(testing_ui::showsText(screen, u"t = 100.223 years"_qs));
    EXPECT_TRUE(testing_ui::showsText(screen, u"t = 90.51 years"_qs));
    ASSERT_TRUE(typeInto(screen, u"X (between 0–100)"_qs, u"50"_qs));
    EXPECT_TRUE(testing_ui::showsText(screen, u"t = 30.17 years"_qs));
    ASSERT_TRUE(typeInto(screen, u"Initial quantity (N₀)"_qs, QString()));
    EXPECT_EQ(rowValue(screen, u"Remaining ratio N(t)/N₀"_qs), u"—");
    auto *combo = testing_ui::find<QComboBox>(screen, u"Select"_qs);
    ASSERT_TRUE(combo);
    combo->setCurrentIndex(combo->findText(u"U-238"_qs));
    EXPECT_EQ(rowValue(screen, u"Decay constant λ (year⁻¹)"_qs), u"0.0000000002");
    switchLanguage(u"tr"_qs);
    EXPECT_EQ(rowValue(screen, AppLocalizations::of().radio_msg_11()), u"4468000000");
}

TEST_F(DecayScreenTest, LegendExplanationsStandAtTheirLineHeight)
{
    // Narrow enough that the explanations take several lines.
    screen->resize(360, 1000);
    testing_ui::settle();
    const AppLocalizations &l = AppLocalizations::of();
    const QStringList legend{l.radio_msg_25(), l.radio_msg_26(), l.radio_msg_27(), l.radio_msg_28(),
                             l.radio_msg_29(), l.radio_msg_30(), l.radio_msg_31(), l.radio_msg_32()};
    int found = 0, checked = 0;
    for (ui::WrapLabel *text : screen->findChildren<ui::WrapLabel *>()) {
        if (!text->isVisibleTo(screen) || !legend.contains(text->text()))
            continue;
        ++found;
        const qreal pitch = QFontInfo(text->font()).pixelSize() * 1.25;
        const int height = text->heightForWidth(text->width());
        // The height must be a whole number of lines within one pixel: with 12-pixel text the
        // pitch is 15, so 45 passes and 50 fails.
        EXPECT_NEAR(height, std::round(height / pitch) * pitch, 1.0) << qPrintable(text->text());
        checked += height > 1.5 * pitch;
    }
    EXPECT_EQ(found, legend.size());
    // At least one text must have wrapped, since one-line labels would say little about line
    // spacing.
    EXPECT_GT(checked, 0);
}
