#pragma once

// A module's power over its years of service, compounded or linear.

#include <QList>

namespace pv_deg {

enum class DegradationModel { compounded, linear };

struct YearPoint
{
    int year = 0;
    double power = 0;     // kW
    double remaining = 0; // % of P0
};

// Power in year n; the rate in %/year counts as 0 to 100.
double pAtYear(DegradationModel model, double p0, double ratePercent, int year);
// Years 0 to years inclusive.
QList<YearPoint> table(DegradationModel model, double p0, double ratePercent, int years);

struct Warnings
{
    bool typical = false;     // rate above 2 %/year
    bool linearLong = false;  // linear over 35 years or more
};
Warnings warnings(DegradationModel model, double ratePercent, int years);

} // namespace pv_deg
