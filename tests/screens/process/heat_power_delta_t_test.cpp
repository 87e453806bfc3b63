#include "screens/process/heat_power_delta_t.h"
#include "screens/process/heat_power_delta_t_screen.h"

#include "process_test_support.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/switch.h"

#include <QLineEdit>

using namespace heat_power;
using process_test::rowValue;
using testing_ui::press;
using testing_ui::showsText;
using testing_ui::typeInto;

TEST(HeatPowerModel, PowersAndValidationOrder)
{
    struct Case
    {
        const char16_t *flow, *dt, *cp;
        Error error;
        const char16_t *kw, *kcal, *btu;
    };
    const Case cases[] = {
        {u"10000", u"10", u"4.18", Error::None, u"116.11", u"99856", u"396171"},
        {u"10000", u"-10", u"4.18", Error::None, u"-116.11", u"-99856", u"-396171"},
        {u"2500,5", u"10", u"4,18", Error::None, u"29.03", u"24969", u"99063"},
        {u"0", u"0", u"", Error::MassFlow, u"-", u"-", u"-"},
        {u"", u"10", u"4.18", Error::MassFlow, u"-", u"-", u"-"},
        {u"-5", u"10", u"4.18", Error::MassFlow, u"-", u"-", u"-"},
        {u"1e400", u"10", u"4.18", Error::MassFlow, u"-", u"-", u"-"},
        {u"NaN", u"10", u"4.18", Error::MassFlow, u"-", u"-", u"-"},
        {u"10000", u"0", u"4.18", Error::DeltaT, u"-", u"-", u"-"},
        {u"10000", u"abc", u"4.18", Error::DeltaT, u"-", u"-", u"-"},
        {u"10000", u"10", u"", Error::Cp, u"-", u"-", u"-"},
        {u"10000", u"10", u"0", Error::Cp, u"-", u"-", u"-"},
        // A product too large for a double shows "-".
        {u"1e300", u"1e300", u"4.18", Error::None, u"-", u"-", u"-"},
    };
    for (const Case &c : cases) {
        const Result r = calculate(QString::fromUtf16(c.flow), QString::fromUtf16(c.dt), QString::fromUtf16(c.cp));
        const QString what = QString::fromUtf16(c.flow) + u'/' + QString::fromUtf16(c.dt);
        EXPECT_EQ(r.error, c.error) << qPrintable(what);
        EXPECT_EQ(formatPower(r.kW, 2), QString::fromUtf16(c.kw)) << qPrintable(what);
        EXPECT_EQ(formatPower(r.kcalH, 0), QString::fromUtf16(c.kcal)) << qPrintable(what);
        EXPECT_EQ(formatPower(r.btuH, 0), QString::fromUtf16(c.btu)) << qPrintable(what);
    }
}

using HeatPowerScreenTest = process_test::ScreenTest<HeatPowerDeltaTScreen>;

TEST_F(HeatPowerScreenTest, DefaultsGiveTheThreePowers)
{
    EXPECT_EQ(edit(u"Cp [kJ/kg·K]"_qs)->text(), u"4.18");
    EXPECT_EQ(edit(u"Mass Flow [kg/h]"_qs)->text(), u"10000");
    EXPECT_EQ(edit(u"Temp Difference ΔT [°C or K]"_qs)->text(), u"10");
    EXPECT_FALSE(showsText(screen, u"Results"_qs));
    EXPECT_TRUE(showsText(screen, u"Typical Cp for selected fluid: 4.18 kJ/kg·K"_qs));

    ASSERT_TRUE(press(screen, u"CALCULATE"_qs));
    EXPECT_EQ(rowValue(screen, u"Heat Power (Q)"_qs), u"116.11 kW");
    EXPECT_EQ(rowValue(screen, u"Heat Power"_qs, 0), u"99856 kcal/h");
    EXPECT_EQ(rowValue(screen, u"Heat Power"_qs, 1), u"396171 BTU/h");

    // A failed calculation removes the results; the error keeps its language until the next one.
    typeInto(screen, u"Temp Difference ΔT [°C or K]"_qs, u"0"_qs);
    press(screen, u"CALCULATE"_qs);
    EXPECT_EQ(screen->errorMessage(), u"Enter a valid temp difference (ΔT, non-zero).");
    EXPECT_TRUE(showsText(screen, screen->errorMessage()));
    EXPECT_TRUE(rowValue(screen, u"Heat Power (Q)"_qs).isEmpty());
    switchLanguage(u"tr"_qs);
    EXPECT_TRUE(showsText(screen, u"Enter a valid temp difference (ΔT, non-zero)."_qs));
    typeInto(screen, AppLocalizations::of().heat_msg_21(), u"-10"_qs);
    press(screen, AppLocalizations::of().heat_msg_23());
    EXPECT_TRUE(screen->errorMessage().isEmpty());
    EXPECT_EQ(rowValue(screen, AppLocalizations::of().heat_msg_28()), u"-116.11 kW");
}

TEST_F(HeatPowerScreenTest, PresetsFillCpUnlessItIsManual)
{
    auto *drop = testing_ui::find<QComboBox>(screen, u"Fluid (preset)"_qs);
    ASSERT_TRUE(drop);
    EXPECT_TRUE(edit(u"Cp [kJ/kg·K]"_qs)->isReadOnly());
    ASSERT_TRUE(testing_ui::choose(screen, u"Fluid (preset)"_qs, u"Thermal Oil (typical)"_qs));
    EXPECT_EQ(edit(u"Cp [kJ/kg·K]"_qs)->text(), u"2.30");
    EXPECT_TRUE(showsText(screen, u"Mineral thermal oil, check manufacturer data"_qs));
    ASSERT_TRUE(testing_ui::choose(screen, u"Fluid (preset)"_qs, u"Condensate / Feed Water"_qs));
    EXPECT_EQ(edit(u"Cp [kJ/kg·K]"_qs)->text(), u"4.20");

    auto *manual = testing_ui::find<ui::Switch>(screen, u"Enter Cp value manually"_qs);
    ASSERT_TRUE(manual);
    manual->click();
    EXPECT_FALSE(edit(u"Cp [kJ/kg·K]"_qs)->isReadOnly());
    typeInto(screen, u"Cp [kJ/kg·K]"_qs, u"3.5"_qs);
    testing_ui::choose(screen, u"Fluid (preset)"_qs, u"Water (approx 20 °C)"_qs);
    EXPECT_EQ(edit(u"Cp [kJ/kg·K]"_qs)->text(), u"3.5");
    EXPECT_TRUE(showsText(screen, u"Typical Cp for selected fluid: 4.18 kJ/kg·K"_qs));
    press(screen, u"CALCULATE"_qs);
    EXPECT_EQ(rowValue(screen, u"Heat Power (Q)"_qs), u"97.22 kW");

    typeInto(screen, u"Cp [kJ/kg·K]"_qs, QString());
    press(screen, u"CALCULATE"_qs);
    EXPECT_EQ(screen->errorMessage(), u"Enter a valid Cp (kJ/kg·K, > 0).");

    manual->click();
    EXPECT_EQ(edit(u"Cp [kJ/kg·K]"_qs)->text(), u"4.18");
}
