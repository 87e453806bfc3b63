#include "screens/calibration/tx_dcs_range.h"

#include "core/decimal_text.h"

#include <algorithm>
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
    const auto cell = [](double v, int decimals) { return core::fixedOrDash(v, decimals, core::kLongDash); };
    return {u"%"_qs + QString::number(row.percent), cell(row.linear, 2), cell(row.sqroot, 3),
            u"± "_qs + cell(row.tolerance, 3)};
}

bool allFinite(const Table &table)
{
    return std::all_of(table.cbegin(), table.cend(),
                       [](const Row &r) { return core::allFinite({r.linear, r.sqroot, r.tolerance}); });
}

} // namespace tx_dcs_range
