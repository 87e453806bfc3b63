#include "screens/measurement/pt100.h"

#include "screens/measurement/pt100_table.h"

#include <cmath>

namespace {

// Linear interpolation over the first segment whose key column encloses x, scanning from the
// first row.
std::optional<double> interpolate(double x, double Pt100Row::*key, double Pt100Row::*value)
{
    const std::vector<Pt100Row> &table = pt100Table();
    if (x < table.front().*key || x > table.back().*key)
        return std::nullopt;
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        const Pt100Row &a = table[i];
        const Pt100Row &b = table[i + 1];
        if (a.*key <= x && x <= b.*key)
            return a.*value + (x - a.*key) * (b.*value - a.*value) / (b.*key - a.*key);
    }
    return std::nullopt; // not-a-number encloses nowhere
}

} // namespace

std::optional<double> Pt100Converter::temperatureToResistance(double celsius)
{
    return interpolate(celsius, &Pt100Row::temp, &Pt100Row::res);
}

std::optional<double> Pt100Converter::resistanceToTemperature(double ohm)
{
    return interpolate(ohm, &Pt100Row::res, &Pt100Row::temp);
}

double Pt100Converter::callendarVanDusen(double t, double r0)
{
    constexpr double a = 3.9083e-3;
    constexpr double b = -5.775e-7;
    constexpr double c = -4.183e-12;
    const double r = r0 * ((a * t + 1) + (b * t) * t);
    return t < 0 ? r + r0 * c * (t - 100) * t * t * t : r;
}

double Pt100Converter::toleranceClassA(double celsius)
{
    return 0.15 + 0.002 * std::fabs(celsius);
}

double Pt100Converter::toleranceClassB(double celsius)
{
    return 0.3 + 0.005 * std::fabs(celsius);
}
