#pragma once

// Radioactive decay of one isotope: what is left after a time, and the times to a percentage
// and to a k-fold reduction.

#include <QString>

#include <vector>

namespace radioactive_decay {

struct Isotope
{
    const char16_t *name;
    double halfLifeYears;
};

// The twenty isotopes in the order of the drop-down.
const std::vector<Isotope> &isotopes();
// The half-life of a named isotope in years (the first one's for an unknown name).
double halfLife(const QString &name);

// A field's number (a comma read as the point); the fallback when it is empty, unreadable or
// not finite.
double parse(const QString &text, double fallback);

struct Result
{
    double halfLife = 0;
    double lambda = 0;      // per year
    double remaining = 0;   // N(t)
    double ratio = 0;       // N(t)/N₀, not a number while N₀ ≤ 0
    double timeToPercent = 0; // years, not a number outside 0 < X < 100
    double timeForFactor = 0; // years, not a number while k ≤ 1
};

Result calculate(const QString &isotope, const QString &n0, const QString &t, const QString &x, const QString &k);

// Display: "—" when not finite; the decimals (0 to 12) grow until a non-zero value shows a
// digit; trailing zeros after the point and a bare point dropped.
QString fmt(double value, int decimals = 3);

} // namespace radioactive_decay
