/*
 * Checks the calculation behind the page without any widget. Inputs holds the fields as typed text
 * plus their units and choices; calculate parses them, refuses what lies outside the formulas, and
 * otherwise fills a Result with pressures, grades and a capacity. Default inputs are a valid gas
 * case, so a test changes just the fields it is about and reads the rest as known. Result carries
 * one error, the first by precedence, and beside it the marks in refused, which can name several
 * fields at once. Figures are mostly compared through fmt, which rounds and writes a decimal
 * comma.
 */
#include "screens/process/psv_relief_field_check.h"

#include "core/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace psv;

namespace {

// Takes the inputs by const reference, so that run({}) stands for a calculation on the initial
// values.
Result run(const Inputs &in)
{
    return calculate(in);
}

} // namespace

TEST(PsvReliefModel, UnitsToBarAbsolute)
{
    EXPECT_NEAR(unitToBarAbs(PressureUnit::barG, 10), 11.01325, 1e-12);
    // 150 × 0.0689476 = 10.34214 bar, plus 1.01325 for atmosphere gives 11.35539.
    EXPECT_NEAR(unitToBarAbs(PressureUnit::psiG, 150), 11.35539, 1e-9);
    EXPECT_NEAR(unitToBarAbs(PressureUnit::kPaG, 1000), 11.01325, 1e-12);
    EXPECT_NEAR(unitToBarAbs(PressureUnit::MPaG, 1), 11.01325, 1e-12);
    EXPECT_DOUBLE_EQ(unitToBarAbs(PressureUnit::barA, 5), 5);
    // unitToBar scales without adding atmosphere, even for a gauge unit. That is the conversion a
    // pressure difference needs, where unitToBarAbs would be 1.01325 bar too high.
    EXPECT_DOUBLE_EQ(unitToBar(PressureUnit::barG, 1), 1);
    EXPECT_DOUBLE_EQ(unitToBar(PressureUnit::psiA, 10), 0.689476);
}

TEST(PsvReliefModel, OrificeTableAndDisplay)
{
    EXPECT_EQ(orificeLetters().join(QString()), u"DEFGHJKLMNPQRT");
    EXPECT_DOUBLE_EQ(orificeArea(u"Q"_qs), 8.29);
    EXPECT_DOUBLE_EQ(orificeArea(u"R"_qs), 11.05);
    EXPECT_DOUBLE_EQ(orificeArea(u"T"_qs), 16.0);
    // A letter that is not in the table gets the area of D, the smallest orifice, instead of an
    // error.
    EXPECT_DOUBLE_EQ(orificeArea(u"I"_qs), 0.11);
    EXPECT_EQ(fmt(0.0, 1), u"0,0");
    EXPECT_EQ(fmt(62071.8, 0), u"62072");
    // A missing value, NaN and infinity all become a dash, so no caller has to test for them
    // before building a text.
    EXPECT_EQ(fmt(std::nullopt), u"—");
    EXPECT_EQ(fmt(std::nan(""), 2), u"—");
    EXPECT_EQ(fmt(INFINITY, 2), u"—");
}

TEST(PsvReliefModel, InitialValuesActOnTheGaugeSetPressure)
{
    const Result r = run({});
    ASSERT_EQ(r.error, Error::None);
    EXPECT_EQ(fmt(r.relieving, 3), u"12,013");
    EXPECT_EQ(fmt(r.reseat, 3), u"10,313");
    ASSERT_TRUE(r.ratio);
    EXPECT_EQ(fmt(*r.ratio * 100, 1), u"90,0");
    EXPECT_EQ(r.opGrade, Grade::Ok); // 9 of 10 bar(g) sits on the 90 % limit
    EXPECT_EQ(r.accGrade, Grade::Ok);
    EXPECT_EQ(r.blowGrade, Grade::Ok);
    EXPECT_EQ(r.bpGrade, Grade::Ok);
    // Gas fills the mass flow and leaves the volume flow empty. A liquid does the reverse, so a
    // reader has to check which of the two is there.
    ASSERT_TRUE(r.massFlow);
    EXPECT_FALSE(r.volumeFlow);
    EXPECT_EQ(fmt(r.massFlow, 0), u"427");
}

