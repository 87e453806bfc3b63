#include "screens/calibration/analyzer_calibration.h"

#include "core/decimal_text.h"
#include "screens/calibration/calibration_numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace analyzer {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Plus or minus, a blank, then the magnitude.
QString signedTerm(double v, int decimals)
{
    return (v >= 0 ? u"+ "_qs : u"- "_qs) + u' ' + core::toFixed(std::abs(v), decimals);
}

class Reader
{
public:
    Reader(const QString &module, const Inputs &inputs)
        : m_module(module)
        , m_inputs(inputs)
    {
    }
    QString text(const QString &key) const
    {
        if (const std::optional<QString> t = m_inputs(key))
            return *t;
        return startValue(m_module, key).value_or(QString());
    }
    double operator()(const char16_t *key) const
    {
        return calibration::readOrNaN(text(QString::fromUtf16(key)));
    }
    // Not a number while the text is blank.
    double optional(const char16_t *key) const
    {
        return text(QString::fromUtf16(key)).trimmed().isEmpty() ? kNaN : (*this)(key);
    }

private:
    QString m_module;
    const Inputs &m_inputs;
};

bool anyNaN(std::initializer_list<double> values)
{
    return std::any_of(values.begin(), values.end(), [](double v) { return std::isnan(v); });
}

QString join(const QStringList &lines)
{
    return lines.join(u'\n');
}

QString title(const QString &t)
{
    return u"**"_qs + t + u"**"_qs;
}

QString ph(const Reader &p, const Texts &t)
{
    const double e4 = p(u"mv_pH4"), e7 = p(u"mv_pH7"), e10 = p.optional(u"mv_pH10"), temp = p(u"tempC");
    if (anyNaN({e4, e7}))
        return t(9);
    const double slope = (e7 - e4) / 3;
    const double ideal = (273.15 + temp) * (-19.148207409254) / 96485.33212 * 1000;
    const double eff = slope / ideal * 100;
    QStringList l{title(t(20)), u"• "_qs + t(80) + u": "_qs + core::toFixed(slope, 2) + u" mV/pH"_qs,
                  u"• "_qs + t(82) + u" (@"_qs + core::toFixed(temp, 1) + u"°C): "_qs + core::toFixed(ideal, 2)
                      + u" mV/pH"_qs,
                  u"• "_qs + t(83) + u": **%"_qs + core::toFixed(eff, 1) + u"**"_qs,
                  u"• "_qs + t(81) + u" (pH7): "_qs + core::toFixed(e7, 2) + u" mV"_qs};
    if (!std::isnan(e10))
        l << u"• 3. point linearity error: "_qs + core::toFixed(e10 - (3 * slope + e7), 2) + u" mV"_qs;
    return join(l);
}

QString ec(const Reader &p, const Texts &t)
{
    const double reading = p(u"ec_meas"), temp = p(u"tempC"), ref = p(u"ec_cert_25"), alpha = p(u"alpha");
    if (anyNaN({reading, temp, ref, alpha}))
        return t(9);
    const double ec25 = reading / (alpha * (temp - 25) + 1);
    return join({title(t(21)), u"• EC(25°C) device: "_qs + core::toFixed(ec25, 2) + u" µS/cm"_qs,
                 u"• Ref(25°C): "_qs + core::toFixed(ref, 2) + u" µS/cm"_qs,
                 u"• "_qs + t(84) + u": **"_qs + core::toFixed(ref / ec25, 4) + u"**"_qs});
}

QString dissolvedOxygen(const Reader &p, const Texts &t)
{
    const double z = p(u"zero_read"), s = p(u"span_read"), r = p(u"span_ref");
    if (anyNaN({z, s, r}))
        return t(9);
    if (std::abs(s - z) < 1e-12)
        return u"Span-Zero diff too small"_qs;
    const double gain = r / (s - z);
    const double offset = -gain * z;
    return join({title(t(22)), u"• "_qs + t(80) + u": "_qs + core::toFixed(gain, 4),
                 u"• "_qs + t(81) + u": "_qs + core::toFixed(offset, 4),
                 u"• "_qs + t(85) + u": Ref = "_qs + core::toFixed(gain, 4) + u" · Meas "_qs + signedTerm(offset, 4)});
}

