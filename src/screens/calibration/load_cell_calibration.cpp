/*
 * Fits a line through the usable load and output pairs, then uses its slope k and offset z to turn
 * corner and creep outputs back into loads. NaN stands for a missing value throughout. The corner
 * and creep blocks start with a no-data line, replaced only when their inputs and the slope allow
 * a figure. The three blocks are joined into one text in fixed order.
 */
#include "screens/calibration/load_cell_calibration.h"

#include "core/decimal_text.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <vector>

namespace load_cell {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A reading: a value that is not finite counts as none, as unreadable text does.
bool isNumber(double v)
{
    return std::isfinite(v);
}

// A figure with its decimals; one with no value (a deviation of a zero output, a product past
// the largest number) reads as the long dash.
QString f(double v, int decimals)
{
    return core::fixedOrDash(v, decimals, core::kLongDash);
}

// For optional loads that serve as divisors: zero is treated like a blank field.
bool numberNotZero(double v)
{
    return isNumber(v) && v != 0;
}

} // namespace

QString resultText(const Inputs &in, const Texts &t)
{
    const QString bullet = u"• "_qs;
    std::vector<std::pair<double, double>> points;
    for (std::size_t i = 0; i < 5; ++i)
        if (isNumber(in.load[i]) && isNumber(in.output[i]))
            points.emplace_back(in.load[i], in.output[i]);

    // Fit block.
    QStringList fit;
    // Both stay NaN unless the fit succeeds; slopeUsable below relies on that.
    double k = kNaN, z = kNaN;
    const double n = double(points.size());
    if (points.size() < 2) {
        fit << bullet + t.tooFewPoints;
    } else {
        double sx = 0, sy = 0, sxy = 0, sxx = 0;
        for (const auto &[l, y] : points) {
            sx += l;
            sy += y;
            sxy += l * y;
            sxx += l * l;
        }
        // Zero when all loads are equal, as no slope exists then: loads 10 and 10 give 200 * 2 -
        // 20 * 20 = 0.
        const double den = sxx * n - sx * sx;
        if (std::abs(den) < 1e-12) {
            fit << bullet + t.fitFailed;
        } else {
            // Least squares. Points (0, 0.1) and (10, 2.1) give den = 100, k = (42 - 22) / 100 =
            // 0.2 and z = (2.2 - 2) / 2 = 0.1.
            k = (sxy * n - sx * sy) / den;
            z = (sy - sx * k) / n;
            double d = 0;
            for (const auto &[l, y] : points) {
                // NaN loses every comparison, so without the explicit test an overflowed residual
                // would be skipped and a smaller one reported as the largest.
                const double r = std::abs(y - (l * k + z));
                if (std::isnan(r) || std::isnan(d))
                    d = kNaN;
                else if (r > d)
                    d = r;
            }
            fit << bullet + t.sensitivitySlope + u": "_qs + f(k, 6) + u" mV/V / "_qs + t.unitLoad;
            fit << bullet + t.offset + u": "_qs + f(z, 6) + u" mV/V"_qs;
            if (std::isfinite(in.vExc))
                fit << bullet + t.sensitivity + u" ≈ "_qs + f(in.vExc * k, 6) + u" mV / "_qs + t.unitLoad
                           + u" (Vexc="_qs + f(in.vExc, 3) + u" V)"_qs;
            const bool withFs = numberNotZero(in.fsLoad);
            const double ro = k * in.fsLoad;
            if (withFs)
                fit << bullet + t.ratedOutput + u" ≈ "_qs + f(ro, 6) + u" mV/V"_qs;
            if (!withFs) {
                fit << bullet + t.maxDeviation + u": "_qs + f(d, 6) + u" mV/V"_qs;
            } else {
                // Share of the rated output: d = 0.01 with k = 0.2 and full scale 10 gives 0.01 /
                // 2 = 0.5 %. A rated output near zero shows the dash instead.
                const double pct = d / std::abs(ro) * 100;
                const QString p = std::abs(ro) > 1e-12 && std::isfinite(pct) ? f(pct, 3) : core::kLongDash.toString();
                fit << bullet + t.maxDeviation + u": "_qs + f(d, 6) + u" mV/V (≈ %"_qs + p + u" FSO)"_qs;
            }
        }
    }
    // Both blocks below divide by k.
    const bool slopeUsable = std::isfinite(k) && k != 0;

    // Corner block.
    QStringList corner{bullet + t.cornerNoData};
    bool anyReading = isNumber(in.centerY);
    for (double c : in.corner)
        anyReading = anyReading || isNumber(c);
    if (anyReading && slopeUsable) {
        const bool withCenter = isNumber(in.centerY);
        // Inverts the fitted line: output 2.1 with k = 0.2 and z = 0.1 is load 10. NaN without a
        // centre reading.
        const double lc = (in.centerY - z) / k;
        // The divisor for the percentages: the entered test load first, else the load computed
        // from the centre reading.
        double reference = kNaN;
        if (numberNotZero(in.testLoad))
            reference = in.testLoad;
        else if (withCenter)
            reference = lc;
        if (std::isnan(reference) || reference == 0) {
            corner = {bullet + t.cornerNoReference};
        } else {
            // Corners are compared with the centre where it was read, otherwise with the test
            // load.
            const double base = withCenter ? lc : reference;
            QStringList lines;
            int worst = -1;
            double worstDev = kNaN;
            for (int i = 0; i < 4; ++i) {
                if (!isNumber(in.corner[std::size_t(i)]))
                    continue;
                // With centre load 10 and test load 10, a corner output of 2.12 is load 10.1, a
                // deviation of 1 %.
                const double dev = ((in.corner[std::size_t(i)] - z) / k - base) / reference * 100;
                const QChar letter(u'A' + i);
                lines << bullet + t.corner + u' ' + letter + u": "_qs + f(dev, 3) + u" % ("_qs
                             + t.relativeToLoad + u')';
                // The strict comparison keeps the earlier corner on a tie.
                if (worst < 0 || std::abs(dev) > std::abs(worstDev)) {
                    worst = i;
                    worstDev = dev;
                }
            }
            // A centre reading alone leaves the no-data line in place.
            if (worst >= 0) {
                lines << bullet + t.worstCorner + u": "_qs + QChar(u'A' + worst) + u" (≈ "_qs
                             + f(worstDev, 3) + u" %)"_qs;
                corner = lines;
            }
        }
    }

    // Creep block.
    QStringList creep{bullet + t.creepNoData};
    if (isNumber(in.yT1) && isNumber(in.t1) && isNumber(in.yT2) && isNumber(in.t2) && slopeUsable) {
        const double dy = in.yT2 - in.yT1;
        QString r1 = core::kLongDash.toString();
        // Creep relative to the first reading; if that is near zero, the rated output serves as
        // divisor.
        if (std::abs(in.yT1) > 1e-9)
            r1 = f(dy / in.yT1 * 100, 3);
        else if (numberNotZero(in.fsLoad) && std::abs(in.fsLoad * k) > 1e-12)
            r1 = f(dy / std::abs(in.fsLoad * k) * 100, 3);
        const double l1 = (in.yT1 - z) / k;
        // Without an entered creep load, the load computed from the first reading takes its place.
        const double held = numberNotZero(in.creepLoad) ? in.creepLoad : l1;
        // Outputs 2.1 then 2.104 are loads 10 and 10.02, so 0.2 %; the reading-based figure is
        // 0.190 % because it includes the offset.
        const QString r2 = std::abs(held) > 1e-12 ? f(((in.yT2 - z) / k - l1) / held * 100, 3) : core::kLongDash.toString();
        creep = {u"• Creep (t1="_qs + f(in.t1, 0) + u" dk → t2="_qs + f(in.t2, 0)
                     + u" dk): Δy="_qs + f(dy, 6) + u" mV/V"_qs,
                 u"• Creep ≈ "_qs + r1 + u" % ("_qs + t.relativeToReading + u')',
                 u"• Creep ≈ "_qs + r2 + u" % ("_qs + t.relativeToLoad + u')'};
    }

    return u"**"_qs + t.title + u"**\n"_qs + fit.join(u'\n') + u'\n' + corner.join(u'\n') + u'\n'
           + creep.join(u'\n') + u'\n';
}

} // namespace load_cell
