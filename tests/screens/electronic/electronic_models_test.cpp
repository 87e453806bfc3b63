/*
 * Checks the electronics calculators' number formatting, field reading, unit lists and formula
 * models by calling them directly, without a page. The models take optional numbers in base units
 * and return results whose members may be empty. Most expectations go through fmt(), so they pin
 * both the value and its printed form, with "-" standing for an empty or non-finite result. Cases
 * sit on the edges where a result appears or vanishes: zero, negative, missing, NaN and infinite
 * input. The tests share no mutable state and can run in any order.
 */
#include "screens/electronic/battery_runtime.h"
#include "screens/electronic/electronic_common.h"
#include "screens/electronic/freq_duty.h"
#include "screens/electronic/lc_resonance.h"
#include "screens/electronic/ohms_law.h"
#include "screens/electronic/power_triangle.h"
#include "screens/electronic/rc_rl_time_constant.h"
#include "screens/electronic/reactance.h"
#include "screens/electronic/rlc_q_bandwidth.h"
#include "screens/electronic/series_resistor.h"
#include "screens/electronic/timer555.h"
#include "screens/electronic/voltage_divider.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace electronic;

namespace {

// An empty Num, the form a blank or unreadable field takes. It differs from a present 0.0 or NaN,
// and the models treat the three differently.
const Num none;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

// fmt() picks its form from the value before rounding: exponent form from 1e6 upwards and for
// non-zero magnitudes below 0.001, fixed form in between. So 999999.996 with two decimals stays
// fixed and prints 1000000.00, while 1000000 prints 1.00e+6. The exponent is not padded with zeros
// (e-4). A value that rounds to zero loses its minus sign, so -0.004 gives 0.00, as does -0.0.
TEST(ElectronicFormat, FixedAndExponentForms)
{
    struct Case
    {
        double value;
        int decimals;
        const char16_t *text;
    };
    const Case cases[] = {
        {1000000, 2, u"1.00e+6"},      {999999.99, 2, u"999999.99"}, {0.001, 3, u"0.001"},
        {0.0009999, 3, u"9.999e-4"},   {-0.0005, 3, u"-5.000e-4"},   {0, 3, u"0.000"},
        {1234567, 3, u"1.235e+6"},     {0.000123, 3, u"1.230e-4"},   {-2500000, 2, u"-2.50e+6"},
        {12.3456, 2, u"12.35"},        {0, 4, u"0.0000"},            {999999.996, 2, u"1000000.00"},
        {1234500, 3, u"1.235e+6"},     {1.5e-300, 2, u"1.50e-300"},  {-12.5, 1, u"-12.5"},
        {kNaN, 3, u"-"},               {kInf, 3, u"-"},              {-kInf, 3, u"-"},
        {-0.0, 2, u"0.00"},            {0.0 * -7.0, 4, u"0.0000"},   {-0.004, 2, u"0.00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fmt(c.value, c.decimals), QString::fromUtf16(c.text)) << c.value;
    // An empty value prints the same dash as NaN and the infinities, so a test that must tell them
    // apart has to check presence separately.
    EXPECT_EQ(fmt(none, 3), u"-");
}

// The comma is a decimal point and never a thousands separator: "1,000" reads as 1. "1,000.5"
// therefore has two points and is rejected. The number must fill the trimmed text, so "12V" gives
// an empty result instead of 12.
TEST(ElectronicFormat, ReadsFieldsWithACommaAsPoint)
{
    EXPECT_EQ(readNumber(u" 4,7 "_qs), 4.7);
    EXPECT_EQ(readNumber(u"1,000"_qs), 1.0);
    EXPECT_EQ(readNumber(u"2.5e-3"_qs), 0.0025);
    EXPECT_EQ(readNumber(u"-3"_qs), -3.0);
    for (const char16_t *bad : {u"", u"  ", u"1,000.5", u"1.2.3", u"abc", u"12V"})
        EXPECT_FALSE(readNumber(QString::fromUtf16(bad))) << QString::fromUtf16(bad).toStdString();
    // Index 2 of the short list is nF, so 100 × 1e-9 = 1e-7 F.
    EXPECT_DOUBLE_EQ(*readNumber(u"100"_qs, unitAt(shortCapacitanceUnits(), 2)), 1e-7);
    // A number too large for a double comes back present and infinite, not empty. The models must
    // therefore cope with infinity as real input.
    EXPECT_TRUE(std::isinf(*readNumber(u"1e400"_qs)));
}

TEST(ElectronicFormat, UnitLists)
{
    // Joins the unit texts in list order. The order matters because pages and tests select units
    // by index.
    const auto labels = [](UnitList units) {
        QStringList out;
        for (const UnitScale &u : units)
            out << u.text();
        return out.join(u' ');
    };
    EXPECT_EQ(labels(resistanceUnits()), u"Ω kΩ MΩ");
    EXPECT_EQ(labels(capacitanceUnits()), u"F mF µF nF pF");
    // Without mF the indexes shift: 2 is nF here but µF in the full capacitance list.
    EXPECT_EQ(labels(shortCapacitanceUnits()), u"F µF nF pF");
    EXPECT_EQ(labels(inductanceUnits()), u"H mH µH");
    EXPECT_EQ(labels(frequencyUnits()), u"Hz kHz");
    EXPECT_EQ(labels(voltageUnits()), u"V");
    // U+00B5 and U+03A9.
    EXPECT_EQ(capacitanceUnits()[2].text().at(0).unicode(), 0x00B5);
    // Compared by code point because the micro and ohm signs have look-alikes (U+03BC and U+2126)
    // that would look right on screen yet break text comparisons.
    EXPECT_EQ(resistanceUnits()[0].text().at(0).unicode(), 0x03A9);
    // An index past the end falls back to the first unit. Comparing addresses also shows that
    // unitAt() refers to the list's own entry and that repeated calls yield the same storage.
    EXPECT_EQ(&unitAt(resistanceUnits(), 7), &resistanceUnits()[0]);
}

TEST(OhmsLawModel, SolvesTheMissingValue)
{
    using ohms_law::calc;
    // V = 2 × 4.7 = 9.4 and P = 9.4 × 2 = 18.8.
    auto o = calc(none, 2.0, 4.7);
    EXPECT_EQ(fmt(o.v, 4), u"9.4000");
    EXPECT_EQ(fmt(o.p, 4), u"18.8000");
    EXPECT_FALSE(o.needTwo);

    o = calc(0.0, 2.0, 3.0); // a zero counts as missing
    EXPECT_EQ(*o.v, 6);
    EXPECT_EQ(*o.p, 12);
    // These three contradict Ohm's law (2 × 3 is 6, not 10). R stays as entered and the power is V
    // × I = 20.
    o = calc(10.0, 2.0, 3.0); // all given: nothing derived
    EXPECT_EQ(*o.r, 3);
    EXPECT_EQ(*o.p, 20);
    o = calc(10.0, -2.0, 5.0);
    EXPECT_EQ(*o.i, 2);
    EXPECT_EQ(*o.p, 20);
    o = calc(12.0, none, 4.0);
    EXPECT_EQ(*o.i, 3);
    o = calc(12.0, 3.0, none);
    EXPECT_EQ(*o.r, 4);

    // With -12 unusable only one value remains, so needTwo is raised and the power is empty. The
    // entered values still come back unchanged, including the rejected one.
    o = calc(-12.0, 2.0, none);
    EXPECT_TRUE(o.needTwo);
    EXPECT_EQ(*o.v, -12);
    EXPECT_EQ(*o.i, 2);
    EXPECT_FALSE(o.p);
    o = calc(12.0, none, none);
    EXPECT_TRUE(o.needTwo);
    EXPECT_EQ(*o.v, 12);
    EXPECT_TRUE(calc(none, none, none).needTwo);

    // Not a number is neither positive nor missing.
    o = calc(kNaN, 2.0, 3.0);
    EXPECT_FALSE(o.needTwo);
    EXPECT_EQ(fmt(o.v, 4), u"-");
    EXPECT_EQ(fmt(o.p, 4), u"-");
}

TEST(VoltageDividerModel, LoadedAndUnloaded)
{
    using voltage_divider::calc;
    // Equal resistors halve the supply: 12 × 1e7 / 2e7 = 6 V. An empty load leaves both the loaded
    // voltage and the drop empty.
    auto r = calc(12.0, 1e7, 1e7, none);
    EXPECT_EQ(fmt(r.ideal, 4), u"6.0000");
    EXPECT_FALSE(r.loaded);
    EXPECT_FALSE(r.drop);
    // The load in parallel with R2 makes 5e6 Ω, so the output is 12 × 5e6 / 1.5e7 = 4 V. The drop
    // is relative to the ideal output: (6 - 4) / 6 = 33.33 %.
    r = calc(12.0, 1e7, 1e7, 1e7);
    EXPECT_EQ(fmt(r.loaded, 4), u"4.0000");
    EXPECT_EQ(fmt(r.drop, 2), u"33.33");
    // R1 + R2 is the divisor, so a zero sum gives no result, whether both are zero or they cancel
    // out as 5 and -5 do.
    EXPECT_FALSE(calc(12.0, 0.0, 0.0, none).ideal);
    EXPECT_FALSE(calc(12.0, 5.0, -5.0, none).ideal);
    // With 0 V in, both outputs are present zeros, but the drop would divide by the ideal voltage
    // and stays empty.
    r = calc(0.0, 1.0, 1.0, 1.0);
    EXPECT_EQ(fmt(r.ideal, 4), u"0.0000");
    EXPECT_EQ(fmt(r.loaded, 4), u"0.0000");
    EXPECT_FALSE(r.drop);
    // A load must be greater than zero to count; 0 is not taken as a short circuit giving 0 V.
    EXPECT_FALSE(calc(12.0, 1.0, 1.0, 0.0).loaded);
    EXPECT_FALSE(calc(12.0, 1.0, 1.0, -1.0).loaded);
    // R2 + RL = 0 with a negative R2: not finite, shown as "-".
    EXPECT_EQ(fmt(calc(12.0, 3.0, -1.0, 1.0).loaded, 4), u"-");
}

// The factor is held between 0 and 1 before use. S = 230 × 5 = 1150, P = 1150 × 0.9 = 1035 and Q =
// 1150 × √(1 - 0.81) = 501.27. A factor of 1.5 acts as 1 and -0.2 acts as 0.
TEST(PowerTriangleModel, ClampsThePowerFactor)
{
    using power_triangle::calc;
    const auto texts = [](const power_triangle::Result &r) {
        return fmt(r.s, 2) + u'/' + fmt(r.p, 2) + u'/' + fmt(r.q, 2);
    };
    EXPECT_EQ(texts(calc(230.0, 5.0, 0.9)), u"1150.00/1035.00/501.27");
    EXPECT_EQ(texts(calc(230.0, 5.0, 1.0)), u"1150.00/1150.00/0.00");
    EXPECT_EQ(texts(calc(230.0, 5.0, 0.0)), u"1150.00/0.00/1150.00");
    EXPECT_EQ(texts(calc(230.0, 5.0, 1.5)), u"1150.00/1150.00/0.00");
    EXPECT_EQ(texts(calc(230.0, 5.0, -0.2)), u"1150.00/0.00/1150.00");
    // A negative voltage turns S and P negative but leaves Q positive, as the root √(S² - P²)
    // does.
    EXPECT_EQ(texts(calc(-230.0, 5.0, 0.9)), u"-1150.00/-1035.00/501.27");
    // Each figure chooses its own form: S and P have passed 1e6 while Q is still below it.
    EXPECT_EQ(texts(calc(10000.0, 200.0, 0.9)), u"2.00e+6/1.80e+6/871779.79");
    // A NaN factor comes out of the limiting as 1, so the results are ordinary numbers and not
    // dashes.
    EXPECT_EQ(texts(calc(230.0, 5.0, kNaN)), u"1150.00/1150.00/0.00");
    EXPECT_EQ(texts(calc(230.0, none, 0.9)), u"-/-/-");
    EXPECT_EQ(texts(calc(kInf, 5.0, 0.9)), u"-/-/-");
}

// The times use the rounded factor 0.693, not ln 2, and the frequency shows it: 1 / (0.693 × 3e4 ×
// 1e-7) is 481.000 Hz, whereas ln 2 would give 480.898 Hz.
TEST(Timer555Model, AstableAndMonostable)
{
    using timer555::astable;
    // Converts seconds to milliseconds and passes an empty value on, which fmt() then prints as
    // "-".
    const auto ms = [](Num s) { return fmt(s ? Num(*s * 1000) : Num(), 3); };
    auto a = astable(1e4, 1e4, 1e-7, false);
    EXPECT_EQ(ms(a.ton), u"1.386");
    EXPECT_EQ(ms(a.toff), u"0.693");
    EXPECT_EQ(ms(a.period), u"2.079");
    EXPECT_EQ(fmt(a.frequency, 3), u"481.000");
    EXPECT_EQ(fmt(*a.duty * 100, 1), u"66.7");
    // In diode mode RA alone sets the on time, so equal resistors give 0.693 ms each way and a
    // duty of 50 %.
    a = astable(1e4, 1e4, 1e-7, true);
    EXPECT_EQ(ms(a.ton), u"0.693");
    EXPECT_EQ(ms(a.period), u"1.386");
    EXPECT_EQ(fmt(a.frequency, 3), u"721.501");
    EXPECT_EQ(fmt(*a.duty * 100, 1), u"50.0");
    // RA may be zero: both times then depend on RB alone and are equal.
    a = astable(0.0, 1e4, 1e-7, false);
    EXPECT_EQ(ms(a.ton), ms(a.toff));
    EXPECT_EQ(fmt(*a.duty * 100, 1), u"50.0");
    // With both resistors zero the two modes differ. Classic mode returns nothing, while diode
    // mode returns present zero times and leaves out just the frequency and duty, which would
    // divide by a zero period.
    a = astable(0.0, 0.0, 1e-7, false);
    EXPECT_FALSE(a.ton || a.toff || a.period || a.frequency || a.duty);
    a = astable(0.0, 0.0, 1e-7, true);
    EXPECT_EQ(ms(a.ton), u"0.000");
    EXPECT_EQ(ms(a.period), u"0.000");
    EXPECT_FALSE(a.frequency || a.duty);
    // The capacitance must be greater than zero; NaN fails that test as well.
    for (Num c : {none, Num(0.0), Num(-1e-9), Num(kNaN)})
        EXPECT_FALSE(astable(1e4, 1e4, c, false).ton);
    EXPECT_FALSE(astable(-1.0, 1e4, 1e-7, false).ton);
    EXPECT_FALSE(astable(kNaN, 1e4, 1e-7, true).ton);
    EXPECT_EQ(ms(astable(1, 1, 1e-12, false).ton), u"1.386e-9");

    // 1.1 × 1e5 × 1e-6 = 0.11 s.
    EXPECT_EQ(ms(timer555::monostable(1e5, 1e-6)), u"110.000");
    EXPECT_FALSE(timer555::monostable(0.0, 1e-6));
    EXPECT_FALSE(timer555::monostable(1e5, none));
}

// The flag selects the input: true reads the frequency in Hz, false reads the period in
// milliseconds. The input that is not selected is ignored.
TEST(FreqDutyModel, PeriodsAndDuty)
{
    using freq_duty::calc;
    const auto ms = [](Num s) { return fmt(s ? Num(*s * 1000) : Num(), 3); };
    auto r = calc(true, 1000.0, none, 50.0);
    EXPECT_EQ(fmt(r.frequency, 3), u"1000.000");
    // The three texts are joined without separators: 1.000, 0.500 and 0.500.
    EXPECT_EQ(ms(r.period) + ms(r.ton) + ms(r.toff), u"1.0000.5000.500");
    // A period of 20 ms gives 50 Hz, and 25 % of it is 5 ms on and 15 ms off. The 1000 Hz plays no
    // part.
    r = calc(false, 1000.0, 20.0, 25.0);
    EXPECT_EQ(fmt(r.frequency, 3), u"50.000");
    EXPECT_EQ(ms(r.ton) + u' ' + ms(r.toff), u"5.000 15.000");
    // The duty is capped at 100 %, and the next case shows that an empty one counts as 0 %.
    r = calc(true, 1000.0, none, 150.0);
    EXPECT_EQ(ms(r.ton) + u' ' + ms(r.toff), u"1.000 0.000");
    r = calc(true, 1000.0, none, none);
    EXPECT_EQ(ms(r.ton) + u' ' + ms(r.toff), u"0.000 1.000");
    EXPECT_FALSE(calc(true, 0.0, none, 50.0).period);
    EXPECT_FALSE(calc(true, -5.0, none, 50.0).ton);
    // An empty period is not replaced by the frequency that was also passed.
    EXPECT_FALSE(calc(false, 1000.0, none, 50.0).frequency);
    r = calc(true, 2000000.0, none, 50.0);
    EXPECT_EQ(fmt(r.frequency, 3) + u' ' + ms(r.period), u"2.000e+6 5.000e-4");
}

TEST(BatteryRuntimeModel, EnergyAndRuntime)
{
    using battery_runtime::calc;
    using battery_runtime::runtimeText;
    // 12 × 7 = 84 Wh, of which 85 % is 71.4 Wh. At 10 W that lasts 7.14 h, and 0.14 h is 8.4
    // minutes, shown as 8.
    auto r = calc(12.0, 7.0, 10.0, 0.85);
    EXPECT_EQ(fmt(r.energy, 2), u"84.00");
    EXPECT_EQ(fmt(r.usable, 2), u"71.40");
    EXPECT_EQ(runtimeText(r.hours), u"7h 8m");
    // An empty efficiency counts as 1: 84 / 10 = 8.4 h. The 85 in the next case is capped at 1
    // too, so it is not read as a percentage.
    EXPECT_EQ(runtimeText(calc(12.0, 7.0, 10.0, none).hours), u"8h 24m");
    EXPECT_EQ(runtimeText(calc(12.0, 7.0, 10.0, 85.0).hours), u"8h 24m");
    // 1 / 8 h is 7.5 minutes, shown as 8: minutes are rounded, not cut off.
    EXPECT_EQ(runtimeText(calc(1.0, 1.0, 8.0, none).hours), u"0h 8m");
    EXPECT_EQ(runtimeText(calc(12.0, 100.0, 10.0, 1.0).hours), u"120h 0m");
    EXPECT_EQ(fmt(calc(12.0, 7.0, 10.0, -1.0).usable, 2), u"0.00");
    // A zero load leaves the energy figures intact and removes just the runtime.
    r = calc(12.0, 7.0, 0.0, 0.85);
    EXPECT_EQ(fmt(r.energy, 2), u"84.00");
    EXPECT_EQ(runtimeText(r.hours), u"-");
    r = calc(-12.0, 7.0, 10.0, 1.0);
    EXPECT_EQ(fmt(r.energy, 2), u"-84.00");
    EXPECT_EQ(runtimeText(r.hours), u"-");
    EXPECT_FALSE(calc(none, 7.0, 10.0, 1.0).energy);
    // 1e300 × 1e10 overflows to infinity, which prints as a dash.
    EXPECT_EQ(runtimeText(calc(1e300, 1e10, 1e-300, 1.0).hours), u"-");
    // Finite but far beyond what integer types hold. Just the ending is checked, so the digits are
    // left open.
    EXPECT_TRUE(runtimeText(1e200).endsWith(u'm'));
    // No energy at all, whatever the signs that make it: zero hours and zero minutes.
    for (const auto &[volts, ampereHours] : {std::pair{0.0, -7.0}, {-0.0, 7.0}, {0.0, 0.0}, {-12.0, 0.0}}) {
        // Several of these products are negative zero, such as 0.0 × -7.0. They must neither print
        // a minus sign nor count as a negative runtime.
        r = calc(volts, ampereHours, 10.0, 0.85);
        EXPECT_EQ(runtimeText(r.hours), u"0h 0m") << volts << ' ' << ampereHours;
        EXPECT_EQ(fmt(r.energy, 2), u"0.00") << volts << ' ' << ampereHours;
        EXPECT_EQ(fmt(r.usable, 2), u"0.00") << volts << ' ' << ampereHours;
    }
    EXPECT_EQ(runtimeText(-0.0), u"0h 0m");
}

TEST(ReactanceModel, CapacitiveAndInductive)
{
    // Xc = 1 / (2π × 50 × 1e-6) = 3183.099 Ω, and 230 / 3183.099 = 0.072 A.
    auto c = reactance::capacitive(50.0, 1e-6, 230.0);
    EXPECT_EQ(fmt(c.reactance, 3), u"3183.099");
    EXPECT_EQ(fmt(c.current, 3), u"0.072");
    c = reactance::capacitive(50.0, 1e-9, 230.0);
    EXPECT_EQ(fmt(c.reactance, 3), u"3.183e+6");
    EXPECT_EQ(fmt(c.current, 3), u"7.226e-5");
    EXPECT_EQ(fmt(reactance::capacitive(0.5, 1e-6, 230.0).reactance, 3), u"318309.886");
    for (Num f : {Num(0.0), Num(-50.0), none})
        EXPECT_FALSE(reactance::capacitive(f, 1e-6, 230.0).reactance);
    // The voltage affects just the current: without it the reactance still stands, and 0 V gives a
    // present zero current.
    c = reactance::capacitive(50.0, 1e-6, none);
    EXPECT_TRUE(c.reactance);
    EXPECT_FALSE(c.current);
    EXPECT_EQ(fmt(reactance::capacitive(50.0, 1e-6, 0.0).current, 3), u"0.000");

    auto l = reactance::inductive(50.0, 0.01, 230.0);
    EXPECT_EQ(fmt(l.reactance, 3), u"3.142");
    EXPECT_EQ(fmt(l.current, 3), u"73.211");
    // Unlike the capacitive case, 0 Hz is valid here and gives 0 Ω. The current is withheld
    // because it would divide by zero.
    l = reactance::inductive(0.0, 0.01, 230.0);
    EXPECT_EQ(fmt(l.reactance, 3), u"0.000");
    EXPECT_FALSE(l.current);
    // A negative reactance is reported, but a current requires a reactance above zero.
    l = reactance::inductive(50.0, -0.01, 230.0);
    EXPECT_EQ(fmt(l.reactance, 3), u"-3.142");
    EXPECT_FALSE(l.current);
    l = reactance::inductive(50000.0, 0.01, 230.0);
    EXPECT_EQ(fmt(l.reactance, 3), u"3141.593");
    EXPECT_EQ(fmt(l.current, 3), u"0.073");
    EXPECT_FALSE(reactance::inductive(none, 0.01, 230.0).reactance);
}

// A reactance that comes out infinite is present and greater than zero: it drives no current,
// 0 A (of the voltage's sign, shown unsigned), while the reactance itself prints "-".
TEST(ReactanceModel, AnInfiniteReactancePassesNoCurrent)
{
    const double inf = std::numeric_limits<double>::infinity();
    // 1e-200 × 1e-200 underflows to 0, so Xc is 1 / 0, infinity; 1e200 × 1e200 overflows to the
    // same for Xl. Infinite volts over infinite ohms, and infinity times zero, are NaN and leave a
    // dash for the current.
    const struct
    {
        const char *name;
        reactance::Result result;
        const char16_t *reactance;
        const char16_t *current;
    } cases[] = {
        {"Xc, f·C below the smallest double", reactance::capacitive(1e-200, 1e-200, 230.0), u"-", u"0.000"},
        {"Xc, negative voltage", reactance::capacitive(1e-200, 1e-200, -230.0), u"-", u"0.000"},
        {"Xc, infinite voltage", reactance::capacitive(1e-200, 1e-200, inf), u"-", u"-"},
        {"Xc, no voltage", reactance::capacitive(1e-200, 1e-200, none), u"-", u"-"},
        {"Xl, f·L beyond the largest double", reactance::inductive(1e200, 1e200, 230.0), u"-", u"0.000"},
        {"Xl, an infinite inductance", reactance::inductive(50.0, inf, 230.0), u"-", u"0.000"},
        {"Xl, an infinite frequency", reactance::inductive(inf, 0.01, 230.0), u"-", u"0.000"},
        {"Xl, infinite and negative", reactance::inductive(50.0, -inf, 230.0), u"-", u"-"},
        {"Xl, infinite times zero", reactance::inductive(inf, 0.0, 230.0), u"-", u"-"},
    };
    for (const auto &c : cases) {
        // Presence is checked on its own because fmt() prints "-" for an empty and for an infinite
        // reactance alike.
        EXPECT_TRUE(c.result.reactance) << c.name;
        EXPECT_EQ(fmt(c.result.reactance, 3), QString::fromUtf16(c.reactance)) << c.name;
        EXPECT_EQ(fmt(c.result.current, 3), QString::fromUtf16(c.current)) << c.name;
    }
}

TEST(LcResonanceModel, ResonantFrequency)
{
    // ω0 = 1 / √(0.01 × 1e-7) = 31622.777 rad/s, and dividing by 2π gives 5032.921 Hz.
    auto r = lc_resonance::calc(0.01, 1e-7);
    EXPECT_EQ(fmt(r.f0, 3), u"5032.921");
    EXPECT_EQ(fmt(r.omega0, 3), u"31622.777");
    r = lc_resonance::calc(1e-6, 1e-12);
    EXPECT_EQ(fmt(r.f0, 3), u"1.592e+8");
    EXPECT_EQ(fmt(r.omega0, 3), u"1.000e+9");
    // A thousandth of the capacitance raises f0 by √1000. The ratio is compared with a tolerance
    // since both sides are rounded doubles.
    EXPECT_NEAR(*lc_resonance::calc(0.01, 1e-10).f0 / *lc_resonance::calc(0.01, 1e-7).f0, std::sqrt(1000.0), 1e-9);
    for (Num x : {Num(0.0), Num(-1.0), none, Num(kNaN)}) {
        EXPECT_FALSE(lc_resonance::calc(x, 1e-7).f0);
        EXPECT_FALSE(lc_resonance::calc(0.01, x).omega0);
    }
}

TEST(SeriesResistorModel, LedAndZener)
{
    using series_resistor::led;
    using series_resistor::zener;
    // R = (12 - 2) / 0.02 = 500 Ω. The resistor takes 10 × 0.02 = 0.2 W and the LED 2 × 0.02 =
    // 0.04 W.
    auto l = led(12.0, 2.0, 0.02);
    EXPECT_EQ(fmt(l.r, 1) + u' ' + fmt(l.pr, 3) + u' ' + fmt(l.pled, 3), u"500.0 0.200 0.040");
    l = led(12.0, 2.0, 20.0);
    EXPECT_EQ(fmt(l.r, 1) + u' ' + fmt(l.pr, 3) + u' ' + fmt(l.pled, 3), u"0.5 200.000 40.000");
    l = led(12.0, 0.0, 0.02);
    EXPECT_EQ(fmt(l.r, 1) + u' ' + fmt(l.pled, 3), u"600.0 0.000");
    // The supply must exceed the LED voltage; equal voltages already give no result. The current
    // must be above zero too.
    EXPECT_FALSE(led(2.0, 2.0, 0.02).r);
    EXPECT_FALSE(led(1.0, 2.0, 0.02).pr);
    EXPECT_FALSE(led(12.0, 2.0, 0.0).pled);
    EXPECT_FALSE(led(12.0, 2.0, -0.02).r);
    EXPECT_FALSE(led(12.0, none, 0.02).r);

    // Rs carries both currents: (12 - 5.1) / (0.02 + 0.005) = 276 Ω. The powers 0.1725 and 0.0255
    // W are decimal ties, so their last digit hangs on the binary value of the product.
    auto z = zener(12.0, 5.1, 0.02, 0.005);
    EXPECT_EQ(fmt(z.rs, 2) + u' ' + fmt(z.prs, 3) + u' ' + fmt(z.pz, 3), u"276.00 0.173 0.025");
    EXPECT_FALSE(zener(5.1, 5.1, 0.02, 0.005).rs);
    EXPECT_FALSE(zener(5.0, 5.1, 0.02, 0.005).prs);
    EXPECT_FALSE(zener(12.0, 5.1, none, 0.005).pz);
    z = zener(12.0, 5.1, 0.02, 0.0);
    EXPECT_EQ(fmt(z.rs, 2) + u' ' + fmt(z.pz, 3), u"345.00 0.000");
    // A negative zener current is accepted as long as the sum stays positive, here 0.015 A. With
    // -0.02 + 0.005 below, the sum is negative and there is no result.
    z = zener(12.0, 5.1, 0.02, -0.005);
    EXPECT_EQ(fmt(z.pz, 3), u"-0.025");
    EXPECT_TRUE(z.rs);
    EXPECT_EQ(fmt(zener(12.0, 5.1, 20.0, 5.0).rs, 2), u"0.28");
    EXPECT_FALSE(zener(12.0, 5.1, -0.02, 0.005).rs);
}

TEST(RcRlModel, TimeConstants)
{
    using rc_rl_time_constant::calc;
    // RC: 1e6 × 1e-5 = 10 s, with a cutoff of 1 / (2π × 10) = 0.016 Hz. RL: 0.01 / 1e6 = 1e-8 s.
    auto r = calc(1e6, 1e-5, 0.01);
    EXPECT_EQ(fmt(r.rcTau, 6), u"10.000000");
    EXPECT_EQ(fmt(r.rcFiveTau, 6), u"50.000000");
    EXPECT_EQ(fmt(r.cutoff, 3), u"0.016");
    EXPECT_EQ(fmt(r.rlTau, 6), u"1.000000e-8");
    EXPECT_EQ(fmt(r.rlFiveTau, 6), u"5.000000e-8");
    // The RC and RL halves are independent: a missing capacitance leaves the RL figures in place.
    r = calc(1e6, none, 0.01);
    EXPECT_FALSE(r.rcTau || r.rcFiveTau || r.cutoff);
    EXPECT_TRUE(r.rlTau);
    // R = 0 gives a present RC constant of 0, but the cutoff and the RL constant would divide by
    // zero.
    r = calc(0.0, 1e-5, 0.01);
    EXPECT_EQ(fmt(r.rcTau, 6), u"0.000000");
    EXPECT_FALSE(r.cutoff || r.rlTau || r.rlFiveTau);
    // A negative R still multiplies into the RC constant, while the results that divide by it are
    // withheld.
    r = calc(-1000.0, 1e-5, 0.01);
    EXPECT_EQ(fmt(r.rcTau, 6), u"-0.010000");
    EXPECT_FALSE(r.cutoff || r.rlTau);
    EXPECT_EQ(fmt(calc(1000.0, 1e-5, -0.01).rlTau, 6), u"-1.000000e-5");
    EXPECT_EQ(fmt(calc(1e6, 10.0, 0.01).rcTau, 6), u"1.000000e+7");
}

TEST(RlcModel, SeriesAndParallel)
{
    using rlc_q_bandwidth::calc;
    using rlc_q_bandwidth::RlcTopology;
    // Series: Q = ω0·L / R = 316.23 / 10 = 31.623, bandwidth = f0 / Q = 159.155 Hz and ζ = 1 /
    // (2Q) = 0.0158.
    auto r = calc(RlcTopology::Series, 10.0, 0.01, 1e-7);
    EXPECT_EQ(fmt(r.f0, 3), u"5032.921");
    EXPECT_EQ(fmt(r.omega0, 3), u"31622.777");
    EXPECT_EQ(fmt(r.q, 3), u"31.623");
    EXPECT_EQ(fmt(r.bandwidth, 3), u"159.155");
    EXPECT_EQ(fmt(r.zeta, 4), u"0.0158");
    // Parallel inverts Q to R / (ω0·L) = 0.032. The bandwidth and ζ follow from it, while f0 does
    // not depend on the topology.
    r = calc(RlcTopology::Parallel, 10.0, 0.01, 1e-7);
    EXPECT_EQ(fmt(r.f0, 3), u"5032.921");
    EXPECT_EQ(fmt(r.q, 3), u"0.032");
    EXPECT_EQ(fmt(r.bandwidth, 3), u"159154.943");
    EXPECT_EQ(fmt(r.zeta, 4), u"15.8114");
    // R enters just through Q, so an unusable R keeps f0 and ω0. An unusable L or C, tried next,
    // removes f0 and with it the rest.
    for (Num rr : {none, Num(0.0), Num(-10.0)}) {
        r = calc(RlcTopology::Series, rr, 0.01, 1e-7);
        EXPECT_TRUE(r.f0 && r.omega0);
        EXPECT_FALSE(r.q || r.bandwidth || r.zeta);
    }
    for (Num x : {none, Num(0.0), Num(-1.0)}) {
        r = calc(RlcTopology::Series, 10.0, x, 1e-7);
        EXPECT_FALSE(r.f0 || r.omega0 || r.q || r.bandwidth || r.zeta);
        EXPECT_FALSE(calc(RlcTopology::Parallel, 10.0, 0.01, x).f0);
    }
}
