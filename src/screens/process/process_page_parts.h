#pragma once

// What the process tool pages share besides the kit: reading and formatting their numbers, and
// choosing catalogue texts by an enumeration's value.

#include <QString>

#include "l10n/app_localizations.h"

#include <array>
#include <optional>

namespace process {

// A number as the process tools read a field: blanks around it ignored, every "," read as the
// decimal point, then a decimal number with optional sign and exponent ("NaN" and "Infinity"
// read too, a value too large for a double as an infinity). Empty or unreadable: nothing.
std::optional<double> readNumber(const QString &text);

// A result with fixed decimals and "." as the decimal point; "-" when missing or not finite.
QString fixedOrDash(std::optional<double> value, int decimals);
// The same with "," as the decimal point.
QString commaFixed(std::optional<double> value, int decimals);
// As commaFixed, then trailing zeros after the comma dropped, and a comma left at the end too
// (12500,0000 gives 12500; 0,9000 gives 0,9).
QString commaTrimmed(std::optional<double> value, int decimals);

// A catalogue text chosen by an enumeration's value: keys[value] in the current language, none
// for a null entry (such as the value that means "no error").
using CatalogueKey = QString (AppLocalizations::*)() const;
template<class Enum, std::size_t N>
QString keyText(const std::array<CatalogueKey, N> &keys, Enum value)
{
    const CatalogueKey key = keys.at(std::size_t(value));
    return key ? (AppLocalizations::of().*key)() : QString();
}

} // namespace process
