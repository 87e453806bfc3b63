#include "screens/measurement/resistor_calculator.h"

#include "core/decimal_text.h"

namespace resistor {

namespace {

struct Entry
{
    const char16_t *code;
    double multiplier; // 0: none
    const char16_t *tolerance;
    const char16_t *ppm;
};

// Multiplier, tolerance and temperature coefficient of each code; digits and display colours
// come from the shared colour table.
const Entry kTable[] = {
    {u"black", 1, u"", u""},
    {u"brown", 10, u"±1%", u"100 ppm/°C"},
    {u"red", 100, u"±2%", u"50 ppm/°C"},
    {u"orange", 1000, u"", u"15 ppm/°C"},
    {u"yellow", 10000, u"", u"25 ppm/°C"},
    {u"green", 100000, u"±0.5%", u""},
    {u"blue", 1000000, u"±0.25%", u"10 ppm/°C"},
    {u"violet", 0, u"±0.1%", u"5 ppm/°C"},
    {u"grey", 0, u"±0.05%", u""},
    {u"white", 0, u"", u""},
    {u"gold", 0.1, u"±5%", u""},
    {u"silver", 0.01, u"±10%", u""},
};

} // namespace

const QStringList &multiplierCodes()
{
    static const QStringList list = colorband::codeList(
        {u"black", u"brown", u"red", u"orange", u"yellow", u"green", u"blue", u"gold", u"silver"});
    return list;
}

const QStringList &toleranceCodes()
{
    static const QStringList list =
        colorband::codeList({u"brown", u"red", u"green", u"blue", u"violet", u"grey", u"gold", u"silver"});
    return list;
}

const QStringList &ppmCodes()
{
    static const QStringList list = colorband::codeList({u"brown", u"red", u"orange", u"yellow", u"blue", u"violet"});
    return list;
}

const QStringList &allCodes()
{
    static const QStringList list = colorband::codesOf(kTable);
    return list;
}

std::optional<double> multiplierOf(const QString &code)
{
    const Entry *e = colorband::findEntry(kTable, code);
    if (!e || e->multiplier == 0)
        return std::nullopt;
    return e->multiplier;
}

QString toleranceOf(const QString &code)
{
    const Entry *e = colorband::findEntry(kTable, code);
    return e ? QString::fromUtf16(e->tolerance) : QString();
}

QString ppmOf(const QString &code)
{
    const Entry *e = colorband::findEntry(kTable, code);
    return e ? QString::fromUtf16(e->ppm) : QString();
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
    return colorband::unitFactor(units(), symbol);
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
    const auto fit = colorband::bestFit(ohms, kSearchMultipliers, four ? 10 : 100, four ? 100 : 1000);
    if (!fit)
        return std::nullopt;
    return BestCombo{fit->significand, kSearchMultipliers[fit->step]};
}

ValueResult fromValue(const QString &valueText, const QString &unit, int bandCount, const Bands &current)
{
    ValueResult result;
    result.bands = current;
    const auto value = colorband::positiveValue(valueText);
    if (!value)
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
