#include "screens/measurement/valve_leakage.h"

#include "core/decimal_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace valve_leakage {

namespace {

constexpr std::array<ViRow, 12> kViData = {{
    {1, u"1", 25, u"1", 0.15},
    {1.5, u"1 \u00BD", 38, u"2", 0.30},
    {2, u"2", 51, u"3", 0.45},
    {2.5, u"2 \u00BD", 64, u"4", 0.60},
    {3, u"3", 76, u"6", 0.90},
    {4, u"4", 102, u"11", 1.70},
    {6, u"6", 152, u"27", 4.00},
    {8, u"8", 203, u"45", 6.75},
    {10, u"10", 250, u"63 *", 11.1},
    {12, u"12", 300, u"81 *", 16.0},
    {14, u"14", 350, u"108 *", 21.6},
    {16, u"16", 400, u"142 *", 28.4},
}};

constexpr double kPsiPerBar = 14.5038;

} // namespace

std::span<const ViRow> viData()
{
    return kViData;
}

double classFactor(QStringView leakClass)
{
    if (leakClass == u"II")
        return 4.524;
    if (leakClass == u"III")
        return 0.9048;
    return 0.09048;
}

const QStringList &valveTypes()
{
    static const QStringList list{u"Globe"_qs, u"Ball"_qs, u"Butterfly"_qs, u"Gate"_qs};
    return list;
}

const QStringList &ratings()
{
    static const QStringList list{u"CL150"_qs, u"CL300"_qs, u"CL600"_qs, u"PN16"_qs, u"PN40"_qs};
    return list;
}

const QStringList &fluids()
{
    static const QStringList list{u"GAS"_qs, u"LIQUID"_qs, u"GAS-LIQUID"_qs, u"WATER"_qs};
    return list;
}

const QList<Option> &standards()
{
    static const QList<Option> list{
        {u"fci702"_qs, u"ANSI/FCI 70-2"_qs}, {u"iec"_qs, u"IEC 60534-4"_qs}, {u"isa"_qs, u"ISA S75.19.01"_qs}};
    return list;
}

const QList<Option> &leakClasses()
{
    static const QList<Option> list{{u"II"_qs, u"Class II"_qs},
                                    {u"III"_qs, u"Class III"_qs},
                                    {u"IV"_qs, u"Class IV"_qs},
                                    {u"V"_qs, u"Class V"_qs},
                                    {u"VI"_qs, u"Class VI"_qs}};
    return list;
}

bool isIec(const Choices &c)
{
    return c.standard == u"iec";
}

bool isClassV(const Choices &c)
{
    return c.leakClass == u"V";
}

bool isClassVI(const Choices &c)
{
    return c.leakClass == u"VI";
}

bool showSeat(const Choices &c)
{
    return isIec(c);
}

bool showPressure(const Choices &c)
{
    return isClassV(c) || isIec(c);
}

bool showCv(const Choices &c)
{
    if (isIec(c) || isClassVI(c))
        return false;
    if (isClassV(c))
        return c.standard != u"fci702";
    return true;
}

QString unitText(const Choices &c)
{
    return isClassVI(c) || isClassV(c) || isIec(c) ? u"ml/min"_qs : u"Nl/min"_qs;
}

FormulaInfo formulaInfo(const Choices &c)
{
    if (isIec(c))
        return {FormulaInfo::Kind::Iec};
    if (isClassVI(c))
        return {FormulaInfo::Kind::ClassVi};
    if (isClassV(c))
        return {FormulaInfo::Kind::ClassV};
    return {FormulaInfo::Kind::Factor, classFactor(c.leakClass)};
}

std::optional<double> parseNumber(QStringView text)
{
    int digits = 0;
    int points = 0;
    for (const QChar ch : text) {
        if (ch >= u'0' && ch <= u'9')
            ++digits;
        else if (ch == u'.')
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;
    std::string s = text.toLatin1().toStdString();
    if (s.front() == '.')
        s.insert(s.begin(), '0');
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the digits before the point tell which.
        const size_t point = s.find('.');
        const std::string whole = s.substr(0, point);
        return whole.find_first_not_of('0') == std::string::npos ? 0.0 : std::numeric_limits<double>::infinity();
    }
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

double allowedLeakage(const Choices &c, double cv, double size, double seat, double pressure)
{
    if (isIec(c))
        return (seat * pressure) * 0.001;
    if (isClassV(c))
        return (size * 0.0005) * (pressure * kPsiPerBar);
    if (isClassVI(c)) {
        for (const ViRow &row : kViData)
            if (row.inch >= size)
                return row.mlPerMin;
        return kViData.back().mlPerMin;
    }
    return cv * classFactor(c.leakClass);
}

QString fixed(double value, int decimals)
{
    return core::toFixed(value == 0 ? 0.0 : value, decimals);
}

double roundedLimit(double limit)
{
    if (!std::isfinite(limit) || std::fabs(limit) >= 1e21)
        return limit;
    const std::string s = fixed(limit, 1).toStdString();
    double value = 0;
    std::from_chars(s.data() + (s.front() == '-' ? 1 : 0), s.data() + s.size(), value);
    return s.front() == '-' ? -value : value;
}

double comparisonLimit(double limit, QStringView criterion)
{
    return criterion == kCriterionRounded ? roundedLimit(limit) : limit;
}

std::optional<bool> verdict(std::optional<double> measured, double limit, QStringView criterion)
{
    if (!measured || !std::isfinite(*measured) || !std::isfinite(limit))
        return std::nullopt;
    return *measured <= comparisonLimit(limit, criterion);
}

namespace {

// Whether the inputs the rule in force reads are finite.
bool inputsFinite(const Choices &c, double cv, double size, double seat, double pressure)
{
    if (isIec(c))
        return std::isfinite(seat) && std::isfinite(pressure);
    if (isClassV(c))
        return std::isfinite(size) && std::isfinite(pressure);
    if (isClassVI(c))
        return std::isfinite(size);
    return std::isfinite(cv);
}

} // namespace

Outcome calculate(const Choices &c, const Readings &r)
{
    const double cv = parseNumber(r.cv).value_or(0);
    const double size = parseNumber(r.size).value_or(0);
    const double seat = parseNumber(r.seat).value_or(0);
    const double pressure = parseNumber(r.pressure).value_or(0);
    const std::optional<double> measured = parseNumber(r.measured);
    Outcome out;
    out.limit = allowedLeakage(c, cv, size, seat, pressure);
    // An input too large for a double can still give a finite limit (the class VI table's last
    // row): no verdict is drawn from it. Inputs the rule does not read play no part.
    out.invalid = !inputsFinite(c, cv, size, seat, pressure) || !std::isfinite(out.limit)
        || (measured && !std::isfinite(*measured));
    if (!out.invalid)
        out.pass = verdict(measured, out.limit, c.criterion);
    return out;
}

int highlightedViRow(QStringView sizeText)
{
    const std::optional<double> size = parseNumber(sizeText);
    if (!size)
        return -1;
    for (size_t i = 0; i < kViData.size(); ++i)
        if (kViData[i].inch == *size)
            return int(i);
    return -1;
}

QString documentName(const QString &tag)
{
    return u"Vana_Test_"_qs + (tag.isEmpty() ? u"Rapor"_qs : tag) + u".pdf"_qs;
}

} // namespace valve_leakage