TEST(PsvReliefModel, CapacityOfEveryService)
{
    Inputs in;
    in.letter = u"T"_qs;
    EXPECT_EQ(fmt(run(in).massFlow, 0), u"62072");
    in.letter = u"D"_qs;
    // Steam goes through the same formula as gas: the same inputs give the same 427, and the
    // comparisons below set steam flows against the gas default.
    in.service = ServiceType::steam;
    EXPECT_EQ(fmt(run(in).massFlow, 0), u"427");

    // Z under the root: Z = 2 gives 1/√2 of the flow, not half.
    in.z = u"2"_qs;
    EXPECT_NEAR(*run(in).massFlow, *run({}).massFlow / std::sqrt(2.0), 1e-9);
    in.z = u"9"_qs; // limited to 2
    EXPECT_NEAR(*run(in).massFlow, *run({}).massFlow / std::sqrt(2.0), 1e-9);

    in = {};
    in.service = ServiceType::liquid;
    EXPECT_EQ(fmt(run(in).volumeFlow, 2), u"2,24");
    in.deltaPUnit = PressureUnit::barG; // a difference takes no atmospheric offset
    EXPECT_EQ(fmt(run(in).volumeFlow, 2), u"2,24");
    // A negative pressure difference counts as 0 and gives no flow. It is not refused, and the
    // root is not taken of a negative number.
    in.deltaP = u"-3"_qs;
    EXPECT_EQ(fmt(run(in).volumeFlow, 2), u"0,00");
}

TEST(PsvReliefModel, FallbacksAndLimitsOfTheCapacity)
{
    const double base = *run({}).massFlow;
    for (TempUnit unit : {TempUnit::c, TempUnit::k}) {
        Inputs in;
        // An empty temperature falls back to the same physical temperature in either unit. A
        // fallback of one fixed number would mean very different temperatures in °C and in K.
        in.temperature = QString();
        in.tempUnit = unit;
        EXPECT_NEAR(*run(in).massFlow, base, 1e-9);
    }
    Inputs in;
    // Text that is not a number is treated like an empty field and replaced by the default. That
    // differs from a Kd of 0 or −1, which is a number and is refused.
    in.kd = u"x"_qs;
    in.k = QString();
    in.molecularWeight = QString();
    in.z = QString();
    EXPECT_NEAR(*run(in).massFlow, base, 1e-9);
    in.temperature = u"-300"_qs; // below absolute zero
    // The refused temperature leaves the flow empty, which prints as a dash, and not as 0.
    EXPECT_EQ(fmt(run(in).massFlow, 0), u"—");
    in.temperature = u"25"_qs;
    in.k = u"3"_qs;
    in.k = u"1,67"_qs;
    // k is limited to 1.67. An input of 3 is cut to that very value, so the two flows can be
    // compared exactly.
    const double k167 = *run(in).massFlow;
    in.k = u"3"_qs;
    EXPECT_DOUBLE_EQ(*run(in).massFlow, k167);
}

TEST(PsvReliefModel, OperatingToSetBoundariesOnGaugePressures)
{
    struct Case
    {
        Discharge discharge;
        const char16_t *op;
        Grade grade;
    };
    // With a set pressure of 100 bar(g) the operating pressure reads directly as a percentage. The
    // limits themselves belong to the better grade: conventional is Ok up to and including 90 and
    // Warn up to and including 93, pilot up to 95 and 98.
    const Case cases[] = {
        {Discharge::conventional, u"90", Grade::Ok},      {Discharge::conventional, u"93", Grade::Warn},
        {Discharge::conventional, u"93.1", Grade::Bad},   {Discharge::balancedBellows, u"90", Grade::Ok},
        {Discharge::balancedBellows, u"93.1", Grade::Bad}, {Discharge::pilot, u"95", Grade::Ok},
        {Discharge::pilot, u"98", Grade::Warn},           {Discharge::pilot, u"98.1", Grade::Bad},
    };
    for (const Case &c : cases) {
        Inputs in;
        in.set = u"100"_qs;
        in.op = QString::fromUtf16(c.op);
        in.discharge = c.discharge;
        EXPECT_EQ(run(in).opGrade, c.grade) << qPrintable(in.op);
    }
    // 100 and 90 bar(a) are 98.99 and 88.99 bar(g): 89.9 %.
    Inputs in;
    in.set = u"100"_qs;
    in.setUnit = PressureUnit::barA;
    in.op = u"90"_qs;
    in.opUnit = PressureUnit::barA;
    // The gauge pressures are divided, 88.98675 / 98.98675. Dividing the absolute values as typed
    // would give 90,0.
    EXPECT_EQ(fmt(*run(in).ratio * 100, 1), u"89,9");
}

