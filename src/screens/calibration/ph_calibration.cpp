#include "screens/calibration/ph_calibration.h"

#include "core/decimal_text.h"
#include "screens/calibration/calibration_numbers.h"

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
        r.hasThreePoints = true;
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
    // A value finite readings cannot give finitely (an overflow, the pH error of a zero slope)
    // reads as the dash with its word, and so does the unit or sign that would follow it.
    const auto f = [&t](double v, int decimals, QStringView unit = {}) {
        return std::isfinite(v) ? core::toFixed(v, decimals) + unit.toString() : t.tooLarge;
    };
    const auto percent = [&t](double v) { return std::isfinite(v) ? u'%' + core::toFixed(v, 1) : t.tooLarge; };
    QString s;
    s += u"**"_qs + t.title + u"**\n\n"_qs;
    s += u"— **"_qs + t.nernst + u" @ "_qs + f(r.t, 1) + u"°C**: "_qs + f(r.ideal, 2, u" mV/pH") + u'\n';
    s += u"— **"_qs + t.measured + u"**: "_qs + f(r.slope, 2, u" mV/pH") + u"   ("_qs + t.efficiency + u" ≈ "_qs
         + percent(r.eff) + u")\n"_qs;
    s += u"— **"_qs + t.offset + u"**: "_qs + f(r.offset, 2, u" mV") + u'\n';
    s += u"— **"_qs + t.model + u"**: "_qs
         + (core::allFinite({r.slope, r.b})
                ? u"mV ≈ "_qs + f(r.slope, 3) + u" · pH "_qs + (r.b >= 0 ? u"+ "_qs : u"- "_qs) + f(std::abs(r.b), 3)
                : t.tooLarge)
         + u"\n\n"_qs;
    s += u"**"_qs + t.compensation + u"**\n"_qs;
    s += u"— "_qs + t.ideal25 + u": "_qs + f(kIdealAt25, 2, u" mV/pH") + u'\n';
    s += u"— "_qs + t.normalized + u": "_qs + f(r.slope25, 2, u" mV/pH") + u"  ("_qs + t.efficiency
         + u"@25°C ≈ "_qs + percent(r.eff25) + u")\n\n"_qs;
    if (r.hasThreePoints) {
        s += u"**"_qs + t.threePoint + u"**\n"_qs;
        s += u"— a₃ = "_qs + f(r.a3, 3, u" mV/pH") + u",  b₃ = "_qs + f(r.b3, 3, u" mV") + u'\n';
        s += u"— "_qs + t.linearity + u": "_qs + f(r.err, 2, u" mV") + u"  (≈ "_qs + f(r.errPh, 3, u" pH")
             + u")\n"_qs;
    }
    return s;
}

} // namespace ph_calibration
