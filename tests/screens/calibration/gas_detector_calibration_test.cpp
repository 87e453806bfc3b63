/*
 * Checks the gas detector screen from typed texts to fitted line, quick table and bump verdict.
 * The tests type into fields, press the calculate button, then read both the page and the screen's
 * own accessors, calibration(), quickTable() and verdictText(). The calibration comes from two
 * points, or three when the third pair is complete, while the verdict depends on the measured
 * value and the two alarms. Field labels carry the current unit, so a lookup has to use the name
 * that fits the chosen gas and signal.
 */
#include "screens/calibration/gas_detector_calibration.h"
#include "screens/calibration/gas_detector_calibration_screen.h"

#include "calibration_test_support.h"
#include "level_sheets_fixture.h"
#include "support/number_field.h"
#include "ui/page/expansion_tile.h"
#include "ui/fields/text_field.h"

#define EXPECT_QEQ(a, b) EXPECT_EQ(calibration_test::str(a), calibration_test::str(b))

namespace {

using level_sheets::SheetTest;

class GasDetectorTest : public SheetTest<GasDetectorCalibrationScreen>
{
protected:
    // The name is the full label with its unit: after a change of gas "Zero Gas Value (ppm)" is
    // found as "Zero Gas Value (%Vol)" instead.
    ui::NumberField *field(const QString &name) { return testing_ui::numberField(page(), name); }
    void calc() { press(u"Calculate Calibration"_qs); }
    // A missing slope is formatted as NAN, so a failed calibration shows up as a failed comparison
    // and not as access to an empty optional.
    QString slope() { return gas_detector::fmt(screen->calibration().slope.value_or(NAN)); }
    QString offset() { return gas_detector::fmt(screen->calibration().offset.value_or(NAN)); }
    // Takes the first expansion tile found on the screen, which the tests rely on to be the
    // section of the third point.
    void openThird() { screen->findChild<ui::ExpansionTile *>()->setExpanded(true); }
};

} // namespace

TEST_F(GasDetectorTest, TwoPoints)
{
    // The other fields keep their defaults, 0 ppm at 4 mA and 50 ppm at 20 mA: the slope is 50 /
    // 16 = 3.125 and the offset 0 − 3.125 × 4 = −12.5. Two points give no R².
    type(u"Measured Value (ppm)"_qs, u"60"_qs);
    calc();
    EXPECT_QEQ(slope(), u"3.125"_qs);
    EXPECT_QEQ(offset(), u"-12.500"_qs);
    EXPECT_FALSE(screen->calibration().r2);
    EXPECT_TRUE(shows(u"2 point calibration (linear)"_qs));
    EXPECT_TRUE(shows(u"y = a·x + b   (y: ppm, x: mA)"_qs));
    EXPECT_FALSE(shows(u"R²"_qs));
    // Start, middle and end of the signal range put through the line: 3.125 × 12 − 12.5 = 25 ppm.
    const QList<std::pair<QString, QString>> table{
        {u"4.00 mA"_qs, u"0.000 ppm"_qs}, {u"12.00 mA"_qs, u"25.000 ppm"_qs}, {u"20.00 mA"_qs, u"50.000 ppm"_qs}};
    EXPECT_EQ(screen->quickTable(), table);
    EXPECT_QEQ(screen->verdictText(), u"PASS (Alarm-2 triggered)"_qs);
    EXPECT_TRUE(shows(u"PASS (Alarm-2 triggered)"_qs));
}

TEST_F(GasDetectorTest, MissingMeasuredValue)
{
    calc();
    EXPECT_QEQ(field(u"Measured Value (ppm)"_qs)->errorText(), u"Enter all values correctly!"_qs);
    // A missing reading also withholds the calibration, although the four calibration fields are
    // good.
    EXPECT_FALSE(screen->calibration().slope);
    // Blanks count as text that is not a number, so the message differs from that of an empty
    // field.
    type(u"Measured Value (ppm)"_qs, u"  "_qs);
    calc();
    EXPECT_QEQ(field(u"Measured Value (ppm)"_qs)->errorText(), u"Enter a valid number"_qs);
    EXPECT_QEQ(screen->verdictText(), u"—"_qs);
}

