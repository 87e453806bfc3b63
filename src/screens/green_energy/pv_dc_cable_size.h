#pragma once

// DC cable size by the allowed voltage drop of the out-and-back loop.

#include <array>
#include <optional>

namespace pv_dc_cable {

enum class CableMaterial { copper, aluminum };

// m/(Ω·mm²): 56 for copper, 35 for aluminium.
double conductivity(CableMaterial material);

constexpr std::array<double, 15> kSizes{1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240};

struct Result
{
    double required = 0;  // mm²
    double size = 0;      // the first standard size at least the required one; 240 above all
    double dropVolts = 0;
    double dropPercent = 0;
};

Result calculate(double current, double voltage, double length, double allowedPercent, CableMaterial material);

// The inputs to blame when a result is not finite (a product overflowing, a divisor lost to
// zero): each input without which the results would be finite; where no one input is, those of
// the loop's length and current, of its allowed drop, or all when only their quotient
// overflows. None when every result is finite.
struct Unusable
{
    bool current = false;
    bool voltage = false;
    bool length = false;
    bool allowed = false;
    bool any() const { return current || voltage || length || allowed; }
};
Unusable unusableInputs(const Result &result, double current, double voltage, double length, double allowedPercent,
                        CableMaterial material);

// Met when the drop is at most the limit; no limit always meets it; a drop that is no number never.
bool targetMet(double dropPercent, std::optional<double> allowedPercent);

} // namespace pv_dc_cable
