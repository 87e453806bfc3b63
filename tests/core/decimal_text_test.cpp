#include "core/compare.h"
#include "core/decimal_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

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
        {99.995, 2, u"100.00"}, {9.9996, 3, u"10.000"}, {0, 3, u"0.000"},     {-0.001, 2, u"0.00"},
        {97.94516, 3, u"97.945"}, {1e20, 2, u"100000000000000000000.00"}, {1e21, 2, u"1e+21"},
        {1000, 0, u"1000"},
    };
    for (const auto &[value, decimals, text] : cases)
        EXPECT_EQ(toFixed(value, decimals), QString::fromUtf16(text)) << value;
    EXPECT_EQ(toFixed(std::numeric_limits<double>::quiet_NaN(), 2), u"NaN"_qs);
    EXPECT_EQ(toFixed(INFINITY, 2), u"Infinity"_qs);
    EXPECT_EQ(toFixed(-INFINITY, 2), u"-Infinity"_qs);
}

TEST(DecimalText, FixedDecimalsFollowTheExactBinaryValue)
{
    // Expected texts are the exact decimal expansions of the doubles, rounded by hand.
    const std::tuple<double, int, const char16_t *> cases[] = {
        // Exact halves round up, where printing would go to even.
        {0.375, 2, u"0.38"}, {0.5, 0, u"1"}, {-0.5, 0, u"-1"}, {-2.5, 0, u"-3"}, {1.5, 0, u"2"}, {9.5, 0, u"10"},
        {0x1p-21, 20, u"0.00000047683715820313"}, {0x1p-20, 19, u"0.0000009536743164063"},
        {0x3p-21, 20, u"0.00000143051147460938"},
        // Decimal ties that the double holds just below or above.
        {2.675, 2, u"2.67"}, {4.35, 1, u"4.3"}, {0.05, 1, u"0.1"}, {1.25e-5, 5, u"0.00001"},
        {123456.7890125, 6, u"123456.789012"}, {5e-7, 6, u"0.000000"}, {1.5e-20, 20, u"0.00000000000000000002"},
        {5e-21, 20, u"0.00000000000000000000"},
        // Many decimals show the binary value's own digits.
        {0.1, 20, u"0.10000000000000000555"}, {0.3, 17, u"0.29999999999999999"},
        {1.0 / 3, 20, u"0.33333333333333331483"}, {1.0000000000000002, 16, u"1.0000000000000002"},
        // Tiny and huge; a zero, signed or rounded to, carries no sign.
        {5e-324, 20, u"0.00000000000000000000"}, {-5e-324, 3, u"0.000"},
        {2.2250738585072014e-308, 20, u"0.00000000000000000000"}, {-0.0, 2, u"0.00"}, {-0.0, 0, u"0"},
        {-0.4, 0, u"0"}, {-0.5, 0, u"-1"}, {-0.0049, 2, u"0.00"}, {-0.005, 2, u"-0.01"}, {-1e-300, 20, u"0.00000000000000000000"},
        {100000000000000065536.0, 1, u"100000000000000065536.0"},
        {999999999999999868928.0, 3, u"999999999999999868928.000"},
        {1e22, 2, u"1e+22"}, {1.7976931348623157e308, 2, u"1.7976931348623157e+308"}, {-1e300, 0, u"-1e+300"},
        // Decimals outside 0..20 are held to them.
        {0.5, -3, u"1"}, {0.1, 40, u"0.10000000000000000555"},
    };
    for (const auto &[value, decimals, text] : cases)
        EXPECT_EQ(toFixed(value, decimals), QString::fromUtf16(text)) << value << " to " << decimals;
}

TEST(DecimalText, FixedDecimalsMatchTheFullExpansionRoundedUp)
{
    // Against the double's complete expansion (glibc prints it exactly), rounded by string.
    const auto reference = [](double value, int decimals) {
        char buffer[1200];
        std::snprintf(buffer, sizeof buffer, "%.1100f", std::fabs(value));
        const std::string all(buffer);
        const auto point = all.find('.');
        std::string digits = all.substr(0, point) + all.substr(point + 1, std::size_t(decimals));
        if (all[point + 1 + std::size_t(decimals)] >= '5') {
            std::size_t k = digits.size();
            while (k > 0 && digits[k - 1] == '9')
                digits[--k] = '0';
            if (k == 0)
                digits.insert(digits.begin(), '1');
            else
                ++digits[k - 1];
        }
        const std::size_t whole = digits.size() - std::size_t(decimals);
        const bool zero = digits.find_first_not_of('0') == std::string::npos;
        std::string out = std::signbit(value) && !zero ? "-" : "";
        out += digits.substr(0, whole);
        if (decimals > 0)
            out += '.' + digits.substr(whole);
        return QString::fromLatin1(out);
    };
    std::mt19937_64 random(74);
    std::uniform_int_distribution<int> exponent(-80, 69);
    std::uniform_int_distribution<int> places(0, 20);
    std::uniform_int_distribution<long long> whole(-999'999, 999'999);
    for (int i = 0; i < 3000; ++i) {
        const int decimals = places(random);
        // Random bit patterns over a wide range, and values on or near the halves of a decimal.
        const double wide = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), exponent(random));
        const double nearHalf = (double(whole(random)) + 0.5) / std::pow(10.0, decimals % 8);
        const double onHalf = std::ldexp(double(2 * whole(random) + 1), -(decimals + 1));
        for (double value : {wide, nearHalf, onHalf, std::nextafter(nearHalf, 0.0), std::nextafter(onHalf, 1e300)})
            ASSERT_EQ(toFixed(value, decimals), reference(value, decimals)) << value << " to " << decimals;
    }
}

