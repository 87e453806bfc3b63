#include "screens/calibration/tx_dcs_range.h"

#include "core/decimal_text.h"

#include <cmath>

namespace tx_dcs_range {

double readField(const QString &text, double fallback)
{
    return core::parseDecimal(text).value_or(fallback);
}

Table calculateTable(const Ranges &r)
{
    Table table{};
    const int points[] = {0, 25, 50, 75, 100};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int p = points[i];
        const double linear = (r.txMax - r.txMin) * p / 100 + r.txMin;
        double fraction = (linear - r.txMin) / (r.txMax - r.txMin);
        // Not-a-number (an empty span) stays as it is.
        if (fraction <= 0)
            fraction = 0;
        const double sqroot = (r.dcsMax - r.dcsMin) * std::sqrt(fraction) + r.dcsMin;
        table[i] = {p, linear, sqroot, sqroot * kToleranceFraction};
    }
    return table;
}

QStringList cellTexts(const Row &row)
{
    return {u"%"_qs + QString::number(row.percent), core::toFixed(row.linear, 2), core::toFixed(row.sqroot, 3),
            u"± "_qs + core::toFixed(row.tolerance, 3)};
}

} // namespace tx_dcs_range
