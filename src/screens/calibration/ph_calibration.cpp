#include "screens/calibration/ph_calibration.h"

#include "core/decimal_text.h"
#include "screens/calibration/calibration_numbers.h"

using core::fixedOrNaN;

namespace ph_calibration {

Result calculate(double e4, double e7, double e10, double t)
{
    Result r;
    r.t = t;
    const double tk = t + 273.15;
    r.ideal = -19.148207409254 * tk / 96485.33212 * 1000;
    r.slope = (e7 - e4) / 3;
    r.offset = e7;
    r.b = e7 - 7 * r.slope;
    if (!std::isnan(e10)) {
        const double sx = 21, sxx = 165;
        const double sy = e4 + e7 + e10;
        const double sxy = 4 * e4 + 7 * e7 + 10 * e10;
        const double d = 3 * sxx - sx * sx;
        r.a3 = (3 * sxy - sx * sy) / d;
        r.b3 = (sy - r.a3 * sx) / 3;
        r.err = e10 - (10 * r.slope + r.b);
        r.errPh = std::abs(r.slope) > 1e-12 ? r.err / r.slope : std::numeric_limits<double>::quiet_NaN();
    }
    r.eff = std::abs(r.slope) / std::abs(r.ideal) * 100;
    r.slope25 = r.slope * 298.15 / tk;
    r.eff25 = std::abs(r.slope25) / -kIdealAt25 * 100;
    return r;
}

QString resultText(const Result &r, const Texts &t)
{
    const auto f = fixedOrNaN;
    QString s;
    s += u"**"_qs + t.title + u"**\n\n"_qs;
    s += u"— **"_qs + t.nernst + u" @ "_qs + f(r.t, 1) + u"°C**: "_qs + f(r.ideal, 2) + u" mV/pH\n"_qs;
    s += u"— **"_qs + t.measured + u"**: "_qs + f(r.slope, 2) + u" mV/pH   ("_qs + t.efficiency + u" ≈ %"_qs
         + f(r.eff, 1) + u")\n"_qs;
    s += u"— **"_qs + t.offset + u"**: "_qs + f(r.offset, 2) + u" mV\n"_qs;
    s += u"— **"_qs + t.model + u"**: mV ≈ "_qs + f(r.slope, 3) + u" · pH "_qs + (r.b >= 0 ? u"+ "_qs : u"- "_qs)
         + f(std::abs(r.b), 3) + u"\n\n"_qs;
    s += u"**"_qs + t.compensation + u"**\n"_qs;
    s += u"— "_qs + t.ideal25 + u": "_qs + f(kIdealAt25, 2) + u" mV/pH\n"_qs;
    s += u"— "_qs + t.normalized + u": "_qs + f(r.slope25, 2) + u" mV/pH  ("_qs + t.efficiency + u"@25°C ≈ %"_qs
         + f(r.eff25, 1) + u")\n\n"_qs;
    if (!std::isnan(r.a3)) {
        s += u"**"_qs + t.threePoint + u"**\n"_qs;
        s += u"— a₃ = "_qs + f(r.a3, 3) + u" mV/pH,  b₃ = "_qs + f(r.b3, 3) + u" mV\n"_qs;
        s += u"— "_qs + t.linearity + u": "_qs + f(r.err, 2) + u" mV  (≈ "_qs + f(r.errPh, 3) + u" pH)\n"_qs;
    }
    return s;
}

} // namespace ph_calibration
