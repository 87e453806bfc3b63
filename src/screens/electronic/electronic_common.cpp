/*
 * Holds the unit tables, number reading and number formatting shared by the electronics
 * calculators. Typed values are scaled to the base unit on reading, and results are turned into
 * fixed or exponent text, with "-" for missing ones.
 */
#include "screens/electronic/electronic_common.h"

#include "core/decimal_text.h"

#include <array>
#include <cmath>

namespace electronic {
namespace {

// Each factor converts a value in that unit to the base unit, which stands first.
constexpr std::array<UnitScale, 3> kResistance{{{u"Ω", 1}, {u"kΩ", 1000}, {u"MΩ", 1000000}}};
constexpr std::array<UnitScale, 5> kCapacitance{
    {{u"F", 1}, {u"mF", 0.001}, {u"µF", 0.000001}, {u"nF", 1e-9}, {u"pF", 1e-12}}};
// Without mF the positions shift: nF is 2 here but 3 in kCapacitance, so a position is valid for
// its own list only.
constexpr std::array<UnitScale, 4> kShortCapacitance{{{u"F", 1}, {u"µF", 0.000001}, {u"nF", 1e-9}, {u"pF", 1e-12}}};
constexpr std::array<UnitScale, 3> kInductance{{{u"H", 1}, {u"mH", 0.001}, {u"µH", 0.000001}}};
constexpr std::array<UnitScale, 2> kFrequency{{{u"Hz", 1}, {u"kHz", 1000}}};
constexpr std::array<UnitScale, 1> kVoltage{{{u"V", 1}}};

// The platform's exponent form: one digit, the decimals, "e", the exponent's sign and digits.
QString exponential(double value, int decimals)
{
    QString text = QString::number(value, 'e', decimals);
    const qsizetype e = text.indexOf(u'e');
    if (e < 0)
        return text;
    const QChar sign = text.at(e + 1);
    QString digits = text.mid(e + 2);
    // Qt pads the exponent to two digits: "1.00e+06" becomes "1.00e+6". At least one digit is
    // kept.
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    return text.left(e) + u'e' + sign + digits;
}

} // namespace

UnitList resistanceUnits() { return kResistance; }
UnitList capacitanceUnits() { return kCapacitance; }
UnitList shortCapacitanceUnits() { return kShortCapacitance; }
UnitList inductanceUnits() { return kInductance; }
UnitList frequencyUnits() { return kFrequency; }
UnitList voltageUnits() { return kVoltage; }

const UnitScale &unitAt(UnitList units, int position)
{
    // A position outside the list, such as -1 for no selection, falls back to the base unit.
    if (position < 0 || std::size_t(position) >= units.size())
        return units.front();
    return units[std::size_t(position)];
}

std::optional<double> readNumber(const QString &text)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');
    if (t.isEmpty())
        return std::nullopt;
    return core::parseDecimal(t);
}

std::optional<double> readNumber(const QString &text, const UnitScale &unit)
{
    const std::optional<double> value = readNumber(text);
    if (!value)
        return std::nullopt;
    // "4,7" with kΩ gives 4700.
    return *value * unit.factor;
}

QString fmt(double value, int decimals)
{
    if (!std::isfinite(value))
        return u"-"_qs;
    // A zero has no sign: 0 V × −7 Ah is 0.00 Wh, not -0.00.
    if (value == 0)
        value = 0;
    const double magnitude = std::fabs(value);
    // At two decimals 0.0005 reads "5.00e-4", since fixed notation would show 0.00.
    if (magnitude >= 1000000 || (value != 0 && magnitude < 0.001))
        return exponential(value, decimals);
    return core::toFixed(value, decimals);
}

QString fmt(std::optional<double> value, int decimals)
{
    return value ? fmt(*value, decimals) : u"-"_qs;
}

} // namespace electronic
