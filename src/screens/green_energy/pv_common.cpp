#include "screens/green_energy/pv_common.h"

#include "core/compare.h"
#include "core/decimal_text.h"
#include "l10n/app_localizations.h"

#include <cmath>

namespace pv {

namespace {

QString compact(const QString &text)
{
    QString t = text.trimmed();
    t.remove(u' ');
    return t;
}

std::optional<qint64> toCount(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 9.0e18)
        return std::nullopt;
    return qint64(v);
}

} // namespace

std::optional<double> readDecimal(const QString &text)
{
    const QString t = compact(text);
    if (t.isEmpty())
        return std::nullopt;
    return core::parseDecimalComma(t);
}

std::optional<double> readDecimalTrimmed(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return core::parseDecimalComma(t);
}

std::optional<qint64> readWhole(const QString &text)
{
    const QString t = compact(text);
    if (t.isEmpty())
        return std::nullopt;
    qsizetype i = (t[0] == u'+' || t[0] == u'-') ? 1 : 0;
    if (i == t.size())
        return std::nullopt;
    for (qsizetype k = i; k < t.size(); ++k)
        if (t[k] < u'0' || t[k] > u'9')
            return std::nullopt;
    bool ok = false;
    const qint64 value = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

Message requiredPositive(const QString &text)
{
    const std::optional<double> v = readDecimal(text);
    if (!v)
        return &AppLocalizations::pv_common_required;
    if (!std::isfinite(*v))
        return &AppLocalizations::pv_common_invalid;
    if (*v <= 0)
        return &AppLocalizations::pv_common_mustBeGT0;
    return nullptr;
}

double nextStandardRating(const QList<double> &ratings, double x)
{
    for (double r : ratings)
        if (core::lessOrEqual12(x, r))
            return r;
    return ratings.last();
}

std::optional<qint64> floorCount(double quotient)
{
    return toCount(std::floor(core::roundTo12Significant(quotient)));
}

std::optional<qint64> ceilCount(double quotient)
{
    return toCount(std::ceil(core::roundTo12Significant(quotient)));
}

} // namespace pv
