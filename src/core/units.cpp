#include "core/units.h"

#include "core/decimal_text.h"

#include <cmath>
#include <limits>
#include <utility>

namespace core {

namespace {

// b to the n by repeated multiplication from 1, as the factor tables write powers.
constexpr double power(double b, int n)
{
    double r = 1;
    for (int i = 0; i < n; ++i)
        r *= b;
    return r;
}

struct LinearUnit
{
    QStringView key;
    QStringView labelKey;
    double factor;
};

struct Category
{
    QStringView key;
    std::vector<LinearUnit> units; // empty for the temperature and gas-flow categories
};

constexpr QStringView temperatureCategory = u"temp";
constexpr QStringView gasFlowCategory = u"gas_flow";

// Every category in menu order with its linear units in menu order; "factor" base units in one unit.
const std::vector<Category> &categories()
{
    static const std::vector<Category> table = {
    {u"length", {
        {u"m", u"unit_lbl_m", 1},
        {u"km", u"unit_lbl_km", 1000},
        {u"cm", u"unit_lbl_cm", 0.01},
        {u"mm", u"unit_lbl_mm", 0.001},
        {u"µm", u"unit_lbl_um", 1e-6},
        {u"nm", u"unit_lbl_nm", 1e-9},
        {u"in", u"unit_lbl_in", 0.0254},
        {u"ft", u"unit_lbl_ft", 0.3048},
        {u"yd", u"unit_lbl_yd", 0.9144},
        {u"mi", u"unit_lbl_mi", 1609.344},
        {u"nmi", u"unit_lbl_nmi", 1852},
    }},
    {u"area", {
        {u"m²", u"unit_lbl_m2", 1},
        {u"cm²", u"unit_lbl_cm2", 0.0001},
        {u"mm²", u"unit_lbl_mm2", 1e-6},
        {u"in²", u"unit_lbl_in2", power(0.0254, 2)},
        {u"ft²", u"unit_lbl_ft2", power(0.3048, 2)},
        {u"acre", u"unit_lbl_acre", 4046.8564224},
        {u"ha", u"unit_lbl_ha", 10000},
    }},
    {u"volume", {
        {u"m³", u"unit_lbl_m3", 1},
        {u"L", u"unit_lbl_L", 0.001},
        {u"mL", u"unit_lbl_mL", 1e-6},
        {u"cm³", u"unit_lbl_cm3", 1e-6},
        {u"in³", u"unit_lbl_in3", power(0.0254, 3)},
        {u"ft³", u"unit_lbl_ft3", power(0.3048, 3)},
        {u"galUS", u"unit_lbl_galUS", 0.003785411784},
        {u"galImp", u"unit_lbl_galImp", 0.00454609},
    }},
    {u"mass", {
        {u"kg", u"unit_lbl_kg", 1},
        {u"g", u"unit_lbl_g", 0.001},
        {u"mg", u"unit_lbl_mg", 1e-6},
        {u"µg", u"unit_lbl_ug", 1e-9},
        {u"ton", u"unit_lbl_ton", 1000},
        {u"lb", u"unit_lbl_lb", 0.45359237},
        {u"oz", u"unit_lbl_oz", 0.028349523125},
    }},
    {u"time", {
        {u"s", u"unit_lbl_s", 1},
        {u"ms", u"unit_lbl_ms", 0.001},
        {u"µs", u"unit_lbl_us", 1e-6},
        {u"min", u"unit_lbl_min", 60},
        {u"h", u"unit_lbl_h", 3600},
        {u"day", u"unit_lbl_day", 86400},
    }},
    {u"speed", {
        {u"m/s", u"unit_lbl_mps", 1},
        {u"cm/s", u"unit_lbl_cmps", 0.01},
        {u"km/h", u"unit_lbl_kmh", 0.2777777777777778},
        {u"mph", u"unit_lbl_mph", 0.44704},
        {u"knot", u"unit_lbl_knot", 0.5144444444444445},
        {u"ft/s", u"unit_lbl_fps", 0.3048},
    }},
    {u"accel", {
        {u"m/s²", u"unit_lbl_mps2", 1},
        {u"g", u"unit_lbl_g_acc", 9.80665},
        {u"ft/s²", u"unit_lbl_fps2", 0.3048},
    }},
    {u"angle", {
        {u"rad", u"unit_lbl_rad", 1},
        {u"deg", u"unit_lbl_deg", 0.017453292519943295},
        {u"grad", u"unit_lbl_grad", 0.015707963267948967},
    }},
    {u"ang_speed", {
        {u"rad/s", u"unit_lbl_radps", 1},
        {u"rpm", u"unit_lbl_rpm", 0.10471975511965977},
        {u"°/s", u"unit_lbl_degps", 0.017453292519943295},
    }},
    {u"temp", {}},
    {u"pressure", {
        {u"Pa", u"unit_lbl_Pa", 1},
        {u"kPa", u"unit_lbl_kPa", 1000},
        {u"MPa", u"unit_lbl_MPa", 1000000},
        {u"bar", u"unit_lbl_bar", 100000},
        {u"mbar", u"unit_lbl_mbar", 100},
        {u"atm", u"unit_lbl_atm", 101325},
        {u"psi", u"unit_lbl_psi", 6894.757293168},
        {u"mmHg", u"unit_lbl_mmHg", 133.322387415},
        {u"inHg", u"unit_lbl_inHg", 3386.38815789},
        {u"mmH2O", u"unit_lbl_mmH2O", 9.80665},
        {u"cmH2O", u"unit_lbl_cmH2O", 98.0665},
        {u"inH2O", u"unit_lbl_inH2O", 249.08891},
        {u"mmWC", u"unit_lbl_mmWC", 9.80665},
        {u"cmWC", u"unit_lbl_cmWC", 98.0665},
        {u"kgf/cm²", u"unit_lbl_kgfcm2", 98066.5},
        {u"torr", u"unit_lbl_torr", 133.322368},
    }},
    {u"force", {
        {u"N", u"unit_lbl_N", 1},
        {u"kN", u"unit_lbl_kN", 1000},
        {u"lbf", u"unit_lbl_lbf", 4.4482216152605},
        {u"kgf", u"unit_lbl_kgf", 9.80665},
    }},
    {u"energy", {
        {u"J", u"unit_lbl_J", 1},
        {u"kJ", u"unit_lbl_kJ", 1000},
        {u"Wh", u"unit_lbl_Wh", 3600},
        {u"kWh", u"unit_lbl_kWh", 3600000},
        {u"cal", u"unit_lbl_cal", 4.184},
        {u"kcal", u"unit_lbl_kcal", 4184},
        {u"BTU", u"unit_lbl_BTU", 1055.05585262},
    }},
    {u"power", {
        {u"W", u"unit_lbl_W", 1},
        {u"kW", u"unit_lbl_kW", 1000},
        {u"MW", u"unit_lbl_MW", 1000000},
        {u"HP", u"unit_lbl_HP", 745.6998715822702},
        {u"BTU/h", u"unit_lbl_BTUh", 0.29307107},
        {u"TR", u"unit_lbl_TR", 3516.8528420667},
    }},
    {u"torque", {
        {u"N·m", u"unit_lbl_Nm", 1},
        {u"kN·m", u"unit_lbl_kNm", 1000},
        {u"lbf·ft", u"unit_lbl_lbfft", 1.3558179483314003},
        {u"lbf·in", u"unit_lbl_lbfin", 0.1129848290276167},
    }},
    {u"density", {
        {u"kg/m³", u"unit_lbl_kgm3", 1},
        {u"g/cm³", u"unit_lbl_gcm3", 1000},
        {u"g/L", u"unit_lbl_gL", 1},
        {u"lb/ft³", u"unit_lbl_lbft3", 16.01846337396},
        {u"lb/galUS", u"unit_lbl_lbgal", 119.8264273},
    }},
    {u"flow_vol", {
        {u"m³/s", u"unit_lbl_m3s", 1},
        {u"m³/h", u"unit_lbl_m3h", 0.0002777777777777778},
        {u"m³/d", u"unit_lbl_m3d", 1.1574074074074073e-5},
        {u"L/s", u"unit_lbl_Ls", 0.001},
        {u"L/min", u"unit_lbl_Lmin", 1.6666666666666667e-5},
        {u"L/d", u"unit_lbl_Ld", 1.1574074074074074e-8},
        {u"US gpm", u"unit_lbl_USgpm", 6.30901964e-5},
        {u"US gpd", u"unit_lbl_USgpd", 4.381263638888889e-8},
        {u"Imp gpm", u"unit_lbl_Impgpm", 7.576816666666667e-5},
        {u"Imp gpd", u"unit_lbl_Impgpd", 5.2616782407407406e-8},
        {u"cfm", u"unit_lbl_cfm", power(0.3048, 3) / 60},
        {u"ft³/d", u"unit_lbl_cfd", power(0.3048, 3) / 86400},
    }},
    {u"flow_mass", {
        {u"kg/s", u"unit_lbl_kgs", 1},
        {u"kg/h", u"unit_lbl_kgh", 0.0002777777777777778},
        {u"kg/d", u"unit_lbl_kgd", 1.1574074074074073e-5},
        {u"lb/s", u"unit_lbl_lbs", 0.45359237},
        {u"lb/h", u"unit_lbl_lbh", 0.00012599788055555556},
        {u"lb/d", u"unit_lbl_lbd", 5.249911689814815e-6},
        {u"t/h", u"unit_lbl_th", 0.2777777777777778},
        {u"t/d", u"unit_lbl_td", 0.011574074074074073},
    }},
    {u"visc_dyn", {
        {u"Pa·s", u"unit_lbl_Pas", 1},
        {u"mPa·s", u"unit_lbl_mPas", 0.001},
        {u"cP", u"unit_lbl_cP", 0.001},
        {u"P", u"unit_lbl_P", 0.1},
        {u"lbf·s/ft²", u"unit_lbl_lbfsft2", 47.880258},
    }},
    {u"visc_kin", {
        {u"m²/s", u"unit_lbl_m2s", 1},
        {u"mm²/s", u"unit_lbl_mm2s", 1e-6},
        {u"cSt", u"unit_lbl_cSt", 1e-6},
        {u"St", u"unit_lbl_St", 0.0001},
        {u"ft²/s", u"unit_lbl_ft2s", power(0.3048, 2)},
    }},
    {u"voltage", {
        {u"V", u"unit_lbl_V", 1},
        {u"mV", u"unit_lbl_mV", 0.001},
        {u"µV", u"unit_lbl_uV", 1e-6},
        {u"kV", u"unit_lbl_kV", 1000},
    }},
    {u"current", {
        {u"A", u"unit_lbl_A", 1},
        {u"mA", u"unit_lbl_mA", 0.001},
        {u"µA", u"unit_lbl_uA", 1e-6},
        {u"kA", u"unit_lbl_kA", 1000},
    }},
    {u"resist", {
        {u"Ω", u"unit_lbl_Ohm", 1},
        {u"mΩ", u"unit_lbl_mOhm", 0.001},
        {u"kΩ", u"unit_lbl_kOhm", 1000},
        {u"MΩ", u"unit_lbl_MOhm", 1000000},
    }},
    {u"capacit", {
        {u"F", u"unit_lbl_Fa", 1},
        {u"mF", u"unit_lbl_mF", 0.001},
        {u"µF", u"unit_lbl_uF", 1e-6},
        {u"nF", u"unit_lbl_nF", 1e-9},
        {u"pF", u"unit_lbl_pF", 1e-12},
    }},
    {u"induct", {
        {u"H", u"unit_lbl_H", 1},
        {u"mH", u"unit_lbl_mH", 0.001},
        {u"µH", u"unit_lbl_uH", 1e-6},
    }},
    {u"freq", {
        {u"Hz", u"unit_lbl_Hz", 1},
        {u"kHz", u"unit_lbl_kHz", 1000},
        {u"MHz", u"unit_lbl_MHz", 1000000},
    }},
    {u"cond_elec", {
        {u"S/m", u"unit_lbl_Sm", 1},
        {u"mS/cm", u"unit_lbl_mScm", 0.1},
        {u"µS/cm", u"unit_lbl_uScm", 0.0001},
    }},
    {u"resistivity", {
        {u"Ω·m", u"unit_lbl_Ohmm", 1},
        {u"Ω·cm", u"unit_lbl_Ohmcm", 0.01},
    }},
    {u"cond_therm", {
        {u"W/m·K", u"unit_lbl_WmK", 1},
        {u"W/cm·K", u"unit_lbl_WcmK", 100},
        {u"BTU/(ft·h·°F)", u"unit_lbl_BTUft", 1.730735},
    }},
    {u"spec_heat", {
        {u"J/(kg·K)", u"unit_lbl_JkgK", 1},
        {u"kJ/(kg·K)", u"unit_lbl_kJkgK", 1000},
        {u"BTU/(lb·°F)", u"unit_lbl_BTUlb", 4186.8},
    }},
    {u"conc_mass", {
        {u"%", u"unit_lbl_pct", 10000},
        {u"ppm", u"unit_lbl_ppm", 1},
        {u"ppb", u"unit_lbl_ppb", 0.001},
        {u"mg/L", u"unit_lbl_mgL", 1},
    }},
    {u"conc_mol", {
        {u"mol/L", u"unit_lbl_molL", 1},
        {u"mmol/L", u"unit_lbl_mmolL", 0.001},
        {u"µmol/L", u"unit_lbl_umolL", 1e-6},
    }},
    {u"gas_flow", {}},
    };
    return table;
}

// The gas-flow units: their volume flow in m³/s at standard conditions.
const std::vector<LinearUnit> &gasFlowUnits()
{
    static const std::vector<LinearUnit> table = {
        {u"Nm³/s", u"unit_lbl_Nm3s", 1},
        {u"Nm³/h", u"unit_lbl_Nm3h", 0.0002777777777777778},
        {u"Nm³/d", u"unit_lbl_Nm3d", 1.1574074074074073e-5},
        {u"Sm³/s", u"unit_lbl_Sm3s", 1},
        {u"Sm³/h", u"unit_lbl_Sm3h", 0.0002777777777777778},
        {u"Sm³/d", u"unit_lbl_Sm3d", 1.1574074074074073e-5},
        {u"SCFM", u"unit_lbl_SCFM", 0.0004719474432},
        {u"SCFH", u"unit_lbl_SCFH", 7.86579072e-6},
        {u"SCFD", u"unit_lbl_SCFD", 3.2774128000000003e-7},
    };
    return table;
}

const Category *findCategory(const QString &key)
{
    for (const Category &c : categories())
        if (c.key == key)
            return &c;
    return nullptr;
}

} // namespace

UnitDef::UnitDef(QString key, QString labelKey, Scale scale, double factor)
    : m_key(std::move(key))
    , m_labelKey(std::move(labelKey))
    , m_scale(scale)
    , m_factor(factor)
{
}

UnitDef UnitDef::linear(QString key, QString labelKey, double factor)
{
    return UnitDef(std::move(key), std::move(labelKey), Scale::Linear, factor);
}

UnitDef UnitDef::temperature(QString key, QString labelKey, Scale scale)
{
    return UnitDef(std::move(key), std::move(labelKey), scale, 1);
}

// The temperature scales are evaluated strictly left to right as written.
double UnitDef::toBase(double x) const
{
    switch (m_scale) {
    case Scale::Linear:
        return x * m_factor;
    case Scale::Celsius:
        return x + 273.15;
    case Scale::Kelvin:
        return x;
    case Scale::Fahrenheit:
        return (x - 32) * 5 / 9 + 273.15;
    }
    return x;
}

double UnitDef::fromBase(double y) const
{
    switch (m_scale) {
    case Scale::Linear:
        return y / m_factor;
    case Scale::Celsius:
        return y - 273.15;
    case Scale::Kelvin:
        return y;
    case Scale::Fahrenheit:
        return (y - 273.15) * 9 / 5 + 32;
    }
    return y;
}

UnitDef stdFlowUnit(QString key, QString labelKey, double perSecond, double pressurePa, double temperatureK)
{
    return UnitDef::linear(std::move(key), std::move(labelKey),
                           pressurePa / (temperatureK * molarGasConstant) * perSecond);
}

const QStringList &unitCategoryKeys()
{
    static const QStringList keys = [] {
        QStringList out;
        for (const Category &c : categories())
            out << c.key.toString();
        return out;
    }();
    return keys;
}

QString unitCategoryNameKey(const QString &category)
{
    return findCategory(category) ? u"unit_cat_"_qs + category : QString();
}

std::vector<UnitDef> unitsForCategory(const QString &category, double stdTempC, double stdPressureKPa)
{
    if (category == gasFlowCategory)
        return stdGasUnits(stdTempC, stdPressureKPa);
    if (category == temperatureCategory) {
        return {
            UnitDef::temperature(u"°C"_qs, u"unit_lbl_C"_qs, UnitDef::Scale::Celsius),
            UnitDef::temperature(u"K"_qs, u"unit_lbl_K"_qs, UnitDef::Scale::Kelvin),
            UnitDef::temperature(u"°F"_qs, u"unit_lbl_F"_qs, UnitDef::Scale::Fahrenheit),
        };
    }
    std::vector<UnitDef> units;
    if (const Category *c = findCategory(category)) {
        units.reserve(c->units.size());
        for (const LinearUnit &u : c->units)
            units.push_back(UnitDef::linear(u.key.toString(), u.labelKey.toString(), u.factor));
    }
    return units;
}

std::vector<UnitDef> stdGasUnits(double stdTempC, double stdPressureKPa)
{
    const double temperatureK = stdTempC + 273.15;
    const double pressurePa = stdPressureKPa * 1000;
    std::vector<UnitDef> units;
    units.reserve(gasFlowUnits().size());
    for (const LinearUnit &u : gasFlowUnits())
        units.push_back(stdFlowUnit(u.key.toString(), u.labelKey.toString(), u.factor, pressurePa, temperatureK));
    return units;
}

const UnitDef *unitOrFirst(const std::vector<UnitDef> &units, const QString &key)
{
    for (const UnitDef &u : units)
        if (u.key() == key)
            return &u;
    return units.empty() ? nullptr : &units.front();
}

double convertUnit(const UnitDef &from, const UnitDef &to, double value)
{
    return to.fromBase(from.toBase(value));
}

const std::vector<StdGasPreset> &stdGasPresets()
{
    static const std::vector<StdGasPreset> presets = {
        {u"NTP (0°C, 1 atm)"_qs, {}, 0.0, 101.325},
        {u"STP-15 (15°C, 1 atm)"_qs, {}, 15.0, 101.325},
        {u"STP-20 (20°C, 1 atm)"_qs, {}, 20.0, 101.325},
        {u"US-SCF (60°F, 1 atm)"_qs, {}, 15.5555555556, 101.325},
        {customStdGasPreset.toString(), u"unit_msg_10"_qs, std::nullopt, std::nullopt},
    };
    return presets;
}

std::optional<double> parseUnitValue(const QString &text)
{
    return parseDecimal(QString(text).replace(u',', u'.'));
}

QString formatUnitValue(double value)
{
    if (value == 0)
        return u"0"_qs;
    if (std::isnan(value))
        return u"NaN"_qs;
    const double a = std::fabs(value);
    if (a >= 1000000 || a < 0.001) {
        if (std::isinf(value))
            return value < 0 ? u"-Infinity"_qs : u"Infinity"_qs;
        // Qt writes at least two exponent digits: "1.000000e-05" becomes "1.000000e-5".
        QString s = QString::number(value, 'e', 6);
        const qsizetype e = s.indexOf(u'e') + 2;
        while (e < s.size() - 1 && s[e] == u'0')
            s.remove(e, 1);
        return s;
    }
    QString s = toFixed(value, 6);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

} // namespace core
