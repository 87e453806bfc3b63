#pragma once

// AC cable voltage drop at a conductor temperature of 60 °C (reactance ignored), and the
// smallest candidate cross-section within a target drop.

#include <QString>

#include <array>
#include <optional>

namespace pv_ac_drop {

enum class PhaseMode { onePhase, threePhase };

constexpr double kConductorTemperature = 60; // °C
constexpr std::array<double, 12> kCandidates{2, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150};

// ρ20 × (1 + α × 40): 0.020251 for copper, 0.03274584 for aluminium (Ω·mm²/m).
double rhoAtTemp(bool copper);

struct Drop
{
    double rhoT = 0;
    double r = 0;     // Ω of the conductors that carry the current
    double vDrop = 0; // V
    double pct = 0;   // % of V
};
Drop dropCalc(PhaseMode phase, double cross, double current, double length, double voltage, bool copper);

struct Inputs
{
    PhaseMode phase = PhaseMode::threePhase;
    bool copper = true;
    double power = 10; // kW
    double voltage = 400;
    double cosphi = 0.99; // as read; missing counts as 1
    double eff = 0.98;
    double length = 40; // m, one way; missing counts as 0
    double cross = 6;   // mm²; missing counts as 0
    double target = 1.5; // %
};

struct Result
{
    double current = 0;
    std::optional<Drop> drop; // while both length and cross-section are above zero
    bool warnCosphi = false;
    bool warnEff = false;
    bool exceeds = false;
    std::optional<double> suggested; // the first candidate within the target
    double suggestedPct = 0;
};

// The line current with a power factor or efficiency of zero or below taken as 1.
double lineCurrent(const Inputs &in);
Result calculate(const Inputs &in);

} // namespace pv_ac_drop
