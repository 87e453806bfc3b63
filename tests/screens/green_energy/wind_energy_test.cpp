/*
 * Checks the wind formulas without any widgets. Inputs are structs holding the text a user would
 * type; calcPower, calcAnnual and calcOffgrid parse, limit and combine it, and powerWarning and
 * lowVoltageNote judge the results they return. Default-constructed inputs carry the page's
 * starting values, so a test changes only the fields it is about. Figures are compared mostly
 * through fmt at the precision shown on the page, and exact doubles are used where a limit or a
 * unit conversion is the point.
 */
#include "screens/green_energy/energy_numbers.h"
#include "screens/green_energy/wind_energy.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace wind;
using energy::fmt;

TEST(WindEnergy, InitialValuesGiveThePagesFigures)
{
    // The chain is area, wind, mechanical, electrical: 7.0686 m² gives 2216.7 W in the wind, times
    // 0.35 is 775.8 W, times 0.85 is 659.5 W. The results are in watts, hence the division by
    // 1000.
    const Power p = calcPower({});
    EXPECT_EQ(fmt(p.area, 2), u"7.07");
    EXPECT_EQ(fmt(p.pWind / 1000, 2), u"2.22");
    EXPECT_EQ(fmt(p.pMech / 1000, 2), u"0.78");
    EXPECT_EQ(fmt(p.pElec / 1000, 2), u"0.66");
    EXPECT_EQ(fmt(p.cp, 3), u"0.350");
    EXPECT_EQ(fmt(p.eta, 3), u"0.850");
    EXPECT_EQ(powerWarning(p), PowerWarning::None);

    // 2 kW rated at a capacity factor of 25 % averages 0.5 kW, and 0.5 · 8760 h = 4380 kWh.
    const Annual a = calcAnnual({});
    EXPECT_EQ(fmt(a.avgKw, 2), u"0.50");
    EXPECT_EQ(fmt(a.annualKwh, 0), u"4380");

    // Shares and factors come back as fractions (0.7, 0.25), so they are multiplied by 100 before
    // being compared as percentages.
    const Offgrid o = calcOffgrid({});
    EXPECT_EQ(fmt(o.requiredStoredKwh, 2), u"13.89");
    EXPECT_EQ(fmt(o.requiredAh, 0), u"289");
    EXPECT_EQ(fmt(o.sysV, 0), u"48");
    EXPECT_EQ(fmt(o.suggestedRatedKw, 2), u"0.58");
    EXPECT_EQ(fmt(o.windShare * 100, 0), u"70");
    EXPECT_EQ(fmt(o.assumedCF * 100, 0), u"25");
    EXPECT_FALSE(lowVoltageNote(o));
}

TEST(WindEnergy, SpeedUnitAndWarnings)
{
    PowerInputs in;
    in.speed = u"36"_qs;
    in.speedInKmh = true;
    EXPECT_DOUBLE_EQ(windMs(in), 10);
    in.speedInKmh = false;
    EXPECT_DOUBLE_EQ(windMs(in), 36);

    // The rows also pin the order of the tests: missing or non-positive inputs first, then weak
    // wind, then Cp. The fourth row has both 2.9 m/s and Cp 0.7 and must report the wind. Exactly
    // 3 m/s is not weak, and Cp 0.5 is not yet high.
    const struct
    {
        const char16_t *diameter, *speed;
        bool kmh;
        const char16_t *cp;
        PowerWarning expected;
    } cases[] = {
        {u"", u"8.0", false, u"0.35", PowerWarning::NeedInputs},
        {u"3.0", u"0", false, u"0.35", PowerWarning::NeedInputs},
        {u"3.0", u"-4", false, u"0.35", PowerWarning::NeedInputs},
        {u"3.0", u"2.9", false, u"0.7", PowerWarning::LowWind},
        {u"3.0", u"3", false, u"0.35", PowerWarning::None},
        // 10.8 km/h is 3.0000000000000004 m/s in double: on the boundary, not below it.
        {u"3.0", u"10.8", true, u"0.35", PowerWarning::None},
        {u"3.0", u"8", false, u"0.7", PowerWarning::CpHigh},
        {u"3.0", u"8", false, u"0.5", PowerWarning::None},
        // A diameter that is not a number passes none of the tests.
        {u"NaN", u"8", false, u"0.35", PowerWarning::None},
    };
    for (const auto &c : cases) {
        PowerInputs w;
        w.diameter = QString::fromUtf16(c.diameter);
        w.speed = QString::fromUtf16(c.speed);
        w.speedInKmh = c.kmh;
        w.cp = QString::fromUtf16(c.cp);
        EXPECT_EQ(powerWarning(calcPower(w)), c.expected)
            << QString::fromUtf16(c.diameter).toStdString() << " " << QString::fromUtf16(c.speed).toStdString();
    }

    // An empty diameter means 0, unlike an empty efficiency, which takes its starting value. Zero
    // area makes the power a plain 0.00 and not a dash.
    PowerInputs cleared;
    cleared.diameter.clear();
    const Power zero = calcPower(cleared);
    EXPECT_EQ(fmt(zero.area, 2), u"0.00");
    EXPECT_EQ(fmt(zero.pElec / 1000, 2), u"0.00");
}

