#include "l10n/localization_controller.h"

LocalizationController &LocalizationController::instance()
{
    static LocalizationController controller;
    return controller;
}

void LocalizationController::setLocale(const Locale &locale)
{
    m_locale = locale;
    emit localeChanged(m_locale);
}
