#include "screens/green_energy/pv_yield_pr.h"

#include "core/compare.h"

#include <algorithm>
#include <cmath>

namespace pv_yield {

Check positiveCheck(const std::optional<double> &value)
{
    if (!value)
        return Check::required;
    if (!std::isfinite(*value))
        return Check::invalid;
    return *value > 0 ? Check::ok : Check::notPositive;
}

Check prCheck(const std::optional<double> &value)
{
    if (!value)
        return Check::required;
    const double v = *value;
    return std::isfinite(v) && v > 0 && core::lessOrEqual12(v, 1) ? Check::ok : Check::outOfRange;
}

Check daysCheck(const std::optional<double> &value)
{
    if (!value)
        return Check::ok;
    const double v = *value;
    return std::isfinite(v) && v > 0 && core::lessOrEqual12(v, 31) ? Check::ok : Check::outOfRange;
}

Check percentCheck(const std::optional<double> &value)
{
    if (!value)
        return Check::required;
    const double v = *value;
    return std::isfinite(v) && v >= 0 && core::lessOrEqual12(v, 100) ? Check::ok : Check::outOfRange;
}

bool Yield::finite() const
{
    return std::isfinite(daily) && std::isfinite(monthly) && std::isfinite(yearly);
}

Yield yieldOf(double kwp, double psh, double pr, double days)
{
    Yield y;
    y.daily = (kwp * psh) * pr;
    y.monthly = days * y.daily;
    y.yearly = y.daily * 365;
    return y;
}

LossBudget lossBudget(const std::array<double, kLossCount> &losses)
{
    LossBudget b;
    double total = 0.0;
    for (double v : losses)
        total += v;
    b.total = total;
    b.pr = std::clamp(1 - total / 100, 0.0, 1.0);
    double max = -1.0;
    for (int i = 0; i < kLossCount; ++i) {
        if (losses[i] > max) {
            max = losses[i];
            b.largest = i;
        }
    }
    return b;
}

QString dateTime(const QDateTime &local)
{
    const QDate d = local.date();
    const QTime t = local.time();
    const auto two = [](int v) { return QString::number(v).rightJustified(2, u'0'); };
    return QString::number(d.year()) + u'-' + two(d.month()) + u'-' + two(d.day()) + u' ' + two(t.hour()) + u':'
           + two(t.minute());
}

QString pdfSafe(const QString &text)
{
    QString out = text;
    out.remove(u"📌"_qs);
    out.replace(u'—', u'-');
    out.replace(QChar(0x2212), u'-');
    return out;
}

} // namespace pv_yield
