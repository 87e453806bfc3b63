#include "screens/process/pid_tuning_wizard.h"

#include "core/compare.h"
#include "core/decimal_text.h"

#include <cmath>

namespace pid_tuning {

namespace {

// Present, finite and above 0. A value that is not finite gives no recommendation and no verdict.
bool usable(std::optional<double> v)
{
    return v && std::isfinite(*v) && *v > 0;
}

bool finite(double a, double b, double c = 0)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

} // namespace

std::optional<Ultimate> reverse(std::optional<double> kp, std::optional<double> ti, std::optional<double> td)
{
    if (!usable(kp) || !usable(ti) || !usable(td))
        return std::nullopt;
    const Ultimate u{*kp / 0.6, 2 * *ti};
    if (!finite(u.ku, u.pu))
        return std::nullopt;
    return u;
}

std::optional<Pid> recommend(std::optional<double> ku, std::optional<double> pu)
{
    if (!usable(ku) || !usable(pu))
        return std::nullopt;
    const Pid p{0.6 * *ku, *pu / 2, *pu / 8};
    if (!finite(p.kp, p.ti, p.td))
        return std::nullopt;
    return p;
}

Deviation deviation(double user, double recommended)
{
    // A deviation of exactly half the recommended value is not flagged.
    if (!core::greater12(std::abs(user - recommended), 0.5 * recommended))
        return Deviation::Close;
    return user > recommended ? Deviation::Above : Deviation::Below;
}

Comparison compare(const Pid &user, const Pid &recommended)
{
    return {deviation(user.kp, recommended.kp), deviation(user.ti, recommended.ti),
            deviation(user.td, recommended.td)};
}

QString fixed4(double value)
{
    return core::toFixed(value, 4);
}

} // namespace pid_tuning
