/*
 * Converts by choosing a polynomial for the type and the value and evaluating it. Type C has its
 * own coefficients and exact bounds, while the other letters search the stored sets with a small
 * tolerance. No state is kept between calls, and a failure is an empty optional.
 */
#include "screens/measurement/thermocouple_converter.h"

#include "screens/measurement/thermocouple_its90.h"

#include <cmath>
#include <span>

namespace thermocouple {

namespace {

// Type C: °C to mV on 0 to 2300 °C and mV to °C on 0 to 36.931 mV.
constexpr double kTypeCDirect[] = {-2.8508982068349564e-4, 1.3399269198668894e-2, 1.2214353922012759e-5,
                                   -1.043962140950452e-8,  3.5767945903631794e-12, -4.9058085554296805e-16};
constexpr double kTypeCInverse[] = {1.0296628317468555,  70.60566658775613,    -2.4379417766489446,
                                    0.13615720688375876, -3.427698856704606e-3, 3.684898197345995e-5};

// Σ c[i]·x^i, added from i = 0 upward.
double polynomial(std::span<const double> c, double x)
{
    // pow(0, 0) is 1, so at x = 0 the sum is c[0]: kTypeCInverse gives about 1.03 °C at 0 mV.
    double sum = 0;
    for (std::size_t i = 0; i < c.size(); ++i)
        sum += c[i] * std::pow(x, double(i));
    return sum;
}

// The single upper-case letter of a type, or 0.
char typeLetter(QStringView type)
{
    const QString upper = type.toString().toUpper();
    if (upper.size() != 1)
        return 0;
    const char16_t c = upper.front().unicode();
    // The view stops before the array's terminating zero, so only the nine letters are compared.
    for (char16_t t : std::u16string_view(types))
        if (c == t)
            return char(c);
    return 0;
}

// The first fitting set wins, so the stored order decides at a shared bound. With a maximum of
// 1372, a value of 1372.0000005 still fits.
const its90::Set *findSet(std::span<const its90::Set> sets, char type, double x)
{
    for (const its90::Set &set : sets) {
        if (set.type != type)
            continue;
        // A NaN fails both comparisons.
        if (set.min - rangeTolerance <= x && x <= set.max + rangeTolerance)
            return &set;
    }
    return nullptr;
}

} // namespace

std::optional<double> ThermocoupleConverter::temperatureToMillivolt(QStringView type, double t)
{
    const char letter = typeLetter(type);
    if (letter == 0)
        return std::nullopt;
    if (letter == 'C') {
        // No tolerance here: 2300 converts, 2300.0000005 does not.
        if (t < typeCTemperatureRange.min || t > typeCTemperatureRange.max)
            return std::nullopt;
        return polynomial(kTypeCDirect, t);
    }
    const its90::Set *set = findSet(its90::directSets(), letter, t);
    if (!set)
        return std::nullopt;
    double e = polynomial(set->coefficients, t);
    // Only this set of type K takes the extra exponential term. The bounds are compared exactly,
    // so changing them in the stored set without changing them here would drop the term.
    if (letter == 'K' && Range{set->min, set->max} == Range{0, 1372}) {
        const its90::Exponential &k = its90::typeKExponential;
        e += k.a0 * std::exp(k.a1 * (t - k.a2) * (t - k.a2));
    }
    return e;
}

std::optional<double> ThermocoupleConverter::millivoltToTemperature(QStringView type, double e)
{
    const char letter = typeLetter(type);
    if (letter == 0)
        return std::nullopt;
    if (letter == 'C') {
        if (e < typeCVoltageRange.min || e > typeCVoltageRange.max)
            return std::nullopt;
        return polynomial(kTypeCInverse, e);
    }
    const its90::Set *set = findSet(its90::inverseSets(), letter, e);
    if (!set)
        return std::nullopt;
    // Here type K needs no extra term; the polynomial alone gives the temperature.
    return polynomial(set->coefficients, e);
}

} // namespace thermocouple
