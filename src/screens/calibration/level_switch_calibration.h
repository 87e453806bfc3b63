#pragma once

// The level switch sheet: trip point deviations of a point level switch against its data sheet,
// in millimetres and in percent of the tank height, the switching hysteresis and the advice.

#include <QDateTime>
#include <QString>

#include <vector>

namespace level_switch {

enum class LevelSwitchType { magneticFloat, tuningFork, capacitive, conductive };

// The field texts as typed, with their start values.
struct Inputs
{
    QString tankHeight = u"2.000"_qs;
    QString expectedOn = u"1.500"_qs;
    QString expectedOff = u"1.400"_qs;
    QString measuredOn = u"1.490"_qs;
    QString measuredOff = u"1.390"_qs;
};

struct Result
{
    double errOnMm = 0;
    double errOffMm = 0;
    double errOnPct = 0;
    double errOffPct = 0;
    double maxAbsErrPct = 0;
    double meanAbsErrPct = 0;
    double hysteresisMm = 0;
    double hysteresisPct = 0;
};

// sw_msg_31 (the tank height) or sw_msg_32 (a level).
enum class Failure { None, TankHeight, Levels };

struct Outcome
{
    Failure failure = Failure::None;
    Result result;
};

// The height must be above zero and every level readable; a value that is not finite, typed or
// computed, gives no result (its message instead).
Outcome calculate(const Inputs &inputs);

// Millimetres with 1 decimal and percentages with 2, the decimal point written as a comma.
QString fmtMm(double value);
QString fmtPct(double value);

// The advice lines' catalogue texts, sw_adv_1 to sw_adv_14 in order.
using AdviceTexts = std::vector<QString>;

// The advice block: every line ends with a line feed; its numbers use the decimal comma.
QString feedback(const Result &result, LevelSwitchType type, const AdviceTexts &texts);

// dd.MM.yyyy HH:mm
QString formatNow(const QDateTime &now);

} // namespace level_switch