TEST(WindEnergy, ClampsFallbacksAndNonFiniteInput)
{
    // The same struct is carried through the steps below, so a field keeps its last text until it
    // is assigned again.
    PowerInputs in;
    in.cp = u"0.7"_qs;
    in.eta = u"1.2"_qs;
    Power p = calcPower(in);
    EXPECT_EQ(fmt(p.cp, 3), u"0.593");
    EXPECT_EQ(fmt(p.eta, 3), u"1.000");
    in.eta = u"-0.3"_qs;
    // Surrounding spaces are ignored and a comma serves as the decimal sign. The negative
    // efficiency is raised to 0, the bottom of its range.
    in.cp = u" 0,4 "_qs;
    p = calcPower(in);
    EXPECT_EQ(p.eta, 0);
    EXPECT_DOUBLE_EQ(p.cp, 0.4);
    // A clamped input reading as NaN or +Infinity takes the top, -Infinity the bottom.
    in.cp = u"NaN"_qs;
    in.eta = u"-Infinity"_qs;
    p = calcPower(in);
    EXPECT_DOUBLE_EQ(p.cp, 0.593);
    EXPECT_EQ(p.eta, 0);
    // Unreadable: the fallback.
    in.cp = u"abc"_qs;
    in.eta = u""_qs;
    p = calcPower(in);
    EXPECT_DOUBLE_EQ(p.cp, 0.35);
    EXPECT_DOUBLE_EQ(p.eta, 0.85);
    // An unclamped input that is not a number: its results show "-".
    in.rho = u"nan"_qs; // not the word NaN: unreadable, the fallback
    EXPECT_EQ(fmt(calcPower(in).pWind, 2), u"2216.71");
    // Only results that depend on the density are lost: the wind power formats as a dash, while
    // the area comes from the diameter alone and stays 7.07.
    in.rho = u"NaN"_qs;
    EXPECT_EQ(fmt(calcPower(in).pWind, 2), u"-");
    EXPECT_EQ(fmt(calcPower(in).area, 2), u"7.07");

    AnnualInputs a;
    a.cfPct = u"150"_qs;
    EXPECT_EQ(fmt(calcAnnual(a).annualKwh, 0), u"17520");
    // An unreadable rated power falls back to 0 and not to the starting 2 kW, so the yearly yield
    // is 0 whatever the capacity factor.
    a.ratedKw = u"x"_qs;
    EXPECT_EQ(calcAnnual(a).annualKwh, 0);
    // Infinity is brought down to the top of the field's range, 1e9 kW; a tenth of that is 1e8.
    a.ratedKw = u"Infinity"_qs;
    a.cfPct = u"10"_qs;
    EXPECT_DOUBLE_EQ(calcAnnual(a).avgKw, 1e8);

    OffgridInputs o;
    // Both battery factors are divisors, so they are held at 0.01 or more. With both at 0 the
    // result is 10 / 0.0001 = 100000 kWh, large but finite.
    o.dod = u"0"_qs;
    o.eff = u"0"_qs;
    const Offgrid big = calcOffgrid(o);
    EXPECT_DOUBLE_EQ(big.requiredStoredKwh, 2 * 5.0 / (0.01 * 0.01));
    o = {};
    // A typed 0 is a valid number of days and gives an empty battery. Only an empty text takes the
    // fallback, one day: 5 / 0.72 = 6.94 kWh.
    o.autonomyDays = u"0"_qs;
    EXPECT_EQ(fmt(calcOffgrid(o).requiredStoredKwh, 2), u"0.00");
    EXPECT_EQ(fmt(calcOffgrid(o).requiredAh, 0), u"0");
    o.autonomyDays = u""_qs; // falls back to one day
    EXPECT_EQ(fmt(calcOffgrid(o).requiredStoredKwh, 2), u"6.94");
    o = {};
    // 12 V draws the remark and 24 V does not, so the limit lies above 12 and no higher than 24.
    o.sysV = u"12"_qs;
    EXPECT_TRUE(lowVoltageNote(calcOffgrid(o)));
    o.sysV = u"24"_qs;
    EXPECT_FALSE(lowVoltageNote(calcOffgrid(o)));
    o.sysV = u"0"_qs; // at least 1 V
    EXPECT_DOUBLE_EQ(calcOffgrid(o).sysV, 1);
}
