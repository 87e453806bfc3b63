#pragma once

// The five-point check table of a transmitter range against the range a DCS shows with
// square-root extraction.

#include <QString>
#include <QStringList>

#include <array>

namespace tx_dcs_range {

// The allowed deviation: 0.5 % of the DCS value.
inline constexpr double kToleranceFraction = 0.005;

struct Ranges
{
    double txMin = 0;
    double txMax = 1;
    double dcsMin = 0;
    double dcsMax = 1;
};

struct Row
{
    int percent;      // 0, 25, 50, 75, 100
    double linear;    // transmitter value
    double sqroot;    // DCS value with square-root extraction
    double tolerance; // takes the sign of the DCS value
};

using Table = std::array<Row, 5>;

// The field's number, the comma not read as a point; empty or unreadable: the fallback.
double readField(const QString &text, double fallback);

Table calculateTable(const Ranges &ranges);

// "%50", "1250.00", "707.107", "± 3.536"; the long dash for a value that is not finite (an empty
// span divides by zero, huge ranges pass the largest number).
QStringList cellTexts(const Row &row);
// Whether every value of the table is finite.
bool allFinite(const Table &table);

} // namespace tx_dcs_range
