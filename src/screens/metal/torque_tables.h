#pragma once

#include "l10n/app_localizations.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace torque {

using CatalogueText = QString (AppLocalizations::*)() const;

// One stud size of a table and its total tightening torque in N·m.
struct TorqueRow
{
    const char16_t *stud;
    int totalNm;
};

// One tab: its label, title and subtitle texts and its rows in display order.
struct TorqueTable
{
    CatalogueText tab;
    CatalogueText title;
    CatalogueText subtitle;
    std::vector<TorqueRow> rows;
};

// Spiral wound B7/B16, ring joint B7/B16, B8M Class 1A, B8M Class 2.
const std::vector<TorqueTable> &tables();

// The torque of a tightening pass: total × fraction, to the nearest whole number (a half away
// from zero).
long long passTorque(int totalNm, double fraction);

// The six cells of a row: the stud, the total, pass 1 (30 %), pass 2 (60 %), pass 3 and the final check.
QStringList rowCells(const TorqueRow &row);

} // namespace torque
