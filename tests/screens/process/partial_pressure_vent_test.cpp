#include "screens/process/partial_pressure_vent.h"
#include "screens/process/partial_pressure_vent_screen.h"

#include "platform/clipboard.h"
#include "process_test_support.h"
#include "support/screen_fixture.h"
#include "ui/controls/chip.h"

#include <cmath>

using namespace partial_pressure;
using process_test::rowValue;
using process_test::takeSnack;
using testing_ui::press;
using testing_ui::typeInto;

TEST(PartialPressureModel, AntoineForWater)
{
    EXPECT_NEAR(*psatWaterAntoine(25), 3.15792, 1e-5);
    EXPECT_NEAR(*psatWaterAntoine(100), 101.336, 1e-3);
    EXPECT_NEAR(*psatWaterAntoine(1), 0.65132, 1e-5);
    EXPECT_FALSE(psatWaterAntoine(0.5));
    EXPECT_FALSE(psatWaterAntoine(100.5));
    EXPECT_FALSE(psatWaterAntoine(NAN));
    EXPECT_EQ(fmt(psatWaterAntoine(100)), u"101,3362");
}

TEST(PartialPressureModel, Display)
{
    EXPECT_EQ(fmt(97.16708), u"97,1671");
    EXPECT_EQ(fmt(1.0), u"1");
    EXPECT_EQ(fmt(0.32499896), u"0,325");
    EXPECT_EQ(fmt(10.42791), u"10,4279");
    EXPECT_EQ(fmt(100.0, 0), u"100");
    EXPECT_EQ(fmt(1.5e30), u"1,5e+30");
    EXPECT_EQ(fmt(std::nullopt), u"-");
    EXPECT_EQ(fmt(INFINITY), u"-");
}

TEST(PartialPressureModel, DefaultsWithAntoineAndWithManualWater)
{
    Outcome out = calculate({});
    ASSERT_TRUE(out.results);
    const Results &r = *out.results;
    EXPECT_EQ(fmt(r.water), u"3,1579");
    EXPECT_EQ(fmt(r.organic), u"1");
    EXPECT_EQ(fmt(r.pNc), u"97,1671");
    EXPECT_EQ(fmt(r.yNc, 6), u"0,958965");
    EXPECT_EQ(fmt(r.total), u"10,4279");
    EXPECT_EQ(fmt(r.waterFlow), u"0,325");
    EXPECT_EQ(fmt(r.organicFlow), u"0,1029");

    Inputs in;
    in.waterMode = PsatMode::manual;
    out = calculate(in);
    ASSERT_TRUE(out.results);
    EXPECT_EQ(fmt(out.results->pNc), u"97,155");
    EXPECT_EQ(fmt(out.results->yNc, 6), u"0,958845");
    EXPECT_EQ(fmt(out.results->total), u"10,4292");
    EXPECT_EQ(fmt(out.results->waterFlow), u"0,3263");
    EXPECT_EQ(fmt(out.results->organicFlow), u"0,1029");
}

