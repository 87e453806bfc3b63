/*
 * Checks the pH electrode sheet by typing buffer readings and a temperature, pressing Calculate
 * and comparing the result text and the message under each field. Two readings give a slope and
 * offset, which are set against the ideal slope at the typed temperature; a third reading adds a
 * fit over all three points and a linearity error. Refused input is covered on the English and the
 * German page. The result text lives on the screen between presses, so several tests calculate a
 * good result first and then check whether a refusal keeps it or removes it.
 */
#include "screens/calibration/ph_calibration_screen.h"

#include "calibration_test_support.h"
#include "l10n/app_localizations.h"
#include "level_sheets_fixture.h"
#include "screens/calibration/calibration_sheet.h"
#include "support/result_rules.h"
#include "support/screen_fixture.h"
#include "support/title_check.h"
#include "ui/page/result_text_card.h"
#include "ui/fields/text_field.h"
#include "ui/page/result_value.h"

namespace {

using level_sheets::SheetTest;

class PhTest : public SheetTest<PhCalibrationScreen>
{
protected:
    // Fills all four fields and calculates. Each call overwrites what the last one typed: an empty
    // string clears a buffer, and leaving out the temperature sets it back to 25.
    void readings(const QString &e4, const QString &e7, const QString &e10, const QString &t = u"25"_qs)
    {
        type(u"pH 4 Buffer (mV)"_qs, e4);
        type(u"pH 7 Buffer (mV)"_qs, e7);
        type(u"pH 10 Buffer (mV) – optional"_qs, e10);
        type(u"Temperature"_qs, t);
        press(u"Calculate"_qs);
    }
    QString result() { return screen->resultText(); }
    // The name finds the inner line edit, while the message belongs to the ui::TextField around
    // it, so the loop climbs the parents until it meets one. If none is met the answer is an empty
    // string, the same as for a field without an error.
    QString fieldError(const QString &name)
    {
        auto *e = testing_ui::find<QLineEdit>(page(), name);
        for (QWidget *w = e; w; w = w->parentWidget())
            if (auto *f = qobject_cast<ui::TextField *>(w))
                return f->errorText();
        return {};
    }
};

} // namespace

TEST_F(PhTest, TwoPointText)
{
    // The slope is (0 - 177) / (7 - 4) = -59 mV/pH and the line meets pH 0 at 0 + 59 × 7 = 413 mV.
    // Efficiency is 59.00 / 59.17 = 99.7 %, printed with the percent sign in front. At 25 °C the
    // normalized slope equals the measured one.
    readings(u"177"_qs, u"0"_qs, QString());
    EXPECT_EQ(result(), u"**pH Electrode – 2/3 Point Calibration Results**\n\n"
                        "— **Nernst (ideal) slope @ 25.0°C**: -59.17 mV/pH\n"
                        "— **Measured slope (2-point)**: -59.00 mV/pH   (efficiency ≈ %99.7)\n"
                        "— **Offset @ pH7 (E₇)**: 0.00 mV\n"
                        "— **Linear model (2-point)**: mV ≈ -59.000 · pH + 413.000\n\n"
                        "**Temperature Compensation / Comparison**\n"
                        "— Ideal slope at 25°C: -59.17 mV/pH\n"
                        "— Measured slope normalized to 25°C: -59.00 mV/pH  (efficiency@25°C ≈ %99.7)\n\n"_qs);
    EXPECT_TRUE(shows(result()));
}

TEST_F(PhTest, ThreePointBlock)
{
    // The fit over all three points gives (-3 × 177 + 3 × -170) / 18 = -57.833. The linearity
    // error is measured against the two-point line instead: it predicts -590 + 413 = -177 mV at pH
    // 10, the reading is 7 mV higher, and 7 / -59 is -0.119 pH.
    readings(u"177"_qs, u"0"_qs, u"-170"_qs);
    EXPECT_TRUE(result().endsWith(u"\n\n**3-Point Fit (optional)**\n"
                                  "— a₃ = -57.833 mV/pH,  b₃ = 407.167 mV\n"
                                  "— pH10 linearity error: 7.00 mV  (≈ -0.119 pH)\n"_qs))
        << result().toStdString();
}

