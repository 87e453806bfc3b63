#include "l10n/loader.h"

#include "l10n/app_localizations_ar.h"
#include "l10n/app_localizations_az.h"
#include "l10n/app_localizations_de.h"
#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_es.h"
#include "l10n/app_localizations_fr.h"
#include "l10n/app_localizations_hi.h"
#include "l10n/app_localizations_it.h"
#include "l10n/app_localizations_ru.h"
#include "l10n/app_localizations_tr.h"
#include "l10n/app_localizations_uk.h"
#include "l10n/app_localizations_zh.h"

namespace {

std::unique_ptr<AppLocalizations> &currentCatalogue()
{
    static std::unique_ptr<AppLocalizations> current;
    return current;
}

} // namespace

const std::vector<QString> &supportedLocaleCodes()
{
    static const std::vector<QString> codes = {u"es"_qs, u"fr"_qs, u"ru"_qs, u"zh"_qs, u"ar"_qs, u"az"_qs,
                                               u"de"_qs, u"en"_qs, u"hi"_qs, u"it"_qs, u"tr"_qs, u"uk"_qs};
    return codes;
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const Locale &locale)
{
    const QString &code = locale.languageCode;
    if (code == u"es")
        return std::make_unique<AppLocalizationsEs>();
    if (code == u"fr")
        return std::make_unique<AppLocalizationsFr>();
    if (code == u"ru")
        return std::make_unique<AppLocalizationsRu>();
    if (code == u"zh")
        return std::make_unique<AppLocalizationsZh>();
    if (code == u"ar")
        return std::make_unique<AppLocalizationsAr>();
    if (code == u"az")
        return std::make_unique<AppLocalizationsAz>();
    if (code == u"de")
        return std::make_unique<AppLocalizationsDe>();
    if (code == u"en")
        return std::make_unique<AppLocalizationsEn>();
    if (code == u"hi")
        return std::make_unique<AppLocalizationsHi>();
    if (code == u"it")
        return std::make_unique<AppLocalizationsIt>();
    if (code == u"tr")
        return std::make_unique<AppLocalizationsTr>();
    if (code == u"uk")
        return std::make_unique<AppLocalizationsUk>();
    const QString message = u"AppLocalizations.delegate failed to load unsupported locale \""_qs + locale.toString()
        + u"\". This is likely an issue with the localizations generation tool. Please file an issue on GitHub "
          "with a reproducible sample app and the textforge configuration that was used."_qs;
    throw AppLocalizationsError(message.toStdString());
}

bool AppLocalizationsDelegate::isSupported(const Locale &locale) const
{
    const auto &codes = supportedLocaleCodes();
    return std::find(codes.begin(), codes.end(), locale.languageCode) != codes.end();
}

const AppLocalizations &AppLocalizations::of()
{
    auto &current = currentCatalogue();
    if (!current)
        current = std::make_unique<AppLocalizationsTr>();
    return *current;
}

namespace l10n {

void installCatalogue(std::unique_ptr<AppLocalizations> catalogue)
{
    if (catalogue)
        currentCatalogue() = std::move(catalogue);
}

} // namespace l10n
