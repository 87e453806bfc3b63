/*
 * Exercises the calculation behind a reactive power compensation page without any widgets. An
 * Inputs struct of typed texts is changed field by field, compute() parses it into a Figures
 * struct, and many of the numbers are compared as text after fmt() or joinPlus() has rounded them.
 * The functions that take plain numbers, such as the step list and the optimiser, are also called
 * directly at their limits. Tests that reuse one Inputs carry earlier edits forward, so the order
 * of assignments matters.
 */
#include "screens/electric/compensation_calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace compensation;

namespace {

QString s(const std::vector<double> &v, int decimals)
{
    return joinPlus(v, decimals);
}

} // namespace

TEST(CompensationModel, DefaultsGiveTheFiguresOfEveryTab)
{
    Inputs in;
    const Figures f = compute(in);
    EXPECT_EQ(fmt(2, f.requiredQc), u"42.13");
    EXPECT_EQ(fmt(1, f.phi1Deg), u"36.9");
    EXPECT_EQ(fmt(1, f.phi2Deg), u"18.2");
    EXPECT_EQ(fmt(2, f.pq.s), u"125.00");
    EXPECT_EQ(fmt(4, f.pq.cosMag), u"0.8000");
    EXPECT_EQ(fmt(2, f.pq.qTargetMag), u"32.87");
    EXPECT_EQ(f.presentNature, ReactiveNature::inductive);
    EXPECT_EQ(fmt(2, f.suggestedQc), u"42.13");
    EXPECT_EQ(fmt(2, f.netQ), u"32.87");
    EXPECT_EQ(f.resultingNature, ReactiveNature::inductive);
    EXPECT_EQ(fmt(2, f.capCurrent), u"72.17");
    EXPECT_EQ(fmt(2, f.selectionCurrent), u"93.82");
    EXPECT_EQ(fmt(1, f.ufPerPhase), u"331.6");
    EXPECT_EQ(s(f.stepList, 2), u"4.55  +  9.09  +  9.09  +  18.18  +  36.36  +  72.73");
    EXPECT_EQ(fmt(2, f.stepListTotal), u"150.00");
    ASSERT_TRUE(f.optim);
    EXPECT_EQ(s(f.optim->picked, 1), u"50.0  +  100.0");
    EXPECT_EQ(f.optim->note, OptimNote::perfect);
    EXPECT_EQ(fmt(1, f.tuningFreq), u"189.0");
    EXPECT_EQ(f.capVoltage, CapVoltage::v440);
    EXPECT_FALSE(f.advice.highThd);
    EXPECT_TRUE(f.advice.practical7);

    // A star connection leaves each capacitor 1/√3 of the line voltage, so the same reactive power
    // takes three times the delta capacitance, 994.7 instead of 331.6.
    in.conn = CapConnection::star;
    EXPECT_EQ(fmt(1, compute(in).ufPerPhase), u"994.7");
    in.phase = PhaseMode::singlePhase;
    const Figures single = compute(in);
    EXPECT_EQ(fmt(2, single.capCurrent), u"125.00");
    EXPECT_EQ(single.ufPerPhase, 0);
}

TEST(CompensationModel, PowerFactorRoute)
{
    struct Case
    {
        const char16_t *p, *cos1, *cos2;
        const char16_t *qc, *phi1;
    };
    // Unreadable texts count as 0 and a cos φ above 1 as 1, so each row still yields figures. A P
    // of 0 or less gives Qc = 0, and so does a cos φ of 0 on either side, whose tangent has no
    // finite value; φ1 is still reported then, as 90° for cos φ1 = 0.
    const Case cases[] = {
        {u"100", u"0.95", u"0.80", u"-42.13", u"18.2"}, // target below present: negative
        {u"100", u"0.80", u"0", u"0.00", u"36.9"},      // cos φ2 = 0
        {u"100", u"", u"0.95", u"0.00", u"90.0"},       // empty cos φ1 counts as 0
        {u"100", u"1.5", u"0.95", u"-32.87", u"0.0"},   // above 1 counts as 1
        {u"0", u"0.80", u"0.95", u"0.00", u"36.9"},
        {u"-5", u"0.80", u"0.95", u"0.00", u"36.9"},
        {u"100", u"0,80", u" 0,95 ", u"42.13", u"36.9"}, // decimal comma, blanks
        {u"abc", u"x", u"0.95", u"0.00", u"90.0"},
    };
    for (const Case &c : cases) {
        Inputs in;
        in.p = QString::fromUtf16(c.p);
        in.cos1 = QString::fromUtf16(c.cos1);
        in.cos2 = QString::fromUtf16(c.cos2);
        const Figures f = compute(in);
        EXPECT_EQ(fmt(2, f.requiredQc), QString::fromUtf16(c.qc)) << in.p.toStdString() << " " << in.cos1.toStdString();
        EXPECT_EQ(fmt(1, f.phi1Deg), QString::fromUtf16(c.phi1));
    }
}

