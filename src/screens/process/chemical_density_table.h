#pragma once

// Reference densities of 39 liquids and gases, straight-line interpolation between their
// points (end values held outside them) and tables sampled over a temperature range.

#include "l10n/app_localizations.h"

#include <QString>

#include <vector>

namespace chem_density {

struct TempRho
{
    double t;   // °C
    double rho; // kg/m³
};

struct Chemical
{
    QString name;
    std::vector<TempRho> points;
};

// The 39 chemicals in their fixed order; the names from the catalogue but two product names.
std::vector<Chemical> getChemicals(const AppLocalizations &l10n);

// The density at t: the end values outside the points, NaN for no points (or a NaN t).
double rhoAt(const std::vector<TempRho> &points, double t);

// Rows from the lower to the higher limit in whole steps (the limits swapped when reversed):
// round((hi - lo) / step) steps, at least one, each temperature computed from its index.
std::vector<TempRho> buildTable(const std::vector<TempRho> &points, double tMin, double tMax, double step);

// The range as the page reads it: empty or unreadable fields take 0, 250 and 10; the step is
// clamped into 0.1..100 and each temperature into -50..250 (NaN to the upper limit).
struct Range
{
    double tMin, tMax, step;
};
Range readRange(const QString &tMin, const QString &tMax, const QString &step);

// "Temp_C,Rho_kg_m3", then one line per row (1 and 3 decimals, a point); every line ends in "\n".
QString toCsv(const std::vector<TempRho> &rows);

} // namespace chem_density
