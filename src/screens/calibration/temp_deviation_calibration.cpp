/*
 * Turns a reference temperature and a reading into a deviation record, judges the record against
 * an optional tolerance, and condenses a list of records into statistics and display texts. Data
 * runs from expectedSensorOutput through makeRecord to verdict, statistics and recordTexts. The
 * functions share no state; a reference value that cannot be had travels as not-a-number from the
 * thermocouple lookup into the record.
 */
#include "screens/calibration/temp_deviation_calibration.h"

#include "core/compare.h"
#include "core/decimal_text.h"
#include "screens/measurement/pt100.h"
#include "screens/measurement/thermocouple_converter.h"

#include <cmath>
#include <limits>

namespace temp_deviation {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double thermocouple(QStringView letter, double t)
{
    // An empty lookup result becomes not-a-number, so makeRecord still builds a record, with
    // deviation and percentage not-a-number too, and an active tolerance fails it.
    return thermocouple::ThermocoupleConverter::temperatureToMillivolt(letter, t).value_or(kNaN);
}

} // namespace

QString outputUnit(SensorType type)
{
    switch (type) {
    case SensorType::pt100:
    case SensorType::pt1000: return u"Ω"_qs;
    case SensorType::custom: return {};
    default: return u"mV"_qs;
    }
}

QString outputHint(SensorType type)
{
    switch (type) {
    case SensorType::pt100: return u"109.73"_qs;
    case SensorType::pt1000: return u"1097.3"_qs;
    case SensorType::custom: return u"1234.5"_qs;
    default: return u"2.345"_qs;
    }
}

double expectedSensorOutput(SensorType type, double t)
{
    switch (type) {
    case SensorType::pt100: return Pt100Converter::callendarVanDusen(t, 100);
    case SensorType::pt1000: return Pt100Converter::callendarVanDusen(t, 1000);
    case SensorType::tcK: return thermocouple(u"K", t);
    case SensorType::tcJ: return thermocouple(u"J", t);
    case SensorType::tcE: return thermocouple(u"E", t);
    case SensorType::tcS: return thermocouple(u"S", t);
    case SensorType::custom: return t;
    }
    return kNaN;
}

CalDeviationRecord makeRecord(SensorType type, double ref, double measured)
{
    // Custom type, reference 50, reading 51: expected 50, deviation 1, percentage 1 / 50 * 100 =
    // 2. At reference 0 the deviation is the full reading and only the percentage is set to 0.
    const double expected = expectedSensorOutput(type, ref);
    const double deviation = measured - expected;
    // A division by an expected output of zero gives 0 %; not-a-number stays.
    const double percent = std::isnan(expected) || std::fabs(expected) >= 1e-12 ? deviation / expected * 100 : 0;
    return {ref, measured, expected, deviation, percent};
}

std::optional<double> readNumber(const QString &text)
{
    return core::parseDecimalComma(text);
}

bool toleranceActive(std::optional<double> tolerance)
{
    // An infinite tolerance would pass every reading: it counts as none.
    return tolerance && std::isfinite(*tolerance) && *tolerance > 0;
}

Verdict verdict(const CalDeviationRecord &record, std::optional<double> tolerance)
{
    if (!toleranceActive(tolerance))
        return Verdict::none;
    return core::lessOrEqual12(std::fabs(record.deviation), *tolerance) ? Verdict::pass : Verdict::fail;
}

Statistics statistics(const std::vector<CalDeviationRecord> &records)
{
    Statistics s{0, 0, 0};
    if (records.empty())
        return s;
    double maxAbs = std::fabs(records.front().deviation);
    double sum = 0;
    for (const CalDeviationRecord &r : records) {
        // std::max(maxAbs, a) alone would drop a not-a-number in a, since a comparison with it is
        // false; hence the test of both values.
        const double a = std::fabs(r.deviation);
        // Not-a-number carries through, as in ordinary arithmetic.
        maxAbs = std::isnan(maxAbs) || std::isnan(a) ? kNaN : std::max(maxAbs, a);
        sum += r.deviation;
    }
    const double n = double(records.size());
    s.maxAbs = maxAbs;
    s.average = sum / n;
    // A single record keeps sigma 0, because n - 1 would be zero. Deviations 1 and 3 give average
    // 2, squares 2 and sigma sqrt(2 / 1), about 1.4142.
    if (records.size() >= 2) {
        double squares = 0;
        for (const CalDeviationRecord &r : records)
            squares += (r.deviation - s.average) * (r.deviation - s.average);
        s.sigma = std::sqrt(squares / (n - 1));
    }
    return s;
}

QStringList recordTexts(const CalDeviationRecord &r)
{
    return {core::toFixed(r.refTempC, 2), core::toFixed(r.measured, 4), core::toFixed(r.expected, 4),
            core::toFixed(r.deviation, 4), core::toFixed(r.deviationPercent, 2)};
}

QString reportFileName(const QString &sensorName)
{
    QString name = sensorName;
    name.replace(u' ', u'_').replace(u'/', u'_');
    return u"calibration_"_qs + name + u".pdf"_qs;
}

QString reportDateTime(const QDateTime &local, int microseconds)
{
    QString text = local.toString(u"yyyy-MM-dd HH:mm:ss.zzz"_qs);
    // Only the part below a millisecond is added, as zzz already shows the rest: 45 and 120045
    // both add "045", 120000 adds nothing.
    if (microseconds % 1000 != 0)
        text += QString::number(microseconds % 1000).rightJustified(3, u'0');
    return text;
}

} // namespace temp_deviation
