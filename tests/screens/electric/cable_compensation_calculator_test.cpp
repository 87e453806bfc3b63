#include "screens/electric/cable_compensation_calculator.h"
#include "screens/electric/cable_compensation_calculator_screen.h"

#include "core/decimal_text.h"
#include "electric_screen_fixture.h"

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
