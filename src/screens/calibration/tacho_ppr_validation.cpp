/*
 * Builds the report of a tachometer pulse check from plain numbers and a lookup for the translated
 * texts. A missing input arrives as not a number and travels through the arithmetic, where small
 * helpers reject it, count it as zero in an uncertainty sum or print it as a dash. The mechanical
 * and the instrumental section are worked out one after the other, each starting from a fallback
 * line that stands when its inputs do not suffice. Their two uncertainties then pick the closing
 * suggestion.
 */
#include "screens/calibration/tacho_ppr_validation.h"

#include "core/compare.h"
#include "core/decimal_text.h"
#include "screens/calibration/calibration_numbers.h"

#include <cmath>
#include <limits>

namespace tacho_ppr {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A figure with its decimals; one with no value (no pulse to divide by, a product past the
// largest number) reads as the long dash.
QString f(double v, int decimals = 6)
{
    return core::fixedOrDash(v, decimals, core::kLongDash);
}

// Zero fails as well as a blank, so a value that passes can serve as a divisor.
bool valid(double v)
{
    return std::isfinite(v) && v > 0;
}

// For uncertainty sums, where a missing term must add nothing instead of spoiling the total.
double orZero(double v)
{
    return std::isfinite(v) ? v : 0;
}

} // namespace

QString resultText(const Inputs &in, const Texts &t, const Tags &tags)
{
    const QString nl = u"\n"_qs;
    const QString bullet = u"• "_qs;
    const double e = std::isfinite(in.ppm) && in.ppm >= 0 ? in.ppm * 1e-6 : kNaN;
    const double ePart = orZero(e);
    // A blank average or one below 1 counts as 1, because it divides the resolution term.
    const double m = std::isfinite(in.average) && in.average >= 1 ? in.average : 1;
    double dt = kNaN;
    // Resolution in seconds; the tick wins when both are given. A 100 ns tick and a 10 MHz time
    // base both give 1e-7.
    if (valid(in.tick))
        dt = in.tick * 1e-9;
    else if (valid(in.tbFreq))
        dt = 1 / in.tbFreq;

    // Mechanical method.
    QString mech = bullet + t(41);
    // If this is still not a number at the end, the method gave no result, and the suggestion is
    // chosen accordingly.
    double uMech = kNaN;
    const double rpmRef = in.rpmRef, gate = in.gate, n = in.pulses, nominal = in.pprNominal;
    if (std::isfinite(rpmRef) && std::isfinite(gate) && std::isfinite(n) && gate > 0 && rpmRef > 0) {
        const double revs = rpmRef * gate / 60;
        if (std::abs(revs) < 1e-12) {
            mech = bullet + t(51);
        } else {
            // With 600 RPM, a 10 s gate and 1000 pulses, revs is 100 and actual is 10.
            const double actual = n / revs;
            const double q = n > 0 ? 1 / n : kNaN;
            const double qT = valid(dt) ? dt / gate : 0;
            // In percent: those 1000 pulses give 0.1 and 50 ppm gives 0.005, so 0.105 when no
            // resolution is known.
            uMech = (orZero(q) + ePart + qT) * 100;
            QString tail;
            if (valid(nominal)) {
                const double expected = nominal * revs;
                const double diffPct = std::abs(expected) > 1e-12 ? (n - expected) / expected * 100 : kNaN;
                tail = bullet + t(42) + u": "_qs + f(expected, 2) + u" pulse"_qs + nl;
                tail += bullet + t(43) + u": "_qs + f(n - expected, 2) + u" pulse  (≈ %"_qs + f(diffPct, 3) + u')' + nl;
                tail += bullet + t(44) + u" (RPM_corr = RPM_meas × k): k = "_qs + f(nominal / actual, 6) + nl;
                tail += bullet + t(45) + u": ≈ "_qs + f(actual, 3) + nl;
            } else {
                tail = bullet + t(46);
            }
            mech = bullet + t(6) + u": "_qs + f(gate, 3) + u" s  →  "_qs + t(47) + u" ≈ "_qs + f(revs)
                   + u"  • Pulse N = "_qs + f(n, 0) + nl;
            mech += bullet + t(48) + u": "_qs + f(actual) + nl;
            mech += bullet + t(49) + u": ≈ %"_qs + f(uMech, 3) + u"   ["_qs + t(50) + u" → 1/N="_qs + f(q * 100, 3)
                    + u"%, ppm="_qs + f(ePart * 100, 3) + u"%, Δt/T="_qs + f(qT * 100, 3) + u"%]"_qs + nl;
            mech += tail;
        }
    }

    // Instrumental method.
    QString inst = bullet + t(52);
    double uInst = kNaN;
    double fSig = valid(in.freq) ? in.freq : kNaN;
    const bool fromPeriod = valid(in.period);
    // The period is in ms and replaces an entered frequency: 2 ms gives 500 Hz.
    if (fromPeriod)
        fSig = 1000 / in.period;
    if (valid(fSig) || (valid(rpmRef) && valid(nominal))) {
        // Without a signal the period comes from the reference speed: 600 RPM at 10 pulses is 100
        // Hz, so 0.01 s. p is read only where fSig is valid.
        const double tp = valid(fSig) ? 1 / fSig : 1 / (rpmRef * nominal / 60);
        const double p = fSig * 60;
        QString s1, s2;
        if (valid(fSig) && valid(rpmRef)) {
            s1 = bullet + t(53) + u": "_qs + f(p / rpmRef);
            if (valid(nominal))
                s1 += nl + u"  – "_qs + t(54) + u" = "_qs + f(nominal / (p / rpmRef), 6)
                      + u"  (RPM_corr = RPM_meas × k)"_qs;
        }
        if (valid(fSig) && valid(in.rpmMeas)) {
            const double kScale = valid(rpmRef) ? rpmRef / in.rpmMeas : kNaN;
            s2 = bullet + t(56) + u": "_qs + f(p / in.rpmMeas) + nl;
            s2 += u"  – "_qs + t(55) + u" (RPM_corr = RPM_meas × k): k = "_qs + f(kScale, 6);
            if (valid(nominal))
                s2 += u" | "_qs + t(54) + u" = "_qs + f(nominal / (p / in.rpmMeas), 6);
        }
        double res = kNaN;
        // An extreme product can make tp zero or infinite; uInst then stays without a value and
        // text 59 is shown.
        if (std::isfinite(tp) && tp > 0) {
            res = valid(dt) ? dt / tp / m : kNaN;
            uInst = (orZero(res) + ePart) * 100;
        }
        const QString s3 = std::isfinite(tp)
                               ? bullet + t(57) + u" ≈ "_qs + f(tp * 1000, 6) + u" ms, M="_qs + f(m, 0)
                               : bullet + t(58);
        const QString s4 = std::isfinite(uInst) ? bullet + t(49) + u": ≈ %"_qs + f(uInst, 3) + u"   ["_qs + t(50)
                                                      + u" → Δt/T/M="_qs + f(orZero(res) * 100, 3) + u"%, ppm="_qs
                                                      + f(ePart * 100, 3) + u"%]"_qs
                                                : bullet + t(59);
        inst = bullet + t(64) + u": "_qs + f(fSig, 3) + u" Hz "_qs;
        if (fromPeriod)
            inst += u'(' + t(65) + u')';
        inst += nl + s1 + nl + s2 + nl + s3 + nl + s4 + nl;
    }

    // Stays empty when neither method has an uncertainty.
    QString advice;
    if (std::isfinite(uMech) && std::isfinite(uInst))
        advice = bullet + (core::less12(uInst, uMech) ? t(60) : t(61));
    else if (std::isfinite(uMech))
        advice = bullet + t(62);
    else if (std::isfinite(uInst))
        advice = bullet + t(63);

    return u"**"_qs + t(1) + u"**"_qs + nl + nl + u'[' + tags.mechanical + u"] "_qs + t(2) + nl + mech + nl + u'['
           + tags.instrumental + u"] "_qs + t(12) + nl + inst + nl + advice + nl;
}

} // namespace tacho_ppr