TEST_F(GasDetectorTest, ThreePoints)
{
    type(u"Measured Value (ppm)"_qs, u"1"_qs);
    openThird();
    type(u"3rd Gas Value (ppm)"_qs, u"26"_qs);
    type(u"3rd Signal (mA)"_qs, u"12"_qs);
    // Signals 4, 20 and 12 average 12, gas values 0, 50 and 26 average 25.333. The slope is 400 /
    // 128 = 3.125 and the offset 25.333 − 37.5 = −12.167. The squared residuals add up to 0.667
    // against a total of 1250.667, hence R² = 0.9995.
    calc();
    EXPECT_QEQ(slope(), u"3.125"_qs);
    EXPECT_QEQ(offset(), u"-12.167"_qs);
    EXPECT_QEQ(gas_detector::fmt(*screen->calibration().r2, 4), u"0.9995"_qs);
    EXPECT_TRUE(shows(u"3 point calibration (LS fit)"_qs));
    EXPECT_QEQ(screen->quickTable()[0].second, u"0.333 ppm"_qs);
    EXPECT_QEQ(screen->quickTable()[2].second, u"50.333 ppm"_qs);
    EXPECT_QEQ(screen->verdictText(), u"FAIL (Alarm thresholds not triggered)"_qs);

    // A closed section still lends its pair to the fit.
    screen->findChild<ui::ExpansionTile *>()->setExpanded(false);
    calc();
    EXPECT_TRUE(screen->calibration().r2);

    // Three equal signals; equal gas values.
    openThird();
    type(u"Span Signal (mA)"_qs, u"4"_qs);
    type(u"3rd Signal (mA)"_qs, u"4"_qs);
    // With the three signals at 4 mA their spread is zero and a slope would need a division by it.
    // The error takes the place of the results section.
    calc();
    EXPECT_FALSE(screen->calibration().slope);
    EXPECT_TRUE(shows(u"Error: Points invalid (equation unsolvable)."_qs));
    EXPECT_FALSE(shows(u"Results"_qs));
    type(u"Span Signal (mA)"_qs, u"20"_qs);
    type(u"3rd Signal (mA)"_qs, u"12"_qs);
    type(u"Zero Gas Value (ppm)"_qs, u"50"_qs);
    type(u"3rd Gas Value (ppm)"_qs, u"50"_qs);
    // All gas values are 50 now, so their spread is zero too and R² would be 0 / 0; the fit is
    // exact and reports 1.
    calc();
    EXPECT_QEQ(slope(), u"0.000"_qs);
    EXPECT_QEQ(offset(), u"50.000"_qs);
    EXPECT_QEQ(gas_detector::fmt(*screen->calibration().r2, 4), u"1.0000"_qs);

    // A lone third value is checked but not used.
    type(u"3rd Gas Value (ppm)"_qs, QString());
    // The third signal of 12 is still there, but without its gas value the fit falls back to two
    // points, which shows in the missing R².
    calc();
    EXPECT_FALSE(screen->calibration().r2);
    type(u"3rd Signal (mA)"_qs, u"x"_qs);
    calc();
    EXPECT_QEQ(field(u"3rd Signal (mA)"_qs)->errorText(), u"Enter a valid number"_qs);
}

TEST_F(GasDetectorTest, SameSignal)
{
    type(u"Measured Value (ppm)"_qs, u"1"_qs);
    calc();
    // The signals differ by 1e-10 mA, which counts as equal; dividing by so small a step would
    // give a huge slope. The earlier good result must vanish with the error.
    type(u"Span Signal (mA)"_qs, u"4,0000000001"_qs);
    calc();
    EXPECT_FALSE(screen->calibration().slope);
    EXPECT_TRUE(shows(u"Error: Two points cannot have same signal."_qs));
    EXPECT_FALSE(shows(u"Quick Table"_qs));
}

TEST_F(GasDetectorTest, GasAndSignalChoices)
{
    type(u"Span Gas Value (ppm)"_qs, u"40"_qs);
    // Oxygen moves the zero point to 20.9, while the span value of 40 typed before stays. Going on
    // to methane sets the zero back to 0.
    choose(u"Gas Type"_qs, u"O₂ (%Vol)"_qs);
    EXPECT_QEQ(field(u"Zero Gas Value (%Vol)"_qs)->text(), u"20.9"_qs);
    EXPECT_QEQ(field(u"Span Gas Value (%Vol)"_qs)->text(), u"40"_qs);
    EXPECT_TRUE(shows(u"Recommended span gases:"_qs));
    choose(u"Gas Type"_qs, u"CH₄ (%LEL)"_qs);
    EXPECT_QEQ(field(u"Zero Gas Value (%LEL)"_qs)->text(), u"0"_qs);
    choose(u"Signal Type"_qs, u"0–5 V"_qs);
    EXPECT_TRUE(field(u"Zero Signal (V)"_qs));
    // The quick table follows the signal type at once, its middle at 2.5 V, but with nothing
    // calculated yet the gas side is a dash with the unit.
    EXPECT_QEQ(screen->quickTable()[1].first, u"2.50 V"_qs);
    EXPECT_QEQ(screen->quickTable()[1].second, u"— %LEL"_qs);
    EXPECT_QEQ(gas_detector::gasUnit(u"NH3"_qs), u"ppm"_qs);
}

