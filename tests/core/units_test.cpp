/*
 * Checks the unit catalogue, the conversions between its units, and the parsing and formatting of
 * typed values. Most tests reach a unit through the helpers below: units() builds a category's
 * list at fixed gas conditions, unit() picks an entry by key, and convert() takes a value from one
 * entry to another. Tables of cases drive the larger tests. Where the exact double matters the
 * comparison is EXPECT_EQ, and where rounding is accepted it is EXPECT_NEAR. The tests share only
 * constants, so they can run in any order.
 */
#include "core/units.h"

#include "l10n/app_localizations.h"
#include "l10n/loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using core::UnitDef;

namespace {

// Temperature in °C and pressure in kPa, the same as the first gas preset. They cancel out in a
// gas-flow conversion, but the exact Nm³/h to SCFM comparison can still feel a change of theirs in
// its last digit.
constexpr double ntpTempC = 0;
constexpr double ntpPressureKPa = 101.325;
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

std::vector<UnitDef> units(const QString &category)
{
    return core::unitsForCategory(category, ntpTempC, ntpPressureKPa);
}

// Returns a reference into the list, so the list has to outlive it: a temporary list serves within
// a single expression, but a reference kept from it would dangle. The list must not be empty,
// because a key that is not found falls back to the first entry.
const UnitDef &unit(const std::vector<UnitDef> &list, const QString &key)
{
    for (const UnitDef &u : list)
        if (u.key() == key)
            return u;
    // ADD_FAILURE records the failure and carries on. The ASSERT macros return without a value and
    // so cannot be used in a function that returns one.
    ADD_FAILURE() << "no unit " << key.toStdString();
    return list.front();
}

double convert(const QString &category, const QString &from, const QString &to, double value)
{
    // Held in a local so that both references from unit() stay valid during the conversion.
    const auto list = units(category);
    return core::convertUnit(unit(list, from), unit(list, to), value);
}

// True for the scales that add an offset as well as multiply, which the round-trip test grants a
// wider tolerance. Kelvin is a scale of its own here but has no offset.
bool isAffine(const UnitDef &u)
{
    return u.scale() != UnitDef::Scale::Linear && u.scale() != UnitDef::Scale::Kelvin;
}

} // namespace

