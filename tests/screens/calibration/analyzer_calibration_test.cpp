/*
 * Drives the analyzer screen through its modules and compares the texts a user would see. Each
 * test picks a module, fills fields by key, presses the calculate button and reads the result text
 * or a field's error. Field texts live on the screen across calculations and module changes, so
 * many runs pass just the values that differ from the run before, and their order matters. Refused
 * input shows up as a field error with the earlier result left standing, while some computations
 * answer with a message in place of a result. Further tests cover copying, German texts, line
 * spacing and the bold category box.
 */
#include "screens/calibration/analyzer_calibration.h"
#include "screens/calibration/analyzer_calibration_screen.h"

#include "calibration_test_support.h"
#include "level_sheets_fixture.h"
#include "platform/clipboard.h"
#include "support/line_height_check.h"
#include "support/result_rules.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/page/result_value.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>

#include <algorithm>
#include <functional>

// Both sides pass through the conversion that the streamed failure messages use, so a mismatch
// prints as readable text.
#define EXPECT_QEQ(a, b) EXPECT_EQ(calibration_test::str(a), calibration_test::str(b))

namespace {

using level_sheets::SheetTest;

// Fields are reached by key and not by label, because labels change with the language while keys
// do not; the German test relies on this.
class AnalyzerTest : public SheetTest<AnalyzerCalibrationScreen>
{
protected:
    void set(const char *key, const QString &text)
    {
        ui::NumberField *f = screen->field(QString::fromLatin1(key));
        // A fatal assertion needs a function returning void, and it leaves just this helper: the
        // calling test carries on after the failure is recorded.
        ASSERT_TRUE(f) << key;
        f->setText(text);
    }
    // The key must name an existing field, since the pointer is used without a check; the same
    // holds for error().
    QString text(const char *key) { return screen->field(QString::fromLatin1(key))->text(); }
    QString error(const char *key) { return screen->field(QString::fromLatin1(key))->errorText(); }
    // Runs a module with the given field texts.
    QString run(const char *module, std::initializer_list<std::pair<const char *, QString>> values)
    {
        // Choosing a module removes the result, so it is done only on a change. Repeated runs of
        // one module therefore keep both the earlier field texts and the earlier result.
        if (screen->module() != QLatin1String(module))
            screen->chooseModule(QString::fromLatin1(module));
        for (const auto &[k, v] : values)
            set(k, v);
        press(u"CALCULATE"_qs);
        // When a field is refused, this is whatever result stood before, or empty if there was
        // none. Callers that expect a refusal should also look at error().
        return screen->resultText();
    }
    // Lists the labels of the visible fields from top to bottom. Hidden fields belonging to other
    // modules are also children of the page, hence the visibility filter.
    QStringList shownLabels()
    {
        QStringList out;
        QList<ui::NumberField *> shown;
        for (auto *f : page()->findChildren<ui::NumberField *>())
            if (f->isVisibleTo(page()))
                shown << f;
        // findChildren follows the object tree, not the layout, so the fields are sorted by height
        // on the page. Positions are mapped to the page because y() alone is relative to each
        // widget's own parent. Fields at the same height would have no defined order.
        std::sort(shown.begin(), shown.end(), [this](QWidget *a, QWidget *b) {
            return a->mapTo(page(), QPoint()).y() < b->mapTo(page(), QPoint()).y();
        });
        for (auto *f : shown)
            out << f->label();
        return out;
    }
};

} // namespace

