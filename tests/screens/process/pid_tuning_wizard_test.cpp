/*
 * Checks the Ziegler-Nichols tuning rules twice, first as plain functions and then through the
 * wizard's page. The model tests fix the arithmetic, the inputs it refuses and the limit at which
 * a value counts as deviating. The page tests type text into labelled fields, press one of the two
 * buttons and read back results, messages and the comparison. The comparison needs both a valid
 * recommendation and all three user values, and typing alone does not redraw it, so the order of
 * typing and pressing matters in those tests.
 */
#include "screens/process/pid_tuning_wizard.h"
#include "screens/process/pid_tuning_wizard_screen.h"

#include "process_test_support.h"

#include <QAbstractButton>
#include <QLineEdit>

using namespace pid_tuning;
using testing_ui::press;
using testing_ui::showsText;
using testing_ui::typeInto;

TEST(PidTuningModel, RecommendsAndWorksBack)
{
    // Kp is 0.6 × Ku, Ti is Pu / 2 and Td is Pu / 8, so Ku 10 and Pu 8 give 6, 4 and 1. The
    // results are compared as text with four decimals, which keeps binary rounding out of the
    // check.
    const auto zn = recommend(10, 8);
    ASSERT_TRUE(zn);
    EXPECT_EQ(fixed4(zn->kp), u"6.0000");
    EXPECT_EQ(fixed4(zn->ti), u"4.0000");
    EXPECT_EQ(fixed4(zn->td), u"1.0000");
    // The way back takes Ku from Kp (6 / 0.6 = 10) and Pu from Ti (2 × 4 = 8), so it must return
    // the pair the recommendation started from.
    const auto back = reverse(6, 4, 1);
    ASSERT_TRUE(back);
    EXPECT_EQ(fixed4(back->ku), u"10.0000");
    EXPECT_EQ(fixed4(back->pu), u"8.0000");

    // Zero is refused just like a negative or a missing value: both inputs must be strictly
    // positive.
    EXPECT_FALSE(recommend(10, 0));
    EXPECT_FALSE(recommend(-1, 8));
    EXPECT_FALSE(recommend(std::nullopt, 8));
    EXPECT_FALSE(reverse(6, 4, std::nullopt)); // Td must be there although it does not enter
    // Values that are not finite, or results that overflow, give nothing rather than a verdict.
    EXPECT_FALSE(recommend(std::nan(""), 8));
    EXPECT_FALSE(recommend(INFINITY, 8));
    // The input itself is finite here, but 1.7e308 / 0.6 is about 2.8e308, past the largest double
    // of about 1.8e308, so the result has to be checked as well as the inputs.
    EXPECT_FALSE(reverse(1.7e308, 4, 1));
}

TEST(PidTuningModel, DeviationBeyondHalfTheRecommendationIsFlagged)
{
    const Pid z{6, 4, 1};
    // The limit is half of the recommended value and is itself still accepted: 9 is 6 + 3, 6 is 4
    // + 2 and 1.5 is 1 + 0.5. The next check does the same on the low side with 3, 2 and 0.5.
    const Comparison onThreshold = compare({9, 6, 1.5}, z);
    EXPECT_FALSE(onThreshold.anyFlagged());
    EXPECT_FALSE(compare({3, 2, 0.5}, z).anyFlagged());
    // Each value now lies just past its limit (3.5 over 3, 2.5 over 2, 0.6 over 0.5), so a change
    // from a strict to a non-strict comparison fails above and a wider limit fails here.
    const Comparison above = compare({9.5, 6.5, 1.6}, z);
    EXPECT_EQ(above.kp, Deviation::Above);
    EXPECT_EQ(above.ti, Deviation::Above);
    EXPECT_EQ(above.td, Deviation::Above);
    const Comparison below = compare({2.9, 1.9, 0.4}, z);
    EXPECT_EQ(below.kp, Deviation::Below);
    EXPECT_EQ(below.ti, Deviation::Below);
    EXPECT_EQ(below.td, Deviation::Below);
    // 0.6 × 2.5 = 1.5 lies just off 1.5 in binary; 2.25 is exactly half above it.
    EXPECT_EQ(deviation(2.25, 0.6 * 2.5), Deviation::Close);
}