TEST(PsvReliefModel, AccumulationBlowdownAndBackpressureGrades)
{
    // An accumulation of 21 is still Warn and 21.5 is Bad. Zero is Bad as well, although it is
    // accepted as an input.
    const std::pair<const char16_t *, Grade> acc[] = {
        {u"0", Grade::Bad}, {u"10", Grade::Ok}, {u"21", Grade::Warn}, {u"21.5", Grade::Bad}};
    for (const auto &[v, g] : acc) {
        Inputs in;
        in.accumulation = QString::fromUtf16(v);
        EXPECT_EQ(run(in).accGrade, g);
    }
    // The Ok band runs from 3 to 12 with both ends included. Outside it the grade is Warn, and a
    // blowdown of 0 is Bad.
    const std::pair<const char16_t *, Grade> blow[] = {
        {u"0", Grade::Bad}, {u"2.9", Grade::Warn}, {u"3", Grade::Ok}, {u"12", Grade::Ok}, {u"12.5", Grade::Warn}};
    for (const auto &[v, g] : blow) {
        Inputs in;
        in.blowdown = QString::fromUtf16(v);
        EXPECT_EQ(run(in).blowGrade, g);
    }
    Inputs in;
    in.builtUp = u"2"_qs;
    // Backpressure is a fraction of the gauge set pressure: 2 / 10 = 0.2. That is too much for a
    // conventional valve to be Ok, but not for balanced bellows or a pilot.
    EXPECT_NEAR(run(in).backpressure, 0.2, 1e-12);
    EXPECT_EQ(run(in).bpGrade, Grade::Warn);
    in.discharge = Discharge::balancedBellows;
    EXPECT_EQ(run(in).bpGrade, Grade::Ok);
    in.discharge = Discharge::pilot;
    EXPECT_EQ(run(in).bpGrade, Grade::Ok);
    // The negative gauge value is raised to 0 for the fraction, so it cannot yield a negative
    // backpressure.
    in.builtUp = u"-0.5"_qs; // below atmosphere counts as none (below vacuum it is refused)
    EXPECT_EQ(run(in).error, Error::None);
    EXPECT_DOUBLE_EQ(run(in).backpressure, 0);
}

// Accumulation and blowdown act on the gauge set pressure: below atmosphere that would put the
// relieving pressure below the set pressure, so such a set pressure is refused. At atmosphere the
// three pressures are one, the set gauge pressure is 0: no operating ratio, and the backpressure
// counts as none ("Info").
TEST(PsvReliefModel, SetPressuresAroundAtmosphere)
{
    struct Case
    {
        const char16_t *set;
        bool refused;
    };
    // The set pressures are in bar(a), two on each side of the refusal, with 1.01325 as the lowest
    // accepted value. The operating pressure stays at its initial 9 bar(g).
    const Case cases[] = {{u"0.5", true}, {u"0.9", true}, {u"1.01325", false}, {u"1.1", false}};
    for (const Case &c : cases) {
        for (const char16_t *acc : {u"10", u"21"}) {
            Inputs in;
            in.set = QString::fromUtf16(c.set);
            in.setUnit = PressureUnit::barA;
            in.accumulation = QString::fromUtf16(acc);
            in.blowdown = u"7"_qs;
            // A real backpressure is entered so that both outcomes can be told apart: over 0.08675
            // bar(g) it is far past its limit and Bad, while at atmosphere it must not be divided
            // by 0 and counts as none.
            in.builtUp = u"2"_qs;
            const Result r = run(in);
            SCOPED_TRACE(in.set.toStdString() + " bar(a), accumulation " + in.accumulation.toStdString());
            EXPECT_EQ(r.refused.set, c.refused);
            if (c.refused) {
                EXPECT_EQ(r.error, Error::SetBelowAtmosphere);
                EXPECT_FALSE(r.ratio);
                continue;
            }
            ASSERT_EQ(r.error, Error::None);
            // The order that must hold for an accepted set pressure: the valve relieves at or
            // above it and reseats at or below it.
            EXPECT_GE(r.relieving, r.setAbs);
            EXPECT_LE(r.reseat, r.setAbs);
            if (in.set == u"1.01325") {
                EXPECT_FALSE(r.ratio);
                EXPECT_EQ(r.opGrade, Grade::Info);
                EXPECT_EQ(r.bpGrade, Grade::Info);
                EXPECT_DOUBLE_EQ(r.backpressure, 0);
                EXPECT_EQ(fmt(r.relieving, 3), u"1,013");
                EXPECT_EQ(fmt(r.reseat, 3), u"1,013");
                // A gauge set pressure of 0 takes away the ratios but not the capacity, which
                // works with the absolute relieving pressure.
                ASSERT_TRUE(r.massFlow);
                EXPECT_GT(*r.massFlow, 0);
                continue;
            }
            // 9 bar(g) over a set pressure of 0.08675 bar(g).
            ASSERT_TRUE(r.ratio);
            EXPECT_EQ(fmt(*r.ratio * 100, 1), u"10374,6");
            EXPECT_EQ(r.opGrade, Grade::Bad);
            EXPECT_EQ(r.bpGrade, Grade::Bad);
            // 0.08675 × 1.10 + 1.01325 = 1.108675 for an accumulation of 10, and 0.08675 × 1.21 +
            // 1.01325 = 1.1182175 for 21.
            EXPECT_EQ(fmt(r.relieving, 3), in.accumulation == u"10" ? u"1,109" : u"1,118");
            EXPECT_EQ(fmt(r.reseat, 3), u"1,094");
        }
    }
}