TEST(CompensationModel, PqRouteAndNature)
{
    Inputs in;
    // With P and Q both 0 the quotient P / S has no value; cosMag must be exactly 0 and not NaN.
    in.pqP = u"0"_qs;
    in.pqQ = u"0"_qs;
    Figures f = compute(in);
    EXPECT_EQ(f.pq.s, 0);
    EXPECT_EQ(f.pq.cosMag, 0);
    EXPECT_EQ(f.pq.qTargetMag, 0);
    EXPECT_EQ(f.presentNature, ReactiveNature::neutral);
    EXPECT_EQ(f.resultingNature, ReactiveNature::neutral);

    in.pqP = u"100"_qs;
    in.pqQ = u"-10"_qs;
    f = compute(in);
    EXPECT_EQ(f.presentNature, ReactiveNature::capacitive);
    EXPECT_EQ(f.suggestedQc, 0);
    EXPECT_EQ(f.netQ, -10);

    // A Q this close to 0 falls within the tolerance for neutral, so a rounding residue is not
    // reported as inductive.
    in.pqQ = u"0.0000000005"_qs;
    EXPECT_EQ(compute(in).presentNature, ReactiveNature::neutral);

    // A target of 0 allows no reactive power: the whole Q is suggested.
    in.pqQ = u"75"_qs;
    in.pqCos = u"0"_qs;
    f = compute(in);
    EXPECT_EQ(f.pq.qTargetMag, 0);
    EXPECT_EQ(f.suggestedQc, 75);
    EXPECT_EQ(f.resultingNature, ReactiveNature::neutral);

    // Q already below the allowed amount: nothing suggested.
    in.pqCos = u"0.5"_qs;
    // At cos φ 0.5 the allowed Q is 100 × tan 60° = 173.2, well above 75; the suggestion stops at
    // 0 instead of going negative.
    f = compute(in);
    EXPECT_EQ(f.suggestedQc, 0);
    EXPECT_EQ(f.netQ, 75);

    EXPECT_EQ(natureOf(std::numeric_limits<double>::quiet_NaN()), ReactiveNature::neutral);
}

TEST(CompensationModel, ReportLimitsTheSuggestedQc)
{
    Inputs in;
    in.pqQ = u"1e15"_qs;
    EXPECT_GT(compute(in).suggestedQc, kReportQcLimit);
    EXPECT_EQ(compute(in, true).suggestedQc, kReportQcLimit);
}

