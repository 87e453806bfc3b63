#pragma once

// Number reading and rounding rules shared by the photovoltaic design tools.

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

namespace pv {

// A text of the page's language, as the catalogue member that gives it.
using Message = QString (AppLocalizations::*)() const;

// Trims, removes every blank inside, reads "," as "."; a decimal number (sign, exponent, the
// words Infinity and NaN); nothing when empty or unreadable.
std::optional<double> readDecimal(const QString &text);
// Trims and reads "," as "."; blanks inside stay and make the text unreadable.
std::optional<double> readDecimalTrimmed(const QString &text);
// Trims and removes every blank inside; an optional sign and decimal digits only; nothing when
// empty, unreadable or out of the 64-bit range.
std::optional<qint64> readWhole(const QString &text);

// The validator message of a required positive number: pv_common_required when empty or
// unreadable, pv_common_invalid when not finite, pv_common_mustBeGT0 when not above 0; none when
// valid.
Message requiredPositive(const QString &text);

// The first rating that is at least x (an equal rating taken, after rounding both to 12
// significant digits); the largest when x exceeds them all.
double nextStandardRating(const QList<double> &ratings, double x);

// floor and ceiling of a quotient after rounding it to 12 significant digits; nothing when the
// result is not finite or outside the 64-bit range.
std::optional<qint64> floorCount(double quotient);
std::optional<qint64> ceilCount(double quotient);

} // namespace pv
