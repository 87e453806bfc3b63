#pragma once

// The pressure and level alarm switch sheet: each alarm's error and hysteresis against its set
// point, in the device unit and in percent of the span, with summary statistics.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace alarm_switch {

enum class AlarmMeasureType { pressure, level };

// The four templates, the same strings in every language.
const QStringList &templates();
// The alarm names a template adds; none for any other text.
QStringList templateAlarms(const QString &templateName);

// One input row as typed.
struct RowText
{
    QString name, set, on, off;
};

struct AlarmResult
{
    QString name;
    double setValue = 0;
    double onValue = 0;
    std::optional<double> offValue;
    double error = 0;
    double errorPct = 0;
    std::optional<double> hys;
    std::optional<double> hysPct;
};

struct Summary
{
    double maxAbsErrPct = 0;
    double meanAbsErrPct = 0;
    double maxHysteresisPct = 0;
    double maxHysteresis = 0;
};

// alarm_msg_28, alarm_msg_29 and alarm_msg_30.
enum class Failure { None, SpanMissing, SpanNotIncreasing, NoAlarm };

struct Outcome
{
    Failure failure = Failure::None;
    std::vector<AlarmResult> results;
    Summary summary;
};

// A number: trimmed, a comma read as the decimal point; "NaN" and "Infinity" read; nothing
// when empty or unreadable.
std::optional<double> parse(const QString &text);

// Rows without a name, a SET or an ON value are left out.
Outcome calculate(const QString &spanMin, const QString &spanMax, const std::vector<RowText> &rows);

// Two decimals with a decimal comma.
QString fmt2(double value);

} // namespace alarm_switch
