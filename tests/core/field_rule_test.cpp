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
        {"positive", FieldRule::positive(), {1e-300, 0.5, 1e300, kInf}, {0.0, -0.0, -1e-300, -1, -kInf, kNaN}},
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
    };
    for (const auto &c : cases) {
        for (const double v : c.taken)
            EXPECT_TRUE(c.rule.holds(v)) << c.name << " refuses " << v;
        for (const double v : c.refused)
            EXPECT_FALSE(c.rule.holds(v)) << c.name << " takes " << v;
    }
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
}

} // namespace
