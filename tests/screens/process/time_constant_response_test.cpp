#include "screens/process/time_constant_response.h"
#include "screens/process/time_constant_response_screen.h"

#include "platform/clipboard.h"
#include "process_test_support.h"

#include <QLineEdit>

using namespace time_constant;
using process_test::rowValue;
using testing_ui::press;
using testing_ui::showsText;
using testing_ui::typeInto;

TEST(TimeConstantModel, SingleAndCompositeTimes)
{
    Results r = calculate(u"5.0"_qs, u"3.0"_qs, u"2.0"_qs, u"1.0"_qs);
    ASSERT_FALSE(r.refused);
    EXPECT_EQ(fmt(r.t63), u"5,00");
    EXPECT_EQ(fmt(r.t90), u"11,51");
    EXPECT_EQ(fmt(r.t95), u"14,98");
    EXPECT_EQ(fmt(r.t98), u"19,56");
    EXPECT_EQ(fmt(r.tauEq), u"3,74");
    EXPECT_EQ(fmt(r.t90Eq), u"8,62");
    EXPECT_EQ(fmt(r.t95Eq), u"11,21");
    EXPECT_EQ(fmt(r.t98Eq), u"14,64");

    r = calculate(u"30"_qs, {}, {}, {});
    EXPECT_EQ(fmt(r.t63), u"29,99");
    EXPECT_EQ(prettyTime(r.t90), u"1,15 dk");
    EXPECT_EQ(fmt(r.t90), u"69,08");
    EXPECT_EQ(prettyTime(r.t95), u"1,50 dk");
    EXPECT_EQ(prettyTime(r.t98), u"1,96 dk");
    EXPECT_FALSE(r.tauEq || r.tauP || r.t90Eq);
    EXPECT_EQ(fmt(calculate(u"1000"_qs, {}, {}, {}).t98), u"3912,02");
    EXPECT_EQ(prettyTime(calculate(u"1000"_qs, {}, {}, {}).t98), u"1,09 saat");
    EXPECT_EQ(fmt(calculate(u"4000"_qs, {}, {}, {}).t63), u"3998,69");
    EXPECT_EQ(prettyTime(calculate(u"4000"_qs, {}, {}, {}).t63), u"1,11 saat");

    EXPECT_EQ(prettyTime(59.999), u"60,00 s");
    EXPECT_EQ(prettyTime(60), u"1,00 dk");
    EXPECT_EQ(prettyTime(3599.9), u"60,00 dk");
    EXPECT_EQ(prettyTime(3600), u"1,00 saat");
    EXPECT_EQ(prettyTime(std::nullopt), u"-");

    EXPECT_DOUBLE_EQ(*calculate(u"2,5"_qs, {}, {}, {}).tau, 2.5);
    r = calculate(u"5"_qs, u""_qs, u"4"_qs, u"x"_qs);
    EXPECT_DOUBLE_EQ(*r.tauEq, 4);
    EXPECT_FALSE(r.tauP || r.tauT);
    r = calculate(u"5"_qs, u"-3"_qs, u"4"_qs, u""_qs);
    EXPECT_DOUBLE_EQ(*r.tauEq, 5);
    EXPECT_FALSE(r.tauP);
    EXPECT_FALSE(calculate(u"5"_qs, u"-3"_qs, u""_qs, u""_qs).tauEq);

    for (const char16_t *bad : {u"", u"0", u"-1", u"abc", u"NaN", u"1e400"}) {
        r = calculate(QString::fromUtf16(bad), u"3"_qs, u"2"_qs, u"1"_qs);
        EXPECT_TRUE(r.refused) << qPrintable(QString::fromUtf16(bad));
        EXPECT_FALSE(r.t90 || r.tauEq);
    }
}

using TimeConstantScreenTest = process_test::ScreenTest<TimeConstantResponseScreen>;

