#pragma once

// Monthly energy yield of a PV array from peak sun hours, a performance ratio, a tilt/azimuth
// factor and an optional Huld temperature factor, compared with measured production.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace pv_energy_yield {

enum class PvYieldModel { prOnly, huldTemp };

// The coefficients of the Huld relative-efficiency formula and the module heating coefficient
// (K per W/m²).
struct HuldCoeffs
{
    double k0, k1, k2, k3, k4, k5, k6;
    double heating;
};

// "cis" and "cdte" give their records; any other key gives c-Si.
HuldCoeffs huldByKey(const QString &techKey);
// W per kWp at 1000 W/m² in-plane for the ambient temperature; 0 when not a finite number above 0.
double huldPowerPerKwpW(const HuldCoeffs &c, double ambient);
// The temperature factor of the technology, ambient 20 °C when missing, within [0.7, 1.05].
double huldTechTempFactor(const QString &techKey, std::optional<double> ambient);

// The technology keys in the order of their choice.
const QStringList &techKeys();

// The city keys in display order, "custom" last; the custom key has no preset.
const QStringList &cityKeys();
inline const QString kCustomCity = u"custom"_qs;
// The twelve monthly PSH values of a city, January first; nothing for an unknown key.
std::optional<std::array<double, 12>> cityPreset(const QString &cityKey);

// The days of each month, January first (February 28 also in leap years).
constexpr std::array<int, 12> kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The keep factor of one loss in percent: 1 − clamp(L/100, 0, 0.8); a missing loss counts as 0.
double lossToFactor(std::optional<double> lossPercent);
// The product of the seven loss factors (soiling, shading, mismatch, wiring, inverter,
// availability, degradation) within [0.4, 0.98].
double autoPrValue(const std::array<std::optional<double>, 7> &losses);

struct Geometry
{
    bool applied = true;
    std::optional<double> tilt;          // degrees, 30 when missing
    std::optional<double> azimuth;       // degrees, 0 = south, 0 when missing
    std::optional<double> referenceTilt; // degrees, 30 when missing
};
// 1 when not applied; otherwise cos(|az|)^0.6 × (1 − 0.0025 (tilt − ref)²) within [0.6, 1.05].
double geomFactor(const Geometry &g);

struct Inputs
{
    std::optional<double> pdc; // kWp
    bool autoPr = true;
    std::optional<double> manualPr;
    std::array<std::optional<double>, 7> losses{};
    PvYieldModel model = PvYieldModel::prOnly;
    QString techKey = u"csi"_qs;
    std::optional<double> ambient; // °C
    Geometry geometry;
    std::array<std::optional<double>, 12> psh{};
    std::array<std::optional<double>, 12> actual{};
    std::optional<double> warnThreshold; // %, 10 when missing
    std::optional<double> critThreshold; // %, 20 when missing
};

enum class Flag { None, WarnUp, WarnDown, CriticalUp, CriticalDown };

struct Month
{
    double psh = 0;
    double expected = 0;              // kWh
    std::optional<double> actual;     // as read, also negative or not finite
    std::optional<double> deviation;  // %
    Flag flag = Flag::None;
};

enum class Refusal { None, Pdc, Pr };

struct Result
{
    Refusal refusal = Refusal::None;
    double pdc = 0;
    double pr = 0;
    double geometry = 1;
    double tempFactor = 1;
    std::vector<Month> months; // January first; empty when refused
    double annual = 0;         // kWh
    bool measured = false;     // at least one month with a valid actual value
    double actualSum = 0;      // kWh
    std::optional<double> totalDeviation; // %, when measured and the annual total is above 0
};

Result calculate(const Inputs &in);

} // namespace pv_energy_yield
