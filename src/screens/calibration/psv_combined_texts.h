#pragma once

// The words of the safety valve sheet that its page and its reports both write: the verdicts,
// the unit and the messages under refused values.

#include "screens/calibration/psv_combined.h"

#include <QString>

#include <optional>
#include <vector>

class AppLocalizations;

namespace psv {

// The catalogue text of a verdict; "—" for one withheld.
QString messageText(Message m, const AppLocalizations &l);

// The unit as the reports write it: trimmed, "—" when empty.
QString reportUnit(const Sheet &s);

// A computed value as the page and the reports show it: "—" and the suffix where it is missing,
// the dash with its word where it is too large to compute, else 2 decimals and the suffix.
QString shownResult(const AppLocalizations &l, std::optional<double> value, const QString &suffix);

// The message under a refused value, in the catalogue's language; empty where it is taken.
QString refusalText(const Sheet &s, const RefusedFields &r, Refusal why, const AppLocalizations &l);

// The messages under the refused fields of the sheet; empty for a field that is not refused.
struct Refusals
{
    QString set, op, acc, bd, bp, setTol, bdTol, temp;
    // The set, pop and reseat cells of each row of the two tables.
    std::vector<std::array<QString, 3>> afCells, alCells;
};
Refusals refusalTexts(const Sheet &s, const RefusedFields &r, const AppLocalizations &l);

} // namespace psv