// Atmosphere in the unit picked: 0 in a gauge unit, 1.01325 bar in an absolute one, compared at 12
// significant digits.
TEST(PsvReliefModel, AtmosphereInEveryUnit)
{
    struct Case
    {
        PressureUnit unit;
        const char16_t *set;
        bool refused;
    };
    // The rounding matters for absolute units: 1.0132500000001 becomes 1.01325 at 12 digits and
    // passes, while 1.0132499999 still differs and is refused. A gauge value is held against 0, so
    // even −1e-9 is refused, but −0 is not below it. For psi(a) the limit is about 14.69594, which
    // lies between the two rows.
    const Case cases[] = {
        {PressureUnit::barG, u"0", false},          {PressureUnit::barG, u"-0.5", true},
        {PressureUnit::barG, u"1e-9", false},       {PressureUnit::kPaG, u"-1e-9", true},
        {PressureUnit::psiG, u"0,1", false},        {PressureUnit::MPaG, u"-0", false},
        {PressureUnit::barA, u"1.0132499999", true}, {PressureUnit::barA, u"1.0132500000001", false},
        {PressureUnit::kPaA, u"101.3", true},       {PressureUnit::kPaA, u"101.325", false},
        {PressureUnit::MPaA, u"0.1013", true},      {PressureUnit::MPaA, u"0.101325", false},
        {PressureUnit::psiA, u"14.6959", true},     {PressureUnit::psiA, u"14.696", false},
        {PressureUnit::barG, u"-Infinity", true},
    };
    for (const Case &c : cases) {
        Inputs in;
        in.set = QString::fromUtf16(c.set);
        in.setUnit = c.unit;
        const Result r = run(in);
        SCOPED_TRACE(in.set.toStdString() + ' ' + unitLabel(c.unit).toStdString());
        EXPECT_EQ(r.refused.set, c.refused);
        // The helper has to give the same verdict as the mark set by calculate. The parse result
        // is dereferenced unchecked, so the text in a row of this table must be a number.
        EXPECT_EQ(belowAtmosphere(c.unit, *core::parseDecimalComma(in.set)), c.refused);
        if (c.refused) {
            // The error itself is left open, because it depends on the depth: below atmosphere it
            // is SetBelowAtmosphere, but below vacuum it is Invalid, as for −2 bar(g).
            EXPECT_NE(r.error, Error::None);
            continue;
        }
        ASSERT_EQ(r.error, Error::None);
        EXPECT_GE(r.relieving, r.setAbs);
        EXPECT_LE(r.reseat, r.setAbs);
        // At atmosphere the operating ratio has no gauge set pressure to divide by.
        EXPECT_EQ(r.opGrade == Grade::Info, !r.ratio);
        EXPECT_EQ(r.bpGrade == Grade::Info, r.setGauge == 0);
    }
}

