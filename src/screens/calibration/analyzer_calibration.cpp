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

// The numbers of a result text: fixed decimals, and the dash with its word where finite inputs
// gave no finite value (an overflow, a division by zero).
class Numbers
{
public:
    explicit Numbers(QString tooLarge)
        : m_tooLarge(std::move(tooLarge))
    {
    }
    // The value and the unit behind it ("-59.17 mV/pH"), or the word alone.
    QString operator()(double v, int decimals, QStringView unit = {}) const
    {
        return std::isfinite(v) ? core::toFixed(v, decimals) + unit.toString() : m_tooLarge;
    }
    // "%" before a finite percentage ("%96.00"), the word alone otherwise.
    QString percent(double v, int decimals) const
    {
        return std::isfinite(v) ? u'%' + core::toFixed(v, decimals) : m_tooLarge;
    }
    // Plus or minus, a blank, then the magnitude.
    QString signedTerm(double v, int decimals) const
    {
        if (!std::isfinite(v))
            return m_tooLarge;
        return (v >= 0 ? u"+ "_qs : u"- "_qs) + u' ' + core::toFixed(std::abs(v), decimals);
    }

private:
    QString m_tooLarge;
};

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
    // Not a number for a text that does not read as a finite number.
    double operator()(const char16_t *key) const
    {
        const double v = calibration::readOrNaN(text(QString::fromUtf16(key)));
        return std::isfinite(v) ? v : kNaN;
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

QString ph(const Reader &p, const Texts &t, const Numbers &n)
{
    const double e4 = p(u"mv_pH4"), e7 = p(u"mv_pH7"), e10 = p.optional(u"mv_pH10"), temp = p(u"tempC");
    if (anyNaN({e4, e7}))
        return t(9);
    const double slope = (e7 - e4) / 3;
    const double ideal = (273.15 + temp) * (-19.148207409254) / 96485.33212 * 1000;
    const double eff = slope / ideal * 100;
    QStringList l{title(t(20)), u"• "_qs + t(80) + u": "_qs + n(slope, 2, u" mV/pH"),
                  u"• "_qs + t(82) + u" (@"_qs + n(temp, 1) + u"°C): "_qs + n(ideal, 2, u" mV/pH"),
                  u"• "_qs + t(83) + u": **"_qs + n.percent(eff, 1) + u"**"_qs,
                  u"• "_qs + t(81) + u" (pH7): "_qs + n(e7, 2, u" mV")};
    if (!std::isnan(e10))
        l << u"• 3. point linearity error: "_qs + n(e10 - (3 * slope + e7), 2, u" mV");
    return join(l);
}

QString ec(const Reader &p, const Texts &t, const Numbers &n)
{
    const double reading = p(u"ec_meas"), temp = p(u"tempC"), ref = p(u"ec_cert_25"), alpha = p(u"alpha");
    if (anyNaN({reading, temp, ref, alpha}))
        return t(9);
    const double ec25 = reading / (alpha * (temp - 25) + 1);
    return join({title(t(21)), u"• EC(25°C) device: "_qs + n(ec25, 2, u" µS/cm"),
                 u"• Ref(25°C): "_qs + n(ref, 2, u" µS/cm"),
                 u"• "_qs + t(84) + u": **"_qs + n(ref / ec25, 4) + u"**"_qs});
}

QString dissolvedOxygen(const Reader &p, const Texts &t, const Numbers &n)
{
    const double z = p(u"zero_read"), s = p(u"span_read"), r = p(u"span_ref");
    if (anyNaN({z, s, r}))
        return t(9);
    if (std::abs(s - z) < 1e-12)
        return u"Span-Zero diff too small"_qs;
    const double gain = r / (s - z);
    const double offset = -gain * z;
    return join({title(t(22)), u"• "_qs + t(80) + u": "_qs + n(gain, 4),
                 u"• "_qs + t(81) + u": "_qs + n(offset, 4),
                 u"• "_qs + t(85) + u": Ref = "_qs + n(gain, 4) + u" · Meas "_qs + n.signedTerm(offset, 4)});
}

QString twoPointLinear(const Reader &p, const Texts &t, const Numbers &n, const QString &unit, const QString &heading)
{
    const double z = p(u"zero_read"), s = p(u"span_read"), r = p(u"span_ref");
    if (anyNaN({z, s, r}))
        return t(9);
    if (std::abs(s - z) < 1e-12)
        return u"Span-Zero too small"_qs;
    const double gain = r / (s - z);
    const double offset = -gain * z;
    return join({title(heading), u"• "_qs + t(80) + u": "_qs + n(gain, 5),
                 u"• "_qs + t(81) + u": "_qs + n(offset, 5) + u" ("_qs + unit + u')',
                 u"• "_qs + t(85) + u": Ref = "_qs + n(gain, 5) + u" × Meas "_qs + n.signedTerm(offset, 5)});
}

QString turbidity(const Reader &p, const Texts &t, const Numbers &f)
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
         u"• "_qs + t(85) + u": Meas ≈ "_qs + f(slope, 4) + u" × Ref "_qs + f.signedTerm(intercept, 4),
         u"• Max |Error|: "_qs + f(maxErr, 3, u" NTU")});
}

