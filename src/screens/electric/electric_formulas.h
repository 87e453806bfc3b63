#pragma once

// The electrical formula catalogue: 65 reference cards of titled sections of text lines, read
// in the current language, with the rules for searching, copying and typesetting them.

#include <QList>
#include <QString>
#include <QStringList>

class AppLocalizations;

struct FormulaSection
{
    QString title;
    QStringList lines;
};

struct CalcItem
{
    QString id;
    QString title;
    QString subtitle;
    QList<FormulaSection> sections;
};

// The 65 cards in catalogue order, every text read now from the catalogue.
QList<CalcItem> getCalcItems(const AppLocalizations &l10n);

namespace formulas {

// A line that, trimmed, begins and ends with "$" and is at least 2 long is typeset.
bool isLatexLine(const QString &line);
// The trimmed line without its first and last character: '$x$' -> 'x', '$$' -> '', '$$x$$' -> '$x$'.
QString stripLatexDelimiters(const QString &line);

// Whether the card shows for the search text: blank shows all; otherwise the lower-cased text,
// blanks kept, in the lower-cased title, subtitle, a section title or a line.
bool matches(const CalcItem &item, const QString &query);
// The whole card: title, subtitle, then each section's title and lines, one per line.
QString cardText(const CalcItem &item);
// A section: its title and its lines, one per line.
QString sectionText(const FormulaSection &section);

} // namespace formulas
