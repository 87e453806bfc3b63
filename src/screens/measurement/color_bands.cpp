/*
 * Looks up resistor and capacitor band colours by name or digit, and finds the whole number and
 * multiplier closest to a value. One constant table answers the colour lookups, while the list of
 * digit colours is built once on first use. Typed text goes through positiveValue first, which
 * leaves numbers above zero, as the relative error in bestFit divides by the value.
 */
#include "screens/measurement/color_bands.h"

#include "core/decimal_text.h"

#include <cmath>
#include <limits>

namespace colorband {

namespace {

struct Colour
{
    const char16_t *code;
    int digit; // -1: none
    quint32 color;
};

const Colour kColours[] = {
    {u"black", 0, 0xFF000000},  {u"brown", 1, 0xFF8B4513}, {u"red", 2, 0xFFEF4444},
    {u"orange", 3, 0xFFF97316}, {u"yellow", 4, 0xFFFACC15}, {u"green", 5, 0xFF22C55E},
    {u"blue", 6, 0xFF3B82F6},   {u"violet", 7, 0xFF8B5CF6}, {u"grey", 8, 0xFF9CA3AF},
    {u"white", 9, 0xFFF9FAFB},  {u"gold", -1, 0xFFFBBF24},  {u"silver", -1, 0xFF9CA3AF},
    {u"none", -1, 0x00000000},
};

} // namespace

const QStringList &digitCodes()
{
    // A colour's position in this list is its digit, so the order must match the digits in
    // kColours.
    static const QStringList list = codeList(
        {u"black", u"brown", u"red", u"orange", u"yellow", u"green", u"blue", u"violet", u"grey", u"white"});
    return list;
}

std::optional<int> digitOf(const QString &code)
{
    const Colour *c = findEntry(kColours, code);
    if (!c || c->digit < 0)
        return std::nullopt;
    return c->digit;
}

std::optional<QString> colorForDigit(int digit)
{
    // The test for digit >= 0 keeps a request for -1 from returning "gold", the first entry
    // without a digit.
    for (const Colour &c : kColours)
        if (c.digit >= 0 && c.digit == digit)
            return QString::fromUtf16(c.code);
    return std::nullopt;
}

quint32 displayColor(const QString &code)
{
    const Colour *c = findEntry(kColours, code);
    return c ? c->color : 0x00000000;
}

QStringList codeList(std::initializer_list<const char16_t *> codes)
{
    QStringList out;
    for (const char16_t *c : codes)
        out << QString::fromUtf16(c);
    return out;
}

double unitFactor(const std::vector<Unit> &units, const QString &symbol)
{
    for (const Unit &u : units)
        if (u.symbol == symbol)
            return u.factor;
    return 1;
}

std::optional<double> positiveValue(const QString &valueText)
{
    const QString text = QString(valueText).replace(u',', u'.').trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const auto value = core::parseDecimal(text);
    // NaN needs its own test, since NaN <= 0 is false.
    if (!value || std::isnan(*value) || *value <= 0)
        return std::nullopt;
    return value;
}

std::optional<Fit> bestFit(double value, std::span<const double> multipliers, double low, double high)
{
    std::optional<Fit> best;
    double bestError = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < multipliers.size(); ++i) {
        const double m = multipliers[i];
        const double q = value / m;
        // Written as a negation so that a NaN quotient is skipped too. With low 10, high 100 and
        // multipliers 1, 10, 100 and 1000, the value 4700 gives 4700, 470, 47 and 4.7, so the fit
        // is 47 with step 2.
        if (!(q >= low && q < high))
            continue;
        const double n = std::round(q);
        // Rounding can leave the range: 99.6 passes the test above but becomes 100.
        if (!(n >= low && n <= high - 1))
            continue;
        const double error = std::fabs(n * m - value) / value;
        if (error < bestError) {
            bestError = error;
            best = Fit{int(n), int(i)};
        }
    }
    return best;
}

} // namespace colorband