QString orp(const Reader &p, const Texts &t, const Numbers &n)
{
    const double m = p(u"orp_meas"), r = p(u"orp_ref");
    if (anyNaN({m, r}))
        return t(9);
    const double adjustment = r - m;
    return join({title(t(25)), u"• "_qs + t(43) + u": "_qs + n(m, 1, u" mV"),
                 u"• Ref: "_qs + n(r, 1, u" mV"),
                 u"• "_qs + t(86) + u": **"_qs + (adjustment > 0 && std::isfinite(adjustment) ? u"+"_qs : QString())
                     + n(adjustment, 1, u" mV") + u"**"_qs});
}

QString zirconia(const Reader &p, const Texts &t, const Numbers &n)
{
    const double e = p(u"emv"), temp = p(u"tempC"), ref = p(u"o2_ref");
    if (anyNaN({e, temp, ref}))
        return t(9);
    const double o2 = (ref / 100 * std::exp((e / 1000) * (-385941.32848) / ((temp + 273.15) * 8.314462618))) * 100;
    return join({title(t(26)), u"• "_qs + t(92) + u": **"_qs + n(o2, 3, u" %") + u"**"_qs,
                 u"• "_qs + t(93)});
}

QString noxConverter(const Reader &p, const Texts &t, const Numbers &n)
{
    const double noIn = p(u"no_in"), no2In = p(u"no2_in"), on = p(u"nox_meas_conv_on"),
                 off = p(u"no_meas_conv_off");
    if (anyNaN({noIn, no2In, on, off}))
        return t(9);
    const double converted = on - off;
    // No NO2 at the inlet, or a difference past the largest number, gives no efficiency.
    const double efficiency = no2In == 0 ? kNaN : converted / no2In * 100;
    const QString effText = n.percent(std::clamp(efficiency, -999.0, 999.0), 2);
    return join({title(t(29)), u"• "_qs + t(87) + u": "_qs + n(converted, 2, u" ppm"),
                 u"• "_qs + t(88) + u": **"_qs + effText + u"**"_qs});
}

QString dewPoint(const Reader &p, const Texts &t, const Numbers &n)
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
                 u"• "_qs + t(89) + u": **"_qs + n(td, 2, u" °C") + u"**"_qs});
}

QString o2Reference(const Reader &p, const Texts &t, const Numbers &n)
{
    const double c = p(u"c_meas"), measured = p(u"o2_meas"), ref = p(u"o2_ref");
    if (anyNaN({c, measured, ref}))
        return t(9);
    if (std::abs(21 - measured) < 1e-12)
        return u"O2_meas cannot be 21%"_qs;
    const double corrected = c * (21 - ref) / (21 - measured);
    return join({title(t(31)), u"• "_qs + t(90) + u": **"_qs + n(corrected, 2) + u"**"_qs,
                 u"• Ref O₂: %"_qs + core::shortestDecimal(ref)});
}

QString responseTime(const Reader &p, const Texts &t, const Numbers &n)
{
    const double t10 = p(u"t10"), t90 = p(u"t90");
    if (anyNaN({t10, t90}))
        return t(9);
    const double delta = std::abs(t90 - t10);
    return join({title(t(32)), u"• T90: **"_qs + n(delta, 2, u" s") + u"**"_qs,
                 u"• "_qs + t(91) + u" (τ): "_qs + n(delta / 2.1972, 2, u" s")});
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

QString calculate(const QString &module, const Inputs &inputs, const Texts &t, const QString &tooLarge)
{
    const Reader p(module, inputs);
    const Numbers n(tooLarge);
    if (module == u"ph")
        return ph(p, t, n);
    if (module == u"ec")
        return ec(p, t, n);
    if (module == u"do")
        return dissolvedOxygen(p, t, n);
    if (module == u"cl")
        return twoPointLinear(p, t, n, u"mg/L"_qs, t(23));
    if (module == u"turbidity")
        return turbidity(p, t, n);
    if (module == u"orp")
        return orp(p, t, n);
    if (module == u"o2_zirconia")
        return zirconia(p, t, n);
    if (module == u"o2_paramag")
        return twoPointLinear(p, t, n, u"%"_qs, t(27));
    if (module == u"ndir")
        return twoPointLinear(p, t, n, u"Conc"_qs, u"NDIR"_qs);
    if (module == u"nox_eff")
        return noxConverter(p, t, n);
    if (module == u"dew_point")
        return dewPoint(p, t, n);
    if (module == u"o2_ref_corr")
        return o2Reference(p, t, n);
    if (module == u"t90")
        return responseTime(p, t, n);
    return u"Calculation not found"_qs;
}

} // namespace analyzer
