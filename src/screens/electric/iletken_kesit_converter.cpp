#include "screens/electric/iletken_kesit_converter.h"

#include "core/decimal_text.h"
#include "core/integer_text.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kKcmilPerMm2 = 1.9735252;

} // namespace

double IletkenConverter::awgToDiameterMm(qint64 n)
{
    return 0.127 * std::pow(92.0, (36.0 - double(n)) / 39.0);
}

double IletkenConverter::awgToAreaMm2(qint64 n)
{
    const double d = awgToDiameterMm(n);
    if (!(d > 0))
        return 0;
    return std::numbers::pi * d * d / 4;
}

qint64 IletkenConverter::areaMm2ToAwgInt(double areaMm2)
{
    if (!(areaMm2 > 0) || !std::isfinite(areaMm2))
        return 0;
    const double d = std::sqrt(4 * areaMm2 / std::numbers::pi);
    const double n = 36 - 39 * std::log(d / 0.127) / std::log(92.0);
    return qint64(std::round(n));
}

std::optional<qint64> IletkenConverter::parseAwg(const QString &text)
{
    QString t = text.trimmed().toLower();
    t.remove(u' ');
    if (t.isEmpty())
        return std::nullopt;
    const qsizetype slash = t.indexOf(u'/');
    if (slash > 0 && t.mid(slash + 1) == u"0") {
        const auto before = core::parseInteger(t.left(slash));
        if (before == 2)
            return -1;
        if (before == 3)
            return -2;
        if (before == 4)
            return -3;
    }
    bool zerosOnly = true;
    for (QChar c : t)
        zerosOnly = zerosOnly && c == u'0';
    if (zerosOnly)
        return t.size() >= 4 ? -3 : -(t.size() - 1);
    return core::parseInteger(t);
}

QString IletkenConverter::formatAwg(qint64 n)
{
    switch (n) {
    case 0:
        return u"0"_qs;
    case -1:
        return u"00"_qs;
    case -2:
        return u"000"_qs;
    case -3:
        return u"0000"_qs;
    default:
        return QString::number(n);
    }
}

namespace iletken {

double parseDouble(const QString &text)
{
    return core::parseDecimalComma(text.trimmed()).value_or(0.0);
}

Results convert(const QString &input, ConductorInputUnit unit)
{
    Results r;
    const QString text = input.trimmed();
    double area = 0;
    const auto circle = [](double d) { return d > 0 ? std::numbers::pi * d * d / 4 : 0.0; };
    switch (unit) {
    case ConductorInputUnit::mm2:
        area = parseDouble(text);
        break;
    case ConductorInputUnit::diamMm:
        area = circle(parseDouble(text));
        break;
    case ConductorInputUnit::diamIn:
        area = circle(parseDouble(text) * 25.4);
        break;
    case ConductorInputUnit::kcmil:
        area = parseDouble(text) / kKcmilPerMm2;
        break;
    case ConductorInputUnit::awg:
        if (const auto n = IletkenConverter::parseAwg(text))
            area = IletkenConverter::awgToAreaMm2(*n);
        else
            r.awgError = true;
        break;
    }
    // An area beyond the number range (or NaN) gives the zero results, not a half set.
    if (area > 0 && std::isfinite(area)) {
        r.areaMm2 = area;
        r.diameterMm = std::sqrt(4 * area / std::numbers::pi);
        r.diameterIn = r.diameterMm / 25.4;
        r.kcmil = kKcmilPerMm2 * area;
        r.awg = IletkenConverter::areaMm2ToAwgInt(area);
        if (!std::isfinite(r.diameterMm) || !std::isfinite(r.kcmil))
            r = Results{0, 0, 0, 0, 0, r.awgError};
    }
    return r;
}

} // namespace iletken