TEST_F(GasDetectorTest, BumpVerdicts)
{
    using gas_detector::Verdict;
    using gas_detector::bumpVerdict;
    // The arguments are reading, alarm 1 and alarm 2. A reading equal to an alarm triggers it.
    EXPECT_EQ(bumpVerdict(u"20"_qs, u"20"_qs, u"50"_qs), Verdict::Alarm1);
    EXPECT_EQ(bumpVerdict(u"19.9"_qs, u"20"_qs, u"50"_qs), Verdict::Fail);
    // Alarm 2 decides although the reading of 30 is below alarm 1 at 40, so the two need not be in
    // rising order.
    EXPECT_EQ(bumpVerdict(u"30"_qs, u"40"_qs, u"25"_qs), Verdict::Alarm2);
    // One text that is blank, unreadable or not finite is enough for no verdict, even where the
    // others would trigger an alarm.
    EXPECT_EQ(bumpVerdict(u"30"_qs, QString(), u"25"_qs), Verdict::None);
    EXPECT_EQ(bumpVerdict(u"30"_qs, u"a"_qs, u"25"_qs), Verdict::None);
    EXPECT_EQ(bumpVerdict(u"1e400"_qs, u"20"_qs, u"50"_qs), Verdict::None);
    EXPECT_EQ(bumpVerdict(u"NaN"_qs, u"20"_qs, u"50"_qs), Verdict::None);
    // 0.1 + 0.2 lands on 0.3 in decimal.
    EXPECT_EQ(bumpVerdict(u"0.30000000000000004"_qs, u"0.1"_qs, u"0.3"_qs), Verdict::Alarm2);
}

TEST_F(GasDetectorTest, ARefusalWithholdsTheBumpVerdictOnlyWhereItIsRead)
{
    // A verdict from good texts first; a refused reading or alarm takes it off the page, a
    // refused calibration point leaves it standing (the verdict never reads the points).
    struct Case
    {
        const char16_t *field, *text;
        const char16_t *error;
        // True for the reading and the two alarms, the inputs of the verdict; false for the
        // calibration points.
        bool withheld;
    };
    const Case cases[] = {
        {u"Zero Gas Value (ppm)", u"", u"Enter all values correctly!", false},
        {u"Zero Signal (mA)", u"x", u"Enter a valid number", false},
        {u"Span Gas Value (ppm)", u"", u"Enter all values correctly!", false},
        {u"Span Signal (mA)", u" ", u"Enter a valid number", false},
        {u"3rd Signal (mA)", u"1..2", u"Enter a valid number", false},
        {u"Measured Value (ppm)", u"", u"Enter all values correctly!", true},
        {u"Alarm-1 (ppm)", u"abc", u"Enter a valid number", true},
        {u"Alarm-2 (ppm)", u"", u"Enter all values correctly!", true},
    };
    const QString pass = u"PASS (Alarm-2 triggered)"_qs;
    openThird();
    for (const Case &c : cases) {
        const QString name = QString::fromUtf16(c.field);
        // Read before anything is typed, so the field can be put back and the next case starts
        // from good texts.
        const QString start = field(name)->text();
        type(u"Measured Value (ppm)"_qs, u"60"_qs);
        // For the measured value itself this would undo the 60 typed just above.
        if (name != u"Measured Value (ppm)")
            type(name, start);
        calc();
        // Without a verdict standing first, a withheld one could not be told from one that was
        // never given.
        ASSERT_EQ(screen->verdictText(), pass) << qPrintable(name);
        type(name, QString::fromUtf16(c.text));
        calc();
        EXPECT_QEQ(field(name)->errorText(), QString::fromUtf16(c.error)) << qPrintable(name);
        EXPECT_QEQ(screen->verdictText(), c.withheld ? u"—"_qs : pass) << qPrintable(name);
        EXPECT_EQ(shows(pass), !c.withheld) << qPrintable(name);
        type(name, start);
    }

    // A closed section's stale message does not hold the verdict back.
    type(u"3rd Signal (mA)"_qs, u"x"_qs);
    calc();
    EXPECT_QEQ(field(u"3rd Signal (mA)"_qs)->errorText(), u"Enter a valid number"_qs);
    screen->findChild<ui::ExpansionTile *>()->setExpanded(false);
    // A reading of 30 reaches alarm 1 but not alarm 2. The verdict differs from the earlier ones,
    // so it must come from this press and not be left over.
    type(u"Measured Value (ppm)"_qs, u"30"_qs);
    calc();
    EXPECT_QEQ(screen->verdictText(), u"PASS (Alarm-1 triggered)"_qs);

    // The language switch rebuilds the page: still no verdict beside the refused field.
    type(u"Alarm-2 (ppm)"_qs, QString());
    calc();
    level_sheets::useLanguage("de");
    screen->retranslate();
    EXPECT_QEQ(screen->verdictText(), u"—"_qs);
    // The page is in German by now, so the text to look for is taken from the current
    // localization.
    EXPECT_FALSE(shows(AppLocalizations::of().gas_msg_30()));
}
