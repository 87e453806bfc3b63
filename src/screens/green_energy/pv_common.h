#pragma once

// Number reading and rounding rules shared by the photovoltaic design tools.

#include <QList>
#include <QString>

#include <optional>

namespace pv {

// Trims, removes every blank inside, reads "," as "."; a decimal number (sign, exponent, the
// words Infinity and NaN); nothing when empty or unreadable.
std::optional<double> readDecimal(const QString &text);
// Trims and reads "," as "."; blanks inside stay and make the text unreadable.
std::optional<double> readDecimalTrimmed(const QString &text);
// Trims and removes every blank inside; an optional sign and decimal digits only; nothing when
// empty, unreadable or out of the 64-bit range.
std::optional<qint64> readWhole(const QString &text);

// The fixed validator messages of a required positive number: "Zorunlu" when empty or
// unreadable, "Geçersiz" when not finite, "> 0 olmalı" when not above 0; empty when valid.
QString requiredPositive(const QString &text);

// The first rating that is at least x (an equal rating taken, after rounding both to 12
// significant digits); the largest when x exceeds them all.
double nextStandardRating(const QList<double> &ratings, double x);

// floor and ceiling of a quotient after rounding it to 12 significant digits; nothing when the
// result is not finite or outside the 64-bit range.
std::optional<qint64> floorCount(double quotient);
std::optional<qint64> ceilCount(double quotient);

} // namespace pv
