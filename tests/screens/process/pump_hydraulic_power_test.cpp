/*
 * Checks the pump power calculation as plain functions and then through the screen that shows it.
 * The model tests hand text inputs to calculate() and read back optional figures, an error and an
 * efficiency band. The screen test is one running sequence: its steps share the fixture's screen,
 * so later checks depend on earlier edits, and the results change on CALCULATE, not on typing.
 */
#include "screens/process/pump_hydraulic_power.h"
#include "screens/process/pump_hydraulic_power_screen.h"

#include "core/decimal_text.h"
#include "process_test_support.h"
#include "ui/controls/switch.h"

#include <QLineEdit>

using namespace pump_power;
using core::fixedOrDash;
using process_test::rowValue;
using testing_ui::press;
using testing_ui::showsText;
using testing_ui::typeInto;

namespace {

// Selecting kCustomFluid makes the typed density count. The efficiency fields keep their defaults
// until a caller sets them.
Inputs custom(const QString &density, const QString &flow, const QString &head)
{
    Inputs in;
    in.fluid = kCustomFluid;
    in.density = density;
    in.flow = flow;
    in.head = head;
    return in;
}

} // namespace

TEST(PumpHydraulicPowerModel, MotorRatingsFollowTheStandardSeries)
{
    // A requirement equal to a rating keeps it, and the smallest excess moves up: 315 stays 315,
    // 315.0001 gives 400. Below the series the smallest motor, 0.37, is returned. Past 1000 the
    // ratings go on in round figures, so 12345 gives 20000.
    const std::pair<double, double> cases[] = {
        {0.1, 0.37},  {0.37, 0.37},  {0.3700001, 0.55}, {1.0 * 1.1, 1.1}, {14.57, 15},   {315, 315},
        {315.0001, 400}, {316, 400}, {999, 1000},       {1000.5, 2000},   {12345, 20000}, {1000, 1000},
    };
    for (const auto &[required, rating] : cases)
        EXPECT_DOUBLE_EQ(pickMotorRating(required), rating) << required;
    EXPECT_EQ(fmtPercent(0.7), u"70.0");
    EXPECT_EQ(fmtPercent(std::nullopt), u"-");
}

TEST(PumpHydraulicPowerModel, AssumedEfficiencyBandsAndValidation)
{
    Inputs in;
    in.flow = u"100"_qs;
    in.head = u"30"_qs;
    // With no density given, the default fluid's 998 kg/m³ applies: 998 × 9.81 × 100 × 30 /
    // 3,600,000 = 8.16 kW. Dividing by 0.70 gives 11.66 at the shaft, and by 0.88 again 13.24 at
    // the motor. Rounding between the steps would turn 13.24 into 13.25.
    Results r = calculate(in);
    EXPECT_EQ(r.error, Error::None);
    EXPECT_EQ(fixedOrDash(r.hydraulicKw, 2), u"8.16");
    EXPECT_EQ(fmtPercent(r.pumpEff), u"70.0");
    EXPECT_EQ(fmtPercent(r.motorEff), u"88.0");
    EXPECT_EQ(fixedOrDash(r.shaftKw, 2), u"11.66");
    EXPECT_EQ(fixedOrDash(r.motorKw, 2), u"13.24");
    EXPECT_EQ(fixedOrDash(r.ratingKw, 1), u"15.0");
    EXPECT_EQ(r.band, Band::Medium);

    // A power that is 5, 20 or 75 kW in decimal arithmetic takes the higher band.
    struct BandCase
    {
        const char16_t *density;
        Band band;
    };
    // At 3600 m³/h and 1 m head the power is density × 0.00981 kW, so density alone steers the
    // band. 2038.73598369 falls about 1e-12 kW short of 20 yet must count as 20, while
    // 509.68399592, about 2.5e-11 short of 5, must stay Low.
    const BandCase bands[] = {
        {u"509.68399592", Band::Low},           {u"509.683995923", Band::Medium},
        {u"2038.73598369", Band::MediumLarge},  {u"7645.25993884", Band::Large},
        {u"7645.2599388", Band::MediumLarge},
    };
    for (const BandCase &c : bands)
        EXPECT_EQ(calculate(custom(QString::fromUtf16(c.density), u"3600"_qs, u"1"_qs)).band, c.band)
            << qPrintable(QString::fromUtf16(c.density));

    struct ErrorCase
    {
        const char16_t *flow, *head, *density;
        bool manual;
        const char16_t *pump, *motor;
        Error error;
    };
    // Flow is judged first: the first row is wrong in flow, head and density and must report Flow.
    // A number mixing point and comma is refused. 1e-300 passes as a positive input, but the
    // product of two such values underflows to zero, which is HydraulicPower.
    const ErrorCase errors[] = {
        {u"0", u"0", u"", false, u"", u"", Error::Flow},
        {u"-1", u"30", u"1000", false, u"", u"", Error::Flow},
        {u"Infinity", u"30", u"1000", false, u"", u"", Error::Flow},
        {u"NaN", u"30", u"1000", false, u"", u"", Error::Flow},
        {u"1.234,5", u"30", u"1000", false, u"", u"", Error::Flow},
        {u"100", u"", u"1000", false, u"", u"", Error::Head},
        {u"100", u"30", u" ", false, u"", u"", Error::Density},
        {u"1e-300", u"1e-300", u"1", false, u"", u"", Error::HydraulicPower},
        {u"100", u"30", u"1000", true, u"100.01", u"90", Error::PumpEfficiency},
        {u"100", u"30", u"1000", true, u"0", u"90", Error::PumpEfficiency},
        {u"100", u"30", u"1000", true, u"75", u"", Error::MotorEfficiency},
        // An efficiency so small that the shaft power overflows gives no rating.
        {u"1e300", u"1e5", u"1e3", true, u"1e-300", u"90", Error::PumpEfficiency},
        {u"1e300", u"1e5", u"1e3", true, u"1", u"1e-300", Error::MotorEfficiency},
    };
    for (const ErrorCase &c : errors) {
        Inputs e = custom(QString::fromUtf16(c.density), QString::fromUtf16(c.flow), QString::fromUtf16(c.head));
        e.manualEfficiencies = c.manual;
        e.pumpEfficiency = QString::fromUtf16(c.pump);
        e.motorEfficiency = QString::fromUtf16(c.motor);
        r = calculate(e);
        EXPECT_EQ(r.error, c.error) << qPrintable(e.flow + u'/' + e.pumpEfficiency);
        // A failed result carries neither figure, even in the two overflow rows, where the
        // hydraulic power itself, about 2.7e302 kW, is finite and the division by an efficiency
        // overflows.
        EXPECT_FALSE(r.hydraulicKw || r.ratingKw);
    }

    // Typed efficiencies of 100 are accepted and carry no band.
    Inputs typed = custom(u"1000"_qs, u"1,5"_qs, u"30"_qs);
    typed.manualEfficiencies = true;
    typed.pumpEfficiency = u"100"_qs;
    typed.motorEfficiency = u"100"_qs;
    r = calculate(typed);
    EXPECT_EQ(r.error, Error::None);
    EXPECT_FALSE(r.band.has_value());
    EXPECT_EQ(fmtPercent(r.pumpEff), u"100.0");
    // A single comma counts as the decimal sign, unlike the mixed 1.234,5 refused above.
    EXPECT_DOUBLE_EQ(*r.flow, 1.5);
}