TEST_F(AnalyzerTest, FieldsFollowTheModule)
{
    EXPECT_QEQ(shownLabels(), (QStringList{u"pH 4 Buffer measurement"_qs, u"pH 7 Buffer measurement"_qs,
                                          u"pH 10 Buffer measurement (optional)"_qs, u"Cell temperature"_qs}));
    EXPECT_QEQ(text("tempC"), u"25"_qs);
    EXPECT_TRUE(text("mv_pH4").isEmpty());

    // An emptied temperature comes back under pH; a typed one carries over to the dew point.
    set("tempC", QString());
    // The detour through another module is needed, because it is choosing pH that puts the 25 back
    // into an emptied field.
    screen->chooseModule(u"orp"_qs);
    screen->chooseModule(u"ph"_qs);
    EXPECT_QEQ(text("tempC"), u"25"_qs);
    set("tempC", u"30"_qs);
    screen->chooseModule(u"dew_point"_qs);
    EXPECT_QEQ(shownLabels(), (QStringList{u"Ambient Temperature"_qs, u"Relative Humidity"_qs}));
    EXPECT_QEQ(text("tempC"), u"30"_qs);
    screen->chooseModule(u"ec"_qs);
    EXPECT_QEQ(text("tempC"), u"30"_qs);
    EXPECT_QEQ(text("alpha"), u"0.019"_qs);

    // A category change lands on its first module and removes the result.
    run("orp", {{"orp_meas", u"245"_qs}, {"orp_ref", u"250"_qs}});
    // Makes sure there is a result to lose before the category changes; otherwise the empty check
    // afterwards would prove nothing.
    EXPECT_FALSE(screen->resultText().isEmpty());
    choose(u"Category"_qs, u"Gas and Ambient Analyzers"_qs);
    EXPECT_QEQ(screen->module(), u"o2_zirconia"_qs);
    EXPECT_TRUE(screen->resultText().isEmpty());
    EXPECT_QEQ(shownLabels(),
              (QStringList{u"Zirconia cell voltage E"_qs, u"Cell temperature"_qs, u"Reference side O₂"_qs}));
    choose(u"Module / Calculation Type"_qs, u"NDIR (2 Point – Linear)"_qs);
    EXPECT_QEQ(screen->module(), u"ndir"_qs);
    choose(u"Category"_qs, u"Auxiliary / Common"_qs);
    EXPECT_QEQ(screen->module(), u"o2_ref_corr"_qs);
    // The groups are bold, the modules are not.
    auto *category = testing_ui::find<QComboBox>(screen.get(), u"Category"_qs);
    auto *module = testing_ui::find<QComboBox>(screen.get(), u"Module / Calculation Type"_qs);
    ASSERT_TRUE(category && module);
    EXPECT_TRUE(category->font().bold());
    EXPECT_TRUE(category->view()->font().bold());
    EXPECT_FALSE(module->font().bold());

    // Reset empties every field of every module; pH gets its temperature back when chosen.
    screen->chooseModule(u"ndir"_qs);
    set("zero_read", u"1"_qs);
    press(u"Reset"_qs);
    EXPECT_TRUE(text("zero_read").isEmpty());
    // The temperature stays empty here because the current module is still ndir. It is filled
    // again once the liquid group is chosen, which lands on pH.
    EXPECT_TRUE(text("tempC").isEmpty());
    EXPECT_TRUE(text("alpha").isEmpty());
    screen->chooseGroup(u"liquid"_qs);
    EXPECT_QEQ(text("tempC"), u"25"_qs);
}

TEST_F(AnalyzerTest, GasRightAfterOpening)
{
    // The 25 was filled in for pH on opening and carries over to the zirconia cell, which uses the
    // same temperature field. The other two fields have no starting value.
    choose(u"Category"_qs, u"Gas and Ambient Analyzers"_qs);
    EXPECT_QEQ(text("tempC"), u"25"_qs);
    EXPECT_TRUE(text("emv").isEmpty());
    EXPECT_TRUE(text("o2_ref").isEmpty());
}