TEST(PartialPressureModel, ErrorsInTheOrderOfTheSteps)
{
    struct Case
    {
        void (*change)(Inputs &);
        Error error;
    };
    const Case cases[] = {
        {[](Inputs &in) { in.total = u"0"_qs; in.temperature = u"x"_qs; }, Error::TotalPressure},
        {[](Inputs &in) { in.total = u"1e400"_qs; }, Error::TotalPressure},
        {[](Inputs &in) { in.temperature = u"abc"_qs; in.flow = QString(); }, Error::Temperature},
        {[](Inputs &in) { in.temperature = u"NaN"_qs; }, Error::Temperature},
        {[](Inputs &in) { in.flow = u"-1"_qs; }, Error::Flow},
        {[](Inputs &in) { in.temperature = u"0.5"_qs; }, Error::AntoineRange},
        {[](Inputs &in) { in.temperature = u"100.5"_qs; }, Error::AntoineRange},
        {[](Inputs &in) { in.waterMode = PsatMode::manual; in.water = u"-0,1"_qs; }, Error::WaterPsat},
        {[](Inputs &in) { in.organicMode = PsatMode::antoine; in.organic = u"-1"_qs; }, Error::OrganicMode},
        {[](Inputs &in) { in.organic = u"-1"_qs; }, Error::OrganicPsat},
        {[](Inputs &in) { in.organic = u"Infinity"_qs; }, Error::OrganicPsat},
        {[](Inputs &in) { in.total = u"3"_qs; }, Error::Balance},
        {[](Inputs &in) { in.waterMode = PsatMode::manual; in.temperature = u"-40"_qs; in.water = u"0"_qs; }, Error::None},
        {[](Inputs &in) { in.total = u"101.325"_qs; in.temperature = u" 25 "_qs; in.organic = u"0"_qs; }, Error::None},
        {[](Inputs &in) { in.temperature = u"1"_qs; }, Error::None},
        {[](Inputs &in) { in.temperature = u"100"_qs; in.total = u"200"_qs; }, Error::None},
    };
    for (const Case &c : cases) {
        Inputs in;
        c.change(in);
        const Outcome out = calculate(in);
        EXPECT_EQ(out.error, c.error) << qPrintable(in.total + u'|' + in.temperature);
        EXPECT_EQ(out.results.has_value(), c.error == Error::None);
    }
}

class VentScreenTest : public process_test::ScreenTest<PartialPressureVentScreen>
{
protected:
    platform::FakeClipboard clipboard;
    platform::ScopedClipboard scopedClipboard{clipboard};
};

TEST_F(VentScreenTest, OpensWithTheDefaultsResultsAndRecalculatesOnChips)
{
    testing_ui::settle();
    EXPECT_EQ(rowValue(screen, u"H2O Vapor Pressure (P_sat)"_qs), u"3,1579 kPa");
    EXPECT_EQ(rowValue(screen, u"y_nc (mole fraction)"_qs), u"0,958965");
    EXPECT_EQ(rowValue(screen, u"EDC"_qs), u"0,1029 kmol/h");
    // The Antoine mode hides the water field.
    EXPECT_FALSE(edit(u"H2O Vapor Pressure (P_sat)"_qs)->isVisibleTo(screen));

    // Typing alone computes nothing.
    ASSERT_TRUE(typeInto(screen, u"Total Pressure (P_total)"_qs, u"3"_qs));
    EXPECT_EQ(rowValue(screen, u"H2O"_qs), u"0,325 kmol/h");
    ASSERT_TRUE(typeInto(screen, u"Total Pressure (P_total)"_qs, u"101,325"_qs));
    ASSERT_TRUE(press(screen, u"Manual: H2O Vapor Pressure (P_sat)"_qs)); // the water block's chip
    EXPECT_TRUE(edit(u"H2O Vapor Pressure (P_sat)"_qs)->isVisibleTo(screen));
    EXPECT_EQ(rowValue(screen, u"Total Vent Flow (n_total)"_qs), u"10,4292 kmol/h");

    // The organic block's Antoine chip is disabled and looks it: the disabled text colour.
    const QList<ui::Chip *> antoine = [this] {
        QList<ui::Chip *> out;
        for (ui::Chip *c : screen->findChildren<ui::Chip *>())
            if (c->label() == u"Antoine"_qs)
                out << c;
        return out;
    }();
    ASSERT_EQ(antoine.size(), 2);
    EXPECT_TRUE(antoine[0]->isEnabled());
    EXPECT_FALSE(antoine[1]->isEnabled());
    EXPECT_LT(antoine[1]->palette().color(QPalette::Disabled, QPalette::ButtonText).alphaF(), 0.5);
    EXPECT_GT(antoine[0]->palette().color(QPalette::Active, QPalette::ButtonText).alphaF(), 0.9);
}

