#include "core/field_rule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using core::FieldRule;
using core::TemperatureScale;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each rule at and beside its bounds: what it takes and what it refuses.
TEST(FieldRule, TakesItsRangeAndRefusesTheRest)
{
    const struct
    {
        const char *name;
        FieldRule rule;
        std::vector<double> taken;
        std::vector<double> refused;
    } cases[] = {
        {"positive", FieldRule::positive(), {1e-300, 0.5, 1e300}, {0.0, -0.0, -1e-300, -1, kInf, -kInf, kNaN}},
        {"not negative", FieldRule::notNegative(), {0.0, -0.0, 1e-12, 1e300}, {-1e-300, -1, -kInf, kNaN}},
        {"whole of at least 1", FieldRule::wholeAtLeastOne(), {1, 2, 1e12}, {0.0, 0.4, 1.5, 0.999999, -1, kInf, kNaN}},
        {"percent", FieldRule::percent(), {0.0, -0.0, 50, 100}, {-1e-9, 100.0000001, 100.5, kInf, kNaN}},
        {"percent above zero", FieldRule::percentAboveZero(), {1e-12, 100}, {0.0, -0.0, 100.5, -1, kNaN}},
        {"absolute zero (°C)", FieldRule::aboveAbsoluteZero(TemperatureScale::Celsius), {-273.149, 0, 1e12},
         {-273.15, -273.16, -300, -1e300, kNaN}},
        {"absolute zero (K)", FieldRule::aboveAbsoluteZero(TemperatureScale::Kelvin), {1e-12, 300}, {0.0, -0.0, -1}},
        {"absolute zero (°F)", FieldRule::aboveAbsoluteZero(TemperatureScale::Fahrenheit), {-459.66, 32},
         {-459.67, -500}},
        {"between", FieldRule::between(0, 90, u"°"_qs), {0.0, -0.0, 45, 90}, {-1e-9, 90.000001, 170, 1e12, kNaN}},
        {"at least", FieldRule::atLeast(1), {1, 1e12}, {0.999, -1, kNaN}},
        {"at most", FieldRule::atMost(5), {5, -1e300}, {5.0001, kInf, kNaN}},
        {"above", FieldRule::above(0.5), {0.5000001, 10}, {0.5, 0, kNaN}},
        {"below", FieldRule::below(90), {89.999, -1}, {90, 1e12, kNaN}},
        {"finite", FieldRule::finite(), {0.0, -1e308, 1e308, 5e-324}, {kNaN, kInf, -kInf}},
    };
    for (const auto &c : cases) {
        for (const double v : c.taken)
            EXPECT_TRUE(c.rule.holds(v)) << c.name << " refuses " << v;
        for (const double v : c.refused)
            EXPECT_FALSE(c.rule.holds(v)) << c.name << " takes " << v;
    }
}

// No rule takes a value that is not finite, whichever side of its bounds the value lies.
TEST(FieldRule, NoRuleTakesAValueThatIsNotFinite)
{
    const FieldRule rules[] = {
        FieldRule::positive(),        FieldRule::notNegative(),
        FieldRule::wholeAtLeastOne(), FieldRule::percent(),
        FieldRule::percentAboveZero(), FieldRule::aboveAbsoluteZero(TemperatureScale::Celsius),
        FieldRule::between(-1e308, 1e308), FieldRule::atLeast(-1e308),
        FieldRule::atMost(1e308),      FieldRule::above(-1e308),
        FieldRule::below(1e308),       FieldRule::finite(),
    };
    for (const FieldRule &rule : rules) {
        for (const double v : {kNaN, -kNaN, kInf, -kInf})
            EXPECT_FALSE(rule.holds(v)) << int(rule.kind) << " takes " << v;
    }
}

// Why a value is refused: the rule where the value lies past its bound, the plea for a valid
// number for NaN and for an infinity the bounds alone would take.
TEST(FieldRule, ARefusalNamesTheRuleOrAsksForANumber)
{
    const FieldRule celsius = FieldRule::aboveAbsoluteZero(TemperatureScale::Celsius);
    const struct
    {
        FieldRule rule;
        double value;
        FieldRule refusedBy;
    } cases[] = {
        {celsius, -kInf, celsius},
        {celsius, kInf, FieldRule::finite()},
        {celsius, kNaN, FieldRule::finite()},
        {celsius, -273.15, celsius},
        {FieldRule::positive(), kInf, FieldRule::finite()},
        {FieldRule::positive(), -kInf, FieldRule::positive()},
        {FieldRule::positive(), 0.0, FieldRule::positive()},
        {FieldRule::below(90, u"°"_qs), kInf, FieldRule::below(90, u"°"_qs)},
        {FieldRule::between(0, 90), -kInf, FieldRule::between(0, 90)},
        {FieldRule::between(0, 90), kNaN, FieldRule::finite()},
        {FieldRule::wholeAtLeastOne(), kInf, FieldRule::finite()},
        {FieldRule::percent(), kInf, FieldRule::percent()},
        {FieldRule::finite(), kInf, FieldRule::finite()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.rule.refusing(c.value), c.refusedBy) << int(c.rule.kind) << " " << c.value;
}

TEST(FieldRule, BoundsReadAsTheMessageWritesThem)
{
    const FieldRule celsius = FieldRule::aboveAbsoluteZero(TemperatureScale::Celsius);
    EXPECT_EQ(celsius.boundText(celsius.low), u"-273.15 °C"_qs);
    const FieldRule kelvin = FieldRule::aboveAbsoluteZero(TemperatureScale::Kelvin);
    EXPECT_EQ(kelvin.boundText(kelvin.low), u"0 K"_qs);
    const FieldRule fahrenheit = FieldRule::aboveAbsoluteZero(TemperatureScale::Fahrenheit);
    EXPECT_EQ(fahrenheit.boundText(fahrenheit.low), u"-459.67 °F"_qs);
    const FieldRule tilt = FieldRule::between(0, 90, u"°"_qs);
    EXPECT_EQ(tilt.boundText(tilt.high), u"90 °"_qs);
    EXPECT_EQ(tilt.boundText(tilt.low, false), u"0"_qs);
    EXPECT_EQ(FieldRule::above(0.125).boundText(0.125), u"0.125"_qs);

    // A page that writes decimal commas writes its bounds with them.
    const FieldRule commaCelsius = celsius.withDecimalComma();
    EXPECT_EQ(commaCelsius.boundText(commaCelsius.low), u"-273,15 °C"_qs);
    EXPECT_EQ(FieldRule::below(110.1325, u"%"_qs).withDecimalComma().boundText(110.1325), u"110,1325 %"_qs);
    EXPECT_EQ(FieldRule::between(0, 90).withDecimalComma().boundText(90, false), u"90"_qs);
    EXPECT_TRUE(commaCelsius.holds(-273.14));
    EXPECT_FALSE(commaCelsius.holds(-273.15));
}

} // namespace
