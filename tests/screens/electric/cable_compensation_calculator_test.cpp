#include "screens/electric/cable_compensation_calculator.h"
#include "screens/electric/cable_compensation_calculator_screen.h"

#include "core/decimal_text.h"
#include "electric_screen_fixture.h"
#include "support/result_rules.h"
#include "support/screen_fixture.h"
#include "ui/page/result_value.h"

using namespace cable_compensation;

namespace {

Inputs inputs(Material m, const QString &length, const QString &area, const QString &temp, const QString &current = {})
{
    Inputs in;
    in.material = m;
    in.length = length;
    in.crossSection = area;
    in.temperature = temp;
    in.currentMa = current;
    return in;
}

} // namespace

TEST(CableCompensation, ResistancesAndDrop)
{
    Outcome o = calculate(inputs(Material::Cu, u"100"_qs, u"1.5"_qs, u"20"_qs));
    EXPECT_EQ(core::toFixed(o.r20, 4), u"2.3733");
    EXPECT_EQ(core::toFixed(o.rt, 4), u"2.3733");
    EXPECT_FALSE(o.voltageDrop);
    o = calculate(inputs(Material::Cu, u"100"_qs, u"1,5"_qs, u"60"_qs, u"20"_qs));
    EXPECT_EQ(core::toFixed(o.rt, 4), u"2.7464");
    EXPECT_EQ(core::toFixed(*o.voltageDrop, 3), u"0.055");
    o = calculate(inputs(Material::Al, u"50"_qs, u"2.5"_qs, u"70"_qs));
    EXPECT_EQ(core::toFixed(o.r20, 4), u"1.1280");
    EXPECT_EQ(core::toFixed(o.rt, 4), u"1.3553");
    o = calculate(inputs(Material::Cu, u"100"_qs, u"0"_qs, u"20"_qs, u"5"_qs));
    EXPECT_EQ(core::toFixed(o.r20, 4), u"Infinity");
    EXPECT_EQ(core::toFixed(*o.voltageDrop, 3), u"Infinity");
    EXPECT_FALSE(calculate(inputs(Material::Cu, u"100"_qs, u"1.5"_qs, u"20"_qs, u"   "_qs)).voltageDrop);
    EXPECT_FALSE(calculate(inputs(Material::Cu, u"100"_qs, u"1.5"_qs, u"20"_qs, u"x"_qs)).voltageDrop);

    Inputs custom = inputs(Material::Custom, u"100"_qs, u"1.5"_qs, u"60"_qs);
    EXPECT_TRUE(calculate(custom).missing);
    custom.customResistivity = u"0"_qs;
    EXPECT_TRUE(calculate(custom).missing);
    custom.customResistivity = u"0.0172"_qs;
    o = calculate(custom);
    EXPECT_DOUBLE_EQ(o.r20, 2 * 100 * 0.0172 / 1.5);
    EXPECT_DOUBLE_EQ(o.rt, o.r20 * (1 + 0.00393 * 40));

    EXPECT_TRUE(calculate(inputs(Material::Cu, u""_qs, u"1.5"_qs, u"20"_qs)).missing);
    EXPECT_TRUE(calculate(inputs(Material::Cu, u"100"_qs, u"abc"_qs, u"20"_qs)).missing);
    EXPECT_TRUE(calculate(inputs(Material::Cu, u"100"_qs, u"1.5"_qs, u""_qs)).missing);
    EXPECT_FALSE(calculate(inputs(Material::Cu, u"-1"_qs, u"1.5"_qs, u"-300"_qs)).missing);
}

using CableScreen = ElectricScreenTest<CableCompensationCalculatorScreen>;