TEST_F(PhTest, OtherTemperatureAndSlopes)
{
    // The slope is (5 - 170) / 3 = -55, and normalizing scales it by absolute temperature: -55 ×
    // 298.15 / 313.15 = -52.37. The ideal slope scales the same way, so both efficiencies read
    // 88.5.
    readings(u"170"_qs, u"5"_qs, QString(), u"40"_qs);
    EXPECT_TRUE(result().contains(u"@ 40.0°C**: -62.15 mV/pH"_qs));
    EXPECT_TRUE(result().contains(u"-55.00 mV/pH   (efficiency ≈ %88.5)"_qs));
    EXPECT_TRUE(result().contains(u"mV ≈ -55.000 · pH + 390.000"_qs));
    EXPECT_TRUE(result().contains(u"-52.37 mV/pH  (efficiency@25°C ≈ %88.5)"_qs));

    // A rising slope compares magnitudes; equal readings give a zero slope and no pH error.
    readings(u"0"_qs, u"177"_qs, QString());
    EXPECT_TRUE(result().contains(u"59.00 mV/pH   (efficiency ≈ %99.7)"_qs));
    // The intercept is 177 - 59 × 7 = -236; the text carries its sign as the operator, not as "+
    // -236".
    EXPECT_TRUE(result().contains(u"mV ≈ 59.000 · pH - 236.000"_qs));
    readings(u"10"_qs, u"10"_qs, u"10"_qs);
    EXPECT_TRUE(result().contains(u"(efficiency ≈ %0.0)"_qs));
    // The pH error of a zero slope has no value: the dash with its word, never "NaN".
    EXPECT_TRUE(result().contains(u"(≈ — (too large to compute))"_qs)) << result().toStdString();
}