using PumpHydraulicPowerScreenTest = process_test::ScreenTest<PumpHydraulicPowerScreen>;

TEST_F(PumpHydraulicPowerScreenTest, CalculateShowsTheResultsOfThatMoment)
{
    EXPECT_FALSE(edit(u"Density ρ [kg/m³]"_qs)->isEnabled());
    // The field may be missing or just disabled here; the null test comes first so that a missing
    // one is not dereferenced.
    EXPECT_FALSE(edit(u"Pump efficiency η_pump [%]"_qs) && edit(u"Pump efficiency η_pump [%]"_qs)->isEnabled());
    EXPECT_FALSE(showsText(screen, u"Results"_qs));
    ASSERT_TRUE(press(screen, u"CALCULATE"_qs));
    EXPECT_EQ(rowValue(screen, u"Density used"_qs), u"998 kg/m³");
    EXPECT_EQ(rowValue(screen, u"Flow Rate"_qs), u"100.00 m³/h");
    EXPECT_EQ(rowValue(screen, u"Hydraulic Power Pₕ"_qs), u"8.16 kW");
    EXPECT_EQ(rowValue(screen, u"Pump efficiency η_pump"_qs), u"70.0 %");
    EXPECT_EQ(rowValue(screen, u"Motor Power P_motor"_qs), u"13.24 kW");
    EXPECT_EQ(rowValue(screen, u"Recommended Motor Rated Power"_qs), u"15.0 kW");
    // This note belongs to the assumed efficiencies and must be gone once they are typed.
    EXPECT_TRUE(showsText(screen, AppLocalizations::of().pump_msg_40()));

    // Presets fill the density; the custom preset keeps it and enables the field.
    ASSERT_TRUE(testing_ui::choose(screen, u"Fluid (preset)"_qs, u"Seawater"_qs));
    EXPECT_EQ(edit(u"Density ρ [kg/m³]"_qs)->text(), u"1025");
    ASSERT_TRUE(testing_ui::choose(screen, u"Fluid (preset)"_qs, u"Custom (manual density)"_qs));
    EXPECT_EQ(edit(u"Density ρ [kg/m³]"_qs)->text(), u"1025");
    EXPECT_TRUE(edit(u"Density ρ [kg/m³]"_qs)->isEnabled());
    typeInto(screen, u"Density ρ [kg/m³]"_qs, u"850"_qs);
    EXPECT_EQ(rowValue(screen, u"Density used"_qs), u"998 kg/m³"); // the last calculation's
    typeInto(screen, u"Density ρ [kg/m³]"_qs, QString());
    press(screen, u"CALCULATE"_qs);
    EXPECT_EQ(screen->errorMessage(), u"Enter valid density (kg/m³, > 0).");
    EXPECT_TRUE(showsText(screen, screen->errorMessage()));
    // A failed calculation clears the earlier results, so no old figure stays beside the error.
    EXPECT_TRUE(rowValue(screen, u"Density used"_qs).isEmpty());
    ASSERT_TRUE(testing_ui::choose(screen, u"Fluid (preset)"_qs, u"Light Oil"_qs));
    EXPECT_EQ(edit(u"Density ρ [kg/m³]"_qs)->text(), u"850");

    // Typed efficiencies: no band note.
    auto *manual = testing_ui::find<ui::Switch>(screen, u"I will enter pump & motor efficiency"_qs);
    ASSERT_TRUE(manual);
    manual->click();
    press(screen, u"CALCULATE"_qs);
    // 75 and 90 are what the efficiency fields hold before any typing; the assumed pump value was
    // 70, so the change shows that the switch took effect.
    EXPECT_EQ(rowValue(screen, u"Pump efficiency η_pump"_qs), u"75.0 %");
    EXPECT_EQ(rowValue(screen, u"Motor efficiency η_motor"_qs), u"90.0 %");
    EXPECT_FALSE(showsText(screen, AppLocalizations::of().pump_msg_40()));
}
