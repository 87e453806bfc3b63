#include "l10n/message_format.h"

#include <charconv>
#include <cmath>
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
    // A zero never carries a sign.
    if (value == 0.0)
        return QStringLiteral("0.0");

    // Shortest round-trip digits and the decimal exponent of the first digit.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const QByteArray sci(buf, res.ptr - buf);
    const qsizetype ePos = sci.indexOf('e');
    QByteArray digits = sci.left(ePos);
    digits.replace(".", "");
    const int exponent = sci.mid(ePos + 1).toInt();

    QByteArray out = std::signbit(value) ? "-" : "";
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e21 || magnitude < 1e-6) {
        out += digits.left(1);
        if (digits.size() > 1)
            out += '.' + digits.mid(1);
        out += exponent >= 0 ? "e+" : "e-";
        out += QByteArray::number(std::abs(exponent));
    } else if (exponent >= 0) {
        const qsizetype intDigits = exponent + 1;
        if (digits.size() <= intDigits)
            out += digits + QByteArray(intDigits - digits.size(), '0') + ".0";
        else
            out += digits.left(intDigits) + '.' + digits.mid(intDigits);
    } else {
        out += "0." + QByteArray(-exponent - 1, '0') + digits;
    }
    return QString::fromLatin1(out);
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
