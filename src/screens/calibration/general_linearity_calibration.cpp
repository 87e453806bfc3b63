/*
 * Turns the typed span and rows into evaluated points and a summary, with no widget involved.
 * calculate parses the texts first, derives each point's errors from the span, and takes all
 * summary values from the finished point list. The first check that fails ends the run with a
 * Failure, so a Result comes out only after the last finite check. generateDecision needs nothing
 * but the largest error of that Result.
 */
#include "screens/calibration/general_linearity_calibration.h"

#include "core/compare.h"
#include "core/decimal_text.h"

#include <algorithm>
#include <cmath>

namespace linearity {

namespace {

// The tolerance of a reference on the span's ends, in the device's unit.
constexpr double kEndTolerance = 1e-6;

// The list must not be empty, since 0 / 0 gives NaN; the hysteresis loop skips a group that lacks
// a direction before it calls this.
double mean(const std::vector<double> &values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum / double(values.size());
}

bool atEnd(double ref, double end)
{
    return core::less12(std::fabs(ref - end), kEndTolerance);
}

} // namespace

std::optional<double> parse(const QString &text)
{
    return core::parseDecimalComma(text);
}

std::variant<Result, Failure> calculate(const QString &spanMinText, const QString &spanMaxText,
                                        const std::vector<CalPointRow> &rows, int *failedRow)
{
    if (failedRow)
        *failedRow = 0;
    const std::optional<double> min = parse(spanMinText);
    const std::optional<double> max = parse(spanMaxText);
    if (!min || !max)
        return Failure::spanUnreadable;
    const double span = *max - *min;
    // A NaN span passes this test, as comparisons with NaN are false, and is caught by the finite
    // check after it; minus infinity ends here.
    if (span <= 0)
        return Failure::spanNotPositive;
    if (!std::isfinite(span))
        return Failure::spanUnreadable;

    Result r;
    r.span = span;
    std::vector<int> rowOf; // of each result, from 1
    for (const CalPointRow &row : rows) {
        const std::optional<double> ref = parse(row.ref);
        const std::optional<double> meas = parse(row.meas);
        if (!ref && !meas)
            continue;
        if (!ref || !meas)
            return Failure::incompleteRow;
        // With a span of 16, a reference of 12 measured as 12.08 has an error of 0.08, which is
        // 0.5 %.
        const double errorPct = (*meas - *ref) / span * 100;
        r.results.push_back({*ref, *meas, row.direction, *meas - *ref, errorPct, std::fabs(errorPct)});
        // Skipped rows shift the two counts: when row 2 is blank, row 3 becomes results[1] and
        // rowOf[1] is 3.
        rowOf.push_back(int(&row - rows.data()) + 1);
    }
    if (r.results.size() < 2)
        return Failure::tooFewPoints;

    bool zeroFound = false;
    bool spanFound = false;
    for (const CalPointResult &p : r.results) {
        // The first point at an end counts; a later one there, such as the down reading, changes
        // nothing. With no point at that end the error stays 0.
        if (!zeroFound && atEnd(p.ref, *min)) {
            r.zeroError = p.error;
            zeroFound = true;
        }
        if (!spanFound && atEnd(p.ref, *max)) {
            r.spanError = p.error;
            spanFound = true;
        }
    }

    double sum = 0;
    for (const CalPointResult &p : r.results) {
        if (p.absErrorPct > r.maxAbsErrPct)
            r.maxAbsErrPct = p.absErrorPct;
        sum += p.absErrorPct;
    }
    r.meanAbsErrPct = sum / double(r.results.size());

    // References in the order of their first appearance, each with its up and down readings.
    struct Group
    {
        double ref;
        std::vector<double> up, down;
    };
    std::vector<Group> groups;
    for (const CalPointResult &p : r.results) {
        // The match is exact: 50.0 and 50,0 parse to the same number and share a group, 50 and
        // 50.0000001 do not.
        auto it = std::find_if(groups.begin(), groups.end(), [&](const Group &g) { return g.ref == p.ref; });
        if (it == groups.end()) {
            groups.push_back({p.ref, {}, {}});
            it = groups.end() - 1;
        }
        (p.direction == CalDirection::up ? it->up : it->down).push_back(p.meas);
    }
    for (const Group &g : groups) {
        if (g.up.empty() || g.down.empty())
            continue;
        // Up readings 50.1 and 50.3 against a down reading of 49.8 give |50.2 − 49.8| = 0.4.
        const double h = std::fabs(mean(g.up) - mean(g.down));
        if (!r.hysteresis || h > *r.hysteresis) {
            r.hysteresis = h;
            r.hysteresisPct = h / span * 100;
        }
    }

    std::vector<double> xs, ys;
    for (const CalPointResult &p : r.results) {
        xs.push_back(p.ref);
        ys.push_back(p.meas);
    }
    r.r2 = computeR2(xs, ys);

    // No verdict rests on a value that is not finite.
    const auto finite = [](std::initializer_list<double> values) {
        return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    };
    for (std::size_t i = 0; i < r.results.size(); ++i) {
        const CalPointResult &p = r.results[i];
        if (!finite({p.ref, p.meas, p.error, p.errorPct})) {
            if (failedRow)
                *failedRow = rowOf[i];
            return Failure::pointNotFinite;
        }
    }
    // maxAbsErrPct is one of the point values checked above, so it is not listed; a missing
    // hysteresis counts as 0 and passes.
    if (!finite({r.meanAbsErrPct, r.hysteresis.value_or(0), r.hysteresisPct.value_or(0)}))
        return Failure::pointNotFinite;
    return r;
}

std::optional<double> computeR2(const std::vector<double> &xs, const std::vector<double> &ys)
{
    const std::size_t count = xs.size();
    if (ys.size() != count || count < 2)
        return std::nullopt;
    const double n = double(count);
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 0; i < count; ++i) {
        sx += xs[i];
        sy += ys[i];
        sxx += xs[i] * xs[i];
        syy += ys[i] * ys[i];
        sxy += xs[i] * ys[i];
    }
    // For x = 0, 50, 100 and y = 0, 51, 100 the two factors are 15000 and 15002 and the numerator
    // below is 15000, so R² is 15000 / 15002 = 0.99987.
    const double den = std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy));
    if (den == 0)
        return std::nullopt;
    const double rr = (n * sxy - sx * sy) / den;
    return rr * rr;
}

Decision generateDecision(const Result &result)
{
    // A value within the tighter limit meets the wider one too, so this test has to come first.
    if (core::lessOrEqual12(result.maxAbsErrPct, 1.0))
        return Decision::pass;
    if (core::lessOrEqual12(result.maxAbsErrPct, 2.0))
        return Decision::acceptable;
    return Decision::fail;
}

QString fmt(double value, int frac)
{
    return core::toFixedComma(value, frac);
}

QString unitText(const QString &unitField)
{
    const QString unit = unitField.trimmed();
    return unit.isEmpty() ? u"unit"_qs : unit;
}

} // namespace linearity
