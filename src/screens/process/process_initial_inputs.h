#pragma once

// The values each process tool page starts with. A page takes a fresh copy every time it is
// opened, so nothing typed on an earlier visit carries over. Number texts are kept as the page
// shows them (a point as decimal separator unless a tool says otherwise).

#include <QString>

#include <array>

namespace process::initial {

struct DpSqrtScaling
{
    bool txSqrt = false;  // square root in the transmitter
    bool lowCutOn = true; // low-flow cut-off in use
    QString lowCut = u"5"_qs;
    QString lrv = u"0"_qs;
    QString urv = u"100"_qs;
    QString maxFlow = u"100"_qs;
    QString dpUnit = u"kPa"_qs;
    QString flowUnit = u"m3/h"_qs;
    QString dpIn = u"25"_qs;
    QString maIn = u"12"_qs;
    QString flowIn = u"50"_qs;
    QString pctDpIn = u"25"_qs;
    QString pctFlowIn = u"50"_qs;
};

// Every field of the PID tuning wizard starts empty, with no status text.
struct PidTuningWizard
{
    QString kp, ti, td, ku, pu;
};

// The dead-time page opens in stopwatch mode, both optional corrections off, every field empty;
// the stopwatch is new, stopped at zero, and no mark is set.
struct DeadTime
{
    bool manualMode = false;
    bool useTau = false;
    bool useDamping = false;
    QString t0, t1, tau, damping;
};

struct HeatPowerDeltaT
{
    int fluidIndex = 0; // water
    bool manualCp = false;
    QString cp = u"4.18"_qs;
    QString flow = u"10000"_qs;
    QString dt = u"10"_qs;
};

// The fraction fields start with a decimal comma, as the page writes its own numbers.
struct FractionCoeff
{
    bool recycle = false; // the splitter template
    QString unit = u"kmol/h"_qs;
    QString inStream = u"100"_qs;
    QString a1 = u"0,50"_qs;
    QString a2 = u"0,30"_qs;
    QString a3 = u"0,10"_qs;
    QString a4 = u"0,00"_qs;
    QString fresh = u"100"_qs;
    QString alpha = u"0,50"_qs;
};

struct PipePressureDrop
{
    int fluidIndex = 0; // water
    QString diameter = u"100"_qs;
    QString length = u"50"_qs;
    QString flowRate = u"50"_qs;
};

// Five other stream rows: the first with a value and a unit, the others empty.
struct ScaleFactor
{
    int unit = 0; // tonnes per year
    QString target = u"100000"_qs;
    QString hours = u"8000"_qs;
    QString base = u"100"_qs;
    QString baseUnit = u"kmol/h"_qs;
    std::array<QString, 5> others{u"50"_qs, {}, {}, {}, {}};
    std::array<QString, 5> otherUnits{u"kmol/h"_qs, {}, {}, {}, {}};
};

struct ChemicalDensityTable
{
    int chemicalIndex = 0; // water
    QString tMin = u"0"_qs;
    QString tMax = u"250"_qs;
    QString step = u"10"_qs;
};

// The flow starts empty; the molar mass is read only for the manual entry.
struct DensityCompensation
{
    int fluidIndex = 0; // air
    QString flow;
    QString stdPressure = u"1.013"_qs;
    QString stdTemperature = u"0"_qs;
    QString opPressure = u"1.2"_qs;
    QString opTemperature = u"20"_qs;
    QString molarMass = u"28.96"_qs;
};

struct PumpHydraulicPower
{
    int fluidIndex = 0; // water
    bool manualDensity = false;
    bool manualEfficiencies = false;
    QString density = u"998"_qs;
    QString flow = u"100"_qs;
    QString head = u"30"_qs;
    QString pumpEfficiency = u"75"_qs;
    QString motorEfficiency = u"90"_qs;
};

// Heat power from a steam flow at the 150 psi(g) preset.
struct SteamCondensQuickCalc
{
    bool calcQFromFlow = true;
    double presetPsig = 150;
    bool useCustomPressure = false;
    QString input = u"1000"_qs;
    QString pressure;
};

struct TimeConstantResponse
{
    QString tau = u"5.0"_qs;
    QString tauP = u"3.0"_qs;
    QString tauS = u"2.0"_qs;
    QString tauT = u"1.0"_qs;
};

} // namespace process::initial
