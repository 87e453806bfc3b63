#include "screens/process/density_compensation.h"
#include "screens/process/density_compensation_screen.h"

#include "core/decimal_text.h"
#include "process_test_support.h"
#include "ui/page/data_table.h"

#include <QLineEdit>

using namespace density_comp;
using core::toFixed;
using testing_ui::press;
using testing_ui::showsText;
using testing_ui::typeInto;

namespace {

Inputs defaults(const QString &flow)
{
    return {flow, u"1.013"_qs, u"0"_qs, u"1.2"_qs, u"20"_qs, u"28.96"_qs};
}

} // namespace

TEST(DensityCompensationModel, IdealGasDensitiesAndFlows)
{
    const auto air = calculate(defaults(u"100"_qs), 28.96);
    ASSERT_TRUE(air);
    EXPECT_EQ(toFixed(air->opDensity, 4), u"1.4258");
    EXPECT_EQ(toFixed(air->stdDensity, 4), u"1.2917");
    EXPECT_EQ(toFixed(air->massFlow, 4), u"142.5789");
    EXPECT_EQ(toFixed(air->stdFlow, 4), u"110.3781");
    EXPECT_EQ(toFixed(air->ratio, 4), u"1.1038");

    // The ratio does not depend on the fluid.
    for (const FluidItem &f : fluids())
        if (f.molarMass > 0) {
            EXPECT_EQ(toFixed(calculate(defaults(u"12,5"_qs), f.molarMass)->stdFlow / 12.5, 4), u"1.1038");
        }

    // The manual entry with 2.02 matches hydrogen; its field is ignored for any other fluid.
    Inputs manual = defaults(u"100"_qs);
    manual.manualMolarMass = u"2.02"_qs;
    EXPECT_EQ(toFixed(calculate(manual, 0)->massFlow, 6), toFixed(calculate(defaults(u"100"_qs), 2.02)->massFlow, 6));
    for (const char16_t *bad : {u"0", u"-1", u"", u"abc"}) {
        manual.manualMolarMass = QString::fromUtf16(bad);
        EXPECT_FALSE(calculate(manual, 0)) << qPrintable(manual.manualMolarMass);
        EXPECT_TRUE(calculate(manual, 28.96)) << qPrintable(manual.manualMolarMass);
    }

    // At a flow of 0 the ratio of the flows is still the densities' ratio.
    const auto zero = calculate(defaults(u"0"_qs), 28.96);
    EXPECT_EQ(toFixed(zero->massFlow, 4), u"0.0000");
    EXPECT_EQ(toFixed(zero->stdFlow, 4), u"0.0000");
    EXPECT_EQ(toFixed(zero->ratio, 4), u"1.1038");
    EXPECT_EQ(toFixed(calculate(defaults(u"-0"_qs), 28.96)->ratio, 4), u"1.1038");

    // A value that is not finite is no value.
    for (const char16_t *bad : {u"NaN", u"Infinity", u"-Infinity", u"1e400", u"-1e400"}) {
        EXPECT_FALSE(calculate(defaults(QString::fromUtf16(bad)), 28.96)) << QString::fromUtf16(bad).toStdString();
        Inputs manual = defaults(u"100"_qs);
        manual.manualMolarMass = QString::fromUtf16(bad);
        EXPECT_FALSE(calculate(manual, 0)) << QString::fromUtf16(bad).toStdString();
    }

    Inputs absolute = defaults(u"100"_qs);
    absolute.opTemperature = u"-273.15"_qs;
    EXPECT_EQ(toFixed(calculate(absolute, 28.96)->opDensity, 4), u"Infinity");

    for (int field = 0; field < 5; ++field) {
        Inputs in = defaults(u"100"_qs);
        QString *texts[] = {&in.flow, &in.stdPressure, &in.stdTemperature, &in.opPressure, &in.opTemperature};
        *texts[field] = u"1.2.3"_qs;
        EXPECT_FALSE(calculate(in, 28.96)) << field;
    }
}

using DensityCompensationScreenTest = process_test::ScreenTest<DensityCompensationScreen>;

