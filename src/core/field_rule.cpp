#include "core/field_rule.h"

#include "core/decimal_text.h"

#include <cmath>

namespace core {

FieldRule FieldRule::aboveAbsoluteZero(TemperatureScale scale)
{
    switch (scale) {
    case TemperatureScale::Kelvin:
        return {Kind::AboveAbsoluteZero, 0, 0, u"K"_qs};
    case TemperatureScale::Fahrenheit:
        return {Kind::AboveAbsoluteZero, -459.67, 0, u"°F"_qs};
    case TemperatureScale::Celsius:
        break;
    }
    return {Kind::AboveAbsoluteZero, -273.15, 0, u"°C"_qs};
}

FieldRule FieldRule::withDecimalComma() const
{
    FieldRule rule = *this;
    rule.decimalComma = true;
    return rule;
}

namespace {

// Whether the value, compared as it is, lies within the rule's bounds; NaN lies within none.
bool withinBounds(const FieldRule &rule, double value)
{
    using Kind = FieldRule::Kind;
    if (std::isnan(value))
        return false;
    const double low = rule.low;
    const double high = rule.high;
    switch (rule.kind) {
    case Kind::Positive:
        return value > 0;
    case Kind::NotNegative:
        return value >= 0;
    case Kind::WholeAtLeastOne:
        return value >= 1 && (std::isinf(value) || value == std::floor(value));
    case Kind::Percent:
        return value >= 0 && value <= 100;
    case Kind::PercentAboveZero:
        return value > 0 && value <= 100;
    case Kind::AboveAbsoluteZero:
    case Kind::Above:
        return value > low;
    case Kind::Between:
        return value >= low && value <= high;
    case Kind::AtLeast:
        return value >= low;
    case Kind::AtMost:
        return value <= high;
    case Kind::Below:
        return value < high;
    case Kind::Finite:
        return true;
    }
    return false;
}

} // namespace

bool FieldRule::holds(double value) const
{
    return std::isfinite(value) && withinBounds(*this, value);
}

FieldRule FieldRule::refusing(double value) const
{
    return withinBounds(*this, value) || std::isnan(value) ? finite() : *this;
}

QString FieldRule::boundText(double bound, bool withUnit) const
{
    QString text = decimalComma ? toFixedTrimmed(bound, 6).replace(u'.', u',') : toFixedTrimmed(bound, 6);
    if (withUnit && !unit.isEmpty())
        text += u' ' + unit;
    return text;
}

} // namespace core
