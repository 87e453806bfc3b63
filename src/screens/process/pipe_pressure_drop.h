#pragma once

// Friction loss of a straight, smooth pipe by Darcy-Weisbach: 64/Re when laminar, Blasius when
// turbulent, a straight-line blend between Re 2000 and 4000.

#include "l10n/app_localizations.h"

#include <QString>

#include <array>
#include <optional>

namespace pipe_drop {

// A preset fluid: catalogue name and note, density in kg/m³, dynamic viscosity in Pa·s.
struct Fluid
{
    QString (AppLocalizations::*name)() const;
    QString (AppLocalizations::*note)() const;
    double rho;
    double mu;
};

const std::array<Fluid, 7> &fluids();

enum class Error { None, Diameter, Length, FlowRate, Area, Reynolds };
enum class Regime { Laminar, Turbulent, Transition };

struct Results
{
    Error error = Error::None;
    std::optional<double> velocity, reynolds, friction, dpPa, dpBar, dpHead;
    std::optional<Regime> regime;
};

struct Friction
{
    double f;
    Regime regime;
};
// The friction factor for a Reynolds number above 0; both limits 2000 and 4000 belong to the
// transition zone.
Friction friction(double re);

// Validates D [mm], L [m], Q [m³/h] in that order and computes for the fluid's ρ and μ.
Results calculate(const QString &diameter, const QString &length, const QString &flowRate, double rho, double mu);

// The page's numbers: a decimal comma and exactly the given decimals; "-" when missing or not finite.
QString fmt(std::optional<double> value, int decimals = 3);

} // namespace pipe_drop