TEST(CompensationModel, StepLists)
{
    EXPECT_EQ(s(calcStepList(150, 6, 12.5, StepScheme::binary11224), 2),
              u"8.33  +  8.33  +  16.67  +  16.67  +  33.33  +  66.67");
    EXPECT_EQ(s(calcStepList(150, 6, 12.5, StepScheme::equal), 2),
              u"25.00  +  25.00  +  25.00  +  25.00  +  25.00  +  25.00");
    EXPECT_EQ(s(calcStepList(0, 6, 12.5, StepScheme::binary12248), 2),
              u"12.50  +  25.00  +  25.00  +  50.00  +  100.00  +  200.00");
    // A reference step of 0 zeroes the list even though a total is given, but the six entries
    // remain.
    EXPECT_EQ(s(calcStepList(150, 6, 0, StepScheme::binary12248), 2),
              u"0.00  +  0.00  +  0.00  +  0.00  +  0.00  +  0.00");
    EXPECT_EQ(s(calcStepList(0, 3, 12.5, StepScheme::equal), 1), u"0.0  +  0.0  +  0.0");
    // Ten steps repeat the pattern from its start.
    EXPECT_EQ(s(calcStepList(0, 10, 1, StepScheme::binary12248), 0), u"1  +  2  +  2  +  4  +  8  +  16  +  32  +  64  +  1  +  2");
    // Negative totals and reference steps count by magnitude.
    EXPECT_EQ(s(calcStepList(-150, 6, -12.5, StepScheme::binary12248), 2), s(calcStepList(150, 6, 12.5, StepScheme::binary12248), 2));

    // The count is rounded, a half going up, and held within 1 to 24. Infinity is refused with
    // nullopt, not cut to 24.
    EXPECT_EQ(stepLimit(0), 1);
    EXPECT_EQ(stepLimit(-3), 1);
    EXPECT_EQ(stepLimit(30), 24);
    EXPECT_EQ(stepLimit(2.5), 3);
    EXPECT_EQ(stepLimit(std::numeric_limits<double>::infinity()), std::nullopt);

    Inputs in;
    in.stepTotal = QString();
    const Figures f = compute(in);
    EXPECT_EQ(fmt(2, f.stepListTotal), u"412.50");
    // The text overflows to infinity, stepLimit() refuses it, and the failure shows as an empty
    // list, a dash for the total and no optimiser result.
    in.stepCount = u"1e400"_qs;
    const Figures bad = compute(in);
    EXPECT_EQ(s(bad.stepList, 2), u"-");
    EXPECT_EQ(fmt(2, bad.stepListTotal), u"-");
    EXPECT_FALSE(bad.optim);
}

