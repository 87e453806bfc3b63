#include "core/compare.h"
#include "core/decimal_text.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

using core::parseDecimal;
using core::shortestDecimal;
using core::toFixed;

TEST(DecimalText, ReadsDecimalNumbersAsTyped)
{
    const std::pair<const char16_t *, double> good[] = {
        {u"2.5", 2.5},     {u" 2.5 ", 2.5}, {u".5", 0.5},      {u"5.", 5.0},        {u"-0.25", -0.25},
        {u"+7", 7.0},      {u"1e3", 1000},  {u"2.5E-4", 2.5e-4}, {u"-49.9", -49.9}, {u"1e400", INFINITY},
        {u"-1e400", -INFINITY}, {u"1e-400", 0.0}, {u"Infinity", INFINITY}, {u"-Infinity", -INFINITY},
    };
    for (const auto &[text, value] : good) {
        const auto v = parseDecimal(QString::fromUtf16(text));
        ASSERT_TRUE(v.has_value()) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(*v, value) << QString::fromUtf16(text).toStdString();
    }
    EXPECT_TRUE(std::isnan(*parseDecimal(u"NaN")));
    EXPECT_TRUE(std::isnan(*parseDecimal(u"-NaN")));
    for (const char16_t *bad : {u"", u"   ", u".", u"2,5", u"1.2.3", u"abc", u"1e", u"e3", u"5 m", u"--1", u"nan",
                                u"inf", u"0x10", u"1 000"})
        EXPECT_FALSE(parseDecimal(QString::fromUtf16(bad)).has_value()) << QString::fromUtf16(bad).toStdString();
}

TEST(DecimalText, CommaReadsAsPoint)
{
    EXPECT_EQ(*core::parseDecimalComma(u" 12,5 "), 12.5);
    EXPECT_EQ(*core::parseDecimalComma(u"1e3"), 1000.0);
    EXPECT_FALSE(core::parseDecimalComma(u"12,5,0"));
    EXPECT_FALSE(core::parseDecimalComma(u"1.000,5"));
    EXPECT_FALSE(core::parseDecimalComma(u"  "));
    EXPECT_TRUE(std::isinf(*core::parseDecimalComma(u"-Infinity")));
}

TEST(Compare, BoundariesAfterTwelveSignificantDigits)
{
    // (4.8 − 4) / 16 lies just below 0.05 in double.
    EXPECT_LT((4.8 - 4) / 16, 0.05);
    EXPECT_TRUE(core::lessOrEqual12(0.05, (4.8 - 4) / 16));
    EXPECT_FALSE(core::less12((4.8 - 4) / 16, 0.05));
    EXPECT_TRUE(core::less12(0.0499999999, 0.05));
    EXPECT_FALSE(core::lessOrEqual12(std::numeric_limits<double>::quiet_NaN(), 1));
    EXPECT_EQ(core::roundTo12Significant(0.0), 0.0);
    EXPECT_TRUE(std::isinf(core::roundTo12Significant(std::numeric_limits<double>::infinity())));
}

TEST(DecimalText, FixedDecimalsRoundTheExactValueHalfAwayFromZero)
{
    const std::tuple<double, int, const char16_t *> cases[] = {
        {0.125, 2, u"0.13"},   {-0.125, 2, u"-0.13"}, {2.5, 0, u"3"},        {1.005, 2, u"1.00"},
        {99.995, 2, u"100.00"}, {9.9996, 3, u"10.000"}, {0, 3, u"0.000"},     {-0.001, 2, u"-0.00"},
        {97.94516, 3, u"97.945"}, {1e20, 2, u"100000000000000000000.00"}, {1e21, 2, u"1e+21"},
        {1000, 0, u"1000"},
    };
    for (const auto &[value, decimals, text] : cases)
        EXPECT_EQ(toFixed(value, decimals), QString::fromUtf16(text)) << value;
    EXPECT_EQ(toFixed(std::numeric_limits<double>::quiet_NaN(), 2), u"NaN"_qs);
    EXPECT_EQ(toFixed(INFINITY, 2), u"Infinity"_qs);
    EXPECT_EQ(toFixed(-INFINITY, 2), u"-Infinity"_qs);
}