TEST_F(TimeConstantScreenTest, ResultsAndReport)
{
    EXPECT_EQ(edit(u"Time constant τ [s]"_qs)->text(), u"5.0");
    EXPECT_FALSE(showsText(screen, u"Results"_qs));
    ASSERT_TRUE(press(screen, u"CALCULATE"_qs));
    EXPECT_TRUE(showsText(screen, u"For Single Time Constant (τ = 5,00 s):"_qs));
    EXPECT_EQ(rowValue(screen, u"t63% (≈1τ)"_qs), u"5,00 s  •  5,00 s");
    EXPECT_EQ(rowValue(screen, u"t98%"_qs), u"19,56 s  •  19,56 s");
    EXPECT_EQ(rowValue(screen, u"Sensor τs"_qs), u"2,00 s");
    EXPECT_EQ(rowValue(screen, u"Composite τ_eq (approx)"_qs), u"3,74 s  •  3,74 s");
    EXPECT_EQ(rowValue(screen, u"t95% (τ_eq)"_qs), u"11,21 s  •  11,21 s");

    // Copy report with results: no new calculation, the input lines show what is typed now.
    platform::FakeClipboard clipboard;
    platform::ScopedClipboard scope(clipboard);
    typeInto(screen, u"Time constant τ [s]"_qs, u"30"_qs);
    typeInto(screen, u"Process τp [s]"_qs, QString());
    ASSERT_TRUE(press(screen, u"Copy report"_qs));
    const QString text = clipboard.text();
    EXPECT_TRUE(text.startsWith(u"Time Constant / Response Time\n------------------------------\n"
                                "Single Time Constant (τ):\nτ = 30 s\nt63% ≈ 5,00 s (5,00 s)\n"
                                "t90% = 11,51 s (11,51 s)\n"_qs))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(u"\nProcess τp: - s\nSensor τs: 2.0 s\nTransmitter τt: 1.0 s\n"
                              "Composite τ_eq (approx): 3,74 s (3,74 s)\nt90% (τ_eq) = 8,62 s (8,62 s)\n"_qs));
    EXPECT_TRUE(text.endsWith(AppLocalizations::of().time_msg_21() + u'\n'));
    EXPECT_EQ(process_test::takeSnack(), u"Report copied to clipboard.");

    // All composite fields empty: hyphens in place of both numbers.
    typeInto(screen, u"Sensor τs [s]"_qs, QString());
    typeInto(screen, u"Transmitter / Measurement τt [s]"_qs, QString());
    press(screen, u"CALCULATE"_qs);
    EXPECT_EQ(rowValue(screen, u"Composite τ_eq (approx)"_qs), u"- s  •  -");
    EXPECT_TRUE(rowValue(screen, u"t90% (τ_eq)"_qs).isEmpty());
    EXPECT_EQ(rowValue(screen, u"t90%"_qs), u"69,08 s  •  1,15 min");
}

TEST_F(TimeConstantScreenTest, CopyWithAnInvalidTauStillCopiesTheInputs)
{
    platform::FakeClipboard clipboard;
    platform::ScopedClipboard scope(clipboard);
    typeInto(screen, u"Time constant τ [s]"_qs, u"0"_qs);
    ASSERT_TRUE(press(screen, u"Copy report"_qs));
    EXPECT_EQ(screen->errorMessage(), u"Enter a valid time constant (τ > 0, seconds).");
    EXPECT_TRUE(showsText(screen, screen->errorMessage()));
    EXPECT_FALSE(showsText(screen, u"Results"_qs));
    const QString text = clipboard.text();
    EXPECT_TRUE(text.contains(u"\nτ = 0 s\n\nComposite"_qs)) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"\nComposite τ_eq (approx): -\n\n"_qs));
    EXPECT_EQ(process_test::takeSnack(), u"Report copied to clipboard.");

    // Before any Calculate, Copy report computes first.
    typeInto(screen, u"Time constant τ [s]"_qs, u"5"_qs);
    press(screen, u"Copy report"_qs);
    EXPECT_TRUE(showsText(screen, u"Results"_qs));
    EXPECT_TRUE(clipboard.text().contains(u"\nt98% = 19,56 s (19,56 s)\n"_qs));
}

// The results' time units are in the page's language; the report's are the same in every language.
TEST_F(TimeConstantScreenTest, TimeUnitsOfThePageAndTheReport)
{
    for (const auto &[lang, shown] : {std::pair(u"tr", u"69,08 sn  •  1,15 dk"), std::pair(u"en", u"69,08 s  •  1,15 min"),
                                      std::pair(u"ru", u"69,08 с  •  1,15 мин")}) {
        SCOPED_TRACE(QString::fromUtf16(lang).toStdString());
        switchLanguage(QString::fromUtf16(lang));
        const AppLocalizations &l10n = AppLocalizations::of();
        typeInto(screen, l10n.time_msg_4(), u"30"_qs);
        ASSERT_TRUE(press(screen, l10n.time_msg_12()));
        EXPECT_EQ(rowValue(screen, u"t90%"_qs), QString::fromUtf16(shown));
        typeInto(screen, l10n.time_msg_4(), u"1000"_qs);
        press(screen, l10n.time_msg_12());
        EXPECT_TRUE(screen->buildReport().contains(u"\nt98% = 3912,02 s (1,09 saat)\n"_qs)) << qPrintable(screen->buildReport());
    }
}
