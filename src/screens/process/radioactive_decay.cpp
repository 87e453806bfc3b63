/*
 * Holds the isotope table and turns field texts into decay figures and display strings. Half-lives
 * are stored in years, so the elapsed time is taken in years too. calculate() reads the number
 * texts with parse(), looks up the half-life and marks undefined results with NaN, which fmt()
 * shows as a dash.
 */
#include "screens/process/radioactive_decay.h"

#include "core/decimal_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace radioactive_decay {

namespace {

constexpr double kDaysPerYear = 365.2422;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double days(double d)
{
    return d / kDaysPerYear;
}

double hours(double h)
{
    return h / 24 / kDaysPerYear;
}

// True for texts such as 0.000 or -0.00; the sign and the point are skipped because they are not
// digits.
bool readsAsZero(const QString &text)
{
    for (QChar c : text)
        if (c.isDigit() && c != u'0')
            return false;
    return true;
}

} // namespace

const std::vector<Isotope> &isotopes()
{
    static const std::vector<Isotope> table{
        {u"Cs-137", 30.17},        {u"Co-60", 5.2714},       {u"Co-57", days(271.8)},   {u"Co-58", days(70.86)},
        {u"I-131", days(8.0197)},  {u"Tc-99m", hours(6.0067)}, {u"Sr-90", 28.79},       {u"C-14", 5730},
        {u"Ir-192", days(73.83)},  {u"Ra-226", 1600},        {u"P-32", days(14.268)},   {u"Y-90", hours(64.1)},
        {u"Kr-85", 10.76},         {u"Xe-133", days(5.243)}, {u"U-238", 4.468e9},       {u"U-235", 7.038e8},
        {u"U-234", 245500},        {u"Th-232", 1.405e10},    {u"Pu-239", 24110},        {u"Am-241", 432.2},
    };
    return table;
}

double halfLife(const QString &name)
{
    for (const Isotope &i : isotopes())
        if (name == QStringView(i.name))
            return i.halfLifeYears;
    return isotopes().front().halfLifeYears;
}

double parse(const QString &text, double fallback)
{
    const std::optional<double> v = core::parseDecimalComma(text);
    return v && std::isfinite(*v) ? *v : fallback;
}

Result calculate(const QString &isotope, const QString &n0Text, const QString &tText, const QString &xText,
                 const QString &kText)
{
    const double n0 = parse(n0Text, 0);
    const double t = parse(tText, 0);
    const double x = parse(xText, 50);
    const double k = parse(kText, 2);
    Result r;
    r.halfLife = halfLife(isotope);
    r.remaining = n0 * std::pow(0.5, t / r.halfLife);
    r.ratio = n0 > 0 ? r.remaining / n0 : kNaN;
    r.lambda = std::log(2.0) / r.halfLife;
    // Counts half-lives and scales by their length: X = 10 needs 3.3219 of them, about 100.22
    // years for Cs-137. The factor below works alike, k = 8 giving 3 half-lives, or 90.51 years.
    r.timeToPercent = x > 0 && x < 100 ? std::log(x / 100) / std::log(0.5) * r.halfLife : kNaN;
    r.timeForFactor = k > 1 ? std::log(1 / k) / std::log(0.5) * r.halfLife : kNaN;
    return r;
}

QString fmt(double value, int decimals)
{
    if (!std::isfinite(value))
        return u"—"_qs;
    int d = std::clamp(decimals, 0, 12);
    QString text = core::toFixed(value, d);
    // The U-238 constant, about 1.55e-10 per year, asked for with 6 decimals grows to 10 and reads
    // 0.0000000002.
    while (value != 0 && readsAsZero(text) && d < 12)
        text = core::toFixed(value, ++d);
    // Demands a point, so the zeros of 100 survive, while 5730.000 is cut to "5730." and loses the
    // point next.
    static const QRegularExpression trailing(u"^([-+]?\\d*\\.\\d*?)0+$"_qs);
    if (const QRegularExpressionMatch m = trailing.match(text); m.hasMatch())
        text = m.captured(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace radioactive_decay