TEST_F(VentScreenTest, FailedCalculationClearsResultsAndTheErrorKeepsItsLanguage)
{
    testing_ui::settle();
    ASSERT_TRUE(typeInto(screen, u"Total Pressure (P_total)"_qs, u"3"_qs));
    ASSERT_TRUE(press(screen, u"Calculate"_qs));
    EXPECT_TRUE(testing_ui::showsText(screen, u"P_nc ≤ 0 resulted. This means ΣP_sat ≥ P_total. Check input pressures."_qs));
    EXPECT_EQ(rowValue(screen, u"P_nc = P_total - ΣP_sat"_qs), u"- kPa");
    EXPECT_EQ(rowValue(screen, u"y_nc (mole fraction)"_qs), u"-");
    switchLanguage(u"tr"_qs);
    EXPECT_TRUE(testing_ui::showsText(screen, u"P_nc ≤ 0 resulted. This means ΣP_sat ≥ P_total. Check input pressures."_qs));
    EXPECT_EQ(rowValue(screen, AppLocalizations::of().pp_msg_9()), u"- kPa");
}

TEST_F(VentScreenTest, CopyReportHasItsEighteenLines)
{
    testing_ui::settle();
    ASSERT_TRUE(typeInto(screen, u"Temperature (T)"_qs, u" 25 "_qs));
    ASSERT_TRUE(press(screen, u"Copy Report"_qs));
    EXPECT_EQ(takeSnack(), u"Report copied to clipboard.");
    const QString expected = u"Partial Pressure / Vent Calc\n"
                             "------------------------------\n"
                             "Total Pressure (P_total): 101,325 kPa\n"
                             "Temperature (T): 25 °C\n"
                             "Non-Condensable Flow (n_nc): 10 kmol/h\n"
                             "\n"
                             "H2O Vapor Pressure (P_sat): 3,1579 kPa  (Antoine)\n"
                             "Organic P_sat (e.g., EDC): 1 kPa  (Manual)\n"
                             "\n"
                             "P_nc = P_total - ΣP_sat: 97,1671 kPa\n"
                             "y_nc (mole fraction): 0,958965\n"
                             "Total Vent Flow (n_total): 10,4279 kmol/h\n"
                             "\n"
                             "Carried Vapors (kmol/h):\n"
                             "H2O = 0,325 kmol/h\n"
                             "EDC = 0,1029 kmol/h\n"
                             "\n"_qs
        + AppLocalizations::of().pp_msg_21() + u'\n';
    EXPECT_EQ(clipboard.text(), expected);

    ASSERT_TRUE(typeInto(screen, u"Non-Condensable Flow (n_nc)"_qs, u"abc"_qs));
    ASSERT_TRUE(press(screen, u"Copy Report"_qs));
    EXPECT_EQ(takeSnack(), u"Report copied to clipboard.");
    EXPECT_TRUE(clipboard.text().contains(u"Non-Condensable Flow (n_nc): abc kmol/h\n"_qs));
    EXPECT_TRUE(clipboard.text().contains(u"y_nc (mole fraction): -\n"_qs));
    EXPECT_TRUE(clipboard.text().contains(u"H2O = - kmol/h\n"_qs));
}

// The page writes decimal commas, and so does the bound of the temperature's refusal, in the
// language switched to as well; a temperature that is not finite is refused with it.
TEST_F(VentScreenTest, ATemperatureAtAbsoluteZeroIsRefusedWithThePagesDecimalComma)
{
    testing_ui::settle();
    for (const char16_t *typed : {u"-273,15", u"-1e400"}) {
        ASSERT_TRUE(typeInto(screen, u"Temperature (T)"_qs, QString::fromUtf16(typed)));
        ASSERT_TRUE(press(screen, u"Calculate"_qs));
        EXPECT_EQ(screen_test::errorUnder(screen, u"Temperature (T)"_qs),
                  u"Must be above absolute zero (-273,15 °C)."_qs);
        EXPECT_EQ(rowValue(screen, u"EDC"_qs), u"- kmol/h"_qs);
    }
    screen_test::setLanguage(u"de"_qs);
    screen->retranslate();
    EXPECT_EQ(screen_test::errorUnder(screen, AppLocalizations::of().pp_msg_3()),
              u"Muss über dem absoluten Nullpunkt (-273,15 °C) liegen."_qs);
    screen_test::setLanguage(u"en"_qs);
    screen->retranslate();
}