// A temperature at or below absolute zero (where the efficiencies divide by zero) is refused
// under its field, a text that is not a finite number with the sheet's own message; readings
// whose slope passes the largest number show the dash with its word. Nothing reads "NaN" or
// "Infinity", and no result stands beside a refused temperature.
TEST_F(PhTest, TemperaturesAtAbsoluteZeroAndValuesThatAreNotFiniteAreRefused)
{
    const QString temperature = u"Temperature"_qs;
    const QString absoluteZero = u"Must be above absolute zero (-273.15 °C)."_qs;
    const QString tooLarge = u"— (too large to compute)"_qs;
    // At -273.14 °C only 0.01 K is left, so the ideal slope rounds to 0.00 but is not zero, and
    // the efficiency becomes huge yet finite. With 1e308 and -1e308 the difference of -2e308
    // passes the largest double, and whatever is built on the slope shows the dash. With two equal
    // readings of 1e308 the slope is 0 and only the pH 10 error overflows.
    const struct
    {
        const char16_t *e4, *e7, *e10, *t;
        QString field; // the refused field; empty: a result
        QString message;
        QStringList lines;
    } cases[] = {
        {u"177", u"0", u"", u"-273.15", temperature, absoluteZero, {}},
        {u"177", u"0", u"", u"-273.150", temperature, absoluteZero, {}},
        {u"177", u"0", u"", u"-1e400", temperature, u"Enter number"_qs, {}},
        {u"177", u"0", u"", u"NaN", temperature, u"Enter number"_qs, {}},
        {u"177", u"0", u"", u"Infinity", temperature, u"Enter number"_qs, {}},
        {u"Infinity", u"0", u"", u"25", u"pH 4 Buffer (mV)"_qs, u"Enter number"_qs, {}},
        {u"177", u"1e400", u"", u"25", u"pH 7 Buffer (mV)"_qs, u"Enter number"_qs, {}},
        {u"177", u"0", u"-Infinity", u"25", u"pH 10 Buffer (mV) – optional"_qs, u"Enter number"_qs, {}},
        // Just above absolute zero it computes.
        {u"177", u"0", u"", u"-273.14", {}, {},
         {u"— **Nernst (ideal) slope @ -273.1°C**: 0.00 mV/pH"_qs,
          u"— **Measured slope (2-point)**: -59.00 mV/pH   (efficiency ≈ %2972933.4)"_qs}},
        {u"1e308", u"-1e308", u"", u"25", {}, {},
         {u"— **Measured slope (2-point)**: "_qs + tooLarge + u"   (efficiency ≈ "_qs + tooLarge + u")"_qs,
          u"— **Linear model (2-point)**: "_qs + tooLarge,
          u"— Measured slope normalized to 25°C: "_qs + tooLarge + u"  (efficiency@25°C ≈ "_qs + tooLarge + u")"_qs}},
        {u"1e308", u"1e308", u"-1e308", u"25", {}, {},
         {u"— **Measured slope (2-point)**: 0.00 mV/pH   (efficiency ≈ %0.0)"_qs,
          u"— pH10 linearity error: "_qs + tooLarge + u"  (≈ "_qs + tooLarge + u")"_qs}},
    };
    const QStringList fields{u"pH 4 Buffer (mV)"_qs, u"pH 7 Buffer (mV)"_qs, u"pH 10 Buffer (mV) – optional"_qs,
                             temperature};
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(QString::fromUtf16(c.e4) + u' ' + QString::fromUtf16(c.e7) + u' '
                                + QString::fromUtf16(c.e10) + u' ' + QString::fromUtf16(c.t)));
        // A result shown before: a refusal of the temperature's rule leaves none standing.
        readings(u"177"_qs, u"0"_qs, QString());
        ASSERT_FALSE(result().isEmpty());
        readings(QString::fromUtf16(c.e4), QString::fromUtf16(c.e7), QString::fromUtf16(c.e10),
                 QString::fromUtf16(c.t));
        // Looks at all four fields, so a message under a wrong field fails as well as a missing
        // one. An empty c.field matches none of them, which means no message anywhere.
        for (const QString &field : fields)
            EXPECT_EQ(fieldError(field), field == c.field ? c.message : QString()) << field.toStdString();
        // Only the absolute zero rule empties the result. Text that is not a finite number leaves
        // the earlier result in place, so nothing is asserted about it here.
        if (c.message == absoluteZero) {
            EXPECT_TRUE(result().isEmpty()) << result().toStdString();
        }
        // Splitting first makes each expected text match a whole line, not just part of one.
        for (const QString &line : c.lines)
            EXPECT_TRUE(result().split(u'\n').contains(line)) << result().toStdString();
        EXPECT_FALSE(result().contains(u"NaN"_qs) || result().contains(u"Infinity"_qs)) << result().toStdString();
    }
}

// The same on the German page, which reads a decimal comma: each field found by its English
// label before the switch, the words in German, nothing reads "NaN" or "Infinity".
TEST_F(PhTest, TemperaturesAndValuesThatAreNotFiniteOnTheGermanPage)
{
    QList<ui::TextField *> fields;
    for (const char16_t *label : {u"pH 4 Buffer (mV)", u"pH 7 Buffer (mV)", u"Temperature"})
        fields << screen_test::fieldNamed(page(), QString::fromUtf16(label));
    auto *calculate = testing_ui::find<QAbstractButton>(page(), u"Calculate"_qs);
    // Stops here if a lookup failed, because the table below refers to the fields by index.
    ASSERT_TRUE(calculate && !fields.contains(nullptr));
    level_sheets::useLanguage("de");
    screen->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    // Built from the rule itself and after the language switch, so it follows the German wording
    // without a copy of it in the test.
    const QString absoluteZero = ui::ruleMessage(l, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius));
    const struct
    {
        // The case -273,14 shows that the comma is a decimal sign: read as a grouping mark it
        // would be far below absolute zero and refused. The optional pH 10 field is not typed into
        // and stays empty.
        QStringList typed; // pH 4, pH 7, temperature
        int refused;       // -1: a result
        QString message;
        QString line; // a line of the result
    } cases[] = {
        {{u"177"_qs, u"0"_qs, u"-273,15"_qs}, 2, absoluteZero, {}},
        {{u"177"_qs, u"0"_qs, u"-273.15"_qs}, 2, absoluteZero, {}},
        {{u"177"_qs, u"0"_qs, u"-1e400"_qs}, 2, l.ph_msg_30(), {}},
        {{u"Infinity"_qs, u"0"_qs, u"25"_qs}, 0, l.ph_msg_30(), {}},
        {{u"177"_qs, u"1e400"_qs, u"25"_qs}, 1, l.ph_msg_30(), {}},
        {{u"1e308"_qs, u"-1e308"_qs, u"25"_qs}, -1, {}, u"— **"_qs + l.ph_msg_20() + u"**: "_qs + ui::tooLargeResult(l)},
        {{u"177"_qs, u"0"_qs, u"-273,14"_qs}, -1, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.join(u' ').toStdString());
        screen_test::typeRowAndPress(fields, c.typed, calculate);
        screen_test::expectRefusedOnly(fields, c.refused, c.message);
        if (c.message == absoluteZero) {
            EXPECT_TRUE(result().isEmpty()) << result().toStdString();
        }
        if (c.refused < 0) {
            EXPECT_FALSE(result().isEmpty());
        }
        if (!c.line.isEmpty()) {
            EXPECT_TRUE(result().contains(c.line)) << result().toStdString();
        }
        // Goes through all the text visible on the page, so messages and labels are covered as
        // well as the result.
        for (const QString &line : testing_ui::visibleTexts(page()))
            EXPECT_FALSE(testing_ui::showsNotANumber(line)) << line.toStdString();
    }
}

