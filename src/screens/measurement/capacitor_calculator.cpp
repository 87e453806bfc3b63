/*
 * Turns four colour bands into a capacitance text and a typed capacitance back into bands, with
 * every amount held in picofarads in between. resultFromBands reads the digits and builds the
 * text; fromValue parses and scales the input, has findBestCombo pick two digits and a power of
 * ten, and maps those back to colours. Both end in compose, so the two directions write a result
 * in the same form. The functions keep no state beyond constant tables.
 */
#include "screens/measurement/capacitor_calculator.h"

#include "core/decimal_text.h"

namespace capacitor {

namespace {

struct Entry
{
    const char16_t *code;
    double tolerance; // 0: none
    const char16_t *toleranceText;
};

// The tolerance of each code; digits and display colours come from the shared colour table.
const Entry kTable[] = {
    {u"black", 0, u""},      {u"brown", 1, u"1.0"},   {u"red", 2, u"2.0"},      {u"orange", 0, u""},
    {u"yellow", 0, u""},     {u"green", 0.5, u"0.5"}, {u"blue", 0.25, u"0.25"}, {u"violet", 0.1, u"0.1"},
    {u"grey", 0.05, u"0.05"}, {u"white", 0, u""},     {u"gold", 5, u"5.0"},     {u"silver", 10, u"10.0"},
    {u"none", 20, u"20.0"},
};

// The multipliers 10^0 to 10^9 in the order they are tried.
constexpr double kMultipliers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// Integer arithmetic keeps the powers exact; an exponent of 0 or below gives 1.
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

// The codes left out, black, orange, yellow and white, are the ones whose table tolerance is 0.
const QStringList &toleranceCodes()
{
    static const QStringList list = colorband::codeList(
        {u"brown", u"red", u"green", u"blue", u"violet", u"grey", u"gold", u"silver", u"none"});
    return list;
}

const QStringList &allCodes()
{
    static const QStringList list = colorband::codesOf(kTable);
    return list;
}

std::optional<double> toleranceOf(const QString &code)
{
    const Entry *e = colorband::findEntry(kTable, code);
    if (!e || e->tolerance == 0)
        return std::nullopt;
    return e->tolerance;
}

QString toleranceText(const QString &code)
{
    const Entry *e = colorband::findEntry(kTable, code);
    // A code that is unknown or has tolerance 0 reads as 20.0, the same text as "none".
    return e && e->tolerance != 0 ? QString::fromUtf16(e->toleranceText) : u"20.0"_qs;
}

const std::vector<Unit> &units()
{
    static const std::vector<Unit> list = {{u"pF"_qs, 1}, {u"nF"_qs, 1000}, {u"\u00B5F"_qs, 1000000}};
    return list;
}

double unitFactor(const QString &symbol)
{
    return colorband::unitFactor(units(), symbol);
}

QString formatCapacitance(double picofarads)
{
    // The unit is chosen before rounding, with each limit belonging to the larger unit: 4700 gives
    // "4.70 nF" and 1000 gives "1.00 nF".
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
    // Brown, black, brown gives (10 * 1 + 0) * 10 = 100 pF. The largest product, 99 * 10^9, does
    // not fit in 32 bits, hence qint64.
    const qint64 picofarads = qint64(10 * a + b) * powerOfTen(c);
    return compose(double(picofarads), bands.tolerance);
}

std::optional<BestCombo> findBestCombo(double picofarads)
{
    const auto fit = colorband::bestFit(picofarads, kMultipliers, 10, 100);
    if (!fit)
        return std::nullopt;
    return BestCombo{fit->significand, fit->step};
}

ValueResult fromValue(const QString &valueText, const QString &unit, const Bands &current)
{
    // Until a fit is found the result is Cleared with empty text and the caller's bands, which is
    // what input without a positive value returns.
    ValueResult result;
    result.bands = current;
    const auto value = colorband::positiveValue(valueText);
    if (!value)
        return result;
    const auto combo = findBestCombo(*value * unitFactor(unit));
    if (!combo) {
        result.outcome = ValueOutcome::NotRepresentable;
        result.text = kNotRepresentable.toString();
        return result;
    }
    // A significand of 47 splits into digits 4 and 7; with exponent 2 that stands for 4700 pF.
    const auto d1 = colorForDigit(combo->significand / 10);
    const auto d2 = colorForDigit(combo->significand % 10);
    const auto m = colorForDigit(combo->exponent);
    if (!d1 || !d2 || !m)
        return result;
    result.bands.digit1 = *d1;
    result.bands.digit2 = *d2;
    result.bands.multiplier = *m;
    result.outcome = ValueOutcome::Found;
    // The text is computed from the chosen bands, not from the typed number, so it shows what the
    // bands really say. The tolerance stays the caller's, as a capacitance does not determine it.
    result.text = compose(double(qint64(combo->significand) * powerOfTen(combo->exponent)), result.bands.tolerance);
    return result;
}

} // namespace capacitor