// A negative accumulation would put the relieving pressure below the set pressure and a negative
// blowdown the reseat above it: refused, each under its own field, whatever else stops.
TEST(PsvReliefModel, NegativeAccumulationAndBlowdownAreRefused)
{
    Inputs in;
    in.accumulation = u"-5"_qs;
    in.blowdown = u"-1"_qs;
    Result r = run(in);
    // With two refusals the error names the accumulation, while both marks are set.
    EXPECT_EQ(r.error, Error::NegativeAccumulation);
    EXPECT_TRUE(r.refused.accumulation);
    EXPECT_TRUE(r.refused.blowdown);
    EXPECT_FALSE(r.refused.set);
    // Zero is the lowest accepted value for both inputs. The relieving and the reseat pressure
    // then equal the set pressure, and the poor choice shows in the grades instead of in an error.
    in.accumulation = u"0"_qs;
    r = run(in);
    EXPECT_EQ(r.error, Error::NegativeBlowdown);
    EXPECT_FALSE(r.refused.accumulation);
    in.blowdown = u"0"_qs;
    r = run(in);
    ASSERT_EQ(r.error, Error::None);
    EXPECT_DOUBLE_EQ(r.relieving, r.setAbs);
    EXPECT_DOUBLE_EQ(r.reseat, r.setAbs);
    EXPECT_EQ(r.accGrade, Grade::Bad);
    EXPECT_EQ(r.blowGrade, Grade::Bad);

    // Every refusal is marked though another field is missing; the set pressure's is said first.
    in.set = u"0,5"_qs;
    in.setUnit = PressureUnit::barA;
    in.accumulation = u"-5"_qs;
    in.op = QString();
    r = run(in);
    // Missing goes before the refusals in the error, yet the marks are still set, so a user sees
    // the bad fields before filling the empty one.
    EXPECT_EQ(r.error, Error::Missing);
    EXPECT_TRUE(r.refused.set);
    EXPECT_TRUE(r.refused.accumulation);
    in.op = u"9"_qs;
    EXPECT_EQ(run(in).error, Error::SetBelowAtmosphere);
    // Past its bound though not finite: refused as negative.
    in.accumulation = u"-Infinity"_qs;
    EXPECT_TRUE(run(in).refused.accumulation);
}

TEST(PsvReliefModel, MissingAndInvalidInputs)
{
    // Applies one change to fresh initial inputs, so the cases below do not affect one another.
    const auto errorOf = [](auto change) {
        Inputs in;
        change(in);
        return run(in).error;
    };
    EXPECT_EQ(errorOf([](Inputs &in) { in.blowdown = QString(); }), Error::Missing);
    // Text that is not a number, and blanks, count as missing for the required pressures.
    EXPECT_EQ(errorOf([](Inputs &in) { in.set = u"abc"_qs; }), Error::Missing);
    EXPECT_EQ(errorOf([](Inputs &in) { in.op = u" "_qs; }), Error::Missing);
    EXPECT_EQ(errorOf([](Inputs &in) { in.set = u"-2"_qs; }), Error::Invalid);
    EXPECT_EQ(errorOf([](Inputs &in) { in.op = u"0"_qs; in.opUnit = PressureUnit::barA; }), Error::Invalid);
    // A value that is not finite is refused under its field, with nothing computed.
    const auto notFinite = [](auto change) {
        Inputs in;
        change(in);
        return run(in).refused.notFinite;
    };
    EXPECT_EQ(errorOf([](Inputs &in) { in.set = u"1e400"_qs; }), Error::NotFinite);
    EXPECT_EQ(notFinite([](Inputs &in) { in.set = u"1e400"_qs; }), std::vector<Field>{Field::set});
    EXPECT_EQ(errorOf([](Inputs &in) { in.accumulation = u"NaN"_qs; }), Error::NotFinite);
    EXPECT_EQ(errorOf([](Inputs &in) { in.builtUp = u"Infinity"_qs; }), Error::NotFinite);
    // The lower bound is checked before finiteness: minus infinity lies past the bound and gets
    // the specific error, while plus infinity in the line above passes it and is refused as not
    // finite.
    EXPECT_EQ(errorOf([](Inputs &in) { in.builtUp = u"-Infinity"_qs; }), Error::BackpressureBelowVacuum);
    EXPECT_EQ(errorOf([](Inputs &in) { in.op = u"-1e400"_qs; }), Error::Invalid);
    EXPECT_EQ(errorOf([](Inputs &in) { in.temperature = u"-1e400"_qs; }), Error::TemperatureNotAboveAbsoluteZero);
    // The parentheses around the expected vector are needed, because the preprocessor would
    // otherwise split the macro argument at the comma inside the braces. The fields are listed
    // with k before z.
    EXPECT_EQ(notFinite([](Inputs &in) { in.k = u"Infinity"_qs; in.z = u"NaN"_qs; }), (std::vector<Field>{Field::k, Field::z}));
    // Only the service's own fields are read.
    EXPECT_EQ(errorOf([](Inputs &in) { in.density = u"NaN"_qs; }), Error::None);
    EXPECT_EQ(errorOf([](Inputs &in) { in.density = u"NaN"_qs; in.service = ServiceType::liquid; }), Error::NotFinite);
    EXPECT_EQ(errorOf([](Inputs &in) { in.k = u"NaN"_qs; in.service = ServiceType::liquid; }), Error::None);
    EXPECT_EQ(errorOf([](Inputs &in) { in.set = u"10,5"_qs; }), Error::None);
    // Backpressures left empty count as 0.
    EXPECT_EQ(errorOf([](Inputs &in) { in.superimposed = QString(); in.builtUp = u"?"_qs; }), Error::None);
}

