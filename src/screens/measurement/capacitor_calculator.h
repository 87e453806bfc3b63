#pragma once

// Capacitor colour codes of four bands (two digits, multiplier, tolerance): the capacitance of a
// set of bands, and the bands that represent a typed capacitance best. Computed in picofarads.

#include "screens/measurement/color_bands.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace capacitor {

// Colour codes are lower-case English words, with "none" for a missing tolerance band.
using colorband::digitCodes;         // 1st digit, 2nd digit and multiplier bands
const QStringList &toleranceCodes();
const QStringList &allCodes();       // the table's thirteen codes in table order

using colorband::digitOf;
// The tolerance in percent; none when the code has none.
std::optional<double> toleranceOf(const QString &code);
// The tolerance as the result writes it ("1.0", "0.25", "20.0"); "20.0" for a code without one.
QString toleranceText(const QString &code);
// 0xAARRGGBB; fully transparent for "none" and for a code outside the table.
using colorband::displayColor;

using colorband::colorForDigit;

using Unit = colorband::Unit; // factor to picofarads
const std::vector<Unit> &units();
double unitFactor(const QString &symbol); // 1 for a symbol outside the table

struct Bands
{
    QString digit1 = u"brown"_qs;
    QString digit2 = u"black"_qs;
    QString multiplier = u"brown"_qs;
    QString tolerance = u"none"_qs;

    bool operator==(const Bands &) const = default;
};

// "100.00 pF", "4.70 nF", "1.50 µF".
QString formatCapacitance(double picofarads);

// "100.00 pF  (±20.0%)"; a code without a digit counts as 0.
QString resultFromBands(const Bands &bands);

struct BestCombo
{
    int significand = 0; // 10 to 99
    int exponent = 0;    // 0 to 9
};

std::optional<BestCombo> findBestCombo(double picofarads);

// The message for a capacitance no bands can show, the same in every language.
inline constexpr QStringView kNotRepresentable = u"Bu değer temsil edilemez";

enum class ValueOutcome { Cleared, NotRepresentable, Found };

struct ValueResult
{
    ValueOutcome outcome = ValueOutcome::Cleared;
    Bands bands;
    QString text;
};

ValueResult fromValue(const QString &valueText, const QString &unit, const Bands &current);

} // namespace capacitor
