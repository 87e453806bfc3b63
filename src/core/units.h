#pragma once

// The unit converter's catalogue: 33 categories of units that convert through a base unit.
// Names of categories and units are catalogue key names; the screen looks their texts up.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace core {

// One unit: its symbol (unique within its category, written behind every converted value),
// the catalogue key of its name, and its conversion to and from the category's base unit.
class UnitDef
{
public:
    enum class Scale { Linear, Celsius, Kelvin, Fahrenheit };

    // factor base units: toBase(x) = x * factor, fromBase(y) = y / factor.
    static UnitDef linear(QString key, QString labelKey, double factor);
    // Celsius, Kelvin or Fahrenheit against the kelvin.
    static UnitDef temperature(QString key, QString labelKey, Scale scale);

    const QString &key() const { return m_key; }
    const QString &labelKey() const { return m_labelKey; }
    Scale scale() const { return m_scale; }
    // Base units in one unit; 1 for the temperature scales, which are not linear.
    double factor() const { return m_factor; }

    double toBase(double x) const;
    double fromBase(double y) const;

private:
    UnitDef(QString key, QString labelKey, Scale scale, double factor);

    QString m_key;
    QString m_labelKey;
    Scale m_scale;
    double m_factor;
};

// The molar gas constant in J/(mol·K).
inline constexpr double molarGasConstant = 8.314462618;

// A gas-flow unit of perSecond m³/s at the given standard conditions, counted in mol/s:
// factor = pressurePa / (temperatureK * R) * perSecond.
UnitDef stdFlowUnit(QString key, QString labelKey, double perSecond, double pressurePa, double temperatureK);

// The 33 category keys in menu order.
const QStringList &unitCategoryKeys();

// "unit_cat_<category>" for a known category, otherwise empty.
QString unitCategoryNameKey(const QString &category);

// A new list of the category's units in menu order; the gas-flow units follow the standard
// temperature (°C) and pressure (kPa). Empty for an unknown category.
std::vector<UnitDef> unitsForCategory(const QString &category, double stdTempC, double stdPressureKPa);

// The nine gas-flow units at the given standard temperature (°C) and pressure (kPa).
std::vector<UnitDef> stdGasUnits(double stdTempC, double stdPressureKPa);

// The unit with this key, else the list's first unit; null for an empty list.
const UnitDef *unitOrFirst(const std::vector<UnitDef> &units, const QString &key);

// Through the base unit, never shortcut.
double convertUnit(const UnitDef &from, const UnitDef &to, double value);

// A standard-gas preset of the converter: its menu value (also its text unless labelKey is
// set) and its conditions; the custom entry has none and keeps the current ones.
struct StdGasPreset
{
    QString value;
    QString labelKey;
    std::optional<double> tempC;
    std::optional<double> pressureKPa;
};

inline constexpr QStringView customStdGasPreset = u"Özel";

// The five presets in menu order, the custom entry last.
const std::vector<StdGasPreset> &stdGasPresets();

// Reads a typed value: every "," counts as ".", then as parseDecimal (core/decimal_text.h);
// too large a value reads as an infinity.
std::optional<double> parseUnitValue(const QString &text);

// The converter's number format: "0" for zero, exponent form with six digits from 1e6 up and
// below 1e-3 ("1.234567e+6"), otherwise six decimals without trailing zeros; "NaN",
// "Infinity", "-Infinity".
QString formatUnitValue(double value);

// The words of a time's units where it is shown in a readable unit.
struct TimeUnitWords
{
    QString seconds;
    QString minutes;
    QString hours;
};

} // namespace core
