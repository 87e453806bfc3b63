#pragma once

// The string short-circuit current: the module's Isc at STC corrected to an irradiance and a
// cell temperature, times the parallel strings, times a safety factor.

#include <QString>

#include <optional>

namespace pv_string_isc {

enum class SafetyFactorMode { none, nec125, nec156 };

// 1.00, 1.25 and exactly 1.56 (not 1.25 x 1.25).
double factorOf(SafetyFactorMode mode);

// Trims and reads a whole number; blanks inside and decimal points make it unreadable.
std::optional<qint64> readCount(const QString &text);

struct Inputs
{
    std::optional<double> iscStc;
    std::optional<qint64> np;
    std::optional<double> g;
    std::optional<double> tcell;
    std::optional<double> alpha;
    SafetyFactorMode mode = SafetyFactorMode::nec156;
};

// outsideLinearRange: 1 + alpha / 100 x (Tcell - 25) is below zero, where the linear
// temperature correction turns the current negative.
enum class Error { invalid, posRequired, gNegative, outsideLinearRange };

struct Result
{
    double iscStc = 0;
    qint64 np = 0;
    double g = 0;
    double tcell = 0;
    double alpha = 0;
    double ratio = 0;
    double deltaT = 0;
    double oneString = 0;
    double array = 0;
    double design = 0;
    bool alphaNegative = false;
    bool highIrradiance = false; // G above 1200 W/m²
};

struct Outcome
{
    std::optional<Error> error;
    Result result;
};

// A missing, unreadable or not finite value, or a current that is not finite: invalid. The
// checks go in this order: invalid, posRequired, gNegative, outsideLinearRange.
Outcome calculate(const Inputs &in);

} // namespace pv_string_isc
