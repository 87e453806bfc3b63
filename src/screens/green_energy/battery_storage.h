#pragma once

// Battery pack sizing: chemistries with their typical cell voltages, the pack, its runtime on an
// AC load, its charge time and the size of a pack of cylindrical cells. The inputs are the
// texts of the fields; every calculation reads them afresh, unreadable text taking a fallback
// and every value limited to its range.

#include "screens/green_energy/energy_numbers.h"

#include <QString>

#include <array>
#include <optional>

namespace battery {

enum class BatteryChem { lfp, nmc, nca, leadAcid, sodiumIon };
inline constexpr std::array<BatteryChem, 5> kChemistries = {BatteryChem::lfp, BatteryChem::nmc, BatteryChem::nca,
                                                            BatteryChem::leadAcid, BatteryChem::sodiumIon};

// Cell voltages in volts.
struct BatteryChemSpec
{
    double nominalV;
    double fullV; // end of the constant-voltage phase
    double minV;  // suggested lower limit
};
BatteryChemSpec specOf(BatteryChem chem);

enum class CellLayout { grid, hex };

// "BatteryChem.lfp", "CellLayout.hex".
QString textForm(BatteryChem chem);
QString textForm(CellLayout layout);

// A whole number: trimmed, an optional sign and decimal digits only ("16.0", "1,5" and "0x10"
// are unreadable); nothing when unreadable or beyond 64 bits.
std::optional<qint64> readWhole(const QString &text);
using energy::decimalIn;
using energy::fmt;
using energy::limited;
using energy::readDecimal;
qint64 limited(qint64 value, qint64 lo, qint64 hi);
// The reading, or the fallback when unreadable, then limited.
qint64 wholeIn(const QString &text, qint64 fallback, qint64 lo, qint64 hi);

// The field texts and choices, with the initial values of the storage tool.
struct Inputs
{
    BatteryChem chem = BatteryChem::lfp;
    QString s = u"16"_qs;
    QString p = u"1"_qs;
    QString cellAh = u"100"_qs;
    QString cRate = u"1"_qs;
    QString bmsMargin = u"1.25"_qs;
    QString loadW = u"800"_qs;
    QString invEff = u"90"_qs;
    QString dod = u"80"_qs;
    QString reserve = u"10"_qs;
    QString chargerW = u"1200"_qs;
    QString chargerEff = u"90"_qs;
    QString fromSoc = u"20"_qs;
    QString toSoc = u"90"_qs;
    QString ccLimit = u"50"_qs;
    bool useCcLimit = true;
    QString cellDia = u"22"_qs;
    QString cellLen = u"50"_qs;
    QString gap = u"1"_qs;
    QString perRow = u"6"_qs;
    QString packFactor = u"0.90"_qs;
    QString cellCount = u"6"_qs;
    bool useSpCount = true;
    CellLayout layout = CellLayout::hex;
};

// Whole numbers are held as doubles.
struct PackResult
{
    double s;
    double p;
    double cellAh;
    double packAh;
    double vNom;
    double vFull;
    double vMin;
    double kwhNom;
    double iCont;      // A at the C-rate
    double bmsA;       // suggested BMS current
    double pContKwNom; // kW at nominal voltage
};

struct RuntimeResult
{
    double usableKwh;
    double dcW; // drawn from the battery
    double hours;
    double iNom;
};

struct ChargeResult
{
    double needKwhIdeal;
    double chargerDCW; // the charger's DC output
    double dcW;        // after the current limit
    double hoursIdeal;
    double hoursRealish; // with the constant-voltage taper
    double dcA;
    double taperFactor;
};

struct SizeResult
{
    double cellCount;
    double cellVolCm3;
    double totalCellsL;
    double packVolL;
    double widthMm;
    double depthMm;
    double heightMm;
    double rows;
    double perRow;
    double packFactor;
    double pitchX;
    double pitchY;
};

PackResult packCalc(const Inputs &in);
RuntimeResult runtimeCalc(const Inputs &in);
ChargeResult chargeCalc(const Inputs &in);
SizeResult sizeCalc(const Inputs &in);

// The protection checklist: keys in order with their initial state.
struct BmsItem
{
    const char16_t *key;
    bool initial;
};
inline constexpr std::array<BmsItem, 15> kBmsItems = {{
    {u"cell_balancing", true},
    {u"over_voltage", true},
    {u"under_voltage", true},
    {u"over_current", true},
    {u"short_circuit", true},
    {u"temp_sensors", true},
    {u"charge_cutoff", true},
    {u"discharge_cutoff", true},
    {u"fuse_or_breaker", true},
    {u"proper_wiring_gauge", true},
    {u"precharge", false},
    {u"contactors", false},
    {u"ip_rating", false},
    {u"venting", false},
    {u"logging_can_uart", false},
}};

} // namespace battery
