#include "screens/electric/compensation_calculator.h"
#include "core/compare.h"

#include "core/decimal_text.h"
#include "core/units.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <limits>
#include <tuple>

namespace compensation {

namespace {

constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kGrid = 0.5;
constexpr int kNoRoute = 1 << 30;

bool atLeast(double value, double bound)
{
    return core::roundTo12Significant(value) >= bound;
}

} // namespace

core::FieldRule ruleOf(QString Inputs::*field)
{
    return field == &Inputs::vLine || field == &Inputs::freq ? core::FieldRule::positive() : core::FieldRule::finite();
}

bool refused(const Inputs &in, QString Inputs::*field)
{
    const std::optional<double> v = core::parseUnitValue(in.*field);
    return v && !ruleOf(field).holds(*v);
}

const std::vector<double> &stdSizes()
{
    static const std::vector<double> sizes{12.5, 25, 50, 75, 100};
    return sizes;
}

double num(const QString &text)
{
    return core::parseUnitValue(text).value_or(0.0);
}

double clampCos(double x)
{
    if (std::isnan(x))
        return x;
    return std::clamp(x, 0.0, 1.0);
}

double tanPhiFromCos(double x)
{
    const double c = clampCos(x);
    if (c > 0)
        return std::tan(std::acos(c));
    return std::numeric_limits<double>::infinity();
}

double degFromCos(double x)
{
    return std::acos(clampCos(x)) * 180.0 / std::numbers::pi;
}

double calcQcFromPAndCos(double p, double cos1, double cos2)
{
    if (!(p > 0))
        return 0;
    const double t1 = tanPhiFromCos(cos1);
    const double t2 = tanPhiFromCos(cos2);
    if (std::isfinite(t1) && std::isfinite(t2))
        return p * (t1 - t2);
    return 0;
}

PqRecord calcFromPQ(double p, double q, double cosTarget)
{
    if (p == 0 && q == 0)
        return {};
    PqRecord r;
    r.s = std::sqrt(p * p + q * q);
    r.cosMag = r.s == 0 ? 0 : std::abs(p) / r.s;
    double t = tanPhiFromCos(cosTarget);
    if (!std::isfinite(t))
        t = 0;
    r.qTargetMag = std::abs(p) * t;
    r.p = p;
    r.q = q;
    return r;
}

ReactiveNature natureOf(double q)
{
    if (q > 1e-9)
        return ReactiveNature::inductive;
    if (q < -1e-9)
        return ReactiveNature::capacitive;
    return ReactiveNature::neutral;
}

double calcCapCurrentA(double kvar, double vLine, PhaseMode phase)
{
    if (!(vLine > 0))
        return 0;
    const double q = std::abs(kvar);
    return phase == PhaseMode::threePhase ? q * 1000 / (kSqrt3 * vLine) : q * 1000 / vLine;
}

double calcCapUfPerPhase(double kvar, double vLine, double freq, CapConnection conn)
{
    if (!(vLine > 0) || !(freq > 0))
        return 0;
    const double q = std::abs(kvar);
    const double omega = kTwoPi * freq;
    const double v = conn == CapConnection::delta ? vLine : vLine / kSqrt3;
    return q * 1000 / (3 * v * v * omega) * 1000000;
}

std::optional<int> stepLimit(double count)
{
    if (!std::isfinite(count))
        return std::nullopt;
    return int(std::clamp(std::round(count), 1.0, 24.0));
}

std::vector<double> calcStepList(double total, int count, double minStep, StepScheme scheme)
{
    const double a = std::abs(total);
    const int n = std::clamp(count, 1, 24);
    const double b = std::abs(minStep);
    if (scheme == StepScheme::equal)
        return std::vector<double>(std::size_t(n), a / n);
    static const int pattern12248[8] = {1, 2, 2, 4, 8, 16, 32, 64};
    static const int pattern11224[8] = {1, 1, 2, 2, 4, 8, 16, 32};
    const int *pattern = scheme == StepScheme::binary12248 ? pattern12248 : pattern11224;
    std::vector<double> steps;
    double sum = 0;
    for (int k = 0; k < n; ++k) {
        steps.push_back(pattern[k % 8] * b);
        sum += steps.back();
    }
    if (a > 0 && sum > 0)
        for (double &s : steps)
            s *= a / sum;
    return steps;
}

std::optional<OptimResult> optimizeStandardSteps(int limit, double target)
{
    const double t = std::abs(target);
    if (!std::isfinite(t) || t > kMaxOptimTarget)
        return std::nullopt;
    OptimResult result;
    if (t == 0) {
        result.diff = t;
        result.note = OptimNote::zero;
        return result;
    }
    std::vector<double> sizes = stdSizes();
    std::sort(sizes.begin(), sizes.end());
    std::vector<int> units;
    for (double s : sizes)
        units.push_back(int(std::round(s / kGrid)));
    const long goal = long(std::round(t / kGrid));
    const double bound = std::max(1.25 * t, t + 3 * sizes.back());
    const int n = int(std::round(bound / kGrid));

    std::vector<int> best(std::size_t(n) + 1, kNoRoute);
    std::vector<int> pred(std::size_t(n) + 1, -1);
    std::vector<int> sizeIndex(std::size_t(n) + 1, -1);
    best[0] = 0;
    for (int s = 0; s <= n; ++s) {
        const int c = best[std::size_t(s)];
        if (c > limit)
            continue;
        for (std::size_t j = 0; j < units.size(); ++j) {
            const int to = s + units[j];
            if (to <= n && c + 1 <= limit && c + 1 < best[std::size_t(to)]) {
                best[std::size_t(to)] = c + 1;
                pred[std::size_t(to)] = s;
                sizeIndex[std::size_t(to)] = int(j);
            }
        }
    }

    int chosen = 0;
    auto key = [&](int s) {
        const long distance = std::labs(s - goal);
        const long over = s >= goal ? s - goal : 0;
        return std::make_tuple(distance, best[std::size_t(s)], over);
    };
    for (int s = 1; s <= n; ++s) {
        const int c = best[std::size_t(s)];
        if (c == kNoRoute || c > limit)
            continue;
        if (key(s) < key(chosen))
            chosen = s;
    }
    for (int s = chosen; s > 0; s = pred[std::size_t(s)])
        result.picked.push_back(sizes[std::size_t(sizeIndex[std::size_t(s)])]);
    std::sort(result.picked.begin(), result.picked.end());
    result.sum = chosen * kGrid;
    result.diff = std::abs(result.sum - t);
    if (core::roundTo12Significant(result.diff) <= 0.01)
        result.note = OptimNote::perfect;
    else if (result.sum >= t)
        result.note = OptimNote::over;
    else
        result.note = OptimNote::under;
    return result;
}

double calcTuningFreq(double freq, double detunePct)
{
    if (freq > 0 && detunePct > 0)
        return freq * std::sqrt(1 / (detunePct / 100));
    return 0;
}

std::optional<CapVoltage> recommendCapVoltage(double vLine, double thdi, double thdv, double detunePct)
{
    if (!std::isfinite(vLine) || !std::isfinite(thdi) || !std::isfinite(thdv) || !std::isfinite(detunePct))
        return std::nullopt;
    if (atLeast(vLine, 440))
        return CapVoltage::v480;
    if (atLeast(thdi, 10) || atLeast(thdv, 5) || detunePct > 0)
        return CapVoltage::v440;
    return CapVoltage::v400;
}

DetuneAdvice detuneAdvice(double thdi, double thdv, double detunePct)
{
    return {atLeast(thdi, 10) || atLeast(thdv, 5), detunePct > 0};
}

QString fmt(int decimals, double x)
{
    return core::fixedOrDash(x, decimals);
}

QString joinPlus(const std::vector<double> &values, int decimals)
{
    if (values.empty())
        return u"-"_qs;
    QStringList parts;
    for (double v : values)
        parts << fmt(decimals, v);
    return parts.join(u"  +  "_qs);
}

QString stdSizesText()
{
    QStringList parts;
    for (double s : stdSizes())
        parts << core::shortestDecimal(s);
    return parts.join(u", "_qs);
}

namespace {

// What a refused field withholds: every figure computed from it.
void withhold(const Inputs &in, Figures &f)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const auto is = [&in](QString Inputs::*field) { return refused(in, field); };
    if (is(&Inputs::vLine)) {
        f.v = f.capCurrent = f.selectionCurrent = f.ufPerPhase = nan;
        f.capVoltage.reset();
    }
    if (is(&Inputs::freq))
        f.f = f.ufPerPhase = f.tuningFreq = nan;
    if (is(&Inputs::p) || is(&Inputs::cos1) || is(&Inputs::cos2))
        f.requiredQc = nan;
    if (is(&Inputs::cos1))
        f.phi1Deg = nan;
    if (is(&Inputs::cos2))
        f.phi2Deg = nan;
    if (is(&Inputs::pqP) || is(&Inputs::pqQ) || is(&Inputs::pqCos)) {
        f.pq = {nan, nan, nan, nan, nan};
        f.suggestedQc = f.netQ = nan;
        f.pqWithheld = true;
    }
    if (is(&Inputs::curKvar))
        f.capCurrent = f.selectionCurrent = nan;
    if (is(&Inputs::selFactor))
        f.selectionCurrent = nan;
    if (is(&Inputs::ufKvar))
        f.ufPerPhase = nan;
    if (is(&Inputs::stepTotal) || is(&Inputs::stepCount) || is(&Inputs::minStep)) {
        f.stepList.clear();
        f.stepListTotal = nan;
    }
    if (is(&Inputs::stepTotal) || is(&Inputs::stepCount))
        f.optim.reset();
    if (is(&Inputs::stepCount))
        f.stepLimit.reset();
    if (is(&Inputs::detune))
        f.tuningFreq = nan;
    if (is(&Inputs::detune) || is(&Inputs::thdi) || is(&Inputs::thdv)) {
        f.capVoltage.reset();
        f.adviceWithheld = true;
    }
}

} // namespace

