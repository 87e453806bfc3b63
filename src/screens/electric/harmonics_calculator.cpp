#include "screens/electric/harmonics_calculator.h"
#include "core/compare.h"

#include "core/decimal_text.h"
#include "core/units.h"

#include <algorithm>
#include <cmath>

namespace harmonics {

namespace {

// √(first² + Σ x²), summed in order as written; where the squares leave a double's range (an
// overflow, or every square of a non-zero entry lost to zero), the same root scaled by the
// largest magnitude, so that any finite entries give a finite root.
double rootSumSquares(double first, const std::vector<double> &values)
{
    double sum = first * first;
    double largest = std::abs(first);
    for (double x : values) {
        sum += x * x;
        largest = std::max(largest, std::abs(x));
    }
    if ((std::isfinite(sum) && (sum > 0 || largest == 0)) || !std::isfinite(largest))
        return std::sqrt(sum);
    double scaled = (first / largest) * (first / largest);
    for (double x : values)
        scaled += (x / largest) * (x / largest);
    return std::sqrt(scaled) * largest;
}

// Bands of a percentage: na at or below 0, good below (or at) the first bound, warn up to the
// second, risk above. Compared after rounding to 12 significant digits.
Grade band(double value, double good, bool goodInclusive, double warn)
{
    if (!std::isfinite(value))
        return Grade::na;
    const double v = core::roundTo12Significant(value);
    if (v <= 0)
        return Grade::na;
    if (goodInclusive ? v <= good : v < good)
        return Grade::good;
    if (v <= warn)
        return Grade::warn;
    return Grade::bad;
}

} // namespace

const std::vector<int> &maxOrderChoices()
{
    static const std::vector<int> choices{15, 25, 35, 50};
    return choices;
}

QString unitText(HarmonicMode mode)
{
    return mode == HarmonicMode::current ? u"A"_qs : u"V"_qs;
}

double parse(const QString &text)
{
    return core::parseUnitValue(text).value_or(0.0);
}

Values::Values(const Inputs &in)
    : mode(in.mode)
    , fund(parse(in.fund))
    , il(parse(in.il))
    , peak(parse(in.peak))
{
    for (int h = 2; h <= in.maxOrder; ++h) {
        const std::size_t i = std::size_t(h - 2);
        harmonics.push_back(i < in.harmonics.size() ? parse(in.harmonics[i]) : 0.0);
    }
}

double calcThd(const Values &v)
{
    const double a = std::abs(v.fund);
    if (a <= 0)
        return 0;
    return rootSumSquares(0, v.harmonics) / a;
}

double calcTdd(const Values &v)
{
    if (v.mode != HarmonicMode::current)
        return 0;
    const double i = std::abs(v.il);
    if (i <= 0)
        return 0;
    return rootSumSquares(0, v.harmonics) / i;
}

double calcRmsFromHarmonics(const Values &v)
{
    return rootSumSquares(v.fund, v.harmonics);
}

double calcDistortionRms(const Values &v)
{
    return rootSumSquares(0, v.harmonics);
}

double calcCrestFactor(const Values &v)
{
    const double p = std::abs(v.peak);
    const double r = calcRmsFromHarmonics(v);
    if (r <= 0 || p <= 0)
        return 0;
    return p / r;
}

double calcKFactor(const Values &v)
{
    if (v.mode != HarmonicMode::current)
        return 0;
    const double a = std::abs(v.fund);
    if (a <= 0)
        return 0;
    double k = 1.0;
    int h = 2;
    for (double x : v.harmonics) {
        const double r = std::abs(x) / a;
        k += double(h * h) * (r * r);
        ++h;
    }
    return k;
}

Figures calcFigures(const Values &v)
{
    return {calcThd(v), calcTdd(v), calcRmsFromHarmonics(v), calcDistortionRms(v), calcCrestFactor(v), calcKFactor(v)};
}

std::vector<std::pair<int, double>> calcIndividualPercentOfFund(const Values &v)
{
    const double a = std::abs(v.fund);
    std::vector<std::pair<int, double>> out;
    int h = 2;
    for (double x : v.harmonics)
        out.emplace_back(h++, a > 0 ? std::abs(x) / a : 0.0);
    return out;
}

QString pct(double fraction)
{
    return core::toFixed(fraction * 100, 2) + u'%';
}

Grade gradeThd(double thd)
{
    return band(100 * thd, 5, false, 10);
}

Grade gradeTdd(double tdd)
{
    return band(100 * tdd, 8, false, 12);
}

Grade gradeKFactor(double k)
{
    return band(k, 4, true, 13);
}

Grade gradeCrestFactor(double cf)
{
    return band(cf, 2, true, 2.5);
}

Grade gradeOrder(double ratio)
{
    return band(100 * ratio, 5, false, 10);
}

Grade gradeRmsTotal(double rms)
{
    return std::isfinite(rms) && rms > 0 ? Grade::good : Grade::na;
}

Grade gradeRmsDistortion(double rms)
{
    return std::isfinite(rms) && rms > 0 ? Grade::warn : Grade::na;
}

unsigned gradeColor(Grade grade)
{
    switch (grade) {
    case Grade::good:
        return 0x16A34A;
    case Grade::warn:
        return 0xF59E0B;
    case Grade::bad:
        return 0xDC2626;
    case Grade::na:
        break;
    }
    return 0x94A3B8;
}

bool showsFactor(double value)
{
    return value > 0 || std::isnan(value);
}

} // namespace harmonics