// Inputs outside what the formulas allow are refused, each marked for its own field, and no grade
// or capacity comes from them: a blowdown that puts the reseat at or below vacuum, an operating
// pressure at or below 0 bar absolute, a backpressure below vacuum, a Kd not above 0 and a
// relieving temperature not above absolute zero. An operating pressure below atmosphere (vacuum
// service) is judged.
TEST(PsvReliefModel, InputsOutsideTheFormulasAreRefused)
{
    // One row: a change to the initial inputs, the error it must give, and the mark in Refused
    // that must be set. The lambdas capture nothing and so convert to plain function pointers. A
    // null field means that the inputs are accepted.
    struct Case
    {
        void (*change)(Inputs &);
        Error error;
        bool Refused::*field;
    };
    // Several rows sit right beside a limit. A blowdown of 110.13 leaves a reseat of 0.00025
    // bar(a) and passes, while 110.1325 reaches 0 and is refused. An operating pressure of
    // −14.6959 psi(g) is just above vacuum at −14.695943, and −14.7 is below it.
    const Case cases[] = {
        // 10 bar(g): the reseat 10 × (1 − b / 100) + 1.01325 bar(a) reaches vacuum at b = 110.1325 %.
        {[](Inputs &in) { in.blowdown = u"150"_qs; }, Error::BlowdownPastVacuum, &Refused::blowdownPastVacuum},
        {[](Inputs &in) { in.blowdown = u"110.1325"_qs; }, Error::BlowdownPastVacuum, &Refused::blowdownPastVacuum},
        {[](Inputs &in) { in.blowdown = u"1e12"_qs; }, Error::BlowdownPastVacuum, &Refused::blowdownPastVacuum},
        {[](Inputs &in) { in.blowdown = u"110.13"_qs; }, Error::None, nullptr},
        // 5 bar(a) is 3.98675 bar(g): vacuum at 125.415... %.
        {[](Inputs &in) { in.set = u"5"_qs; in.setUnit = PressureUnit::barA; in.op = u"3"_qs;
                          in.opUnit = PressureUnit::barA; in.blowdown = u"125.5"_qs; },
         Error::BlowdownPastVacuum, &Refused::blowdownPastVacuum},
        {[](Inputs &in) { in.op = u"-0.5"_qs; }, Error::None, nullptr},
        {[](Inputs &in) { in.op = u"0"_qs; }, Error::None, nullptr},
        {[](Inputs &in) { in.op = u"0.5"_qs; in.opUnit = PressureUnit::barA; }, Error::None, nullptr},
        {[](Inputs &in) { in.op = u"14.6959"_qs; in.opUnit = PressureUnit::psiA; }, Error::None, nullptr},
        {[](Inputs &in) { in.op = u"-14.6959"_qs; in.opUnit = PressureUnit::psiG; }, Error::None, nullptr},
        {[](Inputs &in) { in.op = u"-1.01325"_qs; }, Error::Invalid, &Refused::op},
        {[](Inputs &in) { in.op = u"-2"_qs; }, Error::Invalid, &Refused::op},
        {[](Inputs &in) { in.op = u"0"_qs; in.opUnit = PressureUnit::kPaA; }, Error::Invalid, &Refused::op},
        {[](Inputs &in) { in.op = u"-14.7"_qs; in.opUnit = PressureUnit::psiG; }, Error::Invalid, &Refused::op},
        {[](Inputs &in) { in.superimposed = u"-2"_qs; }, Error::BackpressureBelowVacuum, &Refused::superimposed},
        {[](Inputs &in) { in.superimposed = u"-0.5"_qs; }, Error::None, nullptr},
        {[](Inputs &in) { in.builtUp = u"-0.1"_qs; in.builtUpUnit = PressureUnit::psiA; },
         Error::BackpressureBelowVacuum, &Refused::builtUp},
        {[](Inputs &in) { in.kd = u"-1"_qs; }, Error::KdNotPositive, &Refused::kd},
        {[](Inputs &in) { in.kd = u"0"_qs; }, Error::KdNotPositive, &Refused::kd},
        {[](Inputs &in) { in.temperature = u"-273.16"_qs; }, Error::TemperatureNotAboveAbsoluteZero, &Refused::temperature},
        {[](Inputs &in) { in.temperature = u"-273.15"_qs; }, Error::TemperatureNotAboveAbsoluteZero, &Refused::temperature},
        {[](Inputs &in) { in.temperature = u"0"_qs; in.tempUnit = TempUnit::k; },
         Error::TemperatureNotAboveAbsoluteZero, &Refused::temperature},
        {[](Inputs &in) { in.temperature = u"-272"_qs; }, Error::None, nullptr},
        // The temperature enters no liquid capacity.
        {[](Inputs &in) { in.temperature = u"-1000"_qs; in.service = ServiceType::liquid; }, Error::None, nullptr},
    };
    int i = 0;
    for (const Case &c : cases) {
        // The rows have no name, so a failure is reported with the row's index, counted from 0.
        SCOPED_TRACE(i++);
        Inputs in;
        c.change(in);
        const Result r = run(in);
        EXPECT_EQ(r.error, c.error);
        // The mark is present exactly when the row names a field, so an accepted row must leave no
        // mark behind.
        EXPECT_EQ(r.refused.any(), c.field != nullptr);
        if (c.field) {
            EXPECT_TRUE(r.refused.*c.field);
            // A refusal ends the calculation before the ratio and the flow are filled, and the
            // operating grade stays at Info.
            EXPECT_FALSE(r.ratio);
            EXPECT_FALSE(r.massFlow);
            EXPECT_EQ(r.opGrade, Grade::Info);
            continue;
        }
        // What is computed keeps its quantity's rules; under vacuum the ratio of the gauge
        // pressures is negative, well inside its limit.
        EXPECT_GT(r.reseat, 0);
        EXPECT_LE(r.reseat, r.setAbs);
        ASSERT_TRUE(r.ratio);
        EXPECT_GT(*r.ratio, -1);
        // 0.9 is the Ok limit of a conventional valve, the type that the rows leave unchanged.
        EXPECT_EQ(r.opGrade, *r.ratio <= 0.9 ? Grade::Ok : Grade::Warn);
        EXPECT_GT(r.massFlow.value_or(*r.volumeFlow), 0);
    }
    Inputs in;
    in.blowdown = u"150"_qs;
    // The refusal also hands over the bound, (10 + 1.01325) / 10 × 100, so that a message can
    // state it.
    EXPECT_NEAR(run(in).refused.maxBlowdown, 110.1325, 1e-9);
    // Vacuum expressed in the given unit: −1.01325 / 0.0689476 in psi(g), and plain 0 in an
    // absolute unit.
    EXPECT_NEAR(vacuumIn(PressureUnit::psiG), -14.695943, 1e-6);
    EXPECT_DOUBLE_EQ(vacuumIn(PressureUnit::kPaA), 0);
}
