#pragma once

#include <QString>

// A locale of the application: a language code, optionally with script and country codes.
// The application itself only ever uses a bare language code; two locales are equal when all
// their codes are equal.
struct Locale
{
    QString languageCode;
    QString scriptCode;
    QString countryCode;

    Locale() = default;
    explicit Locale(QString language, QString country = {}, QString script = {})
        : languageCode(std::move(language)), scriptCode(std::move(script)), countryCode(std::move(country))
    {
    }

    // "de", "de_AT", "zh_Hans_CN".
    QString toString() const
    {
        QString s = languageCode;
        if (!scriptCode.isEmpty())
            s += u'_' + scriptCode;
        if (!countryCode.isEmpty())
            s += u'_' + countryCode;
        return s;
    }

    bool operator==(const Locale &) const = default;
};