Figures compute(const Inputs &in, bool limitSuggestedQc)
{
    Figures f;
    f.v = num(in.vLine);
    f.f = num(in.freq);
    const double cos1 = num(in.cos1);
    const double cos2 = num(in.cos2);
    f.requiredQc = calcQcFromPAndCos(num(in.p), cos1, cos2);
    f.phi1Deg = degFromCos(cos1);
    f.phi2Deg = degFromCos(cos2);

    f.pq = calcFromPQ(num(in.pqP), num(in.pqQ), num(in.pqCos));
    f.presentNature = natureOf(f.pq.q);
    f.suggestedQc = f.presentNature == ReactiveNature::inductive ? std::max(0.0, f.pq.q - f.pq.qTargetMag) : 0.0;
    if (std::isnan(f.pq.q - f.pq.qTargetMag) && f.presentNature == ReactiveNature::inductive)
        f.suggestedQc = std::numeric_limits<double>::quiet_NaN();
    if (limitSuggestedQc && f.suggestedQc > kReportQcLimit)
        f.suggestedQc = kReportQcLimit;
    f.netQ = f.pq.q - f.suggestedQc;
    f.resultingNature = natureOf(f.netQ);

    f.capCurrent = calcCapCurrentA(num(in.curKvar), f.v, in.phase);
    const double factor = num(in.selFactor);
    f.selectionCurrent = f.capCurrent > 0 && factor > 0 ? f.capCurrent * factor : 0;
    f.ufPerPhase = in.phase == PhaseMode::threePhase ? calcCapUfPerPhase(num(in.ufKvar), f.v, f.f, in.conn) : 0;

    const double total = num(in.stepTotal);
    f.stepTarget = std::abs(total);
    f.stepLimit = stepLimit(num(in.stepCount));
    if (f.stepLimit) {
        f.stepList = calcStepList(total, *f.stepLimit, num(in.minStep), in.scheme);
        for (double s : f.stepList)
            f.stepListTotal += s;
        f.optim = optimizeStandardSteps(*f.stepLimit, total);
    } else {
        f.stepListTotal = std::numeric_limits<double>::quiet_NaN();
    }

    const double p = num(in.detune);
    const double thdi = num(in.thdi);
    const double thdv = num(in.thdv);
    f.tuningFreq = calcTuningFreq(f.f, p);
    f.capVoltage = recommendCapVoltage(f.v, thdi, thdv, p);
    f.advice = detuneAdvice(thdi, thdv, p);
    withhold(in, f);
    return f;
}

} // namespace compensation