TEST_F(AnalyzerTest, LiquidModules)
{
    // The slope runs from pH 4 to pH 7: (0 - 177.5) / 3 = -59.17 mV/pH. The blank pH 10 reading
    // simply leaves out the linearity line.
    EXPECT_QEQ(run("ph", {{"mv_pH4", u"177.5"_qs}, {"mv_pH7", u"0"_qs}}),
              u"**pH (2/3 Point)**\n• Slope: -59.17 mV/pH\n• Ideal (@25.0°C): -59.17 mV/pH\n"
              "• Sensor Health: **%100.0**\n• Offset (pH7): 0.00 mV"_qs);
    EXPECT_TRUE(shows(screen->resultText()));
    // Extending the line by three more pH units gives 3 × -59.17 = -177.5 mV, exactly the reading
    // entered, so the error is zero.
    EXPECT_TRUE(run("ph", {{"mv_pH10", u"-177.5"_qs}}).endsWith(u"\n• 3. point linearity error: 0.00 mV"_qs)) << calibration_test::str(screen->resultText());

    // At 25 °C the temperature correction is 1 whatever alpha is, so even 0.5 has no effect and
    // the cell constant is 1413 / 1400 = 1.0093.
    EXPECT_QEQ(run("ec", {{"ec_meas", u"1400"_qs}, {"tempC", u"25"_qs}, {"ec_cert_25", u"1413"_qs}, {"alpha", u"0.5"_qs}}),
              u"**Conductivity / Cell Constant**\n• EC(25°C) device: 1400.00 µS/cm\n• Ref(25°C): 1413.00 µS/cm\n"
              "• New Cell Constant: **1.0093**"_qs);
    // Ten degrees above the reference, the reading is divided by 1 + 0.019 × 10 = 1.19, and 1400 /
    // 1.19 = 1176.47. The comma in alpha is read as a decimal point.
    EXPECT_TRUE(run("ec", {{"tempC", u"35"_qs}, {"alpha", u"0,019"_qs}}).contains(u"device: 1176.47 µS/cm"_qs)) << calibration_test::str(screen->resultText());

    // The slope is 100 / (10.5 - 0.5) = 10, and the offset makes the zero reading come out as 0:
    // -10 × 0.5 = -5. The formula line prints the sign separately from the padded magnitude, which
    // explains the double space.
    EXPECT_QEQ(run("do", {{"zero_read", u"0.5"_qs}, {"span_read", u"10.5"_qs}, {"span_ref", u"100"_qs}}),
              u"**Dissolved Oxygen (2 Point)**\n• Slope: 10.0000\n• Offset: -5.0000\n"
              "• Formula: Ref = 10.0000 · Meas -  5.0000"_qs);
    // The zero reading is still 0.5 from the run above, so the two points coincide and the slope
    // would divide by zero. The message takes the place of the result; it is not a field error.
    EXPECT_QEQ(run("do", {{"span_read", u"0.5"_qs}}), u"Span-Zero diff too small"_qs);
    EXPECT_QEQ(run("cl", {{"zero_read", u"-0.1"_qs}, {"span_read", u"1.9"_qs}, {"span_ref", u"2"_qs}}),
              u"**Free Chlorine (2 Point)**\n• Slope: 1.00000\n• Offset: 0.10000 (mg/L)\n"
              "• Formula: Ref = 1.00000 × Meas +  0.10000"_qs);
    EXPECT_QEQ(run("cl", {{"span_read", u"-0.1"_qs}}), u"Span-Zero too small"_qs);

    // A least-squares line through the references 0, 20 and 100, with the blank 800 point left
    // out. The mean reading is 40.0667 at a mean reference of 40, which gives 5578 / 5600 = 0.9961
    // and an intercept of 0.2238. The largest miss is at 20, where the line predicts 20.145
    // against the 20.3 read.
    EXPECT_QEQ(run("turbidity", {{"std0", u"0.1"_qs}, {"std20", u"20.3"_qs}, {"std100", u"99.8"_qs}}),
              u"**Turbidity (Multi-Point)**\n• Formula: Meas ≈ 0.9961 × Ref +  0.2238\n• Max |Error|: 0.155 NTU"_qs);
    EXPECT_TRUE(run("turbidity", {{"std800", u"790"_qs}}).contains(u"0.9869 × Ref +  0.5691"_qs)) << calibration_test::str(screen->resultText());
    // Two readable points: the form refuses the third ("NaN" is no number either); the
    // computation on its own answers that three are needed.
    const QString threePoints = screen->resultText();
    // Equality with the earlier text shows that the refusal left the result untouched.
    EXPECT_QEQ(run("turbidity", {{"std0", u"NaN"_qs}, {"std800", QString()}}), threePoints);
    EXPECT_QEQ(error("std0"), u"Enter a valid number"_qs);
    // Stands in for the form: std0 is unreadable, std800 is blank and any other key answers 20, so
    // just two points can be used.
    const auto twoPoints = [](const QString &key) -> std::optional<QString> {
        return key == u"std0" ? u"abc"_qs : key == u"std800" ? QString() : u"20"_qs;
    };
    EXPECT_QEQ(analyzer::calculate(u"turbidity"_qs, twoPoints, [](int) { return QString(); }, {}),
               u"Enter at least 3 points"_qs);

    const QString adjustment = u"Required Offset Adjustment: **"_qs;
    // The adjustment is reference minus reading, 250 - 245 = +5. A positive value carries an
    // explicit plus, while zero is printed without a sign.
    EXPECT_TRUE(run("orp", {{"orp_meas", u"245"_qs}, {"orp_ref", u"250"_qs}}).endsWith(adjustment + u"+5.0 mV**"_qs)) << calibration_test::str(screen->resultText());
    EXPECT_TRUE(run("orp", {{"orp_meas", u"255"_qs}}).endsWith(adjustment + u"-5.0 mV**"_qs)) << calibration_test::str(screen->resultText());
    EXPECT_TRUE(run("orp", {{"orp_meas", u"250"_qs}}).endsWith(adjustment + u"0.0 mV**"_qs)) << calibration_test::str(screen->resultText());
}

