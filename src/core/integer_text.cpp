/*
 * Turns text into a signed 64-bit number, and such a number into base-16 or base-2 text. Both
 * directions work on an unsigned magnitude and treat the sign apart, because the lowest value's
 * magnitude, 2^63, fits only the unsigned type.
 */
#include "core/integer_text.h"

#include <limits>

namespace core {

namespace {

int digitValue(QChar c, int base)
{
    int v = -1;
    if (c >= u'0' && c <= u'9')
        v = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        v = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        v = c.unicode() - u'A' + 10;
    // The digit is read as hexadecimal first and then held against the base, so "a" gives 10 in
    // base 16 and -1 in base 10.
    return v < base ? v : -1;
}

// The magnitude's digits in the base, most significant first.
QString digits(quint64 magnitude, int base, bool upper)
{
    if (magnitude == 0)
        return u"0"_qs;
    QString out;
    while (magnitude > 0) {
        const int d = int(magnitude % quint64(base));
        out.prepend(QChar(d < 10 ? u'0' + d : (upper ? u'A' : u'a') + d - 10));
        magnitude /= quint64(base);
    }
    return out;
}

quint64 magnitudeOf(qint64 value)
{
    // -INT64_MIN does not fit a qint64; its magnitude does fit a quint64.
    return value < 0 ? quint64(0) - quint64(value) : quint64(value);
}

} // namespace

std::optional<qint64> parseInteger(QStringView text)
{
    const QStringView s = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // A sign or prefix with no digits after it ("-", "0x") is no number.
    if (i >= s.size())
        return std::nullopt;
    // The largest magnitude allowed: 2^63 - 1, or 2^63 for a negative number.
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    quint64 magnitude = 0;
    for (; i < s.size(); ++i) {
        const int d = digitValue(s[i], base);
        if (d < 0)
            return std::nullopt;
        // Tested before multiplying, so the magnitude never wraps: at the last digit of
        // 9223372036854775808 it is 922337203685477580, above (limit - 8) / 10 =
        // 922337203685477579, and the text is refused; with a minus sign the limit is one higher
        // and it passes.
        if (magnitude > (limit - quint64(d)) / quint64(base))
            return std::nullopt;
        magnitude = magnitude * quint64(base) + quint64(d);
    }
    // 2^63 has no positive qint64 to negate, so the lowest value is returned directly.
    if (negative)
        return magnitude == limit ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
    return qint64(magnitude);
}

QString hexForm(qint64 value)
{
    return u"0x"_qs + (value < 0 ? u"-"_qs : QString()) + digits(magnitudeOf(value), 16, true);
}

QString binaryForm(qint64 value)
{
    const QString text = (value < 0 ? u"-"_qs : QString()) + digits(magnitudeOf(value), 2, false);
    return text.rightJustified(8, u'0');
}

} // namespace core
