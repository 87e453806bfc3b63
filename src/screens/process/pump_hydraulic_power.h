#pragma once

// Pump hydraulic power from flow, head and density; shaft and motor input power through typed
// or assumed efficiencies, and the next standard motor rating.

#include "l10n/app_localizations.h"

#include <QString>

#include <array>
#include <optional>

namespace pump_power {

// A preset fluid: catalogue name and note, density in kg/m³ (the last one takes a typed density).
struct Fluid
{
    QString (AppLocalizations::*name)() const;
    double rho;
    QString (AppLocalizations::*note)() const;
};

const std::array<Fluid, 4> &fluids();
constexpr int kCustomFluid = 3;

enum class Error { None, Flow, Head, Density, HydraulicPower, PumpEfficiency, MotorEfficiency };
// The assumed-efficiency bands by hydraulic power: below 5, 5 to 20, 20 to 75, 75 kW and above.
enum class Band { Low, Medium, MediumLarge, Large };

struct Inputs
{
    int fluid = 0;
    QString density, flow, head;
    bool manualEfficiencies = false;
    QString pumpEfficiency, motorEfficiency;
};

struct Results
{
    Error error = Error::None;
    std::optional<double> density, flow, head;
    std::optional<double> hydraulicKw, pumpEff, motorEff, shaftKw, motorKw, ratingKw;
    std::optional<Band> band; // absent when the efficiencies were typed
};

// Checks in the order flow, head, density (custom fluid only), hydraulic power, typed
// efficiencies; a shaft or motor power too large for a double refuses the efficiency that
// caused it, so no rating comes from an infinity.
Results calculate(const Inputs &in);

// The first standard rating not below the required power (from the 26 IEC steps up to 315 kW),
// above that the power rounded up in steps of its own decade.
double pickMotorRating(double requiredKw);

// An efficiency fraction as a percentage with 1 decimal; "-" when missing or not finite.
QString fmtPercent(std::optional<double> fraction);

// The density field's text for a preset: no decimals.
QString densityText(double rho);

} // namespace pump_power
