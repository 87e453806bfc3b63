#include "screens/calibration/alarm_switch_calibration.h"

#include "core/decimal_text.h"
#include "screens/calibration/calibration_numbers.h"

#include <cmath>

namespace alarm_switch {

const QStringList &templates()
{
    static const QStringList list{u"LAL / LAH"_qs, u"LALL / LAHH"_qs, u"PAL / PAH"_qs, u"ALL"_qs};
    return list;
}

QStringList templateAlarms(const QString &name)
{
    if (name == u"LAL / LAH")
        return {u"LAL"_qs, u"LAH"_qs};
    if (name == u"LALL / LAHH")
        return {u"LALL"_qs, u"LAHH"_qs};
    if (name == u"PAL / PAH")
        return {u"PAL"_qs, u"PAH"_qs};
    if (name == u"ALL")
        return {u"LAL"_qs, u"LAH"_qs, u"LALL"_qs, u"LAHH"_qs, u"PAL"_qs, u"PAH"_qs};
    return {};
}

std::optional<double> parse(const QString &text)
{
    return calibration::readNumber(text);
}

Outcome calculate(const QString &spanMinText, const QString &spanMaxText, const std::vector<RowText> &rows)
{
    const std::optional<double> spanMin = parse(spanMinText);
    const std::optional<double> spanMax = parse(spanMaxText);
    if (!spanMin || !spanMax)
        return {Failure::SpanMissing, {}, {}};
    const double span = *spanMax - *spanMin;
    // A span that is not a number passes.
    if (span <= 0)
        return {Failure::SpanNotIncreasing, {}, {}};

    Outcome out;
    for (const RowText &row : rows) {
        const QString name = row.name.trimmed();
        if (name.isEmpty())
            continue;
        const std::optional<double> set = parse(row.set);
        const std::optional<double> on = parse(row.on);
        if (!set || !on)
            continue;
        AlarmResult r;
        r.name = name;
        r.setValue = *set;
        r.onValue = *on;
        r.offValue = parse(row.off);
        if (r.offValue) {
            const double d = std::fabs(*on - *r.offValue);
            if (d > 0) {
                r.hys = d;
                r.hysPct = d / span * 100;
            }
        }
        r.error = *on - *set;
        r.errorPct = (*on - *set) / span * 100;
        out.results.push_back(r);
    }
    if (out.results.empty())
        return {Failure::NoAlarm, {}, {}};

    Summary &s = out.summary;
    double sum = 0;
    for (const AlarmResult &r : out.results) {
        const double abs = std::fabs(r.errorPct);
        if (abs > s.maxAbsErrPct)
            s.maxAbsErrPct = abs;
        sum += abs;
        if (r.hysPct && *r.hysPct > s.maxHysteresisPct)
            s.maxHysteresisPct = *r.hysPct;
        if (r.hys && *r.hys > s.maxHysteresis)
            s.maxHysteresis = *r.hys;
    }
    s.meanAbsErrPct = sum / double(out.results.size());
    return out;
}

QString fmt2(double value)
{
    return core::toFixedComma(value, 2);
}

} // namespace alarm_switch