TEST_F(AnalyzerTest, GasAndAuxiliaryModules)
{
    // With no cell voltage both sides hold the same oxygen, so the result is the reference value
    // itself.
    EXPECT_QEQ(run("o2_zirconia", {{"emv", u"0"_qs}, {"tempC", u"700"_qs}, {"o2_ref", u"20.9"_qs}}),
              u"**O₂ (Zirconia – Nernst)**\n• Calculated O₂: **20.900 %**\n"
              "• Assumption: Reference and process pressures are equal."_qs);
    // At 700 °C, 50 mV gives an exponent of about -2.385 in the Nernst equation, and 20.9 ×
    // exp(-2.385) is about 1.925.
    EXPECT_TRUE(run("o2_zirconia", {{"emv", u"50"_qs}}).contains(u"**1.925 %**"_qs)) << calibration_test::str(screen->resultText());
    // The cell divides by its absolute temperature: absolute zero itself is refused, just above
    // it the cell computes.
    EXPECT_TRUE(run("o2_zirconia", {{"tempC", u"-273.15"_qs}}).isEmpty()) << calibration_test::str(screen->resultText());
    EXPECT_QEQ(error("tempC"), u"Must be above absolute zero (-273.15 °C)."_qs);
    // Only 0.01 K above zero the exponent is hugely negative, so the result vanishes to 0.000
    // without being refused.
    EXPECT_TRUE(run("o2_zirconia", {{"tempC", u"-273.14"_qs}}).contains(u"**0.000 %**"_qs)) << calibration_test::str(screen->resultText());
    EXPECT_TRUE(run("o2_zirconia", {{"tempC", u"700"_qs}}).contains(u"**1.925 %**"_qs)) << calibration_test::str(screen->resultText());
    // The slope is 20.9 / 20 = 1.045; a zero reading of 0 leaves no offset.
    EXPECT_QEQ(run("o2_paramag", {{"zero_read", u"0"_qs}, {"span_read", u"20"_qs}, {"span_ref", u"20.9"_qs}}),
              u"**O₂ (Paramagnetic – Linear)**\n• Slope: 1.04500\n• Offset: 0.00000 (%)\n"
              "• Formula: Ref = 1.04500 × Meas +  0.00000"_qs);
    // 0 / 0 at absolute zero is refused with it.
    EXPECT_TRUE(run("o2_zirconia", {{"emv", u"0"_qs}, {"tempC", u"-273.15"_qs}}).isEmpty()) << calibration_test::str(screen->resultText());
    EXPECT_QEQ(error("tempC"), u"Must be above absolute zero (-273.15 °C)."_qs);
    // Only the zero reading is passed; the span texts typed for the paramagnetic run are still in
    // their fields.
    EXPECT_TRUE(run("ndir", {{"zero_read", u"1"_qs}}).startsWith(u"**NDIR**\n"_qs)) << calibration_test::str(screen->resultText());
    EXPECT_TRUE(screen->resultText().contains(u"(Conc)"_qs));

    // The converted part is 148 - 100 = 48 ppm, and 48 of the 50 ppm NO₂ at the inlet makes 96 %.
    EXPECT_QEQ(run("nox_eff", {{"no_in", u"100"_qs}, {"no2_in", u"50"_qs}, {"nox_meas_conv_on", u"148"_qs},
                              {"no_meas_conv_off", u"100"_qs}}),
              u"**NOx Converter Efficiency**\n• Converted NO₂: 48.00 ppm\n• Efficiency: **%96.00**"_qs);
    // No NO2 at the inlet gives no efficiency: the dash with its word, never "NaN".
    EXPECT_TRUE(run("nox_eff", {{"no2_in", u"0"_qs}}).endsWith(u"**— (too large to compute)**"_qs)) << calibration_test::str(screen->resultText());
    // 48 / 3.2 would be 1500 %, so the displayed efficiency is capped at 999. The cap applies to
    // finite values; the division by zero above gets the dash.
    EXPECT_TRUE(run("nox_eff", {{"no2_in", u"3.2"_qs}}).endsWith(u"**%999.00**"_qs)) << calibration_test::str(screen->resultText());

    // Saturated air has its dew point at the air temperature, which makes 100 % an exact check and
    // the highest humidity accepted. Zero is refused below, as the logarithm of the humidity would
    // have no value.
    EXPECT_QEQ(run("dew_point", {{"tempC", u"25"_qs}, {"rh", u"100"_qs}}),
              u"**Humidity & Dew Point**\n• T: 25.0 °C, RH: %100.0\n• Dew Point: **25.00 °C**"_qs);
    EXPECT_TRUE(run("dew_point", {{"rh", u"50"_qs}}).endsWith(u"**13.84 °C**"_qs)) << calibration_test::str(screen->resultText());
    EXPECT_QEQ(run("dew_point", {{"rh", u"0"_qs}}), u"Invalid Humidity"_qs);
    EXPECT_QEQ(run("dew_point", {{"rh", u"100.5"_qs}}), u"Invalid Humidity"_qs);

    // The correction scales by (21 - 3) / (21 - 6) = 18 / 15, so 100 becomes 120. A measured 21 %
    // makes the divisor zero, hence the message in the next check.
    EXPECT_QEQ(run("o2_ref_corr", {{"c_meas", u"100"_qs}, {"o2_meas", u"6"_qs}, {"o2_ref", u"3"_qs}}),
              u"**O₂ Reference Correction (Dry Basis)**\n• Corrected Concentration: **120.00**\n• Ref O₂: %3.0"_qs);
    EXPECT_QEQ(run("o2_ref_corr", {{"o2_meas", u"21"_qs}}), u"O2_meas cannot be 21%"_qs);

    // The times are deliberately in falling order: 8 - 30 is -22, yet 22 s is shown, so the
    // magnitude counts. The time constant is 22 / ln 9 = 10.01 s.
    EXPECT_QEQ(run("t90", {{"y0", u"0"_qs}, {"yinf", u"100"_qs}, {"t10", u"30"_qs}, {"t90", u"8"_qs}}),
              u"**t90Val / Response Time**\n• T90: **22.00 s**\n• Estimated Time Constant (τ): 10.01 s"_qs);
}

