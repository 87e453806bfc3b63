/*
 * Checks the harmonic distortion calculations and their grades without a screen. The tests fill an
 * Inputs with typed texts, run the calc functions on it and pass the resulting numbers to the
 * matching grade functions. Many expectations rest on one shared spectrum whose figures can be
 * worked out by hand; a test copies it and changes a field to reach an edge case. Ratios stay
 * fractions until pct writes them as percentages. A THD of zero or NaN is graded na instead of
 * good, which is why number and grade are checked together.
 */
#include "screens/electric/harmonics_calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace harmonics;

namespace {

// The list starts at the second order, so order n sits at index n - 2 and 24 entries reach order
// 25. With the 5th at 20 and the 7th at 14 the distortion is sqrt(400 + 196) = 24.4131, which many
// values below build on.
Inputs spectrum(HarmonicMode mode = HarmonicMode::current)
{
    Inputs in;
    in.mode = mode;
    in.fund = u"100"_qs;
    in.harmonics.assign(24, u"0"_qs);
    in.harmonics[5 - 2] = u"20"_qs;
    in.harmonics[7 - 2] = u"14"_qs;
    in.il = u"200"_qs;
    in.peak = u"150"_qs;
    return in;
}

QString f4(double v)
{
    return QString::number(v, 'f', 4);
}

} // namespace

TEST(HarmonicsModel, Defaults)
{
    Inputs in;
    in.harmonics.assign(24, u"0"_qs);
    EXPECT_EQ(pct(calcThd(in)), u"0.00%");
    EXPECT_EQ(gradeThd(calcThd(in)), Grade::na);
    EXPECT_EQ(gradeTdd(calcTdd(in)), Grade::na);
    // No fundamental is set in this test, so the 10 comes from the value Inputs starts with.
    EXPECT_EQ(calcRmsFromHarmonics(in), 10);
    EXPECT_EQ(gradeRmsTotal(calcRmsFromHarmonics(in)), Grade::good);
    EXPECT_EQ(gradeRmsDistortion(calcDistortionRms(in)), Grade::na);
    EXPECT_EQ(calcCrestFactor(in), 0);
    EXPECT_EQ(gradeCrestFactor(0), Grade::na);
    EXPECT_EQ(calcKFactor(in), 1.0);
    EXPECT_EQ(gradeKFactor(1.0), Grade::good);
    EXPECT_FALSE(showsFactor(0));
    EXPECT_TRUE(showsFactor(std::numeric_limits<double>::quiet_NaN()));
}

TEST(HarmonicsModel, SpectrumInBothModes)
{
    const Inputs in = spectrum();
    EXPECT_EQ(pct(calcThd(in)), u"24.41%");
    EXPECT_EQ(gradeThd(calcThd(in)), Grade::bad);
    // THD relates the distortion to the fundamental, 24.4131 / 100; TDD relates it to il, 24.4131
    // / 200 = 12.21 %.
    EXPECT_EQ(pct(calcTdd(in)), u"12.21%");
    EXPECT_EQ(gradeTdd(calcTdd(in)), Grade::bad);
    // sqrt(100² + 596) = 102.9369, and the crest factor divides the peak by it: 150 / 102.9369 =
    // 1.4572.
    EXPECT_EQ(f4(calcRmsFromHarmonics(in)), u"102.9369");
    EXPECT_EQ(f4(calcDistortionRms(in)), u"24.4131");
    EXPECT_EQ(f4(calcCrestFactor(in)), u"1.4572");
    EXPECT_EQ(gradeCrestFactor(calcCrestFactor(in)), Grade::good);
    // Squared ratios weighted by the squared order, taken against the fundamental and not the
    // total RMS: 1 + 0.04 × 25 + 0.0196 × 49 = 2.9604.
    EXPECT_EQ(f4(calcKFactor(in)), u"2.9604");
    EXPECT_EQ(gradeKFactor(calcKFactor(in)), Grade::good);
    for (const auto &[order, ratio] : calcIndividualPercentOfFund(in)) {
        if (order == 5 || order == 7) {
            EXPECT_DOUBLE_EQ(ratio, order == 5 ? 0.20 : 0.14);
            EXPECT_EQ(gradeOrder(ratio), Grade::bad);
        } else {
            EXPECT_EQ(ratio, 0) << order;
            EXPECT_EQ(gradeOrder(ratio), Grade::na);
        }
    }

    const Inputs v = spectrum(HarmonicMode::voltage);
    EXPECT_EQ(calcThd(v), calcThd(in));
    EXPECT_EQ(calcRmsFromHarmonics(v), calcRmsFromHarmonics(in));
    EXPECT_EQ(calcCrestFactor(v), calcCrestFactor(in));
    // In voltage mode these two return 0 even though il and the fundamental are filled in.
    EXPECT_EQ(calcTdd(v), 0);
    EXPECT_EQ(calcKFactor(v), 0);
    EXPECT_EQ(unitText(HarmonicMode::voltage), u"V");
}

