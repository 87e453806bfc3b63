#include "screens/measurement/resistor_calculator.h"

#include "core/decimal_text.h"

#include <cmath>
#include <limits>

namespace resistor {

namespace {

struct Entry
{
    const char16_t *code;
    int digit;         // -1: none
    double multiplier; // 0: none
    const char16_t *tolerance;
    const char16_t *ppm;
    quint32 color;
};

// Digit, multiplier, tolerance, temperature coefficient and display colour of each code.
const Entry kTable[] = {
    {u"black", 0, 1, u"", u"", 0xFF000000},
    {u"brown", 1, 10, u"±1%", u"100 ppm/°C", 0xFF8B4513},
    {u"red", 2, 100, u"±2%", u"50 ppm/°C", 0xFFEF4444},
    {u"orange", 3, 1000, u"", u"15 ppm/°C", 0xFFF97316},
    {u"yellow", 4, 10000, u"", u"25 ppm/°C", 0xFFFACC15},
    {u"green", 5, 100000, u"±0.5%", u"", 0xFF22C55E},
    {u"blue", 6, 1000000, u"±0.25%", u"10 ppm/°C", 0xFF3B82F6},
    {u"violet", 7, 0, u"±0.1%", u"5 ppm/°C", 0xFF8B5CF6},
    {u"grey", 8, 0, u"±0.05%", u"", 0xFF9CA3AF},
    {u"white", 9, 0, u"", u"", 0xFFF9FAFB},
    {u"gold", -1, 0.1, u"±5%", u"", 0xFFFBBF24},
    {u"silver", -1, 0.01, u"±10%", u"", 0xFF9CA3AF},
};

const Entry *entry(const QString &code)
{
    for (const Entry &e : kTable)
        if (code == QStringView(e.code))
            return &e;
    return nullptr;
}

QStringList codes(std::initializer_list<const char16_t *> list)
{
    QStringList out;
    for (const char16_t *c : list)
        out << QString::fromUtf16(c);
    return out;
}

} // namespace

const QStringList &digitCodes()
{
    static const QStringList list = codes(
        {u"black", u"brown", u"red", u"orange", u"yellow", u"green", u"blue", u"violet", u"grey", u"white"});
    return list;
}

const QStringList &multiplierCodes()
{
    static const QStringList list = codes(
        {u"black", u"brown", u"red", u"orange", u"yellow", u"green", u"blue", u"gold", u"silver"});
    return list;
}

const QStringList &toleranceCodes()
{
    static const QStringList list =
        codes({u"brown", u"red", u"green", u"blue", u"violet", u"grey", u"gold", u"silver"});
    return list;
}

const QStringList &ppmCodes()
{
    static const QStringList list = codes({u"brown", u"red", u"orange", u"yellow", u"blue", u"violet"});
    return list;
}

const QStringList &allCodes()
{
    static const QStringList list = [] {
        QStringList out;
        for (const Entry &e : kTable)
            out << QString::fromUtf16(e.code);
        return out;
    }();
    return list;
}

std::optional<int> digitOf(const QString &code)
{
    const Entry *e = entry(code);
    if (!e || e->digit < 0)
        return std::nullopt;
    return e->digit;
}

std::optional<double> multiplierOf(const QString &code)
{
    const Entry *e = entry(code);
    if (!e || e->multiplier == 0)
        return std::nullopt;
    return e->multiplier;
}

QString toleranceOf(const QString &code)
{
    const Entry *e = entry(code);
    return e ? QString::fromUtf16(e->tolerance) : QString();
}

QString ppmOf(const QString &code)
{
    const Entry *e = entry(code);
    return e ? QString::fromUtf16(e->ppm) : QString();
}

quint32 displayColor(const QString &code)
{
    const Entry *e = entry(code);
    return e ? e->color : 0x00000000;
}

std::optional<QString> colorForDigit(int digit)
{
    for (const Entry &e : kTable)
        if (e.digit >= 0 && e.digit == digit)
            return QString::fromUtf16(e.code);
    return std::nullopt;
}

std::optional<QString> colorForMultiplier(double multiplier)
{
    for (const Entry &e : kTable)
        if (e.multiplier != 0 && e.multiplier == multiplier)
            return QString::fromUtf16(e.code);
    return std::nullopt;
}

const std::vector<Unit> &units()
{
    static const std::vector<Unit> list = {{u"Ω"_qs, 1}, {u"kΩ"_qs, 1000}, {u"MΩ"_qs, 1000000}};
    return list;
}

double unitFactor(const QString &symbol)
{
    for (const Unit &u : units())
        if (u.symbol == symbol)
            return u.factor;
    return 1;
}

QString formatResistance(double ohms)
{
    if (ohms >= 1000000)
        return core::toFixed(ohms / 1000000, 2) + u" M"_qs;
    if (ohms >= 1000)
        return core::toFixed(ohms / 1000, 2) + u" k"_qs;
    return core::toFixed(ohms, 2);
}

namespace {

QString composeResult(double ohms, const Bands &bands, int bandCount)
{
    QString text = formatResistance(ohms) + u" Ω"_qs;
    const QString tolerance = toleranceOf(bands.tolerance);
    if (!tolerance.isEmpty())
        text += u' ' + tolerance;
    const QString ppm = bandCount == 6 ? ppmOf(bands.ppm) : QString();
    if (!ppm.isEmpty())
        text += u"  |  TK: "_qs + ppm;
    return text;
}

} // namespace

QString resultFromBands(const Bands &bands, int bandCount)
{
    const auto d1 = digitOf(bands.digit1);
    const auto d2 = digitOf(bands.digit2);
    const auto d3 = digitOf(bands.digit3);
    const auto m = multiplierOf(bands.multiplier);
    const bool threeDigits = bandCount == 5 || bandCount == 6;
    if (!d1 || !d2 || (threeDigits && !d3) || !m)
        return {};
    const double ohms = threeDigits ? (100 * *d1 + 10 * *d2 + *d3) * *m : (10 * *d1 + *d2) * *m;
    return composeResult(ohms, bands, bandCount);
}

std::optional<BestCombo> findBestCombo(int bandCount, double ohms)
{
    const bool four = bandCount == 4;
    const double low = four ? 10 : 100;
    const double high = four ? 100 : 1000;
    std::optional<BestCombo> best;
    double bestError = std::numeric_limits<double>::infinity();
    for (double m : kSearchMultipliers) {
        const double q = ohms / m;
        if (!(q >= low && q < high))
            continue;
        const double n = std::round(q);
        if (!(n >= low && n <= high - 1))
            continue;
        const double error = std::fabs(n * m - ohms) / ohms;
        if (error < bestError) {
            bestError = error;
            best = BestCombo{int(n), m};
        }
    }
    return best;
}

ValueResult fromValue(const QString &valueText, const QString &unit, int bandCount, const Bands &current)
{
    ValueResult result;
    result.bands = current;
    const QString text = QString(valueText).replace(u',', u'.').trimmed();
    if (text.isEmpty())
        return result;
    const auto value = core::parseDecimal(text);
    if (!value || std::isnan(*value) || *value <= 0)
        return result;
    const double ohms = *value * unitFactor(unit);
    const auto combo = findBestCombo(bandCount, ohms);
    if (!combo) {
        result.outcome = ValueOutcome::NotRepresentable;
        return result;
    }
    const int n = combo->significand;
    const bool four = bandCount == 4;
    const auto d1 = colorForDigit(four ? n / 10 : n / 100);
    const auto d2 = colorForDigit(four ? n % 10 : (n / 10) % 10);
    const auto d3 = colorForDigit(n % 10);
    const auto m = colorForMultiplier(combo->multiplier);
    if (!d1 || !d2 || !d3 || !m)
        return result;
    result.bands.digit1 = *d1;
    result.bands.digit2 = *d2;
    if (!four)
        result.bands.digit3 = *d3;
    result.bands.multiplier = *m;
    result.outcome = ValueOutcome::Found;
    result.text = composeResult(n * combo->multiplier, result.bands, bandCount);
    return result;
}

} // namespace resistor
