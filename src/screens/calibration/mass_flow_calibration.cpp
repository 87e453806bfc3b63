#include "screens/calibration/mass_flow_calibration.h"

#include "core/decimal_text.h"
#include "screens/calibration/calibration_numbers.h"

#include <cmath>
#include <limits>

namespace mass_flow {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A field's number, not a number where it is missing, unreadable or not finite (a value that is
// not finite is none, as unreadable text is).
double parse(const QString &text)
{
    const double v = calibration::readOrNaN(text);
    return std::isfinite(v) ? v : kNaN;
}

} // namespace

Fit linearFit(const std::vector<double> &x, const std::vector<double> &y)
{
    const double n = double(x.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    const double den = n * sxx - sx * sx;
    Fit fit;
    fit.b = std::abs(den) < 1e-12 ? 0 : (n * sxy - sx * sy) / den;
    fit.a = (sy - fit.b * sx) / n;
    const double mean = sy / n;
    double ssRes = 0, ssTot = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double r = y[i] - (fit.b * x[i] + fit.a);
        ssRes += r * r;
        ssTot += (y[i] - mean) * (y[i] - mean);
    }
    fit.r2 = std::abs(ssTot) < 1e-12 ? 1 : 1 - ssRes / ssTot;
    return fit;
}

double rmse(const std::vector<double> &values)
{
    if (values.empty())
        return kNaN;
    double sum = 0;
    for (double v : values)
        sum += v * v;
    return std::sqrt(sum / double(values.size()));
}

Outcome calculate(const Inputs &in)
{
    Outcome out;
    const double zero = parse(in.zero);
    const double density = parse(in.density);
    if (std::isnan(zero) || std::isnan(density) || !(density > 0)) {
        out.message = Message::CheckZeroAndDensity;
        return out;
    }
    std::vector<double> refs, devs;
    for (std::size_t i = 0; i < 5; ++i) {
        const double ref = parse(in.reference[i]);
        const double dev = parse(in.device[i]);
        if (!std::isnan(ref) && !std::isnan(dev)) {
            refs.push_back(ref);
            devs.push_back(dev);
        }
    }
    if (refs.size() < 2) {
        out.message = Message::TooFewPoints;
        return out;
    }
    const bool volumetric = in.meterType == QStringView(kVolumetric);
    std::vector<double> adjusted;
    for (double dev : devs)
        adjusted.push_back(volumetric ? (dev - zero) * density : dev - zero);
    double pctSum = 0;
    int pctCount = 0;
    for (std::size_t i = 0; i < refs.size(); ++i) {
        RowResult row;
        row.index = int(i) + 1;
        row.reference = refs[i];
        row.adjusted = adjusted[i];
        row.absError = adjusted[i] - refs[i];
        row.pctError = refs[i] != 0 ? (adjusted[i] - refs[i]) / refs[i] * 100 : kNaN;
        if (!std::isnan(row.pctError) && std::abs(row.reference) > 1e-12) {
            pctSum += row.pctError;
            ++pctCount;
        }
        out.rows.push_back(row);
    }
    const Fit fit = linearFit(adjusted, refs);
    std::vector<double> residuals;
    for (std::size_t i = 0; i < refs.size(); ++i)
        residuals.push_back(adjusted[i] * fit.b + fit.a - refs[i]);
    out.stats = {fit.a, fit.b, fit.r2, rmse(residuals), pctCount > 0 ? pctSum / pctCount : kNaN, int(refs.size()),
                 volumetric};
    return out;
}

QString fixed(double v, int decimals)
{
    return core::fixedOrDash(v, decimals, core::kLongDash);
}

bool allFinite(const Outcome &out)
{
    // A reference of 0 has no percent error (NaN, the dash); one so small that the error
    // overflows has one too large to show.
    for (const RowResult &r : out.rows)
        if (!core::allFinite({r.reference, r.adjusted, r.absError}) || std::isinf(r.pctError))
            return false;
    return out.message != Message::None || core::allFinite({out.stats.a, out.stats.b, out.stats.r2, out.stats.rmse});
}

QString fixedOrDash(double v, int decimals)
{
    return std::isfinite(v) ? core::toFixed(v, decimals) : core::kLongDash.toString();
}

} // namespace mass_flow