// A reading that is not a finite number is refused as the sheet refuses any unreadable one; a
// temperature at absolute zero, where the ideal slope is zero, under its rule; results that pass
// the largest number show the dash with its word, on the page and in the copy.
TEST_F(AnalyzerTest, ValuesThatAreNotFiniteAreRefusedAndOverflowsSaySo)
{
    platform::FakeClipboard clip;
    platform::ScopedClipboard scope(clip);
    const QString invalid = u"Enter a valid number"_qs;
    const QString absoluteZero = u"Must be above absolute zero (-273.15 °C)."_qs;
    const QString tooLarge = u"— (too large to compute)"_qs;
    // The cases run in order on one screen and list just the fields they change, so moving or
    // removing one can alter those after it. The overflow cases use finite inputs whose results
    // are too large: -1e308 - 1e308 passes the largest double, about 1.8e308, while the pH 7
    // offset of -1e308 still fits and is printed.
    const struct
    {
        const char *module;
        std::vector<std::pair<const char *, QString>> values;
        const char *refusedKey; // nullptr: a result
        QString refusal;
        QStringList lines; // lines the result holds
    } cases[] = {
        {"ph", {{"mv_pH4", u"Infinity"_qs}, {"mv_pH7", u"0"_qs}, {"tempC", u"25"_qs}}, "mv_pH4", invalid, {}},
        {"ph", {{"mv_pH4", u"1e400"_qs}}, "mv_pH4", invalid, {}},
        {"ph", {{"mv_pH4", u"-Infinity"_qs}}, "mv_pH4", invalid, {}},
        {"ph", {{"mv_pH4", u"177.5"_qs}, {"mv_pH7", u"NaN"_qs}}, "mv_pH7", invalid, {}},
        {"ph", {{"mv_pH7", u"0"_qs}, {"mv_pH10", u"1e400"_qs}}, "mv_pH10", invalid, {}},
        {"ph", {{"mv_pH10", QString()}, {"tempC", u"-1e400"_qs}}, "tempC", invalid, {}},
        {"ph", {{"tempC", u"-273.15"_qs}}, "tempC", absoluteZero, {}},
        {"ph", {{"tempC", u"-273.16"_qs}}, "tempC", absoluteZero, {}},
        {"ph", {{"tempC", u"-273.14"_qs}}, nullptr, {}, {u"• Ideal (@-273.1°C): 0.00 mV/pH"_qs}},
        {"ph",
         {{"mv_pH4", u"1e308"_qs}, {"mv_pH7", u"-1e308"_qs}, {"tempC", u"25"_qs}},
         nullptr,
         {},
         {u"• Slope: "_qs + tooLarge, u"• Sensor Health: **"_qs + tooLarge + u"**"_qs,
          u"• Offset (pH7): -1e+308 mV"_qs}},
        {"orp", {{"orp_meas", u"-1e308"_qs}, {"orp_ref", u"1e308"_qs}}, nullptr, {},
         {u"• Required Offset Adjustment: **"_qs + tooLarge + u"**"_qs}},
        {"o2_zirconia", {{"emv", u"-1e6"_qs}, {"tempC", u"25"_qs}, {"o2_ref", u"20.9"_qs}}, nullptr, {},
         {u"• Calculated O₂: **"_qs + tooLarge + u"**"_qs}},
        {"dew_point", {{"tempC", u"Infinity"_qs}, {"rh", u"50"_qs}}, "tempC", invalid, {}},
    };
    for (const auto &c : cases) {
        // Adds the module and the refused key to any failure message, as the assertions in the
        // loop are shared by the cases.
        SCOPED_TRACE(c.module + std::string(" ") + (c.refusedKey ? c.refusedKey : "result"));
        if (screen->module() != QLatin1String(c.module))
            screen->chooseModule(QString::fromLatin1(c.module));
        for (const auto &[k, v] : c.values)
            set(k, v);
        press(u"CALCULATE"_qs);
        const QString result = screen->resultText();
        if (c.refusedKey) {
            // The result before, if any, stays as the sheet leaves it for an unreadable value.
            EXPECT_QEQ(error(c.refusedKey), c.refusal);
        } else {
            // Lines are compared whole, after splitting, so a longer line that merely contains the
            // expected text does not pass.
            for (const QString &line : c.lines)
                EXPECT_TRUE(result.split(u'\n').contains(line)) << calibration_test::str(result);
            EXPECT_TRUE(shows(result));
            press(u"Copy"_qs);
            EXPECT_QEQ(clip.text(), result);
        }
        // Also checked after a refusal, when the text is the one left from an earlier case.
        EXPECT_FALSE(testing_ui::showsNotANumber(result)) << calibration_test::str(result);
    }
}

