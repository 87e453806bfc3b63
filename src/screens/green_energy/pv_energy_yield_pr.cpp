#include "screens/green_energy/pv_energy_yield_pr.h"

#include "core/compare.h"

#include <algorithm>
#include <cmath>

namespace pv_energy_yield {

namespace {

constexpr double kPi = 3.141592653589793;

// std::clamp that keeps a NaN as it is.
double clampTo(double v, double lo, double hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

struct CityPreset
{
    const char16_t *key;
    std::array<double, 12> psh;
};

const CityPreset kPresets[] = {
    {u"istanbul", {1.7, 2.3, 3.3, 4.4, 5.6, 6.2, 6.5, 6.0, 4.7, 3.2, 2.1, 1.6}},
    {u"ankara", {1.9, 2.6, 3.8, 5.0, 6.2, 6.8, 7.1, 6.6, 5.1, 3.6, 2.4, 1.8}},
    {u"izmir", {2.2, 3.0, 4.1, 5.2, 6.4, 7.0, 7.2, 6.7, 5.4, 3.9, 2.8, 2.1}},
    {u"antalya", {2.5, 3.3, 4.4, 5.5, 6.7, 7.3, 7.5, 7.0, 5.8, 4.3, 3.1, 2.4}},
    {u"adana", {2.4, 3.2, 4.4, 5.5, 6.7, 7.3, 7.6, 7.1, 5.8, 4.2, 3.0, 2.3}},
    {u"konya", {2.0, 2.8, 4.0, 5.1, 6.4, 7.0, 7.2, 6.7, 5.2, 3.7, 2.5, 1.9}},
    {u"gaziantep", {2.3, 3.1, 4.3, 5.4, 6.6, 7.2, 7.4, 6.9, 5.6, 4.1, 2.9, 2.2}},
};

constexpr HuldCoeffs kCsi{1.000436, -0.017237, -0.040465, -0.004702, 0.000149, 0.00017, 0.000005, 0.035};
constexpr HuldCoeffs kCis{1.006032, -0.005554, -0.038724, -0.003723, -0.000905, -0.001256, 0.000001, 0.035};
constexpr HuldCoeffs kCdte{0.99968, -0.103218, -0.040433, -0.001666, -0.002074, -0.001445, -0.000023, 0.035};

Flag flagFor(double d, double warn, double crit)
{
    const double a = std::fabs(d);
    if (core::lessOrEqual12(crit, a))
        return d >= 0 ? Flag::CriticalUp : Flag::CriticalDown;
    if (core::lessOrEqual12(warn, a))
        return d >= 0 ? Flag::WarnUp : Flag::WarnDown;
    return Flag::None;
}

} // namespace

HuldCoeffs huldByKey(const QString &techKey)
{
    if (techKey == u"cis")
        return kCis;
    if (techKey == u"cdte")
        return kCdte;
    return kCsi;
}

double huldPowerPerKwpW(const HuldCoeffs &c, double ambient)
{
    const double g = 1000;
    const double gp = g / 1000;
    const double tmod = ambient + c.heating * g;
    const double tp = tmod - 25;
    const double lnG = std::log(gp);
    const double p = g * (c.k0 + c.k1 * lnG + c.k2 * lnG * lnG + c.k3 * tp + c.k4 * tp * lnG + c.k5 * tp * lnG * lnG
                          + c.k6 * tp * tp);
    return std::isfinite(p) && p > 0 ? p : 0;
}

double huldTechTempFactor(const QString &techKey, std::optional<double> ambient)
{
    return clampTo(huldPowerPerKwpW(huldByKey(techKey), ambient.value_or(20)) / 1000, 0.7, 1.05);
}

const QStringList &techKeys()
{
    static const QStringList keys{u"csi"_qs, u"cis"_qs, u"cdte"_qs};
    return keys;
}

const QStringList &cityKeys()
{
    static const QStringList keys = [] {
        QStringList k;
        for (const CityPreset &p : kPresets)
            k << QString::fromUtf16(p.key);
        k << kCustomCity;
        return k;
    }();
    return keys;
}

std::optional<std::array<double, 12>> cityPreset(const QString &cityKey)
{
    for (const CityPreset &p : kPresets)
        if (cityKey == QStringView(p.key))
            return p.psh;
    return std::nullopt;
}

double lossToFactor(std::optional<double> lossPercent)
{
    return 1 - clampTo(lossPercent.value_or(0) / 100, 0, 0.8);
}

double autoPrValue(const std::array<std::optional<double>, 7> &losses)
{
    double pr = 1;
    for (const std::optional<double> &l : losses)
        pr *= lossToFactor(l);
    return clampTo(pr, 0.4, 0.98);
}

double geomFactor(const Geometry &g)
{
    if (!g.applied)
        return 1;
    const double beta = clampTo(g.tilt.value_or(30), 0, 90);
    const double gamma = clampTo(g.azimuth.value_or(0), -180, 180);
    const double betaRef = clampTo(g.referenceTilt.value_or(30), 0, 90);
    const double c = clampTo(std::cos(std::fabs(gamma) * kPi / 180), 0, 1);
    const double a = std::pow(c, 0.6);
    const double dt = beta - betaRef;
    return clampTo(a * (1 - 0.0025 * dt * dt), 0.6, 1.05);
}

Result calculate(const Inputs &in)
{
    Result r;
    const double pdc = in.pdc.value_or(0);
    // An infinite power gives no figure to compare with: refused like a missing one.
    if (!(pdc > 0) || !std::isfinite(pdc)) {
        r.refusal = Refusal::Pdc;
        return r;
    }
    const double pr = in.autoPr ? autoPrValue(in.losses) : in.manualPr.value_or(0);
    if (std::isnan(pr) || core::lessOrEqual12(pr, 0) || core::greater12(pr, 1)) {
        r.refusal = Refusal::Pr;
        return r;
    }
    r.pdc = pdc;
    r.pr = pr;
    r.geometry = geomFactor(in.geometry);
    const double warn = in.warnThreshold.value_or(10);
    const double crit = in.critThreshold.value_or(20);
    const bool huld = in.model == PvYieldModel::huldTemp;
    r.tempFactor = huld ? huldTechTempFactor(in.techKey, in.ambient) : 1;

    for (int i = 0; i < 12; ++i) {
        Month m;
        m.psh = in.psh[i].value_or(0);
        m.expected = pdc * m.psh * kMonthDays[i] * pr * r.geometry;
        if (huld)
            m.expected *= r.tempFactor;
        m.actual = in.actual[i];
        const bool valid = m.actual && std::isfinite(*m.actual) && *m.actual >= 0;
        if (valid) {
            r.measured = true;
            r.actualSum += *m.actual;
            if (m.expected > 0 && std::isfinite(m.expected)) {
                const double d = (*m.actual - m.expected) / m.expected * 100;
                // A quotient past the range of numbers is no deviation and gives no flag.
                if (std::isfinite(d)) {
                    m.deviation = d;
                    m.flag = flagFor(d, warn, crit);
                }
            }
        }
        r.annual += m.expected;
        r.months.push_back(m);
    }
    if (r.measured && r.annual > 0) {
        const double d = (r.actualSum - r.annual) / r.annual * 100;
        if (std::isfinite(d))
            r.totalDeviation = d;
    }
    return r;
}

} // namespace pv_energy_yield
