#include "l10n/message_format.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace l10n {

QString formatWhole(qint64 value)
{
    return QString::number(value);
}

QString formatReal(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0.0)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // Shortest round-trip digits and the decimal exponent of the first digit.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.')
            digits += c;
    const int exponent = std::stoi(sci.substr(ePos + 1));

    std::string out = std::signbit(value) ? "-" : "";
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e21 || magnitude < 1e-6) {
        out += digits[0];
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += exponent >= 0 ? "e+" : "e-";
        out += std::to_string(std::abs(exponent));
    } else if (exponent >= 0) {
        const auto intDigits = std::size_t(exponent) + 1;
        if (digits.size() <= intDigits) {
            out += digits + std::string(intDigits - digits.size(), '0') + ".0";
        } else {
            out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
        }
    } else {
        out += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString composeMessage(QStringView templ, std::initializer_list<QString> args)
{
    const std::vector<QString> list(args);
    QString out;
    out.reserve(templ.size() + 16);
    qsizetype i = 0;
    while (i < templ.size()) {
        const QChar c = templ[i];
        if (c == u'{') {
            qsizetype j = i + 1;
            qint64 n = 0;
            while (j < templ.size() && templ[j].isDigit() && templ[j].unicode() < 128 && n < 1000) {
                n = n * 10 + (templ[j].unicode() - u'0');
                ++j;
            }
            if (j > i + 1 && j < templ.size() && templ[j] == u'}' && n >= 1 && n <= qint64(list.size())) {
                out += list[std::size_t(n - 1)];
                i = j + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

} // namespace l10n