using PidScreenTest = process_test::ScreenTest<PidTuningWizardScreen>;

TEST_F(PidScreenTest, OpensEmptyAndComputesBothDirections)
{
    for (const QString &name : {u"Kp (proportional gain)"_qs, u"Ti (integral time, s)"_qs,
                                u"Td (derivative time, s)"_qs, u"Ku (ultimate gain)"_qs,
                                u"Pu (ultimate period, s)"_qs})
        ASSERT_TRUE(edit(name) && edit(name)->text().isEmpty()) << qPrintable(name);
    EXPECT_TRUE(screen->reverseMessage().isEmpty());
    EXPECT_FALSE(showsText(screen, u"ZN Ku & Pu for this PID:"_qs));
    // Each card's fields and its button share one row across the centred column; on a phone
    // the button stands under the fields, which keep the row's width.
    const auto top = [this](QWidget *w) { return w->mapTo(screen, QPoint()).y(); };
    // Maps the point one row below the widget, so a bottom equal to another widget's top means
    // that they touch without overlapping.
    const auto bottom = [this](QWidget *w) { return w->mapTo(screen, QPoint(0, w->height())).y(); };
    // Pairs the fields of each card with the button that reads them; both layout checks below walk
    // this table.
    const std::pair<QStringList, QString> rows[] = {
        {{u"Kp (proportional gain)"_qs, u"Ti (integral time, s)"_qs, u"Td (derivative time, s)"_qs}, u"Calc Ku & Pu"_qs},
        {{u"Ku (ultimate gain)"_qs, u"Pu (ultimate period, s)"_qs}, u"Calc PID"_qs},
    };
    screen->resize(1200, 1000);
    testing_ui::settle();
    // Sharing a row is tested in two parts: the fields have the same top, while the button only
    // has to overlap them vertically, since its height and alignment may differ from theirs.
    for (const auto &[fields, button] : rows) {
        auto *b = testing_ui::find<QAbstractButton>(screen, button);
        ASSERT_TRUE(b) << qPrintable(button);
        for (const QString &f : fields) {
            EXPECT_EQ(top(edit(f)), top(edit(fields.first()))) << qPrintable(f);
            EXPECT_LT(top(b), bottom(edit(f))) << qPrintable(f);
            EXPECT_GT(bottom(b), top(edit(f))) << qPrintable(f);
        }
        EXPECT_GT(b->mapTo(screen, QPoint()).x(), edit(fields.last())->mapTo(screen, QPoint()).x());
        // The column is taken as 760 wide and centred, so at a page width of 1200 its right edge
        // is 600 + 380 = 980. The button must end between 920 and 980, which proves that the row
        // fills the column and does not run out of it.
        const int right = b->mapTo(screen, QPoint(b->width(), 0)).x();
        EXPECT_GT(right, screen->width() / 2 + 380 - 60) << qPrintable(button);
        EXPECT_LE(right, screen->width() / 2 + 380) << qPrintable(button);
    }
    screen->resize(360, 1000);
    testing_ui::settle();
    for (const auto &[fields, button] : rows) {
        auto *b = testing_ui::find<QAbstractButton>(screen, button);
        // The pointer needs no second check, because the wide pass has already asserted that both
        // buttons exist.
        EXPECT_GE(top(b), bottom(edit(fields.last()))) << qPrintable(button);
        for (const QString &f : fields)
            EXPECT_GT(edit(f)->width(), 200) << qPrintable(f);
    }
    // Leaves the phone width before the calculation part, which does not depend on the layout.
    screen->resize(800, 1000);
    testing_ui::settle();

    typeInto(screen, u"Ku (ultimate gain)"_qs, u"10"_qs);
    typeInto(screen, u"Pu (ultimate period, s)"_qs, u"8"_qs);
    ASSERT_TRUE(press(screen, u"Calc PID"_qs));
    EXPECT_TRUE(showsText(screen, u"Ziegler-Nichols PID recommendation below."_qs));
    EXPECT_TRUE(showsText(screen, u"Ziegler-Nichols PID Recommendation:"_qs));
    for (const QString &v : {u"Kp"_qs, u"Ti"_qs, u"Td"_qs, u"6.0000"_qs, u"4.0000"_qs, u"1.0000"_qs})
        EXPECT_TRUE(showsText(screen, v)) << qPrintable(v);
    // The recommendation is there, but Kp, Ti and Td are still empty, so there is nothing to
    // compare it with.
    EXPECT_TRUE(screen->analysisText().isEmpty());

    typeInto(screen, u"Kp (proportional gain)"_qs, u"6"_qs);
    typeInto(screen, u"Ti (integral time, s)"_qs, u"4"_qs);
    typeInto(screen, u"Td (derivative time, s)"_qs, u"1"_qs);
    // The values typed are exactly the recommendation for 10 and 8. One press therefore fills the
    // reverse results and also brings up the comparison, as the recommendation from the earlier
    // press is still shown.
    ASSERT_TRUE(press(screen, u"Calc Ku & Pu"_qs));
    EXPECT_EQ(screen->reverseMessage(), u"Ziegler-Nichols critical Ku & Pu for input PID:");
    EXPECT_TRUE(showsText(screen, u"ZN Ku & Pu for this PID:"_qs));
    EXPECT_TRUE(showsText(screen, u"10.0000"_qs));
    EXPECT_TRUE(showsText(screen, u"8.0000"_qs));
    EXPECT_EQ(screen->analysisText(), u"Your PID settings look very close to Ziegler-Nichols recommendation.");
    EXPECT_EQ(screen->analysisColor(), QColor(0x2E, 0x7D, 0x32));
}

