#include "screens/calibration/delta_p_level_calib.h"

#include "core/decimal_text.h"
#include "screens/calibration/calibration_numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace delta_p_level {

QString unitSymbol(UnitDP unit)
{
    switch (unit) {
    case UnitDP::Pa:
        return u"Pa"_qs;
    case UnitDP::kPa:
        return u"kPa"_qs;
    case UnitDP::mbar:
        return u"mbar"_qs;
    case UnitDP::mmH2O:
        return u"mmH₂O"_qs;
    }
    return {};
}

double pascalPerUnit(UnitDP unit)
{
    switch (unit) {
    case UnitDP::Pa:
        return 1;
    case UnitDP::kPa:
        return 1000;
    case UnitDP::mbar:
        return 100;
    case UnitDP::mmH2O:
        return 9.80665;
    }
    return 1;
}

double toDouble(const QString &text, double fallback)
{
    return calibration::readNumber(text).value_or(fallback);
}

std::vector<double> percentages(const QString &text)
{
    static const QRegularExpression separators(u"[,\\s;]+"_qs);
    std::vector<double> out;
    for (const QString &piece : text.split(separators)) {
        if (piece.trimmed().isEmpty())
            continue;
        const std::optional<double> v = calibration::readNumber(piece);
        if (!v)
            continue;
        out.push_back(std::isnan(*v) ? 200.0 : std::clamp(*v, -100.0, 200.0));
    }
    std::stable_sort(out.begin(), out.end());
    return out;
}

std::vector<CalRow> buildTable(const Inputs &in)
{
    const double tankHeight = toDouble(in.tankHeight, 1);
    const double lrv = toDouble(in.lrvLevel, 0);
    const double urv = toDouble(in.urvLevel, tankHeight);
    const double rho = toDouble(in.density, 1000);
    const double g = toDouble(in.gravity, 9.80665);
    const double wetHeight = toDouble(in.wetLegHeight, 0);
    const double wetRho = toDouble(in.wetLegDensity, 1000);
    const double outMin = toDouble(in.outMin, 4);
    const double outMax = toDouble(in.outMax, 20);

    // A negative level has no head; not-a-number stays not-a-number.
    const auto dpAtLevelPa = [&](double h) {
        const double p = rho * g * (h < 0 ? 0.0 : h);
        if (in.tankType != TankType::closedWet)
            return p;
        return p - wetRho * g * (wetHeight < 0 ? 0.0 : wetHeight);
    };

    const double dpLrv = dpAtLevelPa(lrv);
    const double dpUrv = dpAtLevelPa(urv);
    const double span = dpUrv - dpLrv;
    const double perUnit = pascalPerUnit(in.unit);

    std::vector<CalRow> rows;
    for (double p : percentages(in.percents)) {
        const double f = p / 100;
        CalRow row;
        row.percent = p;
        row.levelM = lrv + f * (urv - lrv);
        const double dp = dpAtLevelPa(row.levelM);
        row.dpInUnit = dp / perUnit;
        row.outputMa = std::fabs(span) < 1e-9 ? outMin + (outMax - outMin) * f
                                              : outMin + (outMax - outMin) * (dp - dpLrv) / span;
        rows.push_back(row);
    }
    return rows;
}

std::optional<Summary> summary(const std::vector<CalRow> &rows)
{
    if (rows.empty())
        return std::nullopt;
    Summary s{rows.front().dpInUnit, rows.front().dpInUnit, 0};
    for (const CalRow &r : rows) {
        if (std::isnan(r.dpInUnit)) {
            const double nan = std::nan("");
            return Summary{nan, nan, nan};
        }
        s.min = std::min(s.min, r.dpInUnit);
        s.max = std::max(s.max, r.dpInUnit);
    }
    s.span = s.max - s.min;
    return s;
}

QString fmt(int decimals, double value)
{
    return core::commaFixed(value, decimals, core::kLongDash);
}

bool finite(const CalRow &row)
{
    return core::allFinite({row.percent, row.levelM, row.dpInUnit, row.outputMa});
}

QString csv(const std::vector<CalRow> &rows, UnitDP unit, const Headings &h)
{
    QString out = h.percent + u';' + h.level + u';' + h.dp + u" ("_qs + unitSymbol(unit) + u");"_qs + h.output + u'\n';
    for (const CalRow &r : rows)
        out += QStringList{fmt(1, r.percent), fmt(3, r.levelM), fmt(1, r.dpInUnit), fmt(2, r.outputMa)}.join(u';')
               + u'\n';
    return out;
}

} // namespace delta_p_level
