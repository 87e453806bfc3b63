#pragma once

// Heat power from mass flow, specific heat and temperature difference: Q = m · Cp · ΔT.

#include "l10n/app_localizations.h"

#include <QString>

#include <array>
#include <optional>

namespace heat_power {

// A preset fluid: its catalogue name and note, and its typical Cp in kJ/(kg·K).
struct Fluid
{
    QString (AppLocalizations::*name)() const;
    QString (AppLocalizations::*note)() const;
    double cp;
};

const std::array<Fluid, 4> &fluids();

enum class Error { None, MassFlow, DeltaT, Cp };

struct Result
{
    Error error = Error::None;
    std::optional<double> kW, kcalH, btuH;
};

// Reads the three texts (a comma as decimal point) and checks them in the order mass flow
// (finite, > 0), ΔT (finite, not 0), Cp (finite, > 0); the first failure is the error.
Result calculate(const QString &flowText, const QString &dtText, const QString &cpText);

// The Cp field's text for a preset: two decimals.
QString cpText(double cp);
// A result with fixed decimals, "-" when missing or not finite.
QString formatPower(std::optional<double> value, int decimals);

} // namespace heat_power
