#include "screens/process/catalyst_pro_suite.h"

#include "core/decimal_text.h"

#include <algorithm>
#include <cmath>

namespace catalyst {

namespace {

constexpr double kR = 8.314462618;

// A value that is not finite counts as missing: it may not reach a result.
std::optional<double> read(const QString &text)
{
    const std::optional<double> v = core::parseDecimalComma(text);
    if (v && !std::isfinite(*v))
        return std::nullopt;
    return v;
}

std::vector<std::optional<double>> readAll(const QStringList &texts, int count)
{
    std::vector<std::optional<double>> out;
    for (int i = 0; i < count; ++i)
        out.push_back(i < texts.size() ? read(texts[i]) : std::nullopt);
    return out;
}

bool atLeastZero(const std::optional<double> &v)
{
    return v && *v >= 0;
}

bool aboveZero(const std::optional<double> &v)
{
    return v && *v > 0;
}

double ratioOf(double energy, double t1, double t2)
{
    return std::exp((-energy / kR) * (1 / t2 - 1 / t1));
}

Outcome fail(Error e, int count)
{
    return {e, std::vector<std::optional<double>>(std::size_t(count))};
}

// ṁ and V̇ of the fixed report texts: a letter and the combining dot above.
const QString kMDot = u"m\u0307"_qs;
const QString kVDot = u"V\u0307"_qs;

} // namespace

QStringList defaultTexts(CatalystTab tab)
{
    switch (tab) {
    case CatalystTab::spaceVelocity:
        return {u"1000"_qs, u"500"_qs, u"2,0"_qs, u"1,0"_qs, u"500"_qs};
    case CatalystTab::xsy:
        return {u"100"_qs, u"20"_qs, u"70"_qs};
    case CatalystTab::arrhenius:
        return {u"80000"_qs, u"300"_qs, u"320"_qs};
    case CatalystTab::deactivation:
        return {u"0,02"_qs, u"100"_qs, u"1,0"_qs};
    case CatalystTab::adiabaticDT:
        return {u"-80000"_qs, u"10"_qs, u"0,50"_qs, u"5000"_qs};
    case CatalystTab::vantHoff:
        return {u"-60000"_qs, u"350"_qs, u"400"_qs, u"10"_qs};
    }
    return {};
}

int decimals(CatalystTab tab)
{
    return tab == CatalystTab::adiabaticDT ? 4 : 6;
}

QString fmt(std::optional<double> value, int decimals)
{
    return core::commaTrimmed(value, decimals);
}

Outcome calculate(CatalystTab tab, const QStringList &texts)
{
    switch (tab) {
    case CatalystTab::spaceVelocity: {
        const auto v = readAll(texts, 5);
        if (!atLeastZero(v[0]) || !aboveZero(v[1]))
            return fail(Error::Whsv, 3);
        if (!atLeastZero(v[2]) || !aboveZero(v[3]))
            return fail(Error::Lhsv, 3);
        if (!atLeastZero(v[4]))
            return fail(Error::Ghsv, 3);
        return {Error::None, {*v[0] / *v[1], *v[2] / *v[3], *v[4] / *v[3]}};
    }
    case CatalystTab::xsy: {
        const auto v = readAll(texts, 3);
        if (!aboveZero(v[0]) || !atLeastZero(v[1]))
            return fail(Error::XsyInputs, 3);
        if (*v[1] > *v[0])
            return fail(Error::OutAboveIn, 3);
        if (!atLeastZero(v[2]))
            return fail(Error::Product, 3);
        const double consumed = *v[0] - *v[1];
        const double s = consumed > 0 ? *v[2] / consumed : 0;
        return {Error::None, {consumed / *v[0], s, *v[2] / *v[0]}};
    }
    case CatalystTab::arrhenius: {
        const auto v = readAll(texts, 3);
        if (!aboveZero(v[0]) || !aboveZero(v[1]) || !aboveZero(v[2]))
            return fail(Error::Arrhenius, 1);
        return {Error::None, {ratioOf(*v[0], *v[1], *v[2])}};
    }
    case CatalystTab::deactivation: {
        const auto v = readAll(texts, 3);
        if (!atLeastZero(v[0]) || !atLeastZero(v[1]) || !atLeastZero(v[2]))
            return fail(Error::Deactivation, 2);
        const double a = std::exp(-*v[0] * *v[1]);
        return {Error::None, {a, *v[2] * a}};
    }
    case CatalystTab::adiabaticDT: {
        const auto v = readAll(texts, 4);
        if (!v[0] || !atLeastZero(v[1]) || !v[2] || !aboveZero(v[3]))
            return fail(Error::AdiabaticDT, 1);
        const double x = std::clamp(*v[2], 0.0, 1.0);
        return {Error::None, {(-*v[0]) * x * *v[1] / *v[3]}};
    }
    case CatalystTab::vantHoff: {
        const auto v = readAll(texts, 4);
        if (!v[0] || !aboveZero(v[1]) || !aboveZero(v[2]))
            return fail(Error::VantHoff, 2);
        const double ratio = ratioOf(*v[0], *v[1], *v[2]);
        std::optional<double> k2;
        if (aboveZero(v[3]))
            k2 = *v[3] * ratio;
        return {Error::None, {ratio, k2}};
    }
    }
    return {};
}

QStringList reportBlock(CatalystTab tab, const QStringList &texts, const Outcome &outcome)
{
    const auto text = [&texts](int i) { return i < texts.size() ? texts[i].trimmed() : QString(); };
    const int d = decimals(tab);
    const auto value = [&outcome, d](std::size_t i) {
        return fmt(i < outcome.values.size() ? outcome.values[i] : std::nullopt, d);
    };
    switch (tab) {
    case CatalystTab::spaceVelocity:
        return {u"WHSV = "_qs + kMDot + u"_feed / m_cat"_qs,
                kMDot + u"_feed = "_qs + text(0) + u" kg/h"_qs,
                u"m_cat  = "_qs + text(1) + u" kg"_qs,
                u"=> WHSV = "_qs + value(0) + u" 1/h"_qs,
                QString(),
                u"LHSV = "_qs + kVDot + u"_liquid / V_cat"_qs,
                kVDot + u"_liquid = "_qs + text(2) + u" m³/h"_qs,
                u"V_cat     = "_qs + text(3) + u" m³"_qs,
                u"=> LHSV = "_qs + value(1) + u" 1/h"_qs,
                QString(),
                u"GHSV = "_qs + kVDot + u"_gas(STP) / V_cat"_qs,
                kVDot + u"_gas = "_qs + text(4) + u" Nm³/h"_qs,
                u"V_cat = "_qs + text(3) + u" m³"_qs,
                u"=> GHSV = "_qs + value(2) + u" 1/h"_qs,
                QString()};
    case CatalystTab::xsy:
        return {u"X = (F_in - F_out) / F_in"_qs,
                u"S = (Desired Product) / (Consumed Reactant)"_qs,
                u"Y = (Desired Product) / (Fed Reactant)"_qs,
                QString(),
                u"F_in(A)  = "_qs + text(0),
                u"F_out(A) = "_qs + text(1),
                u"Desired Product = "_qs + text(2),
                QString(),
                u"X = "_qs + value(0),
                u"S = "_qs + value(1),
                u"Y = "_qs + value(2),
                QString()};
    case CatalystTab::arrhenius:
        return {u"k2/k1 = exp[-Ea/R * (1/T2 - 1/T1)]"_qs,
                u"Ea = "_qs + text(0) + u" J/mol"_qs,
                u"T1 = "_qs + text(1) + u" K"_qs,
                u"T2 = "_qs + text(2) + u" K"_qs,
                QString(),
                u"k2/k1 = "_qs + value(0),
                QString()};
    case CatalystTab::deactivation:
        return {u"a(t) = exp(-k_d t)"_qs,
                u"r(t) = a(t) * r0"_qs,
                QString(),
                u"k_d = "_qs + text(0) + u" 1/h"_qs,
                u"t   = "_qs + text(1) + u" h"_qs,
                u"r0  = "_qs + text(2) + u" (relative)"_qs,
                QString(),
                u"a(t) = "_qs + value(0),
                u"r(t) = "_qs + value(1),
                QString()};
    case CatalystTab::adiabaticDT:
        return {u"ΔT ≈ (-ΔH * X * F_lim) / ("_qs + kMDot + u"*Cp)"_qs,
                u"ΔH = "_qs + text(0) + u" J/mol"_qs,
                u"F_lim = "_qs + text(1) + u" mol/s"_qs,
                u"X = "_qs + text(2),
                kMDot + u"*Cp = "_qs + text(3) + u" J/s/K"_qs,
                QString(),
                u"ΔT ≈ "_qs + value(0) + u" K"_qs,
                QString()};
    case CatalystTab::vantHoff: {
        QStringList lines{u"ln(K2/K1) = -ΔH/R * (1/T2 - 1/T1)"_qs,
                          u"ΔH = "_qs + text(0) + u" J/mol"_qs,
                          u"T1 = "_qs + text(1) + u" K"_qs,
                          u"T2 = "_qs + text(2) + u" K"_qs,
                          u"K1 = "_qs + text(3),
                          QString(),
                          u"K2/K1 = "_qs + value(0)};
        if (outcome.values.size() > 1 && outcome.values[1])
            lines << u"K2 = "_qs + value(1);
        lines << QString();
        return lines;
    }
    }
    return {};
}

} // namespace catalyst
