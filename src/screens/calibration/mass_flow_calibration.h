#pragma once

// The mass and volumetric flow meter calibration: up to five reference and device values, the
// readings corrected for zero offset and density, the error of each point and a suggested
// linear correction.

#include <QString>

#include <array>
#include <vector>

namespace mass_flow {

// The stored meter types, the same in every language.
inline constexpr char16_t kCoriolis[] = u"Coriolis (Mass)";
inline constexpr char16_t kVolumetric[] = u"Volumetric";

// The fields' texts: a value missing, unreadable or not finite counts as missing.
struct Inputs
{
    QString meterType = QString::fromUtf16(kCoriolis);
    QString zero = u"0"_qs;
    QString density = u"1.000"_qs;
    std::array<QString, 5> reference, device;
};

struct RowResult
{
    int index = 0;
    double reference = 0;
    double adjusted = 0;
    double absError = 0; // adjusted - reference
    double pctError = 0; // not a number where the reference is 0
};

struct Fit
{
    double a = 0; // intercept
    double b = 0; // slope
    double r2 = 0;
};

struct Stats
{
    double a = 0, b = 0, r2 = 0, rmse = 0, meanPctError = 0;
    int pointsUsed = 0;
    bool volumetric = false;
};

// What a failed calculation says (flow_msg_12, flow_msg_13).
enum class Message { None, CheckZeroAndDensity, TooFewPoints };

struct Outcome
{
    Message message = Message::None;
    std::vector<RowResult> rows; // empty after a failure
    Stats stats;
};

Fit linearFit(const std::vector<double> &x, const std::vector<double> &y);
double rmse(const std::vector<double> &values);
Outcome calculate(const Inputs &in);

// A table cell or summary figure: fixed decimals; the long dash where it is not finite (huge
// readings whose products pass the largest number: the page says why once).
QString fixed(double v, int decimals);
// Whether every figure is finite, but the % errors' NaN (no value at a reference of 0).
bool allFinite(const Outcome &out);
// The same as fixed() for the % error cells and the average, whose dash may also stand for no value.
QString fixedOrDash(double v, int decimals);

} // namespace mass_flow
