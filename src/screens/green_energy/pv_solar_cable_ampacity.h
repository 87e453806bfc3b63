#pragma once

// Solar cable ampacity: the smallest of eleven cross-sections that carries the load after
// temperature, grouping and design derating, and the smallest that keeps the loop's voltage
// drop within the limit.

#include <QString>

#include <array>
#include <optional>

namespace pv_cable {

enum class PvInstallMethod { freeAir, conduitTray };
enum class PvConductor { copper, aluminium };

constexpr std::array<int, 11> kSizes{2, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120};
constexpr std::array<double, 4> kDesignFactors{1.00, 0.90, 0.80, 0.70};

// Trims, removes every blank, reads "," as "."; the fallback when empty or unreadable.
double parseDouble(const QString &text, double fallback);

struct Inputs
{
    double load = 40;
    double ambient = 30;
    PvInstallMethod method = PvInstallMethod::freeAir;
    PvConductor conductor = PvConductor::copper;
    int groupCount = 1;
    double designFactor = 0.80;
    double length = 30;
    double voltage = 600;
    double dropLimit = 2;
};

double tempFactor(double ambient);
double groupFactor(int count);
double resistivity(PvConductor conductor);
double baseAmpacity(PvInstallMethod method, int size);
double allowable(const Inputs &in, int size);
// The drop of the two-conductor loop in volts, and in percent of the system voltage.
double dropVolts(const Inputs &in, int size);
double dropPercent(const Inputs &in, int size);

std::optional<int> suggestByAmpacity(const Inputs &in);
std::optional<int> suggestByVdrop(const Inputs &in);
std::optional<int> finalSuggested(const Inputs &in);

// Whether the drop is judged: length, voltage and allowed drop all above 0.
bool judgesDrop(const Inputs &in);

enum class Tip { noLength, lowVoltageLong, longRun, ok };
Tip quickHint(const Inputs &in);

} // namespace pv_cable
