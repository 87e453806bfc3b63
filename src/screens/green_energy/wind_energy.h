#pragma once

// Small wind turbine estimates: the power in the wind and what a rotor captures, the yearly
// energy from a rated power and a capacity factor, and a battery bank and turbine rating for an
// off-grid load.

#include <QString>

namespace wind {


struct PowerInputs
{
    QString diameter = QStringLiteral("3.0");
    QString speed = QStringLiteral("8.0");
    bool speedInKmh = false;
    QString rho = QStringLiteral("1.225");
    QString cp = QStringLiteral("0.35");
    QString eta = QStringLiteral("0.85");
};

struct Power
{
    double area = 0;  // m²
    double pWind = 0; // W
    double pMech = 0; // W
    double pElec = 0; // W
    double cp = 0;    // after clamping
    double eta = 0;   // after clamping
    double v = 0;     // m/s
    double rho = 0;   // kg/m³
    double d = 0;     // m
};

// The wind speed in m/s: the typed number, divided by 3.6 when it is in km/h.
double windMs(const PowerInputs &in);
Power calcPower(const PowerInputs &in);

enum class PowerWarning { None, NeedInputs, LowWind, CpHigh };
// The first rule that holds: no diameter or speed, weak wind below 3 m/s, Cp above 0.5.
PowerWarning powerWarning(const Power &p);

struct AnnualInputs
{
    QString ratedKw = QStringLiteral("2.0");
    QString cfPct = QStringLiteral("25");
};

struct Annual
{
    double ratedKw = 0;
    double cfPct = 0;
    double annualKwh = 0;
    double avgKw = 0;
};

Annual calcAnnual(const AnnualInputs &in);

struct OffgridInputs
{
    QString dailyKwh = QStringLiteral("5.0");
    QString autonomyDays = QStringLiteral("2");
    QString sysV = QStringLiteral("48");
    QString dod = QStringLiteral("80");
    QString eff = QStringLiteral("90");
    QString windShare = QStringLiteral("70");
    QString assumedCf = QStringLiteral("25");
};

struct Offgrid
{
    double dailyKwh = 0;
    double days = 0;
    double sysV = 0;
    double dod = 0;       // fraction
    double eff = 0;       // fraction
    double requiredStoredKwh = 0;
    double requiredAh = 0;
    double windShare = 0; // fraction
    double assumedCF = 0; // fraction
    double suggestedRatedKw = 0;
    double windDailyKwh = 0;
    double windAvgKwNeeded = 0;
};

Offgrid calcOffgrid(const OffgridInputs &in);

// A battery of more than 5 kWh on a system below 24 V.
bool lowVoltageNote(const Offgrid &o);

} // namespace wind
