#pragma once

// Control-valve sizing with the flow coefficient Kv (m³/h at 1 bar): the Kv a flow needs, the
// flow a valve passes at an opening, and the Cv/Kv conversion.

#include <QString>

#include <array>
#include <optional>
#include <variant>

namespace control_valve {

enum class Mode { FlowToKv, KvToFlow, CvKvConversion };
enum class PressureUnit { Bar, KPa, MPa };
enum class Characteristic { Linear, EqualPercentage };

// Codes of the options as the page lists them.
QString modeCode(Mode mode);                         // "flow_to_kv", "kv_to_flow", "cv_kv_conv"
QString pressureUnitCode(PressureUnit unit);         // "bar", "kPa", "MPa"
QString characteristicCode(Characteristic c);        // "linear", "equal"

// The standard Kvs series, ascending.
inline constexpr std::array<double, 15> kvsSeries = {0.4, 0.6, 1.0, 1.6, 2.5, 4.0, 6.3, 10.0,
                                                     16.0, 25.0, 40.0, 63.0, 100.0, 160.0, 250.0};
// Kv = Cv × cvToKv.
inline constexpr double cvToKv = 0.865;

// The texts of the fields as typed; unreadable or empty ones are missing.
struct Inputs
{
    QString flow, p1, p2, density, kv, cv, opening, rangeability;
    PressureUnit pressureUnit = PressureUnit::Bar;
    Characteristic characteristic = Characteristic::Linear;
    bool useDensity = false; // the density field holds kg/m³, else the specific gravity
};

// A field's number: trimmed, "," read as ".", then a decimal number.
std::optional<double> readNumber(const QString &text);

// A pressure in the unit converted to bar.
double toBar(double pressure, PressureUnit unit);

// The specific gravity from the density field; missing when it is missing or not above 0.
std::optional<double> specificGravity(const QString &densityText, bool useDensity);

// The Kv of a valve of this Kvs at an opening in percent (limited to 0…100). Equal percentage
// uses Kvs × R^(x − 1); a rangeability not above 1 counts as 50.
double kvAtOpening(Characteristic characteristic, double kvs, double openingPercent, double rangeability);

// The neighbouring values of the series around kv; none for a kv that is not a positive
// finite number. Above the series both are its last value.
struct Bounds
{
    std::optional<double> lower, upper;
};
Bounds nearestBounds(double kv);

// The failures, each with its own message.
enum class Failure {
    MissingFlowInputs,  // flow, pressures or density missing
    PressuresNotFalling, // P1 ≤ P2
    BothKvsAndCv,       // a valve is given twice
    MissingValveInputs, // no Kvs or Cv, or opening, pressures or density missing
    BothKvAndCv,        // conversion asked both ways
    NoKvOrCv,           // conversion with nothing to convert
};

struct FlowToKvResult
{
    double kv;
    double dpBar;
    double sg;
    Bounds bounds;
    bool tooLarge; // above the series' last value
};

struct KvToFlowResult
{
    double kv;   // at the opening
    double flow; // m³/h
};

struct ConversionResult
{
    std::optional<double> cv; // from the Kv field
    std::optional<double> kv; // from the Cv field
};

using Outcome = std::variant<Failure, FlowToKvResult, KvToFlowResult, ConversionResult>;

Outcome flowToKv(const Inputs &in);
Outcome kvToFlow(const Inputs &in);
Outcome convertCvKv(const Inputs &in);
Outcome calculate(Mode mode, const Inputs &in);

} // namespace control_valve
