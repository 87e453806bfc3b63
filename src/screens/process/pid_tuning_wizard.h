#pragma once

// Ziegler-Nichols closed-loop tuning (PID row): the recommendation from the ultimate gain and
// period, the ultimate gain and period worked back from a PID setting, and the comparison of a
// setting with the recommendation.

#include <QString>

#include <optional>

namespace pid_tuning {

struct Ultimate
{
    double ku = 0;
    double pu = 0;
};

struct Pid
{
    double kp = 0;
    double ti = 0;
    double td = 0;
};

// Ku = Kp / 0.6, Pu = 2 Ti. Every value must be present, finite and above 0 (Td too, though it
// does not enter); otherwise, or when a result overflows, nothing.
std::optional<Ultimate> reverse(std::optional<double> kp, std::optional<double> ti, std::optional<double> td);

// Kp = 0.6 Ku, Ti = Pu / 2, Td = Pu / 8, under the same conditions.
std::optional<Pid> recommend(std::optional<double> ku, std::optional<double> pu);

// How a parameter of the user's setting stands against the recommendation: within half of the
// recommended value, or beyond it above or below.
enum class Deviation { Close, Above, Below };
Deviation deviation(double user, double recommended);

struct Comparison
{
    Deviation kp = Deviation::Close;
    Deviation ti = Deviation::Close;
    Deviation td = Deviation::Close;

    bool anyFlagged() const { return kp != Deviation::Close || ti != Deviation::Close || td != Deviation::Close; }
};
Comparison compare(const Pid &user, const Pid &recommended);

// A table value: exactly four decimals with a point.
QString fixed4(double value);

} // namespace pid_tuning