TEST(UnitCatalogue, CategoriesInMenuOrderWithTheirBaseUnitAndCount)
{
    struct Row
    {
        QString key;
        QString base; // empty: the base unit is not in the list
        size_t count;
    };
    // The order is part of the check: row i is compared with unitCategoryKeys()[i], so a new
    // category goes in at its menu position. Its count also raises the total asserted after the
    // loop.
    const std::vector<Row> rows = {
        {u"length"_qs, u"m"_qs, 11},          {u"area"_qs, u"m\u00B2"_qs, 7},
        {u"volume"_qs, u"m\u00B3"_qs, 8},     {u"mass"_qs, u"kg"_qs, 7},
        {u"time"_qs, u"s"_qs, 6},             {u"speed"_qs, u"m/s"_qs, 6},
        {u"accel"_qs, u"m/s\u00B2"_qs, 3},    {u"angle"_qs, u"rad"_qs, 3},
        {u"ang_speed"_qs, u"rad/s"_qs, 3},    {u"temp"_qs, u"K"_qs, 3},
        {u"pressure"_qs, u"Pa"_qs, 16},       {u"force"_qs, u"N"_qs, 4},
        {u"energy"_qs, u"J"_qs, 7},           {u"power"_qs, u"W"_qs, 6},
        {u"torque"_qs, u"N\u00B7m"_qs, 4},    {u"density"_qs, u"kg/m\u00B3"_qs, 5},
        {u"flow_vol"_qs, u"m\u00B3/s"_qs, 12}, {u"flow_mass"_qs, u"kg/s"_qs, 8},
        {u"visc_dyn"_qs, u"Pa\u00B7s"_qs, 5}, {u"visc_kin"_qs, u"m\u00B2/s"_qs, 5},
        {u"voltage"_qs, u"V"_qs, 4},          {u"current"_qs, u"A"_qs, 4},
        {u"resist"_qs, u"\u03A9"_qs, 4},      {u"capacit"_qs, u"F"_qs, 5},
        {u"induct"_qs, u"H"_qs, 3},           {u"freq"_qs, u"Hz"_qs, 3},
        {u"cond_elec"_qs, u"S/m"_qs, 3},      {u"resistivity"_qs, u"\u03A9\u00B7m"_qs, 2},
        {u"cond_therm"_qs, u"W/m\u00B7K"_qs, 3}, {u"spec_heat"_qs, u"J/(kg\u00B7K)"_qs, 3},
        {u"conc_mass"_qs, u"ppm"_qs, 4},      {u"conc_mol"_qs, u"mol/L"_qs, 3},
        {u"gas_flow"_qs, {}, 9},
    };
    // Fatal on purpose, since the loop indexes the key list by row number and a shorter list would
    // be read past its end.
    ASSERT_EQ(core::unitCategoryKeys().size(), qsizetype(rows.size()));
    size_t total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        SCOPED_TRACE(row.key.toStdString());
        EXPECT_EQ(core::unitCategoryKeys()[qsizetype(i)], row.key);
        const QString nameKey = core::unitCategoryNameKey(row.key);
        EXPECT_EQ(nameKey, u"unit_cat_"_qs + row.key);
        // keyIndex gives -1 for a key the catalogue does not have, so this proves that the
        // category's name can be shown.
        EXPECT_GE(AppLocalizations::keyIndex(nameKey), 0);

        const auto list = units(row.key);
        EXPECT_EQ(list.size(), row.count);
        total += list.size();
        // Keys need to be unique only within a category, where unit() would never reach a second
        // entry of the same key. Across categories they repeat: "g" stands in both mass and accel.
        std::set<QString> keys;
        for (const UnitDef &u : list) {
            EXPECT_TRUE(keys.insert(u.key()).second) << "duplicate " << u.key().toStdString();
            EXPECT_GE(AppLocalizations::keyIndex(u.labelKey()), 0) << u.labelKey().toStdString();
        }
        // The base unit must hand a value back bit for bit in both directions. Gas flow is left
        // out, as its base is not among its units.
        if (!row.base.isEmpty()) {
            EXPECT_EQ(unit(list, row.base).toBase(123.456), 123.456);
            EXPECT_EQ(unit(list, row.base).fromBase(123.456), 123.456);
        }
    }
    EXPECT_EQ(total, 179u);
}

TEST(UnitCatalogue, SymbolsAndLabels)
{
    // Micro sign, not the Greek mu; the capacitance and Fahrenheit labels are distinct keys.
    EXPECT_EQ(units(u"length"_qs)[4].key(), u"\u00B5m"_qs);
    EXPECT_EQ(units(u"resist"_qs)[1].key(), u"m\u03A9"_qs);
    EXPECT_EQ(units(u"cond_therm"_qs)[2].key(), u"BTU/(ft\u00B7h\u00B7\u00B0F)"_qs);
    EXPECT_EQ(unit(units(u"temp"_qs), u"\u00B0F"_qs).labelKey(), u"unit_lbl_F"_qs);
    EXPECT_EQ(unit(units(u"capacit"_qs), u"F"_qs).labelKey(), u"unit_lbl_Fa"_qs);
    // The key "g" is a mass in one category and an acceleration in the other, so a label key
    // cannot be derived from the unit key alone.
    EXPECT_EQ(unit(units(u"mass"_qs), u"g"_qs).labelKey(), u"unit_lbl_g"_qs);
    EXPECT_EQ(unit(units(u"accel"_qs), u"g"_qs).labelKey(), u"unit_lbl_g_acc"_qs);

    const auto en = lookupAppLocalizations(Locale(u"en"_qs));
    EXPECT_EQ(en->textOf(u"unit_lbl_F"), u"Fahrenheit (\u00B0F)"_qs);
    EXPECT_EQ(en->textOf(u"unit_lbl_Fa"), u"Farad (F) \u2014 SI"_qs);
    EXPECT_EQ(en->textOf(u"unit_lbl_mmH2O"), u"mmH\u2082O"_qs);
}

TEST(UnitCatalogue, UnknownCategoryHasNoUnitsAndNoName)
{
    // The list is checked directly because unit() would take the front of an empty one. For the
    // same reason unitOrFirst has no first unit to offer and returns nullptr.
    EXPECT_TRUE(units(u"bogus"_qs).empty());
    EXPECT_TRUE(units(QString()).empty());
    EXPECT_TRUE(core::unitCategoryNameKey(u"bogus"_qs).isEmpty());
    EXPECT_EQ(core::unitOrFirst({}, u"m"_qs), nullptr);
}

