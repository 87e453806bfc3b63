#pragma once

// What the hazardous-area helper's files share: the texts of its notes, descriptions, checklists
// and quick reference, and a substance's name as the page shows it.

#include "screens/process/atex_helper.h"
#include "screens/process/atex_substances.h"

#include <QString>
#include <QStringList>

class AppLocalizations;

namespace atex_page {

QStringList noteTexts(const AppLocalizations &l, const atex::Suitability &s);

QString groupDesc(const AppLocalizations &l, const QString &v);
QString categoryDesc(const AppLocalizations &l, const QString &v);
QString mediumDesc(const AppLocalizations &l, const QString &v);
QString eplDesc(const AppLocalizations &l, const QString &v);
QString tempClassDesc(const AppLocalizations &l, const QString &v);
QString protectionDesc(const AppLocalizations &l, const QString &code);
QStringList checklist(const AppLocalizations &l, bool gas);
QStringList quickReference(const AppLocalizations &l, const QString &medium);

// A name as a drop-down entry or a card shows it, cut to what a wide line holds.
QString shownSubstLabel(const AppLocalizations &l, const atex::SubstancePreset &p);

} // namespace atex_page
