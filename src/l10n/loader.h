#pragma once

#include "l10n/app_localizations.h"
#include "l10n/locale.h"

#include <memory>
#include <stdexcept>
#include <vector>

// A fault of the program (never shown to the user): the catalogue was asked for a language it
// does not have.
class AppLocalizationsError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// The supported language codes, in the catalogue's order: es, fr, ru, zh, ar, az, de, en, hi, it, tr, uk.
const std::vector<QString> &supportedLocaleCodes();

// A new catalogue object of the locale's language; the country and script parts play no role.
// Throws AppLocalizationsError for any other language.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const Locale &locale);

// The loader that binds the catalogue to the application's localization scope.
class AppLocalizationsDelegate
{
public:
    bool isSupported(const Locale &locale) const;
    // Complete at once: reads no file and never waits.
    std::unique_ptr<AppLocalizations> load(const Locale &locale) const { return lookupAppLocalizations(locale); }
    bool shouldReload(const AppLocalizationsDelegate &) const { return false; }
};

namespace l10n {

// The localization scope that AppLocalizations::of() reads: the application installs the
// catalogue of its current locale here. Before anything is installed, of() yields Turkish.
void installCatalogue(std::unique_ptr<AppLocalizations> catalogue);

} // namespace l10n
