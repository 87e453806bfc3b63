#include "core/decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace core {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The decimal exponent of the mantissa's first non-zero digit plus one, with the written
// exponent added: above 0 the number is at least 1.
long long magnitude(const std::string &mantissa, long long exponent)
{
    const auto point = mantissa.find('.');
    const long long intDigits = point == std::string::npos ? qsizetype(mantissa.size()) : qsizetype(point);
    long long position = 0; // digits seen, point excluded
    for (char c : mantissa) {
        if (c == '.')
            continue;
        if (c != '0')
            return intDigits - position + exponent;
        ++position;
    }
    return std::numeric_limits<long long>::min();
}

} // namespace

std::optional<double> parseDecimalComma(QStringView text)
{
    QString t = text.toString();
    return parseDecimal(t.replace(u',', u'.'));
}

std::optional<double> parseDecimal(QStringView text)
{
    const QStringView s = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    const QStringView rest = s.mid(i);
    if (rest == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (rest == u"Infinity")
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();

    std::string mantissa;
    qsizetype digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        mantissa += char(s[i].unicode());
        ++digits;
        ++i;
    }
    if (i < s.size() && s[i] == u'.') {
        mantissa += '.';
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            mantissa += char(s[i].unicode());
            ++digits;
            ++i;
        }
    }
    if (digits == 0)
        return std::nullopt;
    long long exponent = 0;
    std::string exponentText;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
            negativeExponent = s[i] == u'-';
            ++i;
        }
        qsizetype expDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            // Clamped: anything this far out is an infinity or a zero.
            exponent = qMin<long long>(exponent * 10 + (s[i].unicode() - u'0'), 1'000'000'000LL);
            ++expDigits;
            ++i;
        }
        if (expDigits == 0)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
        exponentText = 'e' + std::to_string(exponent);
    }
    if (i != s.size())
        return std::nullopt;

    const std::string number = mantissa + exponentText;
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range)
        value = magnitude(mantissa, exponent) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (ec != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return negative ? -value : value;
}

QString toFixed(double value, int decimals)
{
    if (std::isnan(value))
        return u"NaN"_qs;
    if (std::isinf(value))
        return value < 0 ? u"-Infinity"_qs : u"Infinity"_qs;
    if (std::fabs(value) >= 1e21)
        return shortestDecimal(value);
    decimals = qBound(0, decimals, 20);

    // std::to_chars with a precision prints the exact binary value correctly rounded, but an
    // exact half goes to even there. A double m * 2^-k (m odd, k > 0) has exactly k fraction
    // digits, the last a 5: it lies on a half of the last kept digit only when k is
    // decimals + 1. Then the digits printed with that one more decimal are exact, and the half
    // is rounded up here.
    const double magnitude = std::fabs(value);
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent); // magnitude = fraction * 2^exponent
    auto bits = static_cast<unsigned long long>(std::ldexp(fraction, 53));
    int fractionBits = 53 - exponent;
    while (bits != 0 && (bits & 1) == 0 && fractionBits > 0) {
        bits >>= 1;
        --fractionBits;
    }
    const bool half = bits != 0 && fractionBits == decimals + 1;

    // Below 1e21 with at most 21 decimals: 22 integer digits, a point and 21 decimals.
    char buffer[64];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed,
                                       half ? decimals + 1 : decimals);
    std::string digits;
    digits.reserve(std::size_t(printed.ptr - buffer));
    for (const char *c = buffer; c != printed.ptr; ++c)
        if (*c != '.')
            digits += *c;
    if (half) {
        digits.pop_back(); // the 5
        std::size_t k = digits.size();
        while (k > 0) {
            --k;
            if (digits[k] == '9') {
                digits[k] = '0';
            } else {
                ++digits[k];
                break;
            }
            if (k == 0)
                digits.insert(digits.begin(), '1');
        }
    }
    const std::size_t intLength = digits.size() - std::size_t(decimals);
    // A value that rounds to zero shows no sign: "-0.001" with two decimals reads "0.00".
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string out = std::signbit(value) && !zero ? "-" : "";
    out += digits.substr(0, intLength);
    if (decimals > 0)
        out += '.' + digits.substr(intLength);
    return QString::fromLatin1(out);
}

