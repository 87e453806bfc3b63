#pragma once

// What a typed number must be for a tool's formula to hold, and the value's quantity to keep its
// rules: a temperature above absolute zero, a length greater than zero, a count a whole number of
// at least one, an efficiency within 0-100 %, an angle within the formula's range.
//
// A screen checks each field against its rule before it computes, through its number field:
//
//     const std::optional<double> length = m_lengthCtrl->checkRule(m_lengthCtrl->value(),
//                                                                 core::FieldRule::positive());
//
// ui::NumberField::checkRule shows the rule's standard message under the field in the page's
// language (again after every language switch) and returns nothing where the value breaks the
// rule; where it holds, it clears that message and returns the value. With a value refused, the
// screen shows no result ("—") and no grade or verdict, on the page, in the copy and the PDF.
// The messages, in all twelve languages (ui::ruleMessage):
//
//     positive()             "Must be greater than zero."
//     notNegative()          "Must not be negative."
//     wholeAtLeastOne()      "Must be a whole number of at least 1."
//     percent()              "Must be between 0 and 100 %."
//     percentAboveZero()     "Must be above 0 and at most 100 %."
//     aboveAbsoluteZero(s)   "Must be above absolute zero (-273.15 °C)." (0 K, -459.67 °F)
//     between(lo, hi, unit)  "Must be between 0 and 90 °." (both bounds taken)
//     atLeast(lo, unit)      "Must be at least 1 m."
//     atMost(hi, unit)       "Must be at most 5 %."
//     above(lo, unit)        "Must be greater than 0.5 mm."
//     below(hi, unit)        "Must be less than 90 °."
//     finite()               "Must be a valid number." (any finite value)
//
// No rule takes a value that is not finite (NaN, an infinity, an overflow such as "1e400"): the
// field shows the rule's message where the value, compared as it is, is past a bound (-1e400
// below absolute zero), else finite()'s (NaN, "Infinity" for a positive length). A bound the
// formula divides by is never taken: use above(), below(), positive(), percentAboveZero() or
// aboveAbsoluteZero() there, not atLeast() or notNegative().
//
// A page that writes decimal commas shows its bounds with them: withDecimalComma().

#include <QString>

namespace core {

enum class TemperatureScale { Celsius, Kelvin, Fahrenheit };

struct FieldRule
{
    enum class Kind {
        Positive,
        NotNegative,
        WholeAtLeastOne,
        Percent,
        PercentAboveZero,
        AboveAbsoluteZero,
        Between,
        AtLeast,
        AtMost,
        Above,
        Below,
        Finite,
    };

    Kind kind = Kind::Positive;
    // The bound of AtLeast, Above and AboveAbsoluteZero, the lower of Between.
    double low = 0;
    // The bound of AtMost and Below, the upper of Between.
    double high = 0;
    // Written behind the bounds in the message ("°", "m"); the scale's for AboveAbsoluteZero.
    QString unit;
    // The bounds written with a decimal comma ("110,1325 %").
    bool decimalComma = false;

    static FieldRule positive() { return {Kind::Positive, 0, 0, {}}; }
    static FieldRule notNegative() { return {Kind::NotNegative, 0, 0, {}}; }
    static FieldRule wholeAtLeastOne() { return {Kind::WholeAtLeastOne, 1, 0, {}}; }
    static FieldRule percent() { return {Kind::Percent, 0, 100, u"%"_qs}; }
    static FieldRule percentAboveZero() { return {Kind::PercentAboveZero, 0, 100, u"%"_qs}; }
    static FieldRule aboveAbsoluteZero(TemperatureScale scale);
    static FieldRule between(double low, double high, QString unit = {}) { return {Kind::Between, low, high, unit}; }
    static FieldRule atLeast(double low, QString unit = {}) { return {Kind::AtLeast, low, 0, unit}; }
    static FieldRule atMost(double high, QString unit = {}) { return {Kind::AtMost, 0, high, unit}; }
    static FieldRule above(double low, QString unit = {}) { return {Kind::Above, low, 0, unit}; }
    static FieldRule below(double high, QString unit = {}) { return {Kind::Below, 0, high, unit}; }
    static FieldRule finite() { return {Kind::Finite, 0, 0, {}}; }

    // The same rule with its bounds written with a decimal comma.
    FieldRule withDecimalComma() const;

    // Whether the value keeps the rule: it is finite and within the bounds.
    bool holds(double value) const;
    // The rule whose message says why the value is refused: this one, or finite() for NaN and
    // for an infinity the bounds alone would take.
    FieldRule refusing(double value) const;
    // A bound as the message writes it: its decimals (at most six) and the unit ("-273.15 °C",
    // "90 °"), with a comma where decimalComma is set; the lower bound of a range goes without
    // the unit ("between 0 and 90 °").
    QString boundText(double bound, bool withUnit = true) const;

    friend bool operator==(const FieldRule &, const FieldRule &) = default;
};

} // namespace core