// The expected values are what multiplying doubles gives, not the rounded decimals. A cubic foot
// is 0.3048³ = 0.028316846592 on paper, but the product in doubles is 0.028316846592000004, and
// EXPECT_EQ tells the two apart.
TEST(UnitCatalogue, FactorsWrittenAsPowersEvaluateToTheirDoubles)
{
    struct Case
    {
        QString category, key;
        double factor;
    };
    const Case cases[] = {
        {u"area"_qs, u"in\u00B2"_qs, 0.00064516},
        {u"area"_qs, u"ft\u00B2"_qs, 0.09290304},
        {u"volume"_qs, u"in\u00B3"_qs, 1.6387064e-5},
        {u"volume"_qs, u"ft\u00B3"_qs, 0.028316846592000004},
        {u"flow_vol"_qs, u"cfm"_qs, 0.0004719474432000001},
        {u"flow_vol"_qs, u"ft\u00B3/d"_qs, 3.2774128000000003e-7},
        {u"visc_kin"_qs, u"ft\u00B2/s"_qs, 0.09290304},
    };
    for (const Case &c : cases)
        EXPECT_EQ(unit(units(c.category), c.key).factor(), c.factor) << c.key.toStdString();
}

TEST(UnitCatalogue, ConversionsInEveryCategory)
{
    struct Case
    {
        QString category, from, to;
        double value, expected;
        // Multiplied by the size of the expected value below. One atm may miss 760 torr by 1e-8 ×
        // 760 = 7.6e-6, while one lb must meet 16 oz within 1.6e-11. An expected value of 0 would
        // leave no tolerance at all.
        double relativeTolerance = 1e-12;
    };
    // Physical references; TR and torr hold only to the digits of their factors.
    const Case cases[] = {
        {u"length"_qs, u"m"_qs, u"km"_qs, 1, 0.001},
        {u"length"_qs, u"ft"_qs, u"in"_qs, 1, 12},
        {u"length"_qs, u"nmi"_qs, u"m"_qs, 1, 1852},
        {u"length"_qs, u"mi"_qs, u"yd"_qs, 1, 1760},
        {u"area"_qs, u"ha"_qs, u"m\u00B2"_qs, 1, 10000},
        {u"area"_qs, u"acre"_qs, u"ft\u00B2"_qs, 1, 43560},
        {u"volume"_qs, u"galUS"_qs, u"in\u00B3"_qs, 1, 231},
        {u"volume"_qs, u"mL"_qs, u"cm\u00B3"_qs, 1, 1},
        {u"mass"_qs, u"lb"_qs, u"oz"_qs, 1, 16},
        {u"mass"_qs, u"g"_qs, u"kg"_qs, 1, 0.001},
        {u"mass"_qs, u"ton"_qs, u"\u00B5g"_qs, 1, 1e12},
        {u"time"_qs, u"day"_qs, u"min"_qs, 1, 1440},
        {u"speed"_qs, u"km/h"_qs, u"m/s"_qs, 36, 10},
        {u"speed"_qs, u"knot"_qs, u"km/h"_qs, 1, 1.852},
        {u"accel"_qs, u"g"_qs, u"m/s\u00B2"_qs, 1, 9.80665},
        {u"accel"_qs, u"g"_qs, u"ft/s\u00B2"_qs, 1, 32.17404855643044},
        {u"angle"_qs, u"deg"_qs, u"grad"_qs, 90, 100},
        {u"ang_speed"_qs, u"rpm"_qs, u"\u00B0/s"_qs, 1, 6},
        {u"pressure"_qs, u"Pa"_qs, u"bar"_qs, 1, 1e-5},
        {u"pressure"_qs, u"bar"_qs, u"psi"_qs, 1, 14.503773773021683},
        {u"pressure"_qs, u"atm"_qs, u"mbar"_qs, 1, 1013.25},
        {u"pressure"_qs, u"kgf/cm\u00B2"_qs, u"mmH2O"_qs, 1, 10000},
        {u"pressure"_qs, u"atm"_qs, u"torr"_qs, 1, 760, 1e-8},
        {u"force"_qs, u"kgf"_qs, u"N"_qs, 1, 9.80665},
        {u"force"_qs, u"kN"_qs, u"lbf"_qs, 1, 224.80894309971047},
        {u"energy"_qs, u"kWh"_qs, u"kJ"_qs, 1, 3600},
        {u"energy"_qs, u"kcal"_qs, u"cal"_qs, 1, 1000},
        {u"power"_qs, u"MW"_qs, u"kW"_qs, 1, 1000},
        {u"power"_qs, u"TR"_qs, u"BTU/h"_qs, 1, 12000, 1e-9},
        {u"torque"_qs, u"lbf\u00B7ft"_qs, u"lbf\u00B7in"_qs, 1, 12},
        {u"density"_qs, u"g/cm\u00B3"_qs, u"kg/m\u00B3"_qs, 1, 1000},
        {u"flow_vol"_qs, u"m\u00B3/h"_qs, u"L/min"_qs, 6, 100},
        {u"flow_vol"_qs, u"US gpm"_qs, u"US gpd"_qs, 1, 1440},
        {u"flow_mass"_qs, u"t/h"_qs, u"kg/h"_qs, 1, 1000},
        {u"flow_mass"_qs, u"lb/s"_qs, u"lb/d"_qs, 1, 86400},
        {u"visc_dyn"_qs, u"P"_qs, u"cP"_qs, 1, 100},
        {u"visc_kin"_qs, u"St"_qs, u"cSt"_qs, 1, 100},
        {u"voltage"_qs, u"kV"_qs, u"mV"_qs, 1, 1e6},
        {u"current"_qs, u"mA"_qs, u"\u00B5A"_qs, 1, 1000},
        {u"resist"_qs, u"M\u03A9"_qs, u"k\u03A9"_qs, 1, 1000},
        {u"capacit"_qs, u"\u00B5F"_qs, u"pF"_qs, 1, 1e6},
        {u"induct"_qs, u"mH"_qs, u"\u00B5H"_qs, 1, 1000},
        {u"freq"_qs, u"MHz"_qs, u"kHz"_qs, 1, 1000},
        {u"cond_elec"_qs, u"mS/cm"_qs, u"\u00B5S/cm"_qs, 1, 1000},
        {u"resistivity"_qs, u"\u03A9\u00B7m"_qs, u"\u03A9\u00B7cm"_qs, 1, 100},
        {u"cond_therm"_qs, u"W/cm\u00B7K"_qs, u"W/m\u00B7K"_qs, 1, 100},
        {u"spec_heat"_qs, u"BTU/(lb\u00B7\u00B0F)"_qs, u"J/(kg\u00B7K)"_qs, 1, 4186.8},
        {u"spec_heat"_qs, u"BTU/(lb\u00B7\u00B0F)"_qs, u"kJ/(kg\u00B7K)"_qs, 1, 4.1868},
        {u"conc_mass"_qs, u"%"_qs, u"ppm"_qs, 1, 10000},
        {u"conc_mass"_qs, u"ppm"_qs, u"ppb"_qs, 1, 1000},
        {u"conc_mol"_qs, u"mmol/L"_qs, u"\u00B5mol/L"_qs, 1, 1000},
        {u"gas_flow"_qs, u"Nm\u00B3/h"_qs, u"SCFM"_qs, 1, 0.5885777786914765},
        {u"gas_flow"_qs, u"Sm\u00B3/d"_qs, u"Sm\u00B3/h"_qs, 24, 1},
        {u"temp"_qs, u"\u00B0C"_qs, u"\u00B0F"_qs, -40, -40},
    };
    // Collects the categories that have a row, so that the loop after the table fails for a
    // category added to the catalogue without a conversion here.
    std::set<QString> covered;
    for (const Case &c : cases) {
        SCOPED_TRACE((c.category + u' ' + c.from + u" -> "_qs + c.to).toStdString());
        EXPECT_NEAR(convert(c.category, c.from, c.to, c.value), c.expected,
                    std::fabs(c.expected) * c.relativeTolerance);
        covered.insert(c.category);
    }
    for (const QString &category : core::unitCategoryKeys())
        EXPECT_TRUE(covered.count(category)) << category.toStdString();

    // Stated exactly.
    EXPECT_EQ(convert(u"pressure"_qs, u"Pa"_qs, u"bar"_qs, 1), 1e-5);
    // These repeat rows of the table without a tolerance. A change in the order of multiplying and
    // dividing can pass the table and still fail here by the last digit.
    EXPECT_EQ(convert(u"pressure"_qs, u"bar"_qs, u"psi"_qs, 1), 14.503773773021683);
    EXPECT_EQ(convert(u"spec_heat"_qs, u"BTU/(lb\u00B7\u00B0F)"_qs, u"J/(kg\u00B7K)"_qs, 1), 4186.8);
    EXPECT_EQ(convert(u"gas_flow"_qs, u"Nm\u00B3/h"_qs, u"SCFM"_qs, 1), 0.5885777786914765);
    EXPECT_EQ(convert(u"accel"_qs, u"g"_qs, u"m/s\u00B2"_qs, 1), 9.80665);
    EXPECT_EQ(convert(u"mass"_qs, u"g"_qs, u"kg"_qs, 1), 0.001);
}