TEST(HarmonicsModel, SignsZerosAndParsing)
{
    Inputs in = spectrum();
    in.fund = u"-100"_qs;
    in.peak = u"-150"_qs;
    EXPECT_EQ(calcThd(in), calcThd(spectrum()));
    EXPECT_EQ(calcKFactor(in), calcKFactor(spectrum()));
    EXPECT_EQ(calcCrestFactor(in), calcCrestFactor(spectrum()));

    // Zero, empty and unreadable text act alike: the ratios to the fundamental become 0 instead of
    // dividing by zero, while the RMS keeps the harmonics, sqrt(596).
    for (const QString &fund : {u"0"_qs, QString(), u"abc"_qs}) {
        in.fund = fund;
        EXPECT_EQ(calcThd(in), 0);
        EXPECT_EQ(calcKFactor(in), 0);
        for (const auto &[order, ratio] : calcIndividualPercentOfFund(in))
            EXPECT_EQ(ratio, 0);
        EXPECT_EQ(f4(calcRmsFromHarmonics(in)), u"24.4131");
        EXPECT_EQ(f4(calcDistortionRms(in)), u"24.4131");
    }

    in = spectrum();
    for (const QString &il : {u"0"_qs, QString(), u"x"_qs}) {
        in.il = il;
        EXPECT_EQ(calcTdd(in), 0);
    }
    in.peak = QString();
    EXPECT_EQ(calcCrestFactor(in), 0);

    EXPECT_EQ(parse(u"1,5"_qs), 1.5);
    EXPECT_EQ(parse(u"  2.5 "_qs), 2.5);
    EXPECT_EQ(parse(u"abc"_qs), 0);
    EXPECT_EQ(parse(u"1e2"_qs), 100);
}

TEST(HarmonicsModel, OnlyOrdersUpToTheHighestCount)
{
    Inputs in = spectrum();
    // 49 entries reach order 50, but maxOrder decides what counts. At 15 the 20th order drops out,
    // leaving 20 and the 14 ratios of orders 2 to 15; at 25 it joins in, sqrt(900 + 400).
    in.harmonics.assign(49, u"0"_qs);
    in.harmonics[20 - 2] = u"30"_qs;
    in.harmonics[5 - 2] = u"20"_qs;
    in.maxOrder = 15;
    EXPECT_EQ(calcDistortionRms(in), 20);
    EXPECT_EQ(calcIndividualPercentOfFund(in).size(), 14u);
    in.maxOrder = 25;
    EXPECT_EQ(f4(calcDistortionRms(in)), f4(std::sqrt(1300.0)));
}

TEST(HarmonicsModel, GradeBoundaries)
{
    struct Case
    {
        Grade (*grade)(double);
        double value;
        Grade expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The warn band includes both of its ends for THD (5 % and 10 %) and TDD (8 % and 12 %),
    // whereas a K-factor of exactly 4 is still good.
    const Case cases[] = {
        {gradeThd, 0.049, Grade::good},      {gradeThd, 0.05, Grade::warn},  {gradeThd, 0.10, Grade::warn},
        {gradeThd, 0.1001, Grade::bad},      {gradeThd, 0, Grade::na},       {gradeThd, nan, Grade::na},
        {gradeThd, inf, Grade::na},
        // 0.3 − 0.25 is 0.04999999999999999 in double: still 5 %.
        {gradeOrder, 0.3 - 0.25, Grade::warn},
        {gradeTdd, 0.0799, Grade::good},     {gradeTdd, 0.08, Grade::warn},  {gradeTdd, 0.12, Grade::warn},
        {gradeTdd, 0.1201, Grade::bad},
        {gradeKFactor, 4, Grade::good},      {gradeKFactor, 4.01, Grade::warn}, {gradeKFactor, 13, Grade::warn},
        {gradeKFactor, 13.01, Grade::bad},
        {gradeCrestFactor, 2, Grade::good},  {gradeCrestFactor, 2.5, Grade::warn}, {gradeCrestFactor, 2.51, Grade::bad},
        {gradeCrestFactor, -1, Grade::na},
        {gradeRmsTotal, 1e-9, Grade::good},  {gradeRmsTotal, nan, Grade::na},
        {gradeRmsDistortion, 1e-9, Grade::warn}, {gradeRmsDistortion, 0, Grade::na},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.grade(c.value), c.expected) << c.value;

    // A 5 % order from typed values: X1 = 100, X5 = 5.
    Inputs in;
    in.fund = u"100"_qs;
    in.harmonics.assign(24, u"0"_qs);
    in.harmonics[3] = u"5"_qs;
    EXPECT_EQ(gradeThd(calcThd(in)), Grade::warn);
    EXPECT_EQ(gradeColor(Grade::warn), 0xF59E0Bu);
    EXPECT_EQ(gradeColor(Grade::na), 0x94A3B8u);
}

TEST(HarmonicsModel, OverflowNeverGrades)
{
    Inputs in;
    in.harmonics.assign(24, u"0"_qs);
    // 1e400 exceeds the range of a double. Reading it as 0 would give a THD of 0; the infinite
    // values divide to NaN instead, which has to end as na and not as a real grade.
    in.fund = u"1e400"_qs;
    in.harmonics[0] = u"1e400"_qs;
    EXPECT_TRUE(std::isnan(calcThd(in)));
    EXPECT_EQ(pct(calcThd(in)), u"NaN%");
    EXPECT_EQ(gradeThd(calcThd(in)), Grade::na);
    EXPECT_EQ(gradeKFactor(calcKFactor(in)), Grade::na);
}
