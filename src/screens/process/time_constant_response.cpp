/*
 * Computes step response times for a single time constant and, when entries are given, for a
 * combined one. The single τ is a condition for everything: if it is refused, the composite part
 * is not calculated either. fmt() and prettyTime() then turn the optional values into text.
 */
#include "screens/process/time_constant_response.h"

#include "core/compare.h"
#include "core/decimal_text.h"
#include "screens/process/process_page_parts.h"

#include <cmath>

namespace time_constant {

namespace {

double timeTo(double tau, double fraction)
{
    // Solves 1 - exp(-t/τ) = fraction for t, so the fraction must stay below 1. With τ = 10 and
    // 0.90 it gives 23.03.
    return -tau * std::log(1 - fraction);
}

} // namespace

Results calculate(const QString &tau, const QString &tauP, const QString &tauS, const QString &tauT)
{
    Results r;
    const auto t = process::readNumber(tau);
    // A τ that is not finite gives no times either.
    if (!t || !std::isfinite(*t) || *t <= 0) {
        r.refused = true;
        return r;
    }
    r.tau = *t;
    r.t63 = timeTo(*t, 0.632);
    r.t90 = timeTo(*t, 0.90);
    r.t95 = timeTo(*t, 0.95);
    r.t98 = timeTo(*t, 0.98);

    const double p = process::readNumber(tauP).value_or(0);
    const double s = process::readNumber(tauS).value_or(0);
    const double m = process::readNumber(tauT).value_or(0);
    if (p > 0)
        r.tauP = p;
    if (s > 0)
        r.tauS = s;
    if (m > 0)
        r.tauT = m;
    const double eq = (p > 0 || s > 0 || m > 0) ? std::sqrt(p * p + s * s + m * m) : 0;
    // Entries of 3 and 4 give 5. A NaN beside a positive entry makes the root NaN, which fails
    // this test and leaves the composite results empty.
    if (eq > 0) {
        r.tauEq = eq;
        r.t90Eq = timeTo(eq, 0.90);
        r.t95Eq = timeTo(eq, 0.95);
        r.t98Eq = timeTo(eq, 0.98);
    }
    return r;
}

QString fmt(std::optional<double> value)
{
    return core::commaFixed(value, 2);
}

core::TimeUnitWords reportTimeUnits()
{
    return {u"s"_qs, u"dk"_qs, u"saat"_qs};
}

QString prettyTime(std::optional<double> seconds, const core::TimeUnitWords &units)
{
    if (!seconds || !std::isfinite(*seconds))
        return u"-"_qs;
    if (core::less12(*seconds, 60))
        return fmt(*seconds) + u' ' + units.seconds;
    // 90 s becomes 1,50 in minutes, and 5400 s passes through 90 minutes to 1,50 in hours.
    const double minutes = *seconds / 60;
    if (core::less12(minutes, 60))
        return fmt(minutes) + u' ' + units.minutes;
    return fmt(minutes / 60) + u' ' + units.hours;
}

} // namespace time_constant