TEST(UnitCatalogue, UnitsOfEqualSize)
{
    struct Pair
    {
        QString category, a, b;
    };
    // Two names for one size must share the identical factor, so that converting 1 gives exactly
    // 1. Taking mg/L as ppm holds for a solution that weighs about 1 kg per litre.
    const Pair pairs[] = {
        {u"pressure"_qs, u"mmH2O"_qs, u"mmWC"_qs}, {u"pressure"_qs, u"cmH2O"_qs, u"cmWC"_qs},
        {u"density"_qs, u"g/L"_qs, u"kg/m\u00B3"_qs}, {u"visc_dyn"_qs, u"cP"_qs, u"mPa\u00B7s"_qs},
        {u"visc_kin"_qs, u"cSt"_qs, u"mm\u00B2/s"_qs}, {u"conc_mass"_qs, u"mg/L"_qs, u"ppm"_qs},
        {u"volume"_qs, u"mL"_qs, u"cm\u00B3"_qs},
    };
    for (const Pair &p : pairs) {
        const auto list = units(p.category);
        EXPECT_EQ(unit(list, p.a).factor(), unit(list, p.b).factor()) << p.a.toStdString();
        EXPECT_EQ(convert(p.category, p.a, p.b, 1), 1) << p.a.toStdString();
    }
}