// The same on the German page: the sheet's own word for a value that is not finite, the rule's
// at absolute zero, the dash with its German word for an overflow, in the page and the copy.
TEST_F(AnalyzerTest, ValuesThatAreNotFiniteOnTheGermanPage)
{
    platform::FakeClipboard clip;
    platform::ScopedClipboard scope(clip);
    // The buttons are found by their English names, so this must happen before the language
    // switch. The pointers remain valid through retranslate().
    auto *calculate = testing_ui::find<QAbstractButton>(page(), u"CALCULATE"_qs);
    auto *copy = testing_ui::find<QAbstractButton>(page(), u"Copy"_qs);
    ASSERT_TRUE(calculate && copy);
    level_sheets::useLanguage("de");
    screen->retranslate();
    // Taken after the switch, so the expected messages come from the German texts and need not be
    // spelled out here.
    const AppLocalizations &l = AppLocalizations::of();
    const QString tooLarge = ui::tooLargeResult(l);
    // Each case sets the three readings it depends on, so these do not rely on one another. The
    // -273,15 row also covers the decimal comma.
    const struct
    {
        const char *e4, *e7, *t;
        const char *refusedKey; // nullptr: a result
        QString refusal;
    } cases[] = {
        {"Infinity", "0", "25", "mv_pH4", l.anal_msg_9()},
        {"1e400", "0", "25", "mv_pH4", l.anal_msg_9()},
        {"177", "0", "-1e400", "tempC", l.anal_msg_9()},
        {"177", "0", "-273,15", "tempC", ui::ruleMessage(l, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius))},
        {"1e308", "-1e308", "25", nullptr, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.e4) + " " + c.e7 + " " + c.t);
        set("mv_pH4", QString::fromLatin1(c.e4));
        set("mv_pH7", QString::fromLatin1(c.e7));
        set("tempC", QString::fromLatin1(c.t));
        calculate->click();
        const QString result = screen->resultText();
        if (c.refusedKey) {
            EXPECT_QEQ(error(c.refusedKey), c.refusal);
        } else {
            EXPECT_TRUE(result.contains(u"• "_qs + l.anal_msg_80() + u": "_qs + tooLarge)) << calibration_test::str(result);
            copy->click();
            EXPECT_QEQ(clip.text(), result);
        }
        // Looks beyond the result at the texts visible on the page, which includes field errors
        // and whatever result is still standing.
        for (const QString &line : testing_ui::visibleTexts(page()))
            EXPECT_FALSE(testing_ui::showsNotANumber(line)) << calibration_test::str(line);
    }
}

