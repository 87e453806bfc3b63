/*
 * Turns the typed field texts into five rows of height and weight, or into a message with no rows.
 * calculate() checks the inputs in a fixed order and stops at the first failure, so a message
 * names one problem at a time. cellText() and allFinite() then serve the screen that shows the
 * rows.
 */
#include "screens/calibration/displacer_calibration.h"

#include "core/decimal_text.h"
#include "screens/calibration/calibration_numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace displacer {

namespace {

bool positive(const std::optional<double> &v)
{
    return v && std::isfinite(*v) && *v > 0;
}

} // namespace

Outcome calculate(const Inputs &in)
{
    using calibration::readNumber;
    const bool interface = in.calibrationType == QStringView(kInterface);
    const std::optional<double> length = readNumber(in.length);
    const std::optional<double> diameter = readNumber(in.diameter);
    if (!positive(length) || !positive(diameter))
        return {Message::EnterAllValues, {}};
    std::optional<double> density, upper, lower;
    if (!interface) {
        density = readNumber(in.density);
        if (!positive(density))
            return {Message::EnterDensity, {}};
    } else {
        upper = readNumber(in.upperDensity);
        lower = readNumber(in.lowerDensity);
        if (!positive(upper) || !positive(lower))
            return {Message::EnterBothDensities, {}};
        // Strictly greater, so that h0 below stays under L and the five heights rise; equal
        // densities would give the same height five times.
        if (*upper <= *lower)
            return {Message::UpperMustBeGreater, {}};
    }

    const double L = *length;
    const double D = *diameter;
    const double radius = D / 2 / 1000;
    const double area = kPi * radius * radius;
    Outcome out;
    for (int p : {0, 25, 50, 75, 100}) {
        const double f = p / 100.0;
        Row row;
        row.percent = p;
        if (!interface) {
            // Millimetres become metres and the last factor turns kilograms into grams: L 500, D
            // 20 and density 1000 give 157.08 at 100 %.
            const double full = (L / 1000) * area * *density * 1000;
            row.heightMm = f * L;
            row.weightGram = f * full;
        } else {
            // With L 500, upper 1000 and lower 800, h0 is 400 and the heights are 400, 425, 450,
            // 475 and 500.
            const double h0 = (*lower / *upper) * L;
            const double h = f * (L - h0) + h0;
            const double a = area * 0.001;
            row.heightMm = h;
            row.weightGram = ((L - h) * a * *upper + h * a * *lower) * 1000;
        }
        out.rows.push_back(row);
    }
    return out;
}

QString cellText(double value)
{
    return core::fixedOrDash(value, 1, core::kLongDash);
}

bool allFinite(const Outcome &outcome)
{
    // An outcome without rows, as after a failed check, counts as finite.
    return std::all_of(outcome.rows.cbegin(), outcome.rows.cend(),
                       [](const Row &r) { return core::allFinite({r.heightMm, r.weightGram}); });
}

} // namespace displacer