TEST(UnitCatalogue, EveryUnitRoundTripsThroughItsBase)
{
    for (const QString &category : core::unitCategoryKeys()) {
        for (const UnitDef &u : units(category)) {
            for (double x : {1.0, 123.456, 1e-3, 1e6}) {
                const double back = u.fromBase(u.toBase(x));
                // With an offset the rounding error follows the size of the shifted value, not of
                // x. For x = 0.001 °C the base value is about 273.151, where neighbouring doubles
                // lie some 5.7e-14 apart; a purely relative tolerance of 1e-15 could not be met,
                // whereas this one allows about 2.7e-10.
                const double tolerance = isAffine(u) ? 1e-12 * (std::fabs(x) + 273.15) : 1e-12 * std::fabs(x);
                EXPECT_NEAR(back, x, tolerance) << category.toStdString() << " " << u.key().toStdString();
            }
        }
    }
}

TEST(UnitCatalogue, TemperatureScalesAreAffine)
{
    EXPECT_EQ(convert(u"temp"_qs, u"\u00B0C"_qs, u"K"_qs, 100), 373.15);
    EXPECT_EQ(convert(u"temp"_qs, u"\u00B0C"_qs, u"\u00B0F"_qs, 100), 212);
    EXPECT_EQ(convert(u"temp"_qs, u"K"_qs, u"\u00B0C"_qs, 0), -273.15);
    // Absolute zero in °F misses -459.67 by the rounding of the offset arithmetic. The exact
    // double is pinned here, and the next line shows that formatting hides the difference.
    EXPECT_EQ(convert(u"temp"_qs, u"K"_qs, u"\u00B0F"_qs, 0), -459.66999999999996);
    EXPECT_EQ(core::formatUnitValue(convert(u"temp"_qs, u"K"_qs, u"\u00B0F"_qs, 0)), u"-459.67"_qs);
    EXPECT_EQ(convert(u"temp"_qs, u"\u00B0F"_qs, u"\u00B0C"_qs, 32), 0);
    // Into itself through the base: not shortcut.
    EXPECT_NEAR(convert(u"temp"_qs, u"\u00B0F"_qs, u"\u00B0F"_qs, 1), 1, 1e-12 * 274.15);
}

