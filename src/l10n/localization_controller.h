#pragma once

#include "l10n/locale.h"

#include <QObject>

// The holder of the application's language: Turkish at every start, never stored.
class LocalizationController : public QObject
{
    Q_OBJECT

public:
    static LocalizationController &instance();

    const Locale &locale() const { return m_locale; }

    // Stores the locale, then notifies every listener; also when it equals the current one.
    void setLocale(const Locale &locale);

signals:
    void localeChanged(const Locale &locale);

private:
    LocalizationController() = default;
    Locale m_locale{u"tr"_qs};
};

// The single global instance.
inline LocalizationController &localizationController()
{
    return LocalizationController::instance();
}
