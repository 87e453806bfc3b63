#pragma once

// AC feeder sizing: line current, a standard breaker for 1.25 × Ib, and the smallest cable that
// carries the breaker after derating and keeps the voltage drop within the limit.

#include <QString>

#include <array>
#include <optional>

namespace pv_ac_breaker {

enum class PhaseType { single, three };
enum class ConductorMaterial { copper, aluminum };

struct CableSize
{
    double size;        // mm²
    double rCuOhmPerKm; // copper at 20 °C
    int ampCuA;
};

constexpr std::array<CableSize, 15> kCables{{{1.5, 12.1, 18},
                                             {2.5, 7.41, 24},
                                             {4, 4.61, 32},
                                             {6, 3.08, 41},
                                             {10, 1.83, 57},
                                             {16, 1.15, 76},
                                             {25, 0.727, 101},
                                             {35, 0.524, 125},
                                             {50, 0.387, 150},
                                             {70, 0.268, 195},
                                             {95, 0.193, 235},
                                             {120, 0.153, 275},
                                             {150, 0.124, 315},
                                             {185, 0.0991, 355},
                                             {240, 0.0754, 415}}};

constexpr std::array<int, 19> kBreakers{6, 10, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125, 160, 200, 250, 315, 400, 500, 630};

// The messages of the validators.
enum class FieldError { none, required, invalid, range01, rangePct };

// Above zero and finite.
FieldError reqPos(const QString &text);
// Above zero and at most 1.
FieldError req01(const QString &text);
// Above zero and at most 10.
FieldError reqPct(const QString &text);

// The first rating at least 1.25 × Ib; 630 above them all.
int pickBreaker(double ib);
// The table resistance (× 1.61 for aluminium); 0 for a size not in the table.
double rOhmPerKm(double size, ConductorMaterial material);
// 1 up to 30 °C (or when not applied), 0.82 from 50 °C, a straight line between.
double deratingFactor(bool apply, double ambient);

struct Inputs
{
    PhaseType phase = PhaseType::three;
    ConductorMaterial material = ConductorMaterial::copper;
    double power = 10;  // kW
    double voltage = 400;
    double pf = 0.98;
    double eff = 0.98;
    double length = 30; // m, one way
    double allowedDrop = 1.5; // %
    bool applyDerating = true;
    double ambient = 30; // °C
};

struct Result
{
    double ib = 0;
    int breaker = 0;
    bool aboveMax = false; // 1.25 × Ib exceeds the largest rating
    double size = 0;
    double resistance = 0; // Ω/km
    double dropVolts = 0;
    double dropPercent = 0;
    bool met = false; // false: no size passes both checks, 240 mm² proposed
};

// Ib = P × 1000 / (η × k × V × cosφ), k = 1 or √3.
double lineCurrent(const Inputs &in);
// Nothing when a result is not a finite number (an input too large or too small).
std::optional<Result> calculate(const Inputs &in);

} // namespace pv_ac_breaker
