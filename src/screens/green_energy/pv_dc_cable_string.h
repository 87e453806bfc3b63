#pragma once

// The smallest DC string cable of eight standard sizes whose voltage drop stays within a limit.

#include <array>
#include <optional>

namespace pv_dc_string {

enum class DcConductor { copper, aluminum };

constexpr std::array<double, 8> kSizes{2.5, 4, 6, 10, 16, 25, 35, 50};

// Ω/km: IEC 60228 class 2 copper (× 1.61 for aluminium); an unknown size takes 50 mm²'s.
double rOhmPerKm(double size, DcConductor conductor);

// The whole number nearest to the count (halves away from zero), at least 1.
double stringCount(double parallel);

struct Inputs
{
    double imp = 10.5;  // A
    double vmpp = 550;  // V
    double parallel = 1;
    double length = 30; // m, one way
    double limit = 1.5; // %
    DcConductor conductor = DcConductor::copper;
};

struct SizeDrop
{
    double size = 0;
    double dropVolts = 0;
    double dropPercent = 0;
    double lossWatts = 0;
};
SizeDrop dropAt(const Inputs &in, double size);

struct Result
{
    SizeDrop chosen;
    bool met = false; // false: 50 mm² shown though it misses the limit
};
Result calculate(const Inputs &in);

// A size of the comparison table passes when the limit is not above 0 or its drop is within it.
bool tablePasses(double dropPercent, double limit);

} // namespace pv_dc_string
