#pragma once

// Dead-time measurement: a stopwatch from the step to the response mark, or typed step and
// response times; the optional time constant τ and transmitter damping; the classification.

#include "core/units.h"

#include <QString>
#include <QTime>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace dead_time {

// Durations are signed whole microseconds.
using Micros = qint64;

// A monotonic time source in microseconds.
using MonotonicClock = std::function<Micros()>;
// The local time of day.
using WallClock = std::function<QTime()>;

MonotonicClock steadyClock();
WallClock localTimeOfDay();

// A stopwatch over a monotonic clock: start, stop (pause), reset, the running flag and the reading.
class Stopwatch
{
public:
    explicit Stopwatch(MonotonicClock clock);

    void start();
    void stop();
    // Back to zero; a running stopwatch keeps running from zero.
    void reset();
    bool isRunning() const { return m_running; }
    Micros elapsed() const;

private:
    MonotonicClock m_clock;
    Micros m_accumulated = 0;
    Micros m_startedAt = 0;
    bool m_running = false;
};

// A duration in seconds: truncated toward zero to whole milliseconds, then divided by 1000.
double toSeconds(Micros duration);

// (t1 - t0) × 1000 ms to the nearest millisecond, halves away from zero; nothing when either
// text has no finite value or the difference does not fit a 64-bit count of microseconds.
std::optional<Micros> manualDeadTime(const QString &t0Text, const QString &t1Text);
// The stopwatch dead time: the response mark minus the step mark, when both are set.
std::optional<Micros> stopwatchDeadTime(std::optional<Micros> t0, std::optional<Micros> t1);

// τ while its switch is on and its text reads as a finite number above 0.
std::optional<double> tauSeconds(bool useTau, const QString &text);
// The damping while its switch is on and its text reads as a finite number not below 0.
std::optional<double> dampingSeconds(bool useDamping, const QString &text);
// max(L - damping, 0) in seconds (no damping counts as 0); nothing without L.
std::optional<double> correctedSeconds(std::optional<Micros> deadTime, std::optional<double> damping);

enum class Risk { None, Low, Medium, High };
struct Classification
{
    Risk risk = Risk::None;
    bool byRatio = false; // judged on L/τ rather than on seconds
};
// Short below 2 s, medium below 10 s, long from 10 s on; with τ: good below 0.2, caution below
// 0.6, hard from 0.6 on. A value on a threshold falls into the higher class.
Classification classify(std::optional<Micros> deadTime, std::optional<double> tau);

// "mm:ss.hh", or "h:mm:ss.hh" from an hour on, with a "-" before a negative duration.
QString fmtDuration(Micros duration);
// "hh:mm:ss", "—" when absent.
QString fmtWall(const std::optional<QTime> &time);
// The report's fixed units: "sn", "dk", "saat".
core::TimeUnitWords reportTimeUnits();
// Seconds in a human unit: "12.34 sn", "1.50 dk", "1.50 saat" in the report's units; "—" when
// not finite.
QString prettySeconds(double seconds, const core::TimeUnitWords &units = reportTimeUnits());

} // namespace dead_time
