/*
 * Turns the typed flow, head and density texts into hydraulic power, then divides by pump and
 * motor efficiency to get shaft and motor input power. A 10 % margin on the motor power selects
 * the rating. Inputs are checked one after another and the first failure ends the calculation, so
 * a result holds either one error or a full set of numbers.
 */
#include "screens/process/pump_hydraulic_power.h"

#include "core/compare.h"
#include "core/decimal_text.h"
#include "screens/process/process_page_parts.h"

#include <cmath>

namespace pump_power {

namespace {

bool valid(const std::optional<double> &v)
{
    return v && std::isfinite(*v) && *v > 0;
}

// A typed efficiency in %: above 0 and at most 100.
std::optional<double> efficiency(const QString &text)
{
    const auto v = process::readNumber(text);
    if (!valid(v) || core::greater12(*v, 100))
        return std::nullopt;
    return *v / 100;
}

} // namespace

const std::array<Fluid, 4> &fluids()
{
    using L = AppLocalizations;
    // The position in this list is the value of Inputs::fluid, and the custom entry must stay at
    // kCustomFluid.
    static const std::array<Fluid, 4> list{{
        {&L::pump_msg_43, 998, &L::pump_msg_44},
        {&L::pump_msg_45, 1025, &L::pump_msg_46},
        {&L::pump_msg_47, 850, &L::pump_msg_48},
        {&L::pump_msg_49, 1000, &L::pump_msg_50},
    }};
    return list;
}

double pickMotorRating(double requiredKw)
{
    static const double series[] = {0.37, 0.55, 0.75, 1.1, 1.5, 2.2, 3.0, 4.0, 5.5, 7.5, 11, 15, 18.5,
                                    22,   30,   37,   45,  55,  75,  90,  110, 132, 160, 200, 250, 315};
    for (double rating : series)
        if (core::lessOrEqual12(requiredKw, rating))
            return rating;
    // Above the series the step is the power of ten at or below the requirement: 420 kW gives a
    // step of 100 and a rating of 500.
    const double step = std::pow(10.0, std::floor(std::log(requiredKw) / 2.302585092994046));
    return std::ceil(requiredKw / step) * step;
}

Results calculate(const Inputs &in)
{
    Results r;
    const auto q = process::readNumber(in.flow);
    if (!valid(q)) {
        r.error = Error::Flow;
        return r;
    }
    const auto h = process::readNumber(in.head);
    if (!valid(h)) {
        r.error = Error::Head;
        return r;
    }
    // The index is used unchecked, so in.fluid must be 0 to 3.
    double rho = fluids()[std::size_t(in.fluid)].rho;
    if (in.fluid == kCustomFluid) {
        const auto typed = process::readNumber(in.density);
        if (!valid(typed)) {
            r.error = Error::Density;
            return r;
        }
        rho = *typed;
    }
    // Dividing by 3600 takes m³/h to m³/s, and by 1000 W to kW: 998 kg/m³, 100 m³/h and 30 m give
    // about 8.16 kW.
    const double ph = rho * 9.81 * (*q / 3600) * *h / 1000;
    // Valid factors can still underflow to zero or overflow when multiplied.
    if (!(ph > 0) || !std::isfinite(ph)) {
        r.error = Error::HydraulicPower;
        return r;
    }

    double etaPump = 0;
    double etaMotor = 0;
    std::optional<Band> band;
    if (in.manualEfficiencies) {
        const auto pump = efficiency(in.pumpEfficiency);
        if (!pump) {
            r.error = Error::PumpEfficiency;
            return r;
        }
        const auto motor = efficiency(in.motorEfficiency);
        if (!motor) {
            r.error = Error::MotorEfficiency;
            return r;
        }
        etaPump = *pump;
        etaMotor = *motor;
    } else if (core::less12(ph, 5)) {
        // Limits rise from branch to branch, so each tests only its upper one; 8.16 kW lands in
        // Medium.
        etaPump = 0.60, etaMotor = 0.85, band = Band::Low;
    } else if (core::less12(ph, 20)) {
        etaPump = 0.70, etaMotor = 0.88, band = Band::Medium;
    } else if (core::less12(ph, 75)) {
        etaPump = 0.80, etaMotor = 0.90, band = Band::MediumLarge;
    } else {
        etaPump = 0.85, etaMotor = 0.93, band = Band::Large;
    }

    const double shaft = ph / etaPump;
    if (!std::isfinite(shaft)) {
        r.error = Error::PumpEfficiency;
        return r;
    }
    const double motor = shaft / etaMotor;
    // The margin or the rounding up can overflow although the motor power itself is finite.
    if (!std::isfinite(motor) || !std::isfinite(pickMotorRating(motor * 1.1))) {
        r.error = Error::MotorEfficiency;
        return r;
    }
    r.density = rho;
    r.flow = *q;
    r.head = *h;
    r.hydraulicKw = ph;
    r.pumpEff = etaPump;
    r.motorEff = etaMotor;
    r.shaftKw = shaft;
    r.motorKw = motor;
    r.ratingKw = pickMotorRating(motor * 1.1);
    r.band = band;
    return r;
}

QString fmtPercent(std::optional<double> fraction)
{
    return core::fixedOrDash(fraction ? std::optional(*fraction * 100) : std::nullopt, 1);
}

QString densityText(double rho)
{
    return core::toFixed(rho, 0);
}

} // namespace pump_power
