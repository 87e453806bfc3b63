/*
 * Turns two marks in time, timed by a stopwatch or typed as seconds, into a signed dead time in
 * microseconds, then into a risk class and display text. L comes from stopwatchDeadTime or
 * manualDeadTime, goes with the optional τ to classify and with the optional damping to
 * correctedSeconds. An empty optional stands for a missing or unusable value and passes through
 * these steps in place of an error. Judging and correcting both use toSeconds, so they work on
 * whole milliseconds.
 */
#include "screens/process/dead_time.h"

#include "core/compare.h"
#include "core/decimal_text.h"
#include "screens/process/process_page_parts.h"

#include <QElapsedTimer>

#include <cmath>
#include <limits>

namespace dead_time {

MonotonicClock steadyClock()
{
    // The timer is static, so copies of the returned function share one origin, the first call.
    // Only differences between readings carry meaning.
    return [] {
        static QElapsedTimer timer = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return Micros(timer.nsecsElapsed() / 1000);
    };
}

WallClock localTimeOfDay()
{
    return [] { return QTime::currentTime(); };
}

Stopwatch::Stopwatch(MonotonicClock clock)
    : m_clock(std::move(clock))
{
}

void Stopwatch::start()
{
    // A second start must not move m_startedAt, or the stretch already running would be lost.
    if (m_running)
        return;
    m_startedAt = m_clock();
    m_running = true;
}

void Stopwatch::stop()
{
    if (!m_running)
        return;
    m_accumulated += m_clock() - m_startedAt;
    m_running = false;
}

void Stopwatch::reset()
{
    m_accumulated = 0;
    if (m_running)
        m_startedAt = m_clock();
}

Micros Stopwatch::elapsed() const
{
    return m_accumulated + (m_running ? m_clock() - m_startedAt : 0);
}

double toSeconds(Micros duration)
{
    // The first division is on integers: 1,999,999 µs gives 1999 ms and then 1.999 s.
    return double(duration / 1000) / 1000;
}

std::optional<Micros> manualDeadTime(const QString &t0Text, const QString &t1Text)
{
    const auto t0 = process::readNumber(t0Text);
    const auto t1 = process::readNumber(t1Text);
    if (!t0 || !t1 || !std::isfinite(*t0) || !std::isfinite(*t1))
        return std::nullopt;
    // Typed 1.2 and 3.45 give 2250 ms, so 2,250,000 µs. A t1 before t0 gives a negative result.
    const double ms = std::round((*t1 - *t0) * 1000);
    // Beyond about 292,000 years a count of microseconds no longer fits 64 bits.
    constexpr double kLimitMs = double(std::numeric_limits<Micros>::max() / 1000 - 1);
    // Two finite inputs can still have an infinite difference, and casting a double that is out of
    // range is undefined, so this test must come before the cast.
    if (!std::isfinite(ms) || std::abs(ms) > kLimitMs)
        return std::nullopt;
    return Micros(ms) * 1000;
}

std::optional<Micros> stopwatchDeadTime(std::optional<Micros> t0, std::optional<Micros> t1)
{
    if (!t0 || !t1)
        return std::nullopt;
    return *t1 - *t0;
}

std::optional<double> tauSeconds(bool useTau, const QString &text)
{
    if (!useTau)
        return std::nullopt;
    const auto v = process::readNumber(text);
    // Zero is refused because τ is used as a divisor in classify.
    if (!v || !std::isfinite(*v) || *v <= 0)
        return std::nullopt;
    return v;
}

std::optional<double> dampingSeconds(bool useDamping, const QString &text)
{
    if (!useDamping)
        return std::nullopt;
    const auto v = process::readNumber(text);
    if (!v || !std::isfinite(*v) || *v < 0)
        return std::nullopt;
    return v;
}

std::optional<double> correctedSeconds(std::optional<Micros> deadTime, std::optional<double> damping)
{
    if (!deadTime)
        return std::nullopt;
    const double corrected = toSeconds(*deadTime) - damping.value_or(0);
    return corrected < 0 ? 0.0 : corrected;
}

Classification classify(std::optional<Micros> deadTime, std::optional<double> tau)
{
    if (!deadTime)
        return {};
    const double l = toSeconds(*deadTime);
    // A usable τ replaces the limits in seconds: L of 1 s alone is Low, but with τ of 2 s the
    // ratio 0.5 is Medium.
    if (tau) {
        const double ratio = l / *tau;
        if (core::less12(ratio, 0.2))
            return {Risk::Low, true};
        if (core::less12(ratio, 0.6))
            return {Risk::Medium, true};
        return {Risk::High, true};
    }
    if (core::less12(l, 2))
        return {Risk::Low, false};
    if (core::less12(l, 10))
        return {Risk::Medium, false};
    return {Risk::High, false};
}

namespace {

QString two(qint64 v)
{
    return QString::number(v).rightJustified(2, u'0');
}

} // namespace

QString fmtDuration(Micros duration)
{
    const qint64 ms = duration / 1000;
    // The sign is taken from whole milliseconds, so -500 µs shows no minus.
    const QString sign = ms < 0 ? u"-"_qs : QString();
    // The magnitude of the most negative count fits once it is in milliseconds.
    const qint64 abs = ms < 0 ? -ms : ms;
    const qint64 totalSeconds = abs / 1000;
    const qint64 hours = totalSeconds / 3600;
    const qint64 minutes = (totalSeconds % 3600) / 60;
    const qint64 seconds = totalSeconds % 60;
    const qint64 hundredths = (abs % 1000) / 10;
    // 3,723,450,000 µs is 3723 s and 450 ms, shown as 01:02:03.45. The last digit of the
    // milliseconds is dropped, not rounded.
    if (hours > 0)
        return sign + two(hours) + u':' + two(minutes) + u':' + two(seconds) + u'.' + two(hundredths);
    return sign + two(minutes) + u':' + two(seconds) + u'.' + two(hundredths);
}

QString fmtWall(const std::optional<QTime> &time)
{
    if (!time)
        return u"—"_qs;
    return two(time->hour()) + u':' + two(time->minute()) + u':' + two(time->second());
}

core::TimeUnitWords reportTimeUnits()
{
    return {u"sn"_qs, u"dk"_qs, u"saat"_qs};
}

QString prettySeconds(double seconds, const core::TimeUnitWords &units)
{
    if (!std::isfinite(seconds))
        return u"—"_qs;
    // 5400 s passes both limits as 90 minutes and reads 1.50 hours. Negative values stay in
    // seconds.
    if (seconds < 60)
        return core::toFixed(seconds, 2) + u' ' + units.seconds;
    const double minutes = seconds / 60;
    if (minutes < 60)
        return core::toFixed(minutes, 2) + u' ' + units.minutes;
    return core::toFixed(minutes / 60, 2) + u' ' + units.hours;
}

} // namespace dead_time
