/*
 * Turns a value of one signal range into a percentage of that range, then into the matching value
 * of each standard range. convert() checks in a fixed order, first the value, then the custom
 * bounds, then the limits, and returns at the first failure with only the outcome set.
 */
#include "screens/measurement/analog_signal_simulator.h"

#include "core/decimal_text.h"

#include <cmath>

namespace analog_signal {

const std::vector<SignalRange> &ranges()
{
    static const std::vector<SignalRange> table = {
        {u"4-20 mA"_qs, 4, 20, u"mA"_qs},
        {u"0-20 mA"_qs, 0, 20, u"mA"_qs},
        {u"0-10 V"_qs, 0, 10, u"V"_qs},
        {u"1-5 V"_qs, 1, 5, u"V"_qs},
        {u"0-5 V"_qs, 0, 5, u"V"_qs},
        {u"2-10 V"_qs, 2, 10, u"V"_qs},
        {QString(), std::nullopt, std::nullopt, QString()},
    };
    return table;
}

std::optional<double> parseValue(const QString &text)
{
    return core::parseDecimal(QString(text).replace(u',', u'.'));
}

Result convert(int selectedIndex, const QString &valueText, std::optional<double> customMin,
               std::optional<double> customMax)
{
    Result result;
    const auto value = parseValue(valueText);
    // NaN has to stop here: both comparisons of the range test below are false for it, so it would
    // count as inside.
    if (!value || !std::isfinite(*value)) {
        result.outcome = Outcome::ValueMissing;
        return result;
    }
    const auto &table = ranges();
    const int index = qBound(0, selectedIndex, int(table.size()) - 1);
    double min = 0, max = 0;
    if (index == kCustomIndex) {
        if (!customMin || !customMax || !std::isfinite(*customMin) || !std::isfinite(*customMax)) {
            result.outcome = Outcome::CustomRangeMissing;
            return result;
        }
        min = *customMin;
        max = *customMax;
    } else {
        // Only the custom entry has no bounds, and it took the other branch. kCustomIndex must
        // therefore stay its position in the table.
        min = *table[std::size_t(index)].min;
        max = *table[std::size_t(index)].max;
    }
    const double v = *value;
    // Both ends belong to the range. If the custom minimum is above the maximum, no value fits and
    // the outcome is OutOfRange.
    if (v < min || v > max) {
        result.outcome = Outcome::OutOfRange;
        return result;
    }
    // For 12 in 4-20 mA this is (12 - 4) * 100 / 16 = 50, which gives 3.00 V in the 1-5 V range.
    // The lines use this unrounded number, not the two-decimal text.
    const double percent = ((v - min) * 100) / (max - min);
    result.outcome = Outcome::Converted;
    result.percent = core::toFixed(percent, 2);
    for (const SignalRange &range : table) {
        if (!range.min || !range.max)
            continue;
        const double e = *range.min + (percent / 100) * (*range.max - *range.min);
        result.lines << range.label + u": "_qs + core::toFixed(e, 2) + u' ' + range.unit;
    }
    return result;
}

} // namespace analog_signal