QString toFixedTrimmed(double value, int decimals)
{
    QString s = toFixed(value, decimals);
    if (!s.contains(u'.') || s.contains(u'e'))
        return s;
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

QString toFixedComma(double value, int decimals)
{
    return toFixed(value, decimals).replace(u'.', u',');
}

bool allFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

QString fixedOrDash(std::optional<double> value, int decimals, QStringView dash)
{
    return value && std::isfinite(*value) ? toFixed(*value, decimals) : dash.toString();
}

QString commaFixed(std::optional<double> value, int decimals, QStringView dash)
{
    return value && std::isfinite(*value) ? toFixedComma(*value, decimals) : dash.toString();
}

QString trimmedOrDash(std::optional<double> value, int decimals, QStringView dash)
{
    return value && std::isfinite(*value) ? toFixedTrimmed(*value, decimals) : dash.toString();
}

QString commaTrimmed(std::optional<double> value, int decimals, QStringView dash)
{
    return trimmedOrDash(value, decimals, dash).replace(u'.', u',');
}

QString fixedOrNaN(double value, int decimals)
{
    return std::isfinite(value) ? toFixed(value, decimals) : u"NaN"_qs;
}

QString echoedNumber(const QString &typed)
{
    const QString t = typed.trimmed();
    if (t.size() < 2 || (t[0] != u'-' && t[0] != u'\u2212'))
        return typed;
    bool digit = false;
    for (qsizetype i = 1; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'0')
            digit = true;
        else if (c != u'.' && c != u',')
            return typed;
    }
    return digit ? t.mid(1) : typed;
}

QString shortestDecimal(double value)
{
    if (std::isnan(value))
        return u"NaN"_qs;
    if (std::isinf(value))
        return value < 0 ? u"-Infinity"_qs : u"Infinity"_qs;
    const bool negative = std::signbit(value);
    if (value == 0)
        return u"0.0"_qs;

    // Built in buffers of its own: a stored list writes 100,000s of numbers at a time.
    char sci[64];
    const char *end = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific).ptr;
    const char *e = std::find(static_cast<const char *>(sci), end, 'e');
    char digits[32];
    int k = 0;
    for (const char *c = sci; c != e; ++c)
        if (*c != '.')
            digits[k++] = *c;
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    const int n = exponent + 1; // position of the decimal point

    char out[64];
    int size = 0;
    const auto put = [&out, &size](const char *from, int count) {
        std::copy(from, from + count, out + size);
        size += count;
    };
    const auto zeros = [&out, &size](int count) {
        std::fill(out + size, out + size + count, '0');
        size += count;
    };
    if (negative)
        put("-", 1);
    if (k <= n && n <= 21) {
        put(digits, k);
        zeros(n - k);
        put(".0", 2);
    } else if (0 < n && n <= 21) {
        put(digits, n);
        put(".", 1);
        put(digits + n, k - n);
    } else if (-6 < n && n <= 0) {
        put("0.", 2);
        zeros(-n);
        put(digits, k);
    } else {
        put(digits, 1);
        if (k > 1) {
            put(".", 1);
            put(digits + 1, k - 1);
        }
        put(n - 1 >= 0 ? "e+" : "e-", 2);
        size = int(std::to_chars(out + size, out + sizeof out, std::abs(n - 1)).ptr - out);
    }
    return QString::fromLatin1(out, size);
}

QString latinDigits(QString text)
{
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669)
            c = QChar(u'0' + (u - 0x0660));
        else if (u >= 0x06F0 && u <= 0x06F9)
            c = QChar(u'0' + (u - 0x06F0));
    }
    return text;
}

} // namespace core