TEST_F(DensityCompensationScreenTest, CardKeepsTheLastSuccessfulCalculation)
{
    EXPECT_EQ(edit(u"Standard Pressure (bar)"_qs)->text(), u"1.013");
    EXPECT_FALSE(edit(u"Molar Weight (g/mol)"_qs)->isVisibleTo(screen));
    ASSERT_TRUE(press(screen, u"CALCULATE"_qs));
    EXPECT_EQ(process_test::takeSnack(), u"Enter all values correctly!");
    EXPECT_FALSE(showsText(screen, u"Fluid: Air"_qs));

    typeInto(screen, u"Volumetric Flow (m³/h, operating)"_qs, u"100"_qs);
    press(screen, u"CALCULATE"_qs);
    EXPECT_TRUE(showsText(screen, u"Fluid: Air"_qs));
    EXPECT_TRUE(showsText(screen, u"Mol Weight: 28.96 g/mol"_qs));
    const QList<ui::DataTable *> tables = screen->findChildren<ui::DataTable *>();
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables[0]->cellText(0, 3), u"1.4258 kg/m³");
    EXPECT_EQ(tables[0]->cellText(1, 1), u"1.013 bar");
    EXPECT_EQ(tables[0]->cellText(1, 2), u"0.00 °C");
    EXPECT_EQ(tables[1]->cellText(1, 1), u"142.5789");
    EXPECT_EQ(tables[1]->cellText(2, 1), u"110.3781");
    EXPECT_TRUE(showsText(screen, u"1.1038"_qs));

    // Another fluid and a failed calculation leave the card; the name keeps its language.
    ASSERT_TRUE(testing_ui::choose(screen, u"Fluid Type"_qs, u"Other/Manual"_qs));
    EXPECT_TRUE(edit(u"Molar Weight (g/mol)"_qs)->isVisibleTo(screen));
    typeInto(screen, u"Molar Weight (g/mol)"_qs, u"0"_qs);
    press(screen, u"CALCULATE"_qs);
    EXPECT_EQ(process_test::takeSnack(), u"Enter all values correctly!");
    switchLanguage(u"tr"_qs);
    EXPECT_TRUE(showsText(screen, AppLocalizations::of().dens_msg_11(u"Air"_qs)));
    typeInto(screen, AppLocalizations::of().dens_msg_3(), u"2,02"_qs);
    press(screen, AppLocalizations::of().dens_msg_9());
    EXPECT_TRUE(showsText(screen, AppLocalizations::of().dens_msg_11(AppLocalizations::of().dens_msg_51())));
    EXPECT_TRUE(showsText(screen, AppLocalizations::of().dens_msg_12(u"2.02"_qs)));
}

TEST_F(DensityCompensationScreenTest, ValuesNotFiniteAreRefusedAndAnOverflowReadsAsTheDash)
{
    typeInto(screen, u"Volumetric Flow (m³/h, operating)"_qs, u"100"_qs);
    ASSERT_TRUE(press(screen, u"CALCULATE"_qs));
    // Not finite: the flow is answered as unreadable text is; the conditions are refused by their rules.
    typeInto(screen, u"Volumetric Flow (m³/h, operating)"_qs, u"1e400"_qs);
    press(screen, u"CALCULATE"_qs);
    EXPECT_EQ(process_test::takeSnack(), u"Enter all values correctly!");
    typeInto(screen, u"Volumetric Flow (m³/h, operating)"_qs, u"100"_qs);
    typeInto(screen, u"Operating Temperature (°C)"_qs, u"NaN"_qs);
    press(screen, u"CALCULATE"_qs);
    EXPECT_FALSE(showsText(screen, u"Fluid: Air"_qs));
    EXPECT_TRUE(showsText(screen, u"Must be a valid number."_qs));
    typeInto(screen, u"Operating Temperature (°C)"_qs, u"20"_qs);

    // Finite inputs whose products pass the largest number.
    typeInto(screen, u"Volumetric Flow (m³/h, operating)"_qs, u"1e300"_qs);
    typeInto(screen, u"Operating Pressure (bar)"_qs, u"1e300"_qs);
    press(screen, u"CALCULATE"_qs);
    const QList<ui::DataTable *> tables = screen->findChildren<ui::DataTable *>();
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables[1]->cellText(1, 1), u"— (too large to compute)");
    EXPECT_EQ(tables[1]->cellText(1, 2), u"");
    EXPECT_EQ(tables[1]->cellText(0, 1), u"1e+300");
    EXPECT_FALSE(showsText(screen, u"Infinity"_qs));
}
