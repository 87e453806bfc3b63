#pragma once

// One value of an analog signal range as a percentage of that range and as the equivalent
// values of the six standard current and voltage ranges.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace analog_signal {

struct SignalRange
{
    QString label;             // empty for the custom range, whose label comes from the catalogue
    std::optional<double> min; // none for the custom range
    std::optional<double> max;
    QString unit;
};

// The seven entries in drop-down order: six standard ranges, then the custom range.
const std::vector<SignalRange> &ranges();
inline constexpr int kCustomIndex = 6;

// Every "," read as ".", blanks around ignored, then a decimal number; else none.
std::optional<double> parseValue(const QString &text);

enum class Outcome {
    Converted,
    ValueMissing,       // the value does not read
    CustomRangeMissing, // custom range without both bounds
    OutOfRange,
};

struct Result
{
    Outcome outcome = Outcome::ValueMissing;
    QString percent;     // two decimals ("50.00"; "NaN")
    QStringList lines;   // "4-20 mA: 12.00 mA", one per standard range
};

// The Convert action for the selected entry; custom bounds are used only for the custom range.
Result convert(int selectedIndex, const QString &valueText, std::optional<double> customMin,
               std::optional<double> customMax);

} // namespace analog_signal
