/*
 * Holds the fixed tables for gases and signal types and the arithmetic of the gas detector sheet,
 * with no widgets. The stored gas text, such as "CH4 (%LEL)", is the key: unit, presets and zero
 * gas are all derived from it, while gasLabel() is for display alone. calibrate() returns its
 * outcome as a note plus optional numbers, which stay unset where no line can be found.
 */
#include "screens/calibration/gas_detector_calibration.h"

#include "core/compare.h"
#include "core/decimal_text.h"
#include "screens/calibration/calibration_numbers.h"

#include <algorithm>
#include <cmath>

namespace gas_detector {

QString signalUnit(SignalType type)
{
    switch (type) {
    case SignalType::mA:
        return u"mA"_qs;
    case SignalType::Volt:
        return u"V"_qs;
    case SignalType::mVV:
        return u"mV"_qs;
    }
    return {};
}

std::array<double, 3> quickPoints(SignalType type)
{
    // The start, middle and end of each range, as in 4, 12 and 20 for mA.
    switch (type) {
    case SignalType::mA:
        return {4, 12, 20};
    case SignalType::Volt:
        return {0, 2.5, 5};
    case SignalType::mVV:
        return {0, 50, 100};
    }
    return {};
}

QStringList gasOptions()
{
    return {u"CO (ppm)"_qs, u"H2S (ppm)"_qs, u"CH4 (%LEL)"_qs, u"CH4 (%Vol)"_qs, u"O2 (%Vol)"_qs};
}

QString gasLabel(const QString &gas)
{
    // replace() changes a string in place, so it works on a copy; the stored text keeps its plain
    // digits, which the comparisons in the functions below rely on.
    return QString(gas).replace(u"H2S"_qs, u"H₂S"_qs).replace(u"CH4"_qs, u"CH₄"_qs).replace(u"O2"_qs, u"O₂"_qs);
}

QString gasUnit(const QString &gas)
{
    // The name settles the unit for CO, H2S and O2. CH4 comes in two units, so its options are
    // told apart by the text in the brackets.
    if (gas.startsWith(u"CO") || gas.startsWith(u"H2S"))
        return u"ppm"_qs;
    if (gas.startsWith(u"O2"))
        return u"%Vol"_qs;
    if (gas.contains(u"%LEL"))
        return u"%LEL"_qs;
    if (gas.contains(u"%Vol"))
        return u"%Vol"_qs;
    return u"ppm"_qs;
}

QStringList presets(const QString &gas)
{
    if (gas == u"CO (ppm)")
        return {u"50"_qs, u"100"_qs, u"200"_qs, u"500"_qs};
    if (gas == u"H2S (ppm)")
        return {u"10"_qs, u"25"_qs, u"50"_qs};
    if (gas == u"CH4 (%LEL)")
        return {u"20"_qs, u"40"_qs, u"50"_qs};
    if (gas == u"CH4 (%Vol)")
        return {u"1"_qs, u"2.5"_qs, u"5"_qs};
    if (gas == u"O2 (%Vol)")
        return {u"18.0"_qs, u"20.9"_qs};
    return {};
}

QString zeroGasFor(const QString &gas)
{
    return gas.startsWith(u"O2") ? u"20.9"_qs : u"0"_qs;
}

Calibration calibrate(Point zero, Point span, std::optional<Point> third)
{
    Calibration c;
    if (third) {
        const Point p[3] = {zero, span, *third};
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (const Point &q : p) {
            sx += q.signal;
            sy += q.gas;
            sxx += q.signal * q.signal;
            sxy += q.signal * q.gas;
        }
        // Zero, apart from rounding, when all three signals are equal: 4, 12 and 20 give 3 · 560 −
        // 36² = 384, while 4 three times gives 0. The result then carries only the note.
        const double den = 3 * sxx - sx * sx;
        if (std::abs(den) < 1e-12) {
            c.note = Note::Unsolvable;
            return c;
        }
        const double a = (3 * sxy - sx * sy) / den;
        const double b = (sy - a * sx) / 3;
        const double mean = sy / 3;
        double ssTot = 0, ssRes = 0;
        for (const Point &q : p) {
            ssTot += (q.gas - mean) * (q.gas - mean);
            const double r = q.gas - (a * q.signal + b);
            ssRes += r * r;
        }
        // Three equal gas values give a total of zero; the fit then counts as 1 instead of
        // dividing by it.
        const double r2 = ssTot > 0 ? 1 - ssRes / ssTot : 1;
        c.slope = a;
        c.offset = b;
        // Rounding can push the value just outside 0 to 1. NaN is passed on, so that fmt() shows
        // the dash.
        c.r2 = std::isnan(r2) ? r2 : std::clamp(r2, 0.0, 1.0);
        c.note = Note::ThreePoint;
        return c;
    }
    const double dx = span.signal - zero.signal;
    if (std::abs(dx) < 1e-9) {
        c.note = Note::SameSignal;
        return c;
    }
    // Gas 0 at signal 4 and gas 50 at signal 20 give a slope of 50 / 16 = 3.125 and an offset of
    // −12.5. r2 stays unset with two points.
    const double a = (span.gas - zero.gas) / dx;
    c.slope = a;
    c.offset = zero.gas - a * zero.signal;
    c.note = Note::TwoPoint;
    return c;
}

Verdict bumpVerdict(const QString &measured, const QString &alarm1, const QString &alarm2)
{
    const std::optional<double> m = calibration::readNumber(measured);
    const std::optional<double> a1 = calibration::readNumber(alarm1);
    const std::optional<double> a2 = calibration::readNumber(alarm2);
    if (!m || !a1 || !a2 || !std::isfinite(*m) || !std::isfinite(*a1) || !std::isfinite(*a2))
        return Verdict::None;
    // Alarm 2 is tested before alarm 1: with alarms at 20 and 50, a reading of 55 would otherwise
    // stop at Alarm1. A reading of 30 gives Alarm1 and 10 gives Fail.
    if (!core::less12(*m, *a2))
        return Verdict::Alarm2;
    if (!core::less12(*m, *a1))
        return Verdict::Alarm1;
    return Verdict::Fail;
}

QString fmt(double v, int decimals)
{
    return core::fixedOrDash(v, decimals, core::kLongDash);
}

} // namespace gas_detector
