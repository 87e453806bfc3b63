#include "screens/calibration/valve_stroke_calibration.h"

#include "core/decimal_text.h"
#include "screens/calibration/calibration_numbers.h"
#include "core/compare.h"

#include <cmath>
#include <map>

namespace valve_stroke {

std::vector<RowText> defaultRows()
{
    return {{u"0"_qs, u"0"_qs}, {u"25"_qs, u"25"_qs}, {u"50"_qs, u"50"_qs},
            {u"75"_qs, u"75"_qs}, {u"100"_qs, u"100"_qs}, {u"50"_qs, QString()}};
}

namespace {

// The larger value, not-a-number once either is.
double maxOrNan(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::nan("");
    return std::max(a, b);
}

} // namespace

Outcome calculate(const std::vector<RowText> &rows)
{
    Outcome out;
    std::vector<Point> points;
    for (const RowText &row : rows) {
        if (row.command.trimmed().isEmpty() && row.stroke.trimmed().isEmpty())
            continue;
        const std::optional<double> command = calibration::readNumber(row.command);
        const std::optional<double> stroke = calibration::readNumber(row.stroke);
        if (!command || !stroke || !std::isfinite(*command) || !std::isfinite(*stroke))
            return {Failure::NotNumeric, {}};
        points.push_back({*command, *stroke});
    }
    if (points.size() < 2)
        return {Failure::TooFewPoints, {}};

    Result &r = out.result;
    double sum = 0;
    double sumAbs = 0;
    for (const Point &p : points) {
        const double e = p.stroke - p.command;
        r.maxAbsError = maxOrNan(r.maxAbsError, std::fabs(e));
        sum += e;
        sumAbs += std::fabs(e);
    }
    const double n = double(points.size());
    r.meanError = sum / n;
    r.meanAbsError = sumAbs / n;

    // Groups by the command written with one decimal, in the order they first appear.
    std::vector<QString> order;
    std::map<QString, std::pair<double, double>> spread; // smallest and largest stroke
    std::map<QString, int> count;
    for (const Point &p : points) {
        const QString key = core::toFixed(p.command, 1);
        if (!count.count(key)) {
            order.push_back(key);
            spread[key] = {p.stroke, p.stroke};
        }
        ++count[key];
        auto &[lo, hi] = spread[key];
        lo = std::min(lo, p.stroke);
        hi = std::max(hi, p.stroke);
    }
    for (const QString &key : order) {
        if (count[key] < 2)
            continue;
        const double s = spread[key].second - spread[key].first;
        if (!r.hysteresis || s > *r.hysteresis)
            r.hysteresis = s;
    }
    r.points = std::move(points);

    for (double v : {r.maxAbsError, r.meanError, r.meanAbsError, r.hysteresis.value_or(0)})
        if (!std::isfinite(v))
            return {Failure::NotNumeric, {}};
    return out;
}

bool isPoor(const Result &r)
{
    const double hysteresis = r.hysteresis.value_or(0);
    const auto above = [](double v, double limit) { return std::isnan(v) || core::roundTo12Significant(v) > limit; };
    return above(r.maxAbsError, 1) || above(hysteresis, 0.5) || above(r.meanAbsError, 0.5);
}

QString feedback(const Result &r, const AdviceTexts &t)
{
    const auto adv = [&t](int n) { return t.at(size_t(n - 1)); };
    const auto value = [](double v) { return u" ("_qs + core::toFixed(v, 2) + u"%). "_qs; };
    QString out;
    if (!isPoor(r))
        return adv(1) + u'\n' + adv(2) + u'\n';
    const double hysteresis = r.hysteresis.value_or(0);
    out += adv(3) + u'\n';
    if (core::roundTo12Significant(r.maxAbsError) > 1)
        out += adv(4) + value(r.maxAbsError) + adv(5) + u'\n';
    if (core::roundTo12Significant(hysteresis) > 0.5)
        out += adv(6) + value(hysteresis) + adv(7) + u' ' + adv(8) + u'\n';
    if (core::roundTo12Significant(r.meanAbsError) > 0.5)
        out += adv(9) + value(r.meanAbsError) + adv(10) + u'\n';
    out += adv(11) + u'\n' + adv(12) + u'\n' + adv(13) + u'\n';
    return out;
}

QString formatDate(const QDate &date)
{
    return u"%1.%2.%3"_qs.arg(date.day()).arg(date.month()).arg(date.year());
}

} // namespace valve_stroke