TEST(UnitCatalogue, GasFlowFollowsStandardConditions)
{
    const auto ntp = core::stdGasUnits(0, 101.325);
    // A standard volume becomes an amount of gas by P / (R·T): 101325 / (molarGasConstant ×
    // 273.15) is about 44.615 mol per m³. The base of gas flow is therefore mol/s.
    EXPECT_EQ(unit(ntp, u"Nm\u00B3/s"_qs).toBase(1), 44.61503340629259);
    // Nm³ and Sm³ carry no temperature of their own; both take the conditions passed in.
    EXPECT_EQ(unit(ntp, u"Nm\u00B3/s"_qs).factor(), unit(ntp, u"Sm\u00B3/s"_qs).factor());

    const auto stp20 = core::stdGasUnits(20, 101.325);
    EXPECT_NEAR(unit(stp20, u"Nm\u00B3/s"_qs).toBase(1), 101325 / (293.15 * core::molarGasConstant), 1e-12);
    // A conversion between two gas-flow units does not depend on the conditions.
    for (const auto &list : {ntp, stp20, core::stdGasUnits(-40, 250)}) {
        // Both factors contain the same P / (R·T), which cancels and leaves the ratio of the
        // volumes: (1/3600) / 0.0004719474432, about 0.58858. Rounding still varies with the
        // conditions, hence the small tolerance.
        const double v = core::convertUnit(unit(list, u"Nm\u00B3/h"_qs), unit(list, u"SCFM"_qs), 1);
        EXPECT_NEAR(v, 0.5885777786914765, 1e-15);
    }
    // stdFlowUnit takes the volume in m³/s, then pascals and kelvins, unlike stdGasUnits with its
    // °C and kPa. Here that is 2 m³/s at 1000 Pa and 10 K.
    EXPECT_EQ(core::stdFlowUnit(u"x"_qs, {}, 2, 1000, 10).factor(), 1000 / (10 * core::molarGasConstant) * 2);
    // SCFM keeps its stored volume, one digit off the computed cfm of the volume-flow category.
    EXPECT_EQ(unit(ntp, u"SCFM"_qs).factor(), core::stdFlowUnit({}, {}, 0.0004719474432, 101325, 273.15).factor());
    EXPECT_NE(unit(ntp, u"SCFM"_qs).factor(),
              core::stdFlowUnit({}, {}, unit(units(u"flow_vol"_qs), u"cfm"_qs).factor(), 101325, 273.15).factor());

    // No pressure or absolute zero: every factor 0 or infinite, every conversion NaN.
    for (const auto &list : {core::stdGasUnits(0, 0), core::stdGasUnits(-273.15, 101.325)})
        for (const UnitDef &a : list)
            for (const UnitDef &b : list)
                EXPECT_TRUE(std::isnan(core::convertUnit(a, b, 1))) << a.key().toStdString();
}

TEST(UnitCatalogue, StandardGasPresets)
{
    const auto &presets = core::stdGasPresets();
    // Fatal, because the presets are read by index from here on.
    ASSERT_EQ(presets.size(), 5u);
    EXPECT_EQ(presets[0].value, u"NTP (0\u00B0C, 1 atm)"_qs);
    EXPECT_EQ(presets[0].tempC, 0.0);
    EXPECT_EQ(presets[1].value, u"STP-15 (15\u00B0C, 1 atm)"_qs);
    EXPECT_EQ(presets[1].tempC, 15.0);
    EXPECT_EQ(presets[2].value, u"STP-20 (20\u00B0C, 1 atm)"_qs);
    EXPECT_EQ(presets[2].tempC, 20.0);
    EXPECT_EQ(presets[3].value, u"US-SCF (60\u00B0F, 1 atm)"_qs);
    // 60 °F is (60 − 32) / 1.8 = 15.555… °C; the preset stores it rounded to ten decimals, and the
    // comparison is with that stored number.
    EXPECT_EQ(presets[3].tempC, 15.5555555556);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(presets[i].pressureKPa, 101.325);
        EXPECT_TRUE(presets[i].labelKey.isEmpty());
    }
    // The last preset differs from the four before it: it has a label key of its own, and neither
    // its temperature nor its pressure tests true.
    EXPECT_EQ(presets[4].value, u"\u00D6zel"_qs);
    EXPECT_EQ(presets[4].labelKey, u"unit_msg_10"_qs);
    EXPECT_FALSE(presets[4].tempC || presets[4].pressureKPa);
}

