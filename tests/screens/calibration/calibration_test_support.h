#pragma once

// Shared steps of the calibration sheet tests: the language, and what the page shows.

#include "l10n/loader.h"
#include "support/qstring_printer.h"

#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

namespace calibration_test {

// Texts as standard strings, so that a failed comparison shows them readably.
inline std::string str(const QString &s)
{
    return s.toStdString();
}
inline std::string str(const QStringList &list)
{
    return list.join(u'|').toStdString();
}

inline void useLanguage(const char *code)
{
    l10n::installCatalogue(lookupAppLocalizations(Locale(QString::fromLatin1(code))));
}

} // namespace calibration_test