QString twoPointLinear(const Reader &p, const Texts &t, const QString &unit, const QString &heading)
{
    const double z = p(u"zero_read"), s = p(u"span_read"), r = p(u"span_ref");
    if (anyNaN({z, s, r}))
        return t(9);
    if (std::abs(s - z) < 1e-12)
        return u"Span-Zero too small"_qs;
    const double gain = r / (s - z);
    const double offset = -gain * z;
    return join({title(heading), u"• "_qs + t(80) + u": "_qs + core::toFixed(gain, 5),
                 u"• "_qs + t(81) + u": "_qs + core::toFixed(offset, 5) + u" ("_qs + unit + u')',
                 u"• "_qs + t(85) + u": Ref = "_qs + core::toFixed(gain, 5) + u" × Meas "_qs + signedTerm(offset, 5)});
}

QString turbidity(const Reader &p, const Texts &t)
{
    const std::pair<double, double> candidates[] = {
        {0, p(u"std0")}, {20, p(u"std20")}, {100, p(u"std100")}, {800, p.optional(u"std800")}};
    std::vector<std::pair<double, double>> points;
    for (const auto &c : candidates)
        if (!std::isnan(c.second))
            points.push_back(c);
    if (points.size() < 3)
        return u"Enter at least 3 points"_qs;
    const double n = double(points.size());
    double sx = 0, sy = 0, sxy = 0, sxx = 0;
    for (const auto &[x, y] : points) {
        sx += x;
        sy += y;
        sxy += x * y;
        sxx += x * x;
    }
    const double den = n * sxx - sx * sx;
    if (std::abs(den) < 1e-12)
        return u"Fit Error"_qs;
    const double slope = (n * sxy - sx * sy) / den;
    const double intercept = (sy - sx * slope) / n;
    double maxErr = 0;
    for (const auto &[x, y] : points)
        maxErr = std::max(maxErr, std::abs(y - (slope * x + intercept)));
    return join(
        {title(t(24)),
         u"• "_qs + t(85) + u": Meas ≈ "_qs + core::toFixed(slope, 4) + u" × Ref "_qs + signedTerm(intercept, 4),
         u"• Max |Error|: "_qs + core::toFixed(maxErr, 3) + u" NTU"_qs});
}

QString orp(const Reader &p, const Texts &t)
{
    const double m = p(u"orp_meas"), r = p(u"orp_ref");
    if (anyNaN({m, r}))
        return t(9);
    const double adjustment = r - m;
    return join({title(t(25)), u"• "_qs + t(43) + u": "_qs + core::toFixed(m, 1) + u" mV"_qs,
                 u"• Ref: "_qs + core::toFixed(r, 1) + u" mV"_qs,
                 u"• "_qs + t(86) + u": **"_qs + (adjustment > 0 ? u"+"_qs : QString()) + core::toFixed(adjustment, 1)
                     + u" mV**"_qs});
}

QString zirconia(const Reader &p, const Texts &t)
{
    const double e = p(u"emv"), temp = p(u"tempC"), ref = p(u"o2_ref");
    if (anyNaN({e, temp, ref}))
        return t(9);
    const double o2 = (ref / 100 * std::exp((e / 1000) * (-385941.32848) / ((temp + 273.15) * 8.314462618))) * 100;
    return join({title(t(26)), u"• "_qs + t(92) + u": **"_qs + core::fixedOrNaN(o2, 3) + u" %**"_qs,
                 u"• "_qs + t(93)});
}