TEST_F(PidScreenTest, ComparisonFollowsTheFieldsWhenThePageIsBuilt)
{
    // The user's values typed before any button: the comparison is drawn with the recommendation.
    typeInto(screen, u"Kp (proportional gain)"_qs, u"9"_qs);
    typeInto(screen, u"Ti (integral time, s)"_qs, u"6"_qs);
    typeInto(screen, u"Td (derivative time, s)"_qs, u"1.5"_qs);
    typeInto(screen, u"Ku (ultimate gain)"_qs, u"10"_qs);
    typeInto(screen, u"Pu (ultimate period, s)"_qs, u"8"_qs);
    press(screen, u"Calc PID"_qs);
    // 9, 6 and 1.5 are each exactly half above the recommended 6, 4 and 1, so this repeats the
    // model's limit through the page's text reading.
    EXPECT_EQ(screen->analysisText(), u"Your PID settings look very close to Ziegler-Nichols recommendation.");

    // Typing alone changes nothing; the next press compares the new values.
    typeInto(screen, u"Kp (proportional gain)"_qs, u"9.5"_qs);
    typeInto(screen, u"Ti (integral time, s)"_qs, u"6.5"_qs);
    typeInto(screen, u"Td (derivative time, s)"_qs, u"1.6"_qs);
    EXPECT_EQ(screen->analysisText(), u"Your PID settings look very close to Ziegler-Nichols recommendation.");
    press(screen, u"Calc PID"_qs);
    // Each flagged value adds one line in the order Kp, Ti, Td, and each line ends in a line
    // break, the last one included.
    EXPECT_EQ(screen->analysisText(),
              u"Kp differs significantly from ZN. Too aggressive, overshoot risk!\n"
              "Ti differs significantly from ZN. Slower integral action.\n"
              "Td differs significantly from ZN. Higher derivative action, noise sensitivity may increase.\n"_qs);
    EXPECT_EQ(screen->analysisColor(), QColor(0xEF, 0x6C, 0x00));

    // A decimal comma must read as 2.9. If it were rejected there would be no comparison, and if
    // the comma were dropped, 29 would be flagged as too high instead of too low.
    typeInto(screen, u"Kp (proportional gain)"_qs, u"2,9"_qs);
    typeInto(screen, u"Ti (integral time, s)"_qs, u"1.9"_qs);
    typeInto(screen, u"Td (derivative time, s)"_qs, u"0.4"_qs);
    // The other button redraws the comparison too, against the recommendation of 6, 4 and 1 left
    // by the earlier press.
    press(screen, u"Calc Ku & Pu"_qs);
    EXPECT_EQ(screen->analysisText(),
              u"Kp differs significantly from ZN. Too slow/conservative.\n"
              "Ti differs significantly from ZN. Aggressive integral, oscillation risk.\n"
              "Td differs significantly from ZN. Lower derivative action.\n"_qs);

    // A language change rebuilds the comparison in the new language.
    switchLanguage(u"de"_qs);
    // Only the opening of the text is compared. The expected string is fetched after the switch,
    // so it is in the new language.
    EXPECT_TRUE(screen->analysisText().startsWith(AppLocalizations::of().pid_msg_17()));
}

