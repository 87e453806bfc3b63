#pragma once

// Field check of a pressure safety or relief valve: four graded criteria, the relieving and
// reseat pressures and a very rough capacity of an orifice letter.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace psv {

enum class PressureUnit { barG, barA, kPaG, kPaA, MPaG, MPaA, psiG, psiA };
enum class TempUnit { c, k };
enum class ServiceType { gasVapor, steam, liquid };
enum class Discharge { conventional, balancedBellows, pilot };
enum class Grade { Ok, Warn, Bad, Info };

inline constexpr double kAtmosphere = 1.01325;

// "bar(g)", "bar(a)", ... in member order.
QString unitLabel(PressureUnit unit);
inline constexpr int kPressureUnitCount = 8;
// The member name, as in "balancedBellows".
QString dischargeName(Discharge discharge);

// A pressure in bar absolute: scaled by the unit, 1.01325 added for the gauge units.
double unitToBarAbs(PressureUnit unit, double value);
// A pressure difference in bar: scaled by the unit only.
double unitToBar(PressureUnit unit, double value);

// The orifice letters in table order and the area of a letter in in² (D's for an unknown one).
QStringList orificeLetters();
double orificeArea(const QString &letter);

// A number with `frac` decimals and a decimal comma; "—" when absent or not finite.
QString fmt(std::optional<double> value, int frac = 2);

// What the page holds, as typed.
struct Inputs
{
    QString tag;
    QString notes;
    QString set = u"10"_qs;
    PressureUnit setUnit = PressureUnit::barG;
    QString op = u"9"_qs;
    PressureUnit opUnit = PressureUnit::barG;
    QString accumulation = u"10"_qs;
    QString blowdown = u"7"_qs;
    QString superimposed = u"0"_qs;
    PressureUnit superimposedUnit = PressureUnit::barG;
    QString builtUp = u"0"_qs;
    PressureUnit builtUpUnit = PressureUnit::barG;
    Discharge discharge = Discharge::conventional;
    ServiceType service = ServiceType::gasVapor;
    QString letter = u"D"_qs;
    QString kd = u"0.62"_qs;
    QString k = u"1.30"_qs;
    QString molecularWeight = u"28"_qs;
    QString z = u"1.0"_qs;
    QString temperature = u"25"_qs;
    TempUnit tempUnit = TempUnit::c;
    QString density = u"1000"_qs;
    QString deltaP = u"1"_qs;
    PressureUnit deltaPUnit = PressureUnit::barA;
};

enum class Error {
    None,
    Missing, // set, operating, accumulation or blowdown not given
    // A pressure at or below 0 bar absolute (the operating pressure may lie below atmosphere,
    // in vacuum service), or a value that is not finite.
    Invalid,
    // The formulas act on the gauge set pressure: below atmosphere they would give a relieving
    // pressure below the set pressure and a reseat above it, so these inputs are refused.
    SetBelowAtmosphere,
    NegativeAccumulation,
    NegativeBlowdown,
    // A blowdown that puts the reseat pressure at or below vacuum.
    BlowdownPastVacuum,
    // A typed value that is not a finite number (NaN, an infinity, "1e400").
    NotFinite,
    // A backpressure below vacuum.
    BackpressureBelowVacuum,
    // Kd not above 0, or a relieving temperature not above absolute zero: no capacity.
    KdNotPositive,
    TemperatureNotAboveAbsoluteZero,
};

// A typed number: trimmed, every "," read as "."; nothing when empty or unreadable.
std::optional<double> readInput(const QString &text);

// Whether a set pressure in its unit lies below atmosphere: below 0 in a gauge unit, below
// 1.01325 bar in an absolute one (compared at 12 significant digits).
bool belowAtmosphere(PressureUnit unit, double value);

// The number fields of the page.
enum class Field { set, op, accumulation, blowdown, superimposed, builtUp, kd, k, molecularWeight, z, temperature, density, deltaP };

// The typed values the calculation refuses, each shown under its field.
struct Refused
{
    // The fields whose value is not a finite number and lies past no bound of theirs, in page
    // order ("Infinity", "NaN"); "-Infinity" for a pressure is refused as below its bound.
    std::vector<Field> notFinite{};
    bool set = false;
    bool accumulation = false;
    bool blowdown = false;
    // The blowdown leaves the reseat above vacuum only below `maxBlowdown` (%).
    bool blowdownPastVacuum = false;
    double maxBlowdown = 0;
    // At or below 0 bar absolute.
    bool op = false;
    bool superimposed = false;
    bool builtUp = false;
    bool kd = false;
    bool temperature = false;
    bool any() const
    {
        return set || accumulation || blowdown || blowdownPastVacuum || op || superimposed || builtUp || kd
            || temperature || !notFinite.empty();
    }
};

// Vacuum in the unit: -1.01325 bar in a gauge unit, 0 in an absolute one.
double vacuumIn(PressureUnit unit);

struct Result
{
    Error error = Error::None;
    // Marked wherever the value is typed, whatever else stops the calculation.
    Refused refused;
    // As read.
    double set = 0;
    double op = 0;
    double accumulation = 0;
    double blowdown = 0;
    double superimposed = 0;
    double builtUp = 0;
    // In bar absolute, and the set gauge pressure.
    double setAbs = 0;
    double setGauge = 0;
    double relieving = 0;
    double reseat = 0;
    // Operating over set, both gauge; none where the calculation stops or the set pressure is
    // atmospheric (its gauge pressure 0), where the operating-to-set grade is "info".
    std::optional<double> ratio;
    // Total backpressure over the set gauge pressure; 0 for a set pressure at atmosphere.
    double backpressure = 0;
    Grade opGrade = Grade::Info;
    Grade accGrade = Grade::Info;
    Grade blowGrade = Grade::Info;
    Grade bpGrade = Grade::Info;
    double area = 0; // in²
    // One of them, by the service.
    std::optional<double> massFlow;   // kg/h
    std::optional<double> volumeFlow; // m³/h
};

Result calculate(const Inputs &in);

} // namespace psv
