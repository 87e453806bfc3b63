#pragma once

// Resistor colour codes of 4, 5 and 6 bands: the value, tolerance and temperature coefficient
// of a set of bands, and the digit and multiplier bands that represent a typed value best.

#include "screens/measurement/color_bands.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace resistor {

// Colour codes are lower-case English words ("black" ... "silver").
using colorband::digitCodes;          // 1st, 2nd and 3rd band
const QStringList &multiplierCodes();
const QStringList &toleranceCodes();
const QStringList &ppmCodes();        // the 6th band
const QStringList &allCodes();        // the table's twelve codes in table order

using colorband::digitOf;
std::optional<double> multiplierOf(const QString &code);
// "±1%"; empty when the code has no tolerance.
QString toleranceOf(const QString &code);
// "100 ppm/°C"; empty when the code has none.
QString ppmOf(const QString &code);
// 0xAARRGGBB; fully transparent for a code outside the table.
using colorband::displayColor;

// The reverse tables, built from the digit and multiplier columns.
using colorband::colorForDigit;
std::optional<QString> colorForMultiplier(double multiplier);

// The search multipliers in the order they are tried.
inline constexpr double kSearchMultipliers[] = {0.01, 0.1, 1, 10, 100, 1000, 10000, 100000, 1000000};

// Units of the value field: symbol and factor to ohms.
using Unit = colorband::Unit;
const std::vector<Unit> &units();
double unitFactor(const QString &symbol); // 1 for a symbol outside the table

struct Bands
{
    QString digit1 = u"brown"_qs;
    QString digit2 = u"black"_qs;
    QString digit3 = u"black"_qs;
    QString multiplier = u"brown"_qs;
    QString tolerance = u"brown"_qs;
    QString ppm = u"brown"_qs;

    bool operator==(const Bands &) const = default;
};

// "4.70 k", "1.00 M", "100.00".
QString formatResistance(double ohms);

// "4.70 k Ω ±1%", with "  |  TK: 100 ppm/°C" for 6 bands; empty when a digit or the
// multiplier band has no value.
QString resultFromBands(const Bands &bands, int bandCount);

struct BestCombo
{
    int significand = 0;   // two digits (4 bands) or three (5 and 6)
    double multiplier = 1; // one of kSearchMultipliers
};

std::optional<BestCombo> findBestCombo(int bandCount, double ohms);

enum class ValueOutcome {
    Cleared,          // empty, unreadable, NaN, zero or negative
    NotRepresentable, // no band combination
    Found,
};

struct ValueResult
{
    ValueOutcome outcome = ValueOutcome::Cleared;
    Bands bands;  // the found digit and multiplier bands; the others as they were
    QString text; // the result text when found
};

// Value to colours: the field's text and unit, for the band count, starting from the current bands.
ValueResult fromValue(const QString &valueText, const QString &unit, int bandCount, const Bands &current);

} // namespace resistor
