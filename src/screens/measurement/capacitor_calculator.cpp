#include "screens/measurement/capacitor_calculator.h"

#include "core/decimal_text.h"

#include <cmath>
#include <limits>

namespace capacitor {

namespace {

struct Entry
{
    const char16_t *code;
    int digit;          // -1: none
    double tolerance;   // 0: none
    const char16_t *toleranceText;
    quint32 color;
};

const Entry kTable[] = {
    {u"black", 0, 0, u"", 0xFF000000},
    {u"brown", 1, 1, u"1.0", 0xFF8B4513},
    {u"red", 2, 2, u"2.0", 0xFFEF4444},
    {u"orange", 3, 0, u"", 0xFFF97316},
    {u"yellow", 4, 0, u"", 0xFFFACC15},
    {u"green", 5, 0.5, u"0.5", 0xFF22C55E},
    {u"blue", 6, 0.25, u"0.25", 0xFF3B82F6},
    {u"violet", 7, 0.1, u"0.1", 0xFF8B5CF6},
    {u"grey", 8, 0.05, u"0.05", 0xFF9CA3AF},
    {u"white", 9, 0, u"", 0xFFF9FAFB},
    {u"gold", -1, 5, u"5.0", 0xFFFBBF24},
    {u"silver", -1, 10, u"10.0", 0xFF9CA3AF},
    {u"none", -1, 20, u"20.0", 0x00000000},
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

qint64 powerOfTen(int exponent)
{
    qint64 p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= 10;
    return p;
}

QString compose(double picofarads, const QString &toleranceCode)
{
    return formatCapacitance(picofarads) + u"  (±"_qs + toleranceText(toleranceCode) + u"%)"_qs;
}

} // namespace

const QStringList &digitCodes()
{
    static const QStringList list = codes(
        {u"black", u"brown", u"red", u"orange", u"yellow", u"green", u"blue", u"violet", u"grey", u"white"});
    return list;
}

const QStringList &toleranceCodes()
{
    static const QStringList list =
        codes({u"brown", u"red", u"green", u"blue", u"violet", u"grey", u"gold", u"silver", u"none"});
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

std::optional<double> toleranceOf(const QString &code)
{
    const Entry *e = entry(code);
    if (!e || e->tolerance == 0)
        return std::nullopt;
    return e->tolerance;
}

QString toleranceText(const QString &code)
{
    const Entry *e = entry(code);
    return e && e->tolerance != 0 ? QString::fromUtf16(e->toleranceText) : u"20.0"_qs;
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

const std::vector<Unit> &units()
{
    static const std::vector<Unit> list = {{u"pF"_qs, 1}, {u"nF"_qs, 1000}, {u"\u00B5F"_qs, 1000000}};
    return list;
}

double unitFactor(const QString &symbol)
{
    for (const Unit &u : units())
        if (u.symbol == symbol)
            return u.factor;
    return 1;
}

QString formatCapacitance(double picofarads)
{
    if (picofarads >= 1000000)
        return core::toFixed(picofarads / 1000000, 2) + u" \u00B5F"_qs;
    if (picofarads >= 1000)
        return core::toFixed(picofarads / 1000, 2) + u" nF"_qs;
    return core::toFixed(picofarads, 2) + u" pF"_qs;
}

QString resultFromBands(const Bands &bands)
{
    const int a = digitOf(bands.digit1).value_or(0);
    const int b = digitOf(bands.digit2).value_or(0);
    const int c = digitOf(bands.multiplier).value_or(0);
    const qint64 picofarads = qint64(10 * a + b) * powerOfTen(c);
    return compose(double(picofarads), bands.tolerance);
}

std::optional<BestCombo> findBestCombo(double picofarads)
{
    std::optional<BestCombo> best;
    double bestError = std::numeric_limits<double>::infinity();
    for (int e = 0; e <= 9; ++e) {
        const double p = double(powerOfTen(e));
        const double q = picofarads / p;
        if (!(q >= 10 && q < 100))
            continue;
        const double n = std::round(q);
        if (!(n >= 10 && n <= 99))
            continue;
        const double error = std::fabs(n * p - picofarads) / picofarads;
        if (error < bestError) {
            bestError = error;
            best = BestCombo{int(n), e};
        }
    }
    return best;
}

ValueResult fromValue(const QString &valueText, const QString &unit, const Bands &current)
{
    ValueResult result;
    result.bands = current;
    const QString text = QString(valueText).replace(u',', u'.').trimmed();
    if (text.isEmpty())
        return result;
    const auto value = core::parseDecimal(text);
    if (!value || std::isnan(*value) || *value <= 0)
        return result;
    const auto combo = findBestCombo(*value * unitFactor(unit));
    if (!combo) {
        result.outcome = ValueOutcome::NotRepresentable;
        result.text = kNotRepresentable.toString();
        return result;
    }
    const auto d1 = colorForDigit(combo->significand / 10);
    const auto d2 = colorForDigit(combo->significand % 10);
    const auto m = colorForDigit(combo->exponent);
    if (!d1 || !d2 || !m)
        return result;
    result.bands.digit1 = *d1;
    result.bands.digit2 = *d2;
    result.bands.multiplier = *m;
    result.outcome = ValueOutcome::Found;
    result.text = compose(double(qint64(combo->significand) * powerOfTen(combo->exponent)), result.bands.tolerance);
    return result;
}

} // namespace capacitor