TEST(UnitValue, Parsing)
{
    struct Case
    {
        QString text;
        // Empty where the text must be refused. A comma counts as a decimal point, so "1,5" is
        // 1.5, but "1.000,5" has two separators and is refused rather than read as grouped
        // thousands. Too large a number becomes infinite and too small a one 0, without an error.
        // The word Infinity is accepted only in this spelling.
        std::optional<double> value;
    };
    const Case cases[] = {
        {u"1"_qs, 1},         {u"1,5"_qs, 1.5},        {u"  2.5\t"_qs, 2.5},
        {u"-1.5e-3"_qs, -1.5e-3}, {u"+4E2"_qs, 400},   {u".5"_qs, 0.5},
        {u"5."_qs, 5},        {u"1e400"_qs, infinity},      {u"-1e400"_qs, -infinity},
        {u"1e-400"_qs, 0},    {u"Infinity"_qs, infinity},   {u"-Infinity"_qs, -infinity},
        {u"+Infinity"_qs, infinity},
        {u""_qs, {}},         {u"   "_qs, {}},          {u"1.000,5"_qs, {}},
        {u"abc"_qs, {}},      {u"12abc"_qs, {}},       {u"."_qs, {}},
        {u"-"_qs, {}},        {u"1e"_qs, {}},          {u"1e+"_qs, {}},
        {u"--1"_qs, {}},      {u"1 2"_qs, {}},         {u"0x10"_qs, {}},
        {u"nan"_qs, {}},      {u"inf"_qs, {}},         {u"infinity"_qs, {}},
        {u"\u0661"_qs, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto v = core::parseUnitValue(c.text);
        // Fatal, so that the dereferences below happen only when both sides hold a value.
        ASSERT_EQ(v.has_value(), c.value.has_value());
        if (v) {
            EXPECT_EQ(*v, *c.value);
        }
    }
    // NaN is unequal even to itself, so it cannot stand in the table, which compares with
    // EXPECT_EQ.
    for (const char16_t *text : {u"NaN", u"-NaN", u" NaN "}) {
        const auto v = core::parseUnitValue(QString::fromUtf16(text));
        ASSERT_TRUE(v);
        EXPECT_TRUE(std::isnan(*v));
    }
    const auto negativeZero = core::parseUnitValue(u"-0"_qs);
    ASSERT_TRUE(negativeZero);
    // -0 and 0 compare equal, so only the sign bit shows that parsing kept the minus. Formatting
    // drops it: -0.0 is written "0".
    EXPECT_TRUE(std::signbit(*negativeZero));
}

TEST(UnitValue, Formatting)
{
    struct Case
    {
        double value;
        // Sizes from 0.001 up to, but not including, 1000000 are written plainly, others except 0
        // with an exponent and six decimals. The form is chosen before rounding: 999999.9999999 is
        // still below the limit and becomes "1000000", while 1000000 itself becomes "1.000000e+6".
        // At the lower end 0.00099999999 likewise keeps its exponent and rounds to "1.000000e-3".
        const char *text;
    };
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1e-5, "1.000000e-5"},
        {1234567, "1.234567e+6"},
        {-0.0005, "-5.000000e-4"},
        {2.5, "2.5"},
        {100, "100"},
        {-3.25, "-3.25"},
        {1e100, "1.000000e+100"},
        {5e-324, "4.940656e-324"},
        // The switch to exponent form, from both sides.
        {999999.99, "999999.99"},
        {999999.9999999, "1000000"},
        {1000000, "1.000000e+6"},
        {-1000000, "-1.000000e+6"},
        {0.001, "0.001"},
        {-0.001, "-0.001"},
        {0.00099999999, "1.000000e-3"},
        {0.0009999, "9.999000e-4"},
        {notANumber, "NaN"},
        {infinity, "Infinity"},
        {-infinity, "-Infinity"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(core::formatUnitValue(c.value), QString::fromLatin1(c.text)) << c.text;
}