TEST(CompensationModel, Optimiser)
{
    struct Case
    {
        int limit;
        double target;
        const char16_t *picked;
        double sum, diff;
        OptimNote note;
    };
    // Ties and tolerances are the delicate rows. 6.2 picks nothing because 12.5 would miss by 6.3,
    // whereas 6.25 is an exact tie and goes up to 12.5; 37.5 with one step allowed ties between 25
    // and 50 and stays under. A target of 0.005 is near enough to nothing to count as perfect,
    // while exactly 0 has a note of its own.
    const Case cases[] = {
        {6, 150, u"50.0  +  100.0", 150, 0, OptimNote::perfect},
        {6, 162.5, u"12.5  +  50.0  +  100.0", 162.5, 0, OptimNote::perfect},
        {6, 175, u"75.0  +  100.0", 175, 0, OptimNote::perfect},
        {6, 125, u"25.0  +  100.0", 125, 0, OptimNote::perfect},
        {6, 225, u"25.0  +  100.0  +  100.0", 225, 0, OptimNote::perfect},
        {1, 37.5, u"25.0", 25, 12.5, OptimNote::under},
        {2, 37.5, u"12.5  +  25.0", 37.5, 0, OptimNote::perfect},
        {1, 300, u"100.0", 100, 200, OptimNote::under},
        {2, 130, u"25.0  +  100.0", 125, 5, OptimNote::under},
        {1, 60, u"50.0", 50, 10, OptimNote::under},
        {6, 5, u"-", 0, 5, OptimNote::under},
        {6, 6.2, u"-", 0, 6.2, OptimNote::under},
        {6, 6.25, u"12.5", 12.5, 6.25, OptimNote::over},
        {6, 18.75, u"25.0", 25, 6.25, OptimNote::over},
        {6, 0.005, u"-", 0, 0.005, OptimNote::perfect},
        {6, 0, u"-", 0, 0, OptimNote::zero},
        {6, -150, u"50.0  +  100.0", 150, 0, OptimNote::perfect},
    };
    for (const Case &c : cases) {
        const auto r = optimizeStandardSteps(c.limit, c.target);
        ASSERT_TRUE(r);
        EXPECT_EQ(joinPlus(r->picked, 1), QString::fromUtf16(c.picked)) << c.limit << " " << c.target;
        EXPECT_DOUBLE_EQ(r->sum, c.sum) << c.target;
        EXPECT_NEAR(r->diff, c.diff, 1e-12) << c.target;
        EXPECT_EQ(r->note, c.note) << c.target;
    }
    // Targets that are not finite or exceed kMaxOptimTarget give no result. The limit itself is
    // accepted and fills all 24 places: 24 × 100 = 2400.
    EXPECT_FALSE(optimizeStandardSteps(6, std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(optimizeStandardSteps(6, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(optimizeStandardSteps(6, kMaxOptimTarget + 1));
    const auto largest = optimizeStandardSteps(24, kMaxOptimTarget);
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->sum, 2400);
    EXPECT_EQ(largest->note, OptimNote::under);
}

TEST(CompensationModel, CurrentCapacitanceAndGuards)
{
    // A voltage or frequency of 0 would be a divisor, so these functions return 0 for it; a
    // negative voltage does the same, while a negative Q counts by magnitude.
    EXPECT_EQ(calcCapCurrentA(50, 0, PhaseMode::threePhase), 0);
    EXPECT_EQ(calcCapCurrentA(50, -400, PhaseMode::threePhase), 0);
    EXPECT_EQ(fmt(2, calcCapCurrentA(-50, 400, PhaseMode::threePhase)), u"72.17");
    EXPECT_EQ(calcCapUfPerPhase(50, 400, 0, CapConnection::delta), 0);
    EXPECT_EQ(calcCapUfPerPhase(50, 0, 50, CapConnection::delta), 0);
    EXPECT_EQ(fmt(1, calcCapUfPerPhase(-50, 400, 50, CapConnection::delta)), u"331.6");

    Inputs in;
    in.selFactor = u"0"_qs;
    EXPECT_EQ(compute(in).selectionCurrent, 0);
    in.selFactor = u"-1.3"_qs;
    EXPECT_EQ(compute(in).selectionCurrent, 0);
}

TEST(CompensationModel, TuningVoltageClassAndAdvice)
{
    EXPECT_EQ(fmt(1, calcTuningFreq(60, 7)), u"226.8");
    EXPECT_EQ(calcTuningFreq(50, 0), 0);
    EXPECT_EQ(calcTuningFreq(0, 7), 0);

    struct Case
    {
        double v, thdi, thdv, p;
        CapVoltage expected;
    };
    // From 440 up the class is 480 whatever the other values. The lower voltages here get 400,
    // raised to 440 by thdi of 10, thdv of 5 or p of 7; the limits are inclusive, as 9.99 with
    // 4.99 stays at 400.
    const Case cases[] = {
        {440, 0, 0, 0, CapVoltage::v480},  {480, 20, 9, 7, CapVoltage::v480}, {439.9, 0, 0, 0, CapVoltage::v400},
        {400, 10, 0, 0, CapVoltage::v440}, {400, 0, 5, 0, CapVoltage::v440},  {400, 9.99, 4.99, 0, CapVoltage::v400},
        {400, 0, 0, 7, CapVoltage::v440},  {400, 0, 0, 0, CapVoltage::v400},
        // 100 × (0.3 − 0.25) is 4.999999999999999 in double; it counts as 5.
        {400, 0, 100 * (0.3 - 0.25), 0, CapVoltage::v440},
    };
    for (const Case &c : cases)
        EXPECT_EQ(recommendCapVoltage(c.v, c.thdi, c.thdv, c.p), c.expected) << c.v << " " << c.thdi << " " << c.thdv;
    EXPECT_EQ(recommendCapVoltage(std::numeric_limits<double>::infinity(), 0, 0, 0), std::nullopt);

    EXPECT_TRUE(detuneAdvice(10, 0, 0).highThd);
    EXPECT_TRUE(detuneAdvice(0, 5, 0).highThd);
    EXPECT_FALSE(detuneAdvice(9, 4, 7).highThd);
    EXPECT_FALSE(detuneAdvice(0, 0, 0).practical7);
}

TEST(CompensationModel, Formatting)
{
    EXPECT_EQ(fmt(2, std::numeric_limits<double>::quiet_NaN()), u"-");
    EXPECT_EQ(fmt(2, std::numeric_limits<double>::infinity()), u"-");
    EXPECT_EQ(fmt(0, 2.5), u"3");
    EXPECT_EQ(fmt(2, 1.005), u"1.00"); // 1.005 is below the half in binary
    EXPECT_EQ(fmt(1, 0.25), u"0.3");
    EXPECT_EQ(joinPlus({}, 2), u"-");
    EXPECT_EQ(stdSizesText(), u"12.5, 25.0, 50.0, 75.0, 100.0");
    EXPECT_EQ(num(u" 1,5 "_qs), 1.5);
    EXPECT_EQ(num(u"1e2"_qs), 100);
    // Malformed text falls back to 0, but a number too large for a double is kept as infinity, so
    // that later steps can refuse it.
    EXPECT_EQ(num(u"--1"_qs), 0);
    EXPECT_TRUE(std::isinf(num(u"1e400"_qs)));
}