TEST_F(CableScreen, ResultLinesAndMaterialChange)
{
    press(u"Calculate"_qs);
    EXPECT_TRUE(shows(u"Enter all values!"_qs));
    type(u"Cable Length"_qs, u"100"_qs);
    type(u"Cross Section"_qs, u"1.5"_qs);
    type(u"Cable Temp."_qs, u"60"_qs);
    type(u"Current (optional)"_qs, u"20"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(screen->resultText(), u"Resistance at room temp: 2.3733 Ω\nTemp. compensated resistance: 2.7464 Ω\n"
                                    u"Voltage drop: 0.055 V\n");
    type(u"Cable Length"_qs, u"50"_qs);
    EXPECT_EQ(screen->resultText().left(10), u"Resistance"); // editing keeps the result

    ASSERT_TRUE(testing_ui::choose(screen, u"Temp. Compensated Cable Calc"_qs, u"Custom / Other"_qs));
    EXPECT_TRUE(screen->resultText().isEmpty());
    EXPECT_NE(edit(u"Custom Resistivity (Ω·mm²/m, 20°C)"_qs), nullptr);
    press(u"Calculate"_qs);
    EXPECT_TRUE(shows(u"Enter all values!"_qs));
}

TEST_F(CableScreen, TemperatureWhereTheResistanceWouldTurnNegativeIsRefused)
{
    // The loop's factor 1 + α · (T - 20) reaches zero at 20 - 1/α: copper and custom α 0.00393,
    // aluminium 0.00403.
    struct Case
    {
        const char16_t *material;
        const char16_t *temperature;
        const char16_t *refusal; // nothing: a result with no negative resistance
    };
    const Case cases[] = {
        {u"Copper (Cu)", u"-234.45", nullptr},
        {u"Copper (Cu)", u"-234.46", u"Must be greater than -234.452926 °C."},
        {u"Copper (Cu)", u"-250", u"Must be greater than -234.452926 °C."},
        {u"Copper (Cu)", u"-273.16", u"Must be above absolute zero (-273.15 °C)."},
        {u"Aluminum (Al)", u"-228", nullptr},
        {u"Aluminum (Al)", u"-230", u"Must be greater than -228.138958 °C."},
        {u"Custom / Other", u"-240", u"Must be greater than -234.452926 °C."},
    };
    type(u"Cable Length"_qs, u"100"_qs);
    type(u"Cross Section"_qs, u"1.5"_qs);
    type(u"Current (optional)"_qs, u"20"_qs);
    for (const Case &c : cases) {
        SCOPED_TRACE((QString::fromUtf16(c.material) + u' ' + QString::fromUtf16(c.temperature)).toStdString());
        ASSERT_TRUE(testing_ui::choose(screen, u"Temp. Compensated Cable Calc"_qs, QString::fromUtf16(c.material)));
        if (c.material == std::u16string_view(u"Custom / Other"))
            type(u"Custom Resistivity (Ω·mm²/m, 20°C)"_qs, u"0.0178"_qs);
        type(u"Cable Temp."_qs, QString::fromUtf16(c.temperature));
        press(u"Calculate"_qs);
        const QString refusal = c.refusal ? QString::fromUtf16(c.refusal) : QString();
        EXPECT_EQ(screen_test::errorUnder(screen, u"Cable Temp."_qs), refusal);
        if (c.refusal) {
            EXPECT_TRUE(screen->resultText().isEmpty());
        } else {
            EXPECT_TRUE(screen->resultText().contains(u"Temp. compensated resistance: 0.0"));
            EXPECT_FALSE(screen->resultText().contains(u'-'));
        }
    }

    // A length and a custom resistivity are greater than zero, a cross-section not negative; an
    // empty field is still missing.
    struct Field
    {
        const char16_t *label, *typed;
    };
    const Field fields[] = {
        {u"Cable Length", u"-1"},
        {u"Cable Length", u"0"},
        {u"Cross Section", u"-1.5"},
        {u"Custom Resistivity (Ω·mm²/m, 20°C)", u"-0.0178"},
    };
    ASSERT_TRUE(testing_ui::choose(screen, u"Temp. Compensated Cable Calc"_qs, u"Custom / Other"_qs));
    type(u"Cable Temp."_qs, u"60"_qs);
    for (const Field &f : fields) {
        const QString label = QString::fromUtf16(f.label);
        SCOPED_TRACE((label + u" = "_qs + QString::fromUtf16(f.typed)).toStdString());
        type(u"Cable Length"_qs, u"100"_qs);
        type(u"Cross Section"_qs, u"1.5"_qs);
        type(u"Custom Resistivity (Ω·mm²/m, 20°C)"_qs, u"0.0178"_qs);
        type(label, QString::fromUtf16(f.typed));
        press(u"Calculate"_qs);
        EXPECT_EQ(screen_test::errorUnder(screen, label), label == u"Cross Section" ? u"Must not be negative."_qs
                                                                                  : u"Must be greater than zero."_qs);
        EXPECT_TRUE(screen->resultText().isEmpty());
    }
    type(u"Custom Resistivity (Ω·mm²/m, 20°C)"_qs, u"0.0178"_qs);
    type(u"Cable Temp."_qs, QString());
    press(u"Calculate"_qs);
    EXPECT_EQ(screen->resultText(), u"Enter all values!");
    type(u"Cable Temp."_qs, u"-250"_qs);
    press(u"Calculate"_qs);

    // The refusal follows the language.
    setElectricLanguage(u"de"_qs);
    screen->retranslate();
    EXPECT_EQ(screen_test::errorUnder(screen, u"Kabeltemp."_qs).left(15), u"Muss größer als");
    EXPECT_TRUE(screen->resultText().isEmpty());
}

// A value that is not finite is refused under its field (the temperature's rule where it lies
// past absolute zero, else the plea for a valid number), an optional current too; a loop whose
// resistance passes the largest number reads as the dash with its word, never "Infinity".
TEST_F(CableScreen, ValuesThatAreNotFiniteAreRefusedAndOverflowsSaySo)
{
    const QString tooLarge = u"— (too large to compute)"_qs;
    const QString valid = u"Must be a valid number."_qs;
    struct Case
    {
        const char16_t *label, *typed;
        QString refusal; // empty: a result holding `line`
        QString line;
        const char16_t *length = u"100";
    };
    const Case cases[] = {
        {u"Cable Temp.", u"-1e400", u"Must be above absolute zero (-273.15 °C)."_qs, {}},
        {u"Cable Temp.", u"-Infinity", u"Must be above absolute zero (-273.15 °C)."_qs, {}},
        {u"Cable Temp.", u"Infinity", valid, {}},
        {u"Cable Temp.", u"NaN", valid, {}},
        {u"Cable Length", u"1e400", valid, {}},
        {u"Cable Length", u"NaN", valid, {}},
        {u"Cross Section", u"Infinity", valid, {}},
        {u"Current (optional)", u"1e400", valid, {}},
        {u"Current (optional)", u"-Infinity", valid, {}},
        {u"Cable Length", u"1e300", {}, {}},
        {u"Cross Section", u"1e-308", {}, u"Resistance at room temp: "_qs + tooLarge},
        {u"Current (optional)", u"1.7e308", {}, u"Voltage drop: "_qs + tooLarge, u"1e6"},
    };
    for (const Case &c : cases) {
        const QString label = QString::fromUtf16(c.label);
        SCOPED_TRACE((label + u" = "_qs + QString::fromUtf16(c.typed)).toStdString());
        type(u"Cable Length"_qs, QString::fromUtf16(c.length));
        type(u"Cross Section"_qs, u"1.5"_qs);
        type(u"Cable Temp."_qs, u"20"_qs);
        type(u"Current (optional)"_qs, u"20"_qs);
        type(label, QString::fromUtf16(c.typed));
        press(u"Calculate"_qs);
        EXPECT_EQ(screen_test::errorUnder(screen, label), c.refusal);
        if (!c.refusal.isEmpty())
            EXPECT_TRUE(screen->resultText().isEmpty()) << screen->resultText().toStdString();
        else if (label == u"Cable Length")
            // 1e300 m over 1.5 mm² is finite: the resistance is shown in full.
            EXPECT_TRUE(screen->resultText().contains(u"e+"_qs)) << screen->resultText().toStdString();
        else
            EXPECT_TRUE(screen->resultText().split(u'\n').contains(c.line)) << screen->resultText().toStdString();
        EXPECT_FALSE(screen->resultText().contains(u"Infinity"_qs) || screen->resultText().contains(u"NaN"_qs))
            << screen->resultText().toStdString();
    }
}

// The same on the German page, which reads a decimal comma: the refusals in German, the dash
// with its German word, nothing reads "NaN" or "Infinity" but the open loop's infinity.
TEST_F(CableScreen, ValuesThatAreNotFiniteOnTheGermanPage)
{
    QList<ui::TextField *> fields; // length, cross-section, temperature, current
    for (const char16_t *label : {u"Cable Length", u"Cross Section", u"Cable Temp.", u"Current (optional)"})
        fields << screen_test::fieldNamed(screen, QString::fromUtf16(label));
    auto *calculate = testing_ui::find<QAbstractButton>(screen, u"Calculate"_qs);
    ASSERT_TRUE(calculate && !fields.contains(nullptr));
    setElectricLanguage(u"de"_qs);
    screen->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    const QString absoluteZero = ui::ruleMessage(l, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius));
    const QString valid = ui::ruleMessage(l, core::FieldRule::finite());
    const struct
    {
        QStringList typed;
        int refused; // -1: a result
        QString message;
        bool tooLarge;
    } cases[] = {
        {{u"100"_qs, u"1,5"_qs, u"-1e400"_qs, u"20"_qs}, 2, absoluteZero, false},
        {{u"100"_qs, u"1,5"_qs, u"-273,15"_qs, u"20"_qs}, 2, absoluteZero, false},
        {{u"100"_qs, u"1,5"_qs, u"NaN"_qs, u"20"_qs}, 2, valid, false},
        {{u"1e400"_qs, u"1,5"_qs, u"20"_qs, u"20"_qs}, 0, valid, false},
        {{u"100"_qs, u"1,5"_qs, u"20"_qs, u"-Infinity"_qs}, 3, valid, false},
        {{u"100"_qs, u"1e-308"_qs, u"20"_qs, u"20"_qs}, -1, {}, true},
        {{u"1e300"_qs, u"1,5"_qs, u"20"_qs, u"20"_qs}, -1, {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.join(u' ').toStdString());
        screen_test::typeRowAndPress(fields, c.typed, calculate);
        screen_test::expectRefusedOnly(fields, c.refused, c.message);
        EXPECT_EQ(screen->resultText().isEmpty(), c.refused >= 0) << screen->resultText().toStdString();
        EXPECT_EQ(screen->resultText().contains(ui::tooLargeResult(l)), c.tooLarge) << screen->resultText().toStdString();
        for (const QString &line : testing_ui::visibleTexts(screen))
            EXPECT_FALSE(testing_ui::showsNotANumber(line)) << line.toStdString();
    }
}

// No cross-section at all is an open loop: both resistances read "Infinity", and the drop too
// where a current is given, as the tool is documented to answer.
TEST_F(CableScreen, NoCrossSectionGivesAnInfiniteResistance)
{
    type(u"Cable Length"_qs, u"100"_qs);
    type(u"Cross Section"_qs, u"0"_qs);
    type(u"Cable Temp."_qs, u"20"_qs);
    type(u"Current (optional)"_qs, u"20"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(screen_test::errorUnder(screen, u"Cross Section"_qs), QString());
    EXPECT_EQ(screen->resultText(), u"Resistance at room temp: Infinity Ω\nTemp. compensated resistance: Infinity Ω\n"
                                    u"Voltage drop: Infinity V\n"_qs);
    type(u"Current (optional)"_qs, QString());
    type(u"Cable Temp."_qs, u"60"_qs);
    for (const QString &none : {u"0"_qs, u"-0"_qs, u"0,0"_qs}) {
        type(u"Cross Section"_qs, none);
        press(u"Calculate"_qs);
        EXPECT_EQ(screen->resultText(), u"Resistance at room temp: Infinity Ω\nTemp. compensated resistance: Infinity Ω\n"_qs)
            << none.toStdString();
    }
}