TEST_F(AnalyzerTest, ValidationAndCopy)
{
    platform::FakeClipboard clip;
    platform::ScopedClipboard scope(clip);
    // Copy with no result does nothing.
    screen->copyResult();
    EXPECT_TRUE(clip.text().isEmpty());

    // A blank pH 10 reading is accepted, a blank pH 4 is not.
    run("ph", {{"mv_pH4", QString()}, {"mv_pH7", u"0"_qs}});
    EXPECT_QEQ(error("mv_pH4"), u"Enter a valid number"_qs);
    EXPECT_QEQ(error("mv_pH10"), QString());
    // No calculation has succeeded yet in this test, so there is no older result that could
    // remain.
    EXPECT_TRUE(screen->resultText().isEmpty());
    // A comma reads as the point.
    EXPECT_TRUE(run("ph", {{"mv_pH4", u"7,5"_qs}}).contains(u"Slope: -2.50 mV/pH"_qs)) << calibration_test::str(screen->resultText());
    EXPECT_QEQ(error("mv_pH4"), QString());
    const QString before = screen->resultText();
    run("ph", {{"mv_pH10", u"ten"_qs}});
    EXPECT_QEQ(error("mv_pH10"), u"Enter a valid number"_qs);
    // A refused optional reading keeps the previous result on the page, in contrast to a change of
    // module, which removes it.
    EXPECT_QEQ(screen->resultText(), before);
    // The response time's unused fields are still checked.
    run("t90", {{"t10", u"1"_qs}, {"t90", u"2"_qs}});
    EXPECT_QEQ(error("y0"), u"Enter a valid number"_qs);
    // Empty because run() switched the module, which dropped the pH result, and the refusal put
    // nothing in its place.
    EXPECT_TRUE(screen->resultText().isEmpty());

    run("orp", {{"orp_meas", u"1"_qs}, {"orp_ref", u"2"_qs}});
    press(u"Copy"_qs);
    // The clipboard receives the raw result text, including the asterisks that mark bold parts.
    EXPECT_QEQ(clip.text(), screen->resultText());
    EXPECT_QEQ(snack(), u"Result copied to clipboard!"_qs);
}

