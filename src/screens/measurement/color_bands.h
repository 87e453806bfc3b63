#pragma once

// What the resistor and capacitor colour codes share: the colours' digits and display colours,
// the reading of a typed value, and the search for the bands closest to it.

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace colorband {

// Colour codes are lower-case English words ("black" ... "silver"), with "none" for a missing band.
const QStringList &digitCodes(); // "black" (0) to "white" (9)

std::optional<int> digitOf(const QString &code);
std::optional<QString> colorForDigit(int digit);
// 0xAARRGGBB; fully transparent for "none" and for a code outside the table.
quint32 displayColor(const QString &code);

QStringList codeList(std::initializer_list<const char16_t *> codes);

// The entry of a tool's own table (any struct with a `code` member) for a code; null when absent.
template <typename Entry, std::size_t N>
const Entry *findEntry(const Entry (&table)[N], const QString &code)
{
    for (const Entry &e : table)
        if (code == QStringView(e.code))
            return &e;
    return nullptr;
}

// The codes of a tool's own table in table order.
template <typename Entry, std::size_t N>
QStringList codesOf(const Entry (&table)[N])
{
    QStringList out;
    for (const Entry &e : table)
        out << QString::fromUtf16(e.code);
    return out;
}

// A unit of the value field: its symbol and factor to the tool's base unit.
struct Unit
{
    QString symbol;
    double factor;
};
double unitFactor(const std::vector<Unit> &units, const QString &symbol); // 1 for a symbol outside

// The typed value with "," read as "."; none when empty, unreadable, NaN, zero or negative.
std::optional<double> positiveValue(const QString &valueText);

struct Fit
{
    int significand = 0; // a whole number from low to high - 1
    int step = 0;        // index of the multiplier
};

// The significand and multiplier closest to the value in relative error, the first on a tie;
// none when no multiplier puts the value between low and high.
std::optional<Fit> bestFit(double value, std::span<const double> multipliers, double low, double high);

} // namespace colorband
