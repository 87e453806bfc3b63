/*
 * Turns the typed tank height and four trip levels into deviations and hysteresis, then words the
 * advice. calculate either returns a full Result or names the input group at fault. feedback picks
 * catalogue lines by limits on that Result, and the small formatters shape its numbers.
 */
#include "screens/calibration/level_switch_calibration.h"

#include "core/decimal_text.h"
#include "screens/calibration/calibration_numbers.h"
#include "core/compare.h"

#include <cmath>
#include <optional>

namespace level_switch {

Outcome calculate(const Inputs &in)
{
    using calibration::readNumber;
    const std::optional<double> h = readNumber(in.tankHeight);
    // The height is a divisor below, so zero and negative values stop here. It is checked before
    // the levels, so its failure is reported first.
    if (!h || !std::isfinite(*h) || *h <= 0)
        return {Failure::TankHeight, {}};
    const std::optional<double> levels[] = {readNumber(in.expectedOn), readNumber(in.expectedOff),
                                            readNumber(in.measuredOn), readNumber(in.measuredOff)};
    for (const auto &v : levels)
        if (!v || !std::isfinite(*v))
            return {Failure::Levels, {}};
    const double expOn = *levels[0], expOff = *levels[1], measOn = *levels[2], measOff = *levels[3];
    const double H = *h;

    Result r;
    // Levels are in metres, height too: 1.490 measured against 1.500 expected at height 2.000
    // gives -10 mm and -0.5 %.
    const double dOn = measOn - expOn;
    const double dOff = measOff - expOff;
    r.errOnMm = dOn * 1000;
    r.errOffMm = dOff * 1000;
    r.errOnPct = dOn / H * 100;
    r.errOffPct = dOff / H * 100;
    r.maxAbsErrPct = std::max(std::fabs(r.errOnPct), std::fabs(r.errOffPct));
    r.meanAbsErrPct = (std::fabs(r.errOnPct) + std::fabs(r.errOffPct)) / 2;
    const double hysteresis = std::fabs(measOn - measOff);
    r.hysteresisMm = 1000 * hysteresis;
    r.hysteresisPct = hysteresis / H * 100;

    // Overflow of typed values: the levels' results first, then those divided by the height.
    for (double v : {r.errOnMm, r.errOffMm, r.hysteresisMm})
        if (!std::isfinite(v))
            return {Failure::Levels, {}};
    // Finite levels can still overflow once divided by a very small height, so the height is
    // blamed here.
    for (double v : {r.errOnPct, r.errOffPct, r.maxAbsErrPct, r.meanAbsErrPct, r.hysteresisPct})
        if (!std::isfinite(v))
            return {Failure::TankHeight, {}};
    return {Failure::None, r};
}

QString fmtMm(double value)
{
    return core::toFixedComma(value, 1);
}

QString fmtPct(double value)
{
    return core::toFixedComma(value, 2);
}

QString feedback(const Result &r, LevelSwitchType type, const AdviceTexts &t)
{
    // Advice numbers start at 1, the vector at 0; at() throws if the list is too short.
    const auto adv = [&t](int n) { return t.at(size_t(n - 1)); };
    // Rounding keeps binary noise from crossing a limit: 1.50 - 1.49 gives slightly more than 10
    // mm, yet must count as 10.
    const double maxPct = core::roundTo12Significant(r.maxAbsErrPct);
    const double hysteresis = core::roundTo12Significant(r.hysteresisMm);
    if (maxPct <= 1 && hysteresis <= 10)
        return adv(1) + u'\n' + adv(2) + u'\n';
    QString out = adv(3) + u'\n';
    if (maxPct > 1 && maxPct <= 3)
        out += adv(4) + u" ("_qs + fmtPct(r.maxAbsErrPct) + u" % span). "_qs + adv(5) + u'\n';
    else if (maxPct > 3)
        out += adv(6) + u" ("_qs + fmtPct(r.maxAbsErrPct) + u" % span). "_qs + adv(7) + u'\n';
    if (hysteresis > 10)
        out += adv(8) + u" ("_qs + fmtMm(r.hysteresisMm) + u" mm / "_qs + fmtPct(r.hysteresisPct) + u" % span). "_qs
               + adv(9) + u'\n';
    // Enumerator values 0 to 3 select advice 10 to 13, so their order matters.
    out += adv(10 + int(type)) + u'\n';
    out += adv(14) + u'\n';
    return out;
}

QString formatNow(const QDateTime &now)
{
    const QDate d = now.date();
    const QTime t = now.time();
    // Each arg call fills the lowest marker left, so the calls must follow the marker order.
    return u"%1.%2.%3 %4:%5"_qs.arg(d.day(), 2, 10, QChar(u'0'))
        .arg(d.month(), 2, 10, QChar(u'0'))
        .arg(d.year())
        .arg(t.hour(), 2, 10, QChar(u'0'))
        .arg(t.minute(), 2, 10, QChar(u'0'));
}

} // namespace level_switch