TEST_F(AnalyzerTest, ResultLinesStandOneAndAHalfFontSizesApart)
{
    // The pH result is used because it spans several lines; the distance between lines could not
    // be judged on a single one.
    run("ph", {{"mv_pH4", u"177.5"_qs}, {"mv_pH7", u"0"_qs}});
    QLabel *result = testing_ui::labelShowing(page(), screen->resultText());
    ASSERT_TRUE(result);
    testing_ui::expectLineHeight(result, 1.5);
}

// The chosen category is drawn in bold as its options are, also once the box's style is applied
// again (a property of the theme's changed, the page moved into another window) and after a
// choice and a language switch; the module's drop-down stays regular.
TEST_F(AnalyzerTest, TheCategoryReadsInBoldClosedAndOpen)
{
    QComboBox *category = testing_ui::find<QComboBox>(page(), u"Category"_qs);
    QComboBox *module = testing_ui::find<QComboBox>(page(), u"Module / Calculation Type"_qs);
    ASSERT_TRUE(category && module);
    // Unpolishing and polishing again makes the style redo its setup of the widget, which could
    // replace a font set on it from outside.
    const auto restyle = [](QWidget *w) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    };
    // The steps build on each other and the fonts are checked after each. German comes last
    // because choose() finds the box by its English label; the two pointers were fetched earlier
    // for the same reason.
    const std::pair<const char *, std::function<void()>> steps[] = {
        {"opened", [] {}},
        {"restyled", [&] { restyle(category); restyle(category->view()); }},
        {"marked in error", [&] { ui::setStyleProperty(category, "error", true); }},
        {"another category", [&] { choose(u"Category"_qs, u"Gas and Ambient Analyzers"_qs); }},
        {"in German", [&] { level_sheets::useLanguage("de"); screen->retranslate(); }},
    };
    for (const auto &[what, step] : steps) {
        step();
        EXPECT_TRUE(category->font().bold()) << what;
        EXPECT_TRUE(category->view()->font().bold()) << what;
        EXPECT_FALSE(module->font().bold()) << what;
    }
}