TEST_F(PhTest, ValidationAndClear)
{
    // Blanks in the optional field count as empty, and the decimal comma is accepted: (0 - 7.5) /
    // 3 = -2.5, with an intercept of 17.5.
    readings(u"7,5"_qs, u"0"_qs, u"  "_qs);
    EXPECT_TRUE(result().contains(u"mV ≈ -2.500 · pH + 17.500"_qs));
    const QString before = result();

    // Optional means that the field may be empty; once it holds text, that text must be a number.
    // The refusal keeps the earlier result, unlike a temperature at absolute zero.
    readings(u"177"_qs, u"0"_qs, u"abc"_qs);
    EXPECT_EQ(fieldError(u"pH 10 Buffer (mV) – optional"_qs), u"Enter number"_qs);
    EXPECT_EQ(result(), before);

    // "NaN" is no number: the check refuses it as any unreadable text.
    readings(u"NaN"_qs, u"0"_qs, QString());
    EXPECT_EQ(fieldError(u"pH 4 Buffer (mV)"_qs), u"Enter number"_qs);
    EXPECT_EQ(result(), before);

    press(u"Clear"_qs);
    EXPECT_TRUE(result().isEmpty());
    EXPECT_FALSE(screen->findChild<ui::ResultTextCard *>()->isVisibleTo(page()));
    // Clear puts the temperature back to 25 instead of emptying it, so the next press complains
    // only about the two required buffers.
    EXPECT_EQ(testing_ui::find<QLineEdit>(page(), u"Temperature"_qs)->text(), u"25"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(fieldError(u"pH 4 Buffer (mV)"_qs), u"Enter number"_qs);
    EXPECT_EQ(fieldError(u"pH 7 Buffer (mV)"_qs), u"Enter number"_qs);
    EXPECT_EQ(fieldError(u"pH 10 Buffer (mV) – optional"_qs), QString());
    EXPECT_TRUE(result().isEmpty());
}

TEST_F(PhTest, ResultKeepsItsLanguage)
{
    readings(u"177"_qs, u"0"_qs, QString());
    const QString english = result();
    level_sheets::useLanguage("de");
    screen->retranslate();
    // The text is composed when Calculate is pressed, and retranslating does not rebuild it. Only
    // the next press, now under the German label, produces German text.
    EXPECT_EQ(result(), english);
    press(QString(AppLocalizations::of().ph_msg_15()));
    EXPECT_NE(result(), english);
}

TEST_F(PhTest, TitleStaysOneLineAndShrinksInTheMiddle)
{
    testing_ui::expectOneLineTitle(screen.get(), testing_ui::TitleAt::Centre);
}