QString noxConverter(const Reader &p, const Texts &t)
{
    const double noIn = p(u"no_in"), no2In = p(u"no2_in"), on = p(u"nox_meas_conv_on"),
                 off = p(u"no_meas_conv_off");
    if (anyNaN({noIn, no2In, on, off}))
        return t(9);
    const double converted = on - off;
    const double efficiency = no2In == 0 ? kNaN : converted / no2In * 100;
    const QString effText
        = std::isfinite(efficiency) ? core::toFixed(std::clamp(efficiency, -999.0, 999.0), 2) : u"NaN"_qs;
    return join({title(t(29)), u"• "_qs + t(87) + u": "_qs + core::toFixed(converted, 2) + u" ppm"_qs,
                 u"• "_qs + t(88) + u": **%"_qs + effText + u"**"_qs});
}

QString dewPoint(const Reader &p, const Texts &t)
{
    const double temp = p(u"tempC"), rh = p(u"rh");
    if (anyNaN({temp, rh}))
        return t(9);
    if (rh <= 0 || rh > 100)
        return u"Invalid Humidity"_qs;
    const double gamma = temp * 17.27 / (temp + 237.7) + std::log(rh / 100);
    const double td = 237.7 * gamma / (17.27 - gamma);
    return join({title(t(30)),
                 u"• T: "_qs + core::shortestDecimal(temp) + u" °C, RH: %"_qs + core::shortestDecimal(rh),
                 u"• "_qs + t(89) + u": **"_qs + core::toFixed(td, 2) + u" °C**"_qs});
}

QString o2Reference(const Reader &p, const Texts &t)
{
    const double c = p(u"c_meas"), measured = p(u"o2_meas"), ref = p(u"o2_ref");
    if (anyNaN({c, measured, ref}))
        return t(9);
    if (std::abs(21 - measured) < 1e-12)
        return u"O2_meas cannot be 21%"_qs;
    const double corrected = c * (21 - ref) / (21 - measured);
    return join({title(t(31)), u"• "_qs + t(90) + u": **"_qs + core::fixedOrNaN(corrected, 2) + u"**"_qs,
                 u"• Ref O₂: %"_qs + core::shortestDecimal(ref)});
}

QString responseTime(const Reader &p, const Texts &t)
{
    const double t10 = p(u"t10"), t90 = p(u"t90");
    if (anyNaN({t10, t90}))
        return t(9);
    const double delta = std::abs(t90 - t10);
    return join({title(t(32)), u"• T90: **"_qs + core::toFixed(delta, 2) + u" s**"_qs,
                 u"• "_qs + t(91) + u" (τ): "_qs + core::fixedOrNaN(delta / 2.1972, 2) + u" s"_qs});
}

} // namespace

const std::vector<Group> &groups()
{
    static const std::vector<Group> table{
        {u"liquid"_qs,
         10,
         {{u"ph"_qs, 20}, {u"ec"_qs, 21}, {u"do"_qs, 22}, {u"cl"_qs, 23}, {u"turbidity"_qs, 24}, {u"orp"_qs, 25}}},
        {u"gas"_qs,
         11,
         {{u"o2_zirconia"_qs, 26}, {u"o2_paramag"_qs, 27}, {u"ndir"_qs, 28}, {u"nox_eff"_qs, 29}, {u"dew_point"_qs, 30}}},
        {u"aux"_qs, 12, {{u"o2_ref_corr"_qs, 31}, {u"t90"_qs, 32}}},
    };
    return table;
}

const std::vector<Module> &modulesOf(const QString &group)
{
    for (const Group &g : groups())
        if (g.key == group)
            return g.modules;
    return groups().front().modules;
}