TEST_F(PidScreenTest, InvalidInputsGiveTheMessagesAndHideResults)
{
    // Read with a decimal comma, Ku is 2.5 and Kp becomes 0.6 × 2.5 = 1.5.
    typeInto(screen, u"Ku (ultimate gain)"_qs, u"2,5"_qs);
    typeInto(screen, u"Pu (ultimate period, s)"_qs, u"8"_qs);
    press(screen, u"Calc PID"_qs);
    EXPECT_TRUE(showsText(screen, u"1.5000"_qs));

    typeInto(screen, u"Kp (proportional gain)"_qs, u"6"_qs);
    typeInto(screen, u"Ti (integral time, s)"_qs, u"4"_qs);
    press(screen, u"Calc Ku & Pu"_qs);
    EXPECT_EQ(screen->reverseMessage(), u"Please enter all PID values as positive numbers!");
    EXPECT_FALSE(showsText(screen, u"ZN Ku & Pu for this PID:"_qs));
    EXPECT_TRUE(screen->analysisText().isEmpty()); // Td empty: no comparison

    typeInto(screen, u"Td (derivative time, s)"_qs, u"1"_qs);
    press(screen, u"Calc Ku & Pu"_qs);
    // The recommendation from Ku 2.5 has outlived the failed press on the other card, so filling
    // in Td is enough to bring the comparison back.
    EXPECT_FALSE(screen->analysisText().isEmpty());
    // A failed calculation must clear its earlier recommendation, and with it the comparison, so
    // that no stale figures stand beside the message.
    typeInto(screen, u"Pu (ultimate period, s)"_qs, u"0"_qs);
    press(screen, u"Calc PID"_qs);
    EXPECT_EQ(screen->recommendationMessage(), u"Enter Ku and Pu as positive numbers!");
    EXPECT_FALSE(showsText(screen, u"Ziegler-Nichols PID Recommendation:"_qs));
    EXPECT_TRUE(screen->analysisText().isEmpty());
    EXPECT_TRUE(showsText(screen, u"ZN Ku & Pu for this PID:"_qs)); // the first card keeps its results

    // Four ways to fail: text that is no number, a word that can parse as not-a-number, a value
    // beyond the range of a double, and a negative one.
    for (const QString &bad : {u"abc"_qs, u"NaN"_qs, u"1e400"_qs, u"-3"_qs}) {
        typeInto(screen, u"Ku (ultimate gain)"_qs, bad);
        // Pu was left at 0 above; setting it to 8 makes Ku the only reason for the refusal.
        typeInto(screen, u"Pu (ultimate period, s)"_qs, u"8"_qs);
        press(screen, u"Calc PID"_qs);
        EXPECT_EQ(screen->recommendationMessage(), u"Enter Ku and Pu as positive numbers!") << qPrintable(bad);
        EXPECT_TRUE(screen->analysisText().isEmpty()) << qPrintable(bad);
    }

    // Messages keep the language they were set in.
    switchLanguage(u"fr"_qs);
    EXPECT_EQ(screen->recommendationMessage(), u"Enter Ku and Pu as positive numbers!");
    EXPECT_TRUE(showsText(screen, u"Enter Ku and Pu as positive numbers!"_qs));
}
