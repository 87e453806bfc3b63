#pragma once

// Six quick calculations for catalytic reactors: space velocities, conversion-selectivity-yield,
// the Arrhenius ratio, first-order deactivation, the adiabatic temperature rise and the
// van 't Hoff shift of an equilibrium constant.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace catalyst {

enum class CatalystTab { spaceVelocity, xsy, arrhenius, deactivation, adiabaticDT, vantHoff };
inline constexpr int kTabCount = 6;

enum class Error {
    None,
    Whsv,        // ṁ_feed ≥ 0 and m_cat > 0
    Lhsv,        // V̇ ≥ 0 and V_cat > 0
    Ghsv,        // V̇_gas ≥ 0
    XsyInputs,   // F_in > 0 and F_out ≥ 0
    OutAboveIn,  // F_out > F_in
    Product,     // product amount < 0
    Arrhenius,   // Ea, T1, T2 > 0
    Deactivation, // k_d, t, r0 ≥ 0
    AdiabaticDT, // ṁ·Cp > 0
    VantHoff,    // ΔH given, T1, T2 > 0
};

// The default texts of a tab's fields in their order.
QStringList defaultTexts(CatalystTab tab);

struct Outcome
{
    Error error = Error::None;
    // The tab's results in their order; all absent after a failed check.
    std::vector<std::optional<double>> values;
};

// The fields' texts in the tab's order.
Outcome calculate(CatalystTab tab, const QStringList &texts);

// The decimals of the tab's results.
int decimals(CatalystTab tab);

// The result display: the given decimals, a decimal comma, no trailing zeros; "-" when absent.
QString fmt(std::optional<double> value, int decimals);

// The fixed lines of a tab's block in the report, every line without its line break.
QStringList reportBlock(CatalystTab tab, const QStringList &texts, const Outcome &outcome);

} // namespace catalyst
