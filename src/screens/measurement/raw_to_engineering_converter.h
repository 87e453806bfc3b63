#pragma once

// Linear scaling of a raw count between a raw range and an engineering range, both ways.

#include <QString>

#include <optional>
#include <vector>

namespace raw_scaling {

struct RawPreset
{
    QString label;
    qint64 rawMin;
    qint64 rawMax;
};

// The preset buttons in order: 0-32767, -32768-32767, 0-4095, 0-65535.
const std::vector<RawPreset> &rawPresets();

// Every "," read as ".", blanks around ignored, then a decimal number; else none.
std::optional<double> parseValue(const QString &text);

struct Ranges
{
    QString rawMin;
    QString rawMax;
    QString engMin;
    QString engMax;
};

// E = (r - a) / (b - a) * (d - c) + c; none when a field is missing. No clamping; a zero span
// divides by zero and gives a value that is not finite, as an overflow does.
std::optional<double> rawToEng(const Ranges &ranges, const QString &raw);

// R = (e - c) / (d - c) * (b - a) + a; none when a field is missing.
std::optional<double> engToRaw(const Ranges &ranges, const QString &eng);

// The decimals each result is shown with: four for the engineering value ("50.0015"), two for
// the raw one ("16383.50").
inline constexpr int kEngDecimals = 4;
inline constexpr int kRawDecimals = 2;

} // namespace raw_scaling