TEST(DecimalText, ShortestFormKeepsAPointOnWholeNumbers)
{
    const std::pair<double, const char16_t *> cases[] = {
        {0.4, u"0.4"}, {250, u"250.0"}, {6.3, u"6.3"}, {1e-6, u"0.000001"}, {1.5e-7, u"1.5e-7"},
        {1e21, u"1e+21"}, {123456789012345680000.0, u"123456789012345680000.0"}, {-2.5, u"-2.5"}, {0, u"0.0"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(shortestDecimal(value), QString::fromUtf16(text)) << value;
}

TEST(DecimalText, ToFixedTrimmedDropsTrailingZeros)
{
    EXPECT_EQ(core::toFixedTrimmed(2.5, 6), u"2.5");
    EXPECT_EQ(core::toFixedTrimmed(12, 6), u"12");
    EXPECT_EQ(core::toFixedTrimmed(1.0 / 3, 6), u"0.333333");
    EXPECT_EQ(core::toFixedTrimmed(-0.0010513, 6), u"-0.001051");
    EXPECT_EQ(core::toFixedTrimmed(100, 0), u"100");
    EXPECT_EQ(core::toFixedTrimmed(1e21, 6), u"1e+21");
    EXPECT_EQ(core::toFixedTrimmed(std::numeric_limits<double>::infinity(), 6), u"Infinity");
}

TEST(DecimalText, ResultFormsWithDashCommaAndTrimming)
{
    using core::kLongDash;
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    using Format = std::function<QString(std::optional<double>, int)>;
    const Format fixedOrDash = [](std::optional<double> v, int d) { return core::fixedOrDash(v, d); };
    const Format commaFixed = [](std::optional<double> v, int d) { return core::commaFixed(v, d); };
    const Format trimmedOrDash = [](std::optional<double> v, int d) { return core::trimmedOrDash(v, d); };
    const Format commaTrimmed = [](std::optional<double> v, int d) { return core::commaTrimmed(v, d); };
    const Format longDash = [](std::optional<double> v, int d) { return core::commaFixed(v, d, kLongDash); };
    const Format comma = [](std::optional<double> v, int d) { return core::toFixedComma(*v, d); };
    const Format orNaN = [](std::optional<double> v, int d) { return core::fixedOrNaN(*v, d); };
    const struct
    {
        const char *form;
        const Format &format;
        std::optional<double> value;
        int decimals;
        const char16_t *text;
    } cases[] = {
        // An exact tie rounds away from zero; 1.005 lies below its tie.
        {"fixedOrDash", fixedOrDash, 0.125, 2, u"0.13"},
        {"fixedOrDash", fixedOrDash, -2.5, 0, u"-3"},
        {"fixedOrDash", fixedOrDash, 1.005, 2, u"1.00"},
        {"fixedOrDash", fixedOrDash, -0.0, 1, u"-0.0"},
        {"fixedOrDash", fixedOrDash, std::nullopt, 2, u"-"},
        {"fixedOrDash", fixedOrDash, nan, 2, u"-"},
        {"fixedOrDash", fixedOrDash, -inf, 2, u"-"},
        {"fixedOrDash", fixedOrDash, 1e21, 2, u"1e+21"},
        {"commaFixed", commaFixed, 99.995, 2, u"100,00"},
        {"commaFixed", commaFixed, -0.001, 2, u"-0,00"},
        {"commaFixed", commaFixed, inf, 2, u"-"},
        {"commaFixed", commaFixed, 1.5e21, 2, u"1,5e+21"},
        {"commaFixed (long dash)", longDash, nan, 2, u"\u2014"},
        {"commaFixed (long dash)", longDash, 2.25, 1, u"2,3"},
        {"trimmedOrDash", trimmedOrDash, 2.5, 4, u"2.5"},
        {"trimmedOrDash", trimmedOrDash, 12.00004, 4, u"12"},
        {"trimmedOrDash", trimmedOrDash, -0.00004, 4, u"-0"},
        {"trimmedOrDash", trimmedOrDash, std::nullopt, 4, u"-"},
        {"commaTrimmed", commaTrimmed, 12500, 4, u"12500"},
        {"commaTrimmed", commaTrimmed, 0.9, 4, u"0,9"},
        {"commaTrimmed", commaTrimmed, 0.00125, 4, u"0,0013"},
        // The exponent form keeps its zeros.
        {"commaTrimmed", commaTrimmed, 1.2e30, 4, u"1,2e+30"},
        {"commaTrimmed", commaTrimmed, nan, 4, u"-"},
        {"toFixedComma", comma, 0.125, 2, u"0,13"},
        {"toFixedComma", comma, nan, 2, u"NaN"},
        {"toFixedComma", comma, -inf, 2, u"-Infinity"},
        {"fixedOrNaN", orNaN, 97.94516, 3, u"97.945"},
        {"fixedOrNaN", orNaN, inf, 3, u"NaN"},
        {"fixedOrNaN", orNaN, -0.0, 0, u"-0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.format(c.value, c.decimals), QString::fromUtf16(c.text))
            << c.form << " " << (c.value ? std::to_string(*c.value) : "none") << " " << c.decimals;
}
