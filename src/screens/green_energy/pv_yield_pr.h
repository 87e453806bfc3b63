#pragma once

// Quick energy yield from installed power, peak sun hours and a performance ratio, and the
// performance ratio of a budget of percentage losses.

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

namespace pv_yield {

// What a field's rule says of its text.
enum class Check { ok, required, invalid, notPositive, outOfRange };

// DC power and peak sun hours: present, finite and above 0.
Check positiveCheck(const std::optional<double> &value);
// Performance ratio: present and within (0, 1].
Check prCheck(const std::optional<double> &value);
// Days in month: optional (absent passes), else within (0, 31].
Check daysCheck(const std::optional<double> &value);
// A loss in percent: present and within [0, 100].
Check percentCheck(const std::optional<double> &value);

inline constexpr double kDefaultDays = 30;

struct Yield
{
    double daily = 0;   // kWh
    double monthly = 0; // kWh
    double yearly = 0;  // kWh
    bool finite() const;
};
// daily = (kWp × PSH) × PR; monthly = days × daily; yearly = daily × 365.
Yield yieldOf(double kwp, double psh, double pr, double days);

inline constexpr int kLossCount = 7; // temperature, soiling, mismatch, DC cable, inverter, shading, degradation

struct LossBudget
{
    double total = 0;  // percent, the plain sum
    double pr = 0;     // 1 − total/100 within [0, 1]
    int largest = 0;   // index of the first largest loss
};
LossBudget lossBudget(const std::array<double, kLossCount> &losses);

// "2026-03-07 09:05": year, month, day, hour and minute.
QString dateTime(const QDateTime &local);

// The text without the pin sign, with "-" for the em dash and the minus sign.
QString pdfSafe(const QString &text);

} // namespace pv_yield