std::vector<FieldDef> fieldsOf(const QString &module)
{
    const auto twoPoint = [](int zero, int span, int ref, const QString &unit, const QString &refUnit) {
        return std::vector<FieldDef>{{u"zero_read"_qs, zero, unit}, {u"span_read"_qs, span, unit},
                                     {u"span_ref"_qs, ref, refUnit}};
    };
    if (module == u"ph")
        return {{u"mv_pH4"_qs, 40, u"mV"_qs}, {u"mv_pH7"_qs, 41, u"mV"_qs}, {u"mv_pH10"_qs, 42, u"mV"_qs},
                {u"tempC"_qs, 57, u"°C"_qs}};
    if (module == u"ec")
        return {{u"ec_meas"_qs, 43, u"µS/cm"_qs}, {u"tempC"_qs, 57, u"°C"_qs}, {u"ec_cert_25"_qs, 44, u"µS/cm"_qs},
                {u"alpha"_qs, 45, u"1/°C"_qs}};
    if (module == u"do")
        return twoPoint(46, 47, 48, {}, {});
    if (module == u"cl")
        return twoPoint(46, 49, 50, u"mg/L"_qs, u"mg/L"_qs);
    if (module == u"turbidity")
        return {{u"std0"_qs, 51, u"NTU"_qs}, {u"std20"_qs, 52, u"NTU"_qs}, {u"std100"_qs, 53, u"NTU"_qs},
                {u"std800"_qs, 54, u"NTU"_qs}};
    if (module == u"orp")
        return {{u"orp_meas"_qs, 43, u"mV"_qs}, {u"orp_ref"_qs, 55, u"mV"_qs}};
    if (module == u"o2_zirconia")
        return {{u"emv"_qs, 56, u"mV"_qs}, {u"tempC"_qs, 57, u"°C"_qs}, {u"o2_ref"_qs, 58, u"%"_qs}};
    if (module == u"o2_paramag")
        return twoPoint(46, 49, 50, u"%"_qs, u"%"_qs);
    if (module == u"ndir")
        return twoPoint(59, 60, 50, {}, u"ppm/%"_qs);
    if (module == u"nox_eff")
        return {{u"no_in"_qs, 61, u"ppm"_qs}, {u"no2_in"_qs, 62, u"ppm"_qs}, {u"nox_meas_conv_on"_qs, 63, u"ppm"_qs},
                {u"no_meas_conv_off"_qs, 64, u"ppm"_qs}};
    if (module == u"dew_point")
        return {{u"tempC"_qs, 65, u"°C"_qs}, {u"rh"_qs, 66, u"%"_qs}};
    if (module == u"o2_ref_corr")
        return {{u"c_meas"_qs, 67, {}}, {u"o2_meas"_qs, 68, u"%"_qs}, {u"o2_ref"_qs, 69, u"%"_qs}};
    if (module == u"t90")
        return {{u"y0"_qs, 46, {}}, {u"yinf"_qs, 49, {}}, {u"t10"_qs, 70, u"s"_qs}, {u"t90"_qs, 71, u"s"_qs}};
    return {};
}

bool mayStayBlank(const QString &fieldKey)
{
    return fieldKey == u"mv_pH10" || fieldKey == u"std800";
}

std::optional<QString> startValue(const QString &module, const QString &fieldKey)
{
    if (fieldKey == u"tempC" && (module == u"ph" || module == u"ec"))
        return u"25"_qs;
    if (fieldKey == u"alpha" && module == u"ec")
        return u"0.019"_qs;
    return std::nullopt;
}

QString calculate(const QString &module, const Inputs &inputs, const Texts &t)
{
    const Reader p(module, inputs);
    if (module == u"ph")
        return ph(p, t);
    if (module == u"ec")
        return ec(p, t);
    if (module == u"do")
        return dissolvedOxygen(p, t);
    if (module == u"cl")
        return twoPointLinear(p, t, u"mg/L"_qs, t(23));
    if (module == u"turbidity")
        return turbidity(p, t);
    if (module == u"orp")
        return orp(p, t);
    if (module == u"o2_zirconia")
        return zirconia(p, t);
    if (module == u"o2_paramag")
        return twoPointLinear(p, t, u"%"_qs, t(27));
    if (module == u"ndir")
        return twoPointLinear(p, t, u"Conc"_qs, u"NDIR"_qs);
    if (module == u"nox_eff")
        return noxConverter(p, t);
    if (module == u"dew_point")
        return dewPoint(p, t);
    if (module == u"o2_ref_corr")
        return o2Reference(p, t);
    if (module == u"t90")
        return responseTime(p, t);
    return u"Calculation not found"_qs;
}

} // namespace analyzer