TEST(DecimalText, ShortestFormKeepsAPointOnWholeNumbers)
{
    const std::pair<double, const char16_t *> cases[] = {
        {0.4, u"0.4"}, {250, u"250.0"}, {6.3, u"6.3"}, {1e-6, u"0.000001"}, {1.5e-7, u"1.5e-7"},
        {1e21, u"1e+21"}, {123456789012345680000.0, u"123456789012345680000.0"}, {-2.5, u"-2.5"}, {0, u"0.0"},
        {-0.0, u"0.0"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(shortestDecimal(value), QString::fromUtf16(text)) << value;
}

// The shortest form as it was first written, through strings.
QString shortestByStrings(double value)
{
    if (value == 0)
        return u"0.0"_qs;
    const std::string sign = std::signbit(value) ? "-" : "";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string sci(buffer, result.ptr);
    const auto e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.')
            digits += c;
    const int exponent = std::stoi(sci.substr(e + 1));
    const int k = int(digits.size());
    const int n = exponent + 1;
    std::string out;
    if (k <= n && n <= 21) {
        out = digits + std::string(std::size_t(n - k), '0') + ".0";
    } else if (0 < n && n <= 21) {
        out = digits.substr(0, std::size_t(n)) + '.' + digits.substr(std::size_t(n));
    } else if (-6 < n && n <= 0) {
        out = "0." + std::string(std::size_t(-n), '0') + digits;
    } else {
        out = digits.substr(0, 1);
        if (k > 1)
            out += '.' + digits.substr(1);
        out += 'e';
        out += n - 1 >= 0 ? '+' : '-';
        out += std::to_string(std::abs(n - 1));
    }
    return QString::fromLatin1(sign + out);
}

TEST(DecimalText, ShortestFormIsWhatItWasAtEveryMagnitude)
{
    std::mt19937_64 random(21);
    std::uniform_int_distribution<int> exponent(-1074, 1023);
    std::vector<double> values{-0.0, 5e-324, std::numeric_limits<double>::max(), 1e21, 1e-7, 999999999999999999999.0,
                               123456789012345680000.0, 0.000001, 1e100, -1.5e-300};
    for (int i = 0; i < 20000; ++i) {
        values.push_back(std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), exponent(random)));
        values.push_back(double(std::uniform_int_distribution<long long>(-1'000'000'000, 1'000'000'000)(random)) / 8);
    }
    for (double value : values)
        ASSERT_EQ(shortestDecimal(value), shortestByStrings(value)) << value;
}

TEST(DecimalText, EchoedZeroCarriesNoSign)
{
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"-0", u"0"},       {u"-0,00", u"0,00"}, {u" -0.0 ", u"0.0"}, {u"\u22120", u"0"},  {u"-0.01", u"-0.01"},
        {u"-0e5", u"-0e5"},  {u"-", u"-"},        {u"-.", u"-."},       {u"0", u"0"},        {u"abc", u"abc"},
        {u"-10", u"-10"},
    };
    for (const auto &[typed, echoed] : cases)
        EXPECT_EQ(core::echoedNumber(QString::fromUtf16(typed)), QString::fromUtf16(echoed)) << QString::fromUtf16(typed).toStdString();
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
        {"fixedOrDash", fixedOrDash, -0.0, 1, u"0.0"},
        {"fixedOrDash", fixedOrDash, std::nullopt, 2, u"-"},
        {"fixedOrDash", fixedOrDash, nan, 2, u"-"},
        {"fixedOrDash", fixedOrDash, -inf, 2, u"-"},
        {"fixedOrDash", fixedOrDash, 1e21, 2, u"1e+21"},
        {"commaFixed", commaFixed, 99.995, 2, u"100,00"},
        {"commaFixed", commaFixed, -0.001, 2, u"0,00"},
        {"commaFixed", commaFixed, inf, 2, u"-"},
        {"commaFixed", commaFixed, 1.5e21, 2, u"1,5e+21"},
        {"commaFixed (long dash)", longDash, nan, 2, u"\u2014"},
        {"commaFixed (long dash)", longDash, 2.25, 1, u"2,3"},
        {"trimmedOrDash", trimmedOrDash, 2.5, 4, u"2.5"},
        {"trimmedOrDash", trimmedOrDash, 12.00004, 4, u"12"},
        {"trimmedOrDash", trimmedOrDash, -0.00004, 4, u"0"},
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
        {"fixedOrNaN", orNaN, -0.0, 0, u"0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.format(c.value, c.decimals), QString::fromUtf16(c.text))
            << c.form << " " << (c.value ? std::to_string(*c.value) : "none") << " " << c.decimals;
}

// A date or time a locale wrote in Arabic-Indic digits reads in the Latin digits of every other
// number; letters, signs and Latin digits stay as they are.
TEST(DecimalText, LatinDigitsFromArabicIndicOnes)
{
    const struct
    {
        QString text;
        QString latin;
    } cases[] = {
        {u"الاثنين، ٢١ ديسمبر ٢٠٢٦ • ١٢:٠٠"_qs, u"الاثنين، 21 ديسمبر 2026 • 12:00"_qs},
        {u"۰۱۲۳۴۵۶۷۸۹"_qs, u"0123456789"_qs},
        {u"Monday, 21 December 2026"_qs, u"Monday, 21 December 2026"_qs},
        {u"١٠٫٥"_qs, u"10٫5"_qs},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::latinDigits(c.text), c.latin) << qPrintable(c.text);
}
