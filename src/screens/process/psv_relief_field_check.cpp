/*
 * Computes a valve check from typed text in one pass of calculate(). The pass parses the fields,
 * marks refused values in Result::refused and settles on at most one Error; only accepted input
 * goes on to pressures, ratios, grades and capacity. Pressures meet in bar, absolute for relieving
 * and reseat, gauge for the ratios. No state is kept between calls, so a result depends on its
 * Inputs alone. An error leaves the members not yet computed at their defaults, so callers have to
 * test it first.
 */
#include "screens/process/psv_relief_field_check.h"

#include "core/compare.h"
#include "core/decimal_text.h"

#include <algorithm>
#include <cmath>

namespace psv {

namespace {

struct Orifice
{
    const char16_t *letter;
    double area;
};

// The order matters: orificeLetters() returns it unchanged, and orificeArea() falls back to the
// first row.
constexpr Orifice kOrifices[] = {
    {u"D", 0.11},  {u"E", 0.196}, {u"F", 0.307}, {u"G", 0.503}, {u"H", 0.785},
    {u"J", 1.287}, {u"K", 1.838}, {u"L", 2.853}, {u"M", 3.6},   {u"N", 4.34},
    {u"P", 6.38},  {u"Q", 8.29},  {u"R", 11.05}, {u"T", 16.0},
};

// One inch is 0.0254 m, and 0.0254² = 0.00064516.
constexpr double kInch2ToM2 = 0.00064516;
// In J/(mol·K), so the flow formula needs the molar mass in kg/mol.
constexpr double kGasConstant = 8.314;

bool isGauge(PressureUnit unit)
{
    return unit == PressureUnit::barG || unit == PressureUnit::kPaG || unit == PressureUnit::MPaG
        || unit == PressureUnit::psiG;
}

// A chain of "at most" limits: the grade of the first limit the value stays within.
Grade opGrade(double r, Discharge d)
{
    // The warning band reaches 0.03 past the limit: a ratio of 0.92 is Warn for a conventional
    // valve and Ok for a pilot one.
    const double limit = d == Discharge::pilot ? 0.95 : 0.90;
    if (core::lessOrEqual12(r, limit))
        return Grade::Ok;
    if (core::lessOrEqual12(r, limit + 0.03))
        return Grade::Warn;
    return Grade::Bad;
}

// Zero is Bad, so its test has to come before the Ok limit: 0 % gives Bad, 10 % Ok, 16 % Warn and
// 25 % Bad.
Grade accGrade(double acc)
{
    if (core::lessOrEqual12(acc, 0))
        return Grade::Bad;
    if (core::lessOrEqual12(acc, 10))
        return Grade::Ok;
    if (core::lessOrEqual12(acc, 21))
        return Grade::Warn;
    return Grade::Bad;
}

// Ok is a band from 3 to 12 % with a warning on both sides: 2 % and 15 % give Warn, 7 % gives Ok.
Grade blowGrade(double bd)
{
    if (core::lessOrEqual12(bd, 0))
        return Grade::Bad;
    if (core::less12(bd, 3))
        return Grade::Warn;
    if (core::lessOrEqual12(bd, 12))
        return Grade::Ok;
    return Grade::Warn;
}

// `e` is a fraction, not a percentage. At 0.35 a conventional valve is Bad, one with balanced
// bellows Warn and a pilot one Ok.
Grade bpGrade(double e, Discharge d)
{
    double ok = 0.10;
    double warn = 0.30;
    if (d == Discharge::balancedBellows) {
        ok = 0.30;
        warn = 0.50;
    } else if (d == Discharge::pilot) {
        ok = 0.40;
        warn = 0.60;
    }
    if (core::lessOrEqual12(e, ok))
        return Grade::Ok;
    if (core::lessOrEqual12(e, warn))
        return Grade::Warn;
    return Grade::Bad;
}

} // namespace

std::optional<double> readInput(const QString &text)
{
    return core::parseDecimalComma(text);
}

QString unitLabel(PressureUnit unit)
{
    // Indexed by the enumeration's value, so the labels have to keep the order and number of its
    // members.
    static const char16_t *const labels[] = {u"bar(g)", u"bar(a)", u"kPa(g)", u"kPa(a)",
                                             u"MPa(g)", u"MPa(a)", u"psi(g)", u"psi(a)"};
    return QString::fromUtf16(labels[int(unit)]);
}

QString dischargeName(Discharge discharge)
{
    switch (discharge) {
    case Discharge::conventional:
        return u"conventional"_qs;
    case Discharge::balancedBellows:
        return u"balancedBellows"_qs;
    case Discharge::pilot:
        return u"pilot"_qs;
    }
    return {};
}

double unitToBar(PressureUnit unit, double value)
{
    switch (unit) {
    case PressureUnit::psiG:
    case PressureUnit::psiA:
        return value * 0.0689476;
    case PressureUnit::MPaG:
    case PressureUnit::MPaA:
        return value * 10;
    case PressureUnit::kPaG:
    case PressureUnit::kPaA:
        return value / 100;
    case PressureUnit::barG:
    case PressureUnit::barA:
        break;
    }
    return value;
}

double unitToBarAbs(PressureUnit unit, double value)
{
    const double bar = unitToBar(unit, value);
    return isGauge(unit) ? bar + kAtmosphere : bar;
}

QStringList orificeLetters()
{
    QStringList out;
    for (const Orifice &o : kOrifices)
        out << QString::fromUtf16(o.letter);
    return out;
}

double orificeArea(const QString &letter)
{
    for (const Orifice &o : kOrifices)
        if (letter == QStringView(o.letter))
            return o.area;
    return kOrifices[0].area;
}

QString fmt(std::optional<double> value, int frac)
{
    return core::commaFixed(value, frac, core::kLongDash);
}

double vacuumIn(PressureUnit unit)
{
    // unitToBar(unit, 1) is the size of the unit in bar, so dividing by it converts atmosphere
    // into the unit: about -14.696 for psi(g).
    return isGauge(unit) ? -kAtmosphere / unitToBar(unit, 1) : 0;
}

namespace {

// Whether a set pressure lies at or below atmosphere (12 significant digits in an absolute unit).
bool notAboveAtmosphere(PressureUnit unit, double value)
{
    // Atmosphere is exactly 0 in a gauge unit, so a plain comparison will do; an absolute value
    // goes through a conversion that can round.
    if (isGauge(unit))
        return value <= 0;
    return !core::greater12(unitToBar(unit, value), kAtmosphere);
}

} // namespace

bool belowAtmosphere(PressureUnit unit, double value)
{
    // Strict, unlike notAboveAtmosphere(): a set pressure of 0 bar(g) is accepted and later takes
    // the branch without ratios.
    if (isGauge(unit))
        return value < 0;
    return core::less12(unitToBar(unit, value), kAtmosphere);
}

Result calculate(const Inputs &in)
{
    Result r;
    const std::optional<double> set = readInput(in.set);
    const std::optional<double> op = readInput(in.op);
    const std::optional<double> acc = readInput(in.accumulation);
    const std::optional<double> blow = readInput(in.blowdown);
    const auto finite = [](std::optional<double> v) { return v && std::isfinite(*v); };
    // Refused past its bound (an infinity compared as it is), else as not a finite number.
    const auto check = [&r](Field field, std::optional<double> v, auto pastBound) {
        // An absent value is not refused here. The four required ones end as Missing further down,
        // the others get a default.
        if (!v)
            return false;
        if (!std::isnan(*v) && pastBound(*v))
            return true;
        if (!std::isfinite(*v))
            r.refused.notFinite.push_back(field);
        return false;
    };
    // For fields without a refusing bound: only finiteness is checked, and the capacity formulas
    // limit the value.
    const auto none = [](double) { return false; };
    r.refused.set = check(Field::set, set, [&](double v) { return belowAtmosphere(in.setUnit, v); });
    // At or below vacuum in the unit; below atmosphere it computes (vacuum service).
    r.refused.op = check(Field::op, op, [&](double v) { return !core::greater12(v, vacuumIn(in.opUnit)); });
    r.refused.accumulation = check(Field::accumulation, acc, [](double v) { return v < 0; });
    r.refused.blowdown = check(Field::blowdown, blow, [](double v) { return v < 0; });
    // The reseat lies above vacuum while the blowdown stays below 100 × (1 + atmosphere / set
    // gauge pressure); a set pressure at atmosphere takes any blowdown.
    if (finite(set) && !r.refused.set && finite(blow) && !r.refused.blowdown) {
        const double bar = unitToBar(in.setUnit, *set);
        const double setGauge = isGauge(in.setUnit) ? bar : bar - kAtmosphere;
        if (!notAboveAtmosphere(in.setUnit, *set) && std::isfinite(setGauge)) {
            // For 10 bar(g) this is 100 × (1 + 1.01325 / 10) = 110.1325 %, the blowdown at which
            // the reseat pressure reaches 0 bar absolute.
            r.refused.maxBlowdown = 100 * (1 + kAtmosphere / setGauge);
            r.refused.blowdownPastVacuum = !core::less12(*blow, r.refused.maxBlowdown);
        }
    }
    const auto belowVacuum = [](PressureUnit unit) {
        return [unit](double v) { return core::less12(unitToBarAbs(unit, v), 0); };
    };
    r.refused.superimposed = check(Field::superimposed, readInput(in.superimposed), belowVacuum(in.superimposedUnit));
    r.refused.builtUp = check(Field::builtUp, readInput(in.builtUp), belowVacuum(in.builtUpUnit));
    r.refused.kd = check(Field::kd, readInput(in.kd), [](double v) { return v <= 0; });
    // Only the service's own fields are read.
    if (in.service != ServiceType::liquid) {
        check(Field::k, readInput(in.k), none);
        check(Field::molecularWeight, readInput(in.molecularWeight), none);
        check(Field::z, readInput(in.z), none);
        r.refused.temperature = check(Field::temperature, readInput(in.temperature), [&in](double t) {
            return !core::greater12(in.tempUnit == TempUnit::c ? t + 273.15 : t, 0);
        });
    } else {
        check(Field::density, readInput(in.density), none);
        check(Field::deltaP, readInput(in.deltaP), none);
    }
    // Tested after the checks above, so that a bad value is still marked while another field is
    // empty.
    if (!set || !op || !acc || !blow) {
        r.error = Error::Missing;
        return r;
    }
    r.set = *set;
    r.op = *op;
    r.accumulation = *acc;
    r.blowdown = *blow;
    r.superimposed = readInput(in.superimposed).value_or(0);
    r.builtUp = readInput(in.builtUp).value_or(0);
    // Nothing that is not finite may reach a grade.
    if (!r.refused.notFinite.empty() && !r.refused.set && !r.refused.op) {
        r.error = Error::NotFinite;
        return r;
    }
    r.setAbs = unitToBarAbs(in.setUnit, r.set);
    const double opAbs = unitToBarAbs(in.opUnit, r.op);
    // Also catches a finite value that overflows in the conversion. A set pressure of -2 bar(g)
    // stops here as Invalid; -0.5 bar(g) passes and becomes SetBelowAtmosphere.
    if (!std::isfinite(r.setAbs) || !std::isfinite(opAbs) || r.setAbs <= 0 || opAbs <= 0) {
        r.error = Error::Invalid;
        return r;
    }
    const Refused &x = r.refused;
    if (x.any()) {
        // The first match decides which error is reported. The last branch can only be the
        // temperature: a value that is not finite gets this far only along with a refused set or
        // operating pressure, and those come first.
        r.error = x.set                  ? Error::SetBelowAtmosphere
                  : x.op                 ? Error::Invalid
                  : x.accumulation       ? Error::NegativeAccumulation
                  : x.blowdown           ? Error::NegativeBlowdown
                  : x.blowdownPastVacuum ? Error::BlowdownPastVacuum
                  : x.superimposed || x.builtUp ? Error::BackpressureBelowVacuum
                  : x.kd                 ? Error::KdNotPositive
                                         : Error::TemperatureNotAboveAbsoluteZero;
        return r;
    }

    // Accumulation and blowdown act on the gauge set pressure, taken as typed in a gauge unit.
    const auto gauge = [](PressureUnit unit, double value, double abs) {
        // Adding atmosphere and taking it off again would cost a small gauge pressure some of its
        // digits.
        return isGauge(unit) ? unitToBar(unit, value) : abs - kAtmosphere;
    };
    r.setGauge = gauge(in.setUnit, r.set, r.setAbs);
    const double opGauge = gauge(in.opUnit, r.op, opAbs);
    // With 10 bar(g), 10 % and 7 %: 10 × 1.10 + 1.01325 = 12.01325 and 10 × 0.93 + 1.01325 =
    // 10.31325 bar absolute.
    r.relieving = r.setGauge * (1 + r.accumulation / 100) + kAtmosphere;
    r.reseat = r.setGauge * (1 - r.blowdown / 100) + kAtmosphere;

    // A backpressure between vacuum and atmosphere counts as 0 and does not offset the other one.
    const double bs = std::max(0.0, unitToBarAbs(in.superimposedUnit, r.superimposed) - kAtmosphere);
    const double bb = std::max(0.0, unitToBarAbs(in.builtUpUnit, r.builtUp) - kAtmosphere);
    // A set pressure at atmosphere has no gauge pressure to divide by: no ratio, and the
    // backpressure counts as none.
    const bool atAtmosphere = notAboveAtmosphere(in.setUnit, r.set);
    if (atAtmosphere) {
        // Clears the tiny remainder an absolute unit can leave when it equals atmosphere only to
        // 12 digits.
        r.setGauge = 0;
    } else {
        r.ratio = opGauge / r.setGauge;
        r.backpressure = (bs + bb) / r.setGauge;
        // Dividing by a very small set gauge pressure can overflow even though both operands are
        // finite.
        if (!std::isfinite(r.backpressure) || !std::isfinite(*r.ratio)) {
            r.error = Error::Invalid;
            return r;
        }
    }

    r.opGrade = r.ratio ? opGrade(*r.ratio, in.discharge) : Grade::Info;
    r.accGrade = accGrade(r.accumulation);
    r.blowGrade = blowGrade(r.blowdown);
    r.bpGrade = atAtmosphere ? Grade::Info : bpGrade(r.backpressure, in.discharge);

    r.area = orificeArea(in.letter);
    const double areaM2 = r.area * kInch2ToM2;
    const double kd = readInput(in.kd).value_or(0.62);
    // Steam takes the gas branch; only liquid has a formula of its own.
    if (in.service == ServiceType::liquid) {
        const double rho = std::clamp(readInput(in.density).value_or(1000), 50.0, 20000.0);
        const double dp = std::max(0.0, unitToBar(in.deltaPUnit, readInput(in.deltaP).value_or(1)) * 100000);
        // With the start values of Inputs: 0.62 × 0.0000709676 m² × √(2 × 100000 / 1000) × 3600,
        // about 2.24 m³/h. The lower density limit keeps the divisor above 0.
        r.volumeFlow = kd * areaM2 * std::sqrt(2 * dp / rho) * 3600;
    } else {
        // The lower limit keeps k - 1, a divisor in the exponent below, away from 0.
        const double k = std::clamp(readInput(in.k).value_or(1.3), 1.05, 1.67);
        const double m = std::clamp(readInput(in.molecularWeight).value_or(28), 2.0, 200.0);
        const double z = std::clamp(readInput(in.z).value_or(1), 0.2, 2.0);
        const std::optional<double> t = readInput(in.temperature);
        const double kelvin = !t ? 298.15 : in.tempUnit == TempUnit::c ? *t + 273.15 : *t;
        const double ck = std::pow(2 / (k + 1), (k + 1) / (2 * (k - 1)));
        // The start values of Inputs give about 427 kg/h. The factors 100000, 1/1000 and 3600 turn
        // bar into Pa, g/mol into kg/mol and seconds into hours.
        r.massFlow = kd * areaM2 * (r.relieving * 100000)
            * std::sqrt(k * (m / 1000) / (z * kGasConstant * kelvin)) * ck * 3600;
    }
    return r;
}

} // namespace psv
