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
