#pragma once

// Power-factor compensation: required capacitor power, P/Q analysis, capacitor current and
// capacitance, stepped banks, the standard-capacitor optimiser, detuning and voltage class.

#include "core/field_rule.h"

#include <QString>

#include <optional>
#include <vector>

namespace compensation {

enum class PhaseMode { threePhase, singlePhase };
enum class CapConnection { delta, star };
enum class StepScheme { binary12248, binary11224, equal };
enum class ReactiveNature { inductive, capacitive, neutral };

// The optimiser's verdict.
enum class OptimNote { zero, perfect, over, under };
// The capacitor voltage class.
enum class CapVoltage { v480, v440, v400 };

// The texts of the seventeen fields and the three choices, as the user left them.
struct Inputs
{
    QString vLine = u"400"_qs;
    QString freq = u"50"_qs;
    QString p = u"100"_qs;
    QString cos1 = u"0.80"_qs;
    QString cos2 = u"0.95"_qs;
    QString pqP = u"100"_qs;
    QString pqQ = u"75"_qs;
    QString pqCos = u"0.95"_qs;
    QString curKvar = u"50"_qs;
    QString selFactor = u"1.30"_qs;
    QString ufKvar = u"50"_qs;
    QString stepTotal = u"150"_qs;
    QString stepCount = u"6"_qs;
    QString minStep = u"12.5"_qs;
    QString detune = u"7"_qs;
    QString thdi = u"0"_qs;
    QString thdv = u"0"_qs;
    PhaseMode phase = PhaseMode::threePhase;
    CapConnection conn = CapConnection::delta;
    StepScheme scheme = StepScheme::binary12248;
};

// The rule a field's number keeps where it is readable (an empty or unreadable text counts as
// 0): the line voltage and the frequency above zero, since the current and the capacitance
// divide by them; every other field a finite number.
core::FieldRule ruleOf(QString Inputs::*field);
// Whether the field's text is readable and breaks its rule; what is computed from it is
// withheld.
bool refused(const Inputs &in, QString Inputs::*field);

// The standard capacitor sizes in kvar, ascending.
const std::vector<double> &stdSizes();

// A field's number: "," read as ".", blanks trimmed; unreadable or empty text is 0.
double num(const QString &text);

double clampCos(double x);
// tan(arccos c) for a clamped c > 0, else +infinity.
double tanPhiFromCos(double x);
double degFromCos(double x);

// Required compensation power in kvar from P and the present and target power factors.
double calcQcFromPAndCos(double p, double cos1, double cos2);

struct PqRecord
{
    double cosMag = 0;
    double s = 0;
    double qTargetMag = 0;
    double p = 0;
    double q = 0;
};
PqRecord calcFromPQ(double p, double q, double cosTarget);

ReactiveNature natureOf(double q);

// Line current in A of a capacitor power in kvar.
double calcCapCurrentA(double kvar, double vLine, PhaseMode phase);
// Capacitance per phase in µF of a three-phase bank.
double calcCapUfPerPhase(double kvar, double vLine, double freq, CapConnection conn);

// The step count rounded (halves away from zero) and limited to 1..24; none when the count is
// not finite.
std::optional<int> stepLimit(double count);
std::vector<double> calcStepList(double total, int count, double minStep, StepScheme scheme);

// Targets above this many kvar are not searched (the tables grow with the target).
inline constexpr double kMaxOptimTarget = 100000;

struct OptimResult
{
    std::vector<double> picked; // ascending
    double sum = 0;
    double diff = 0;
    OptimNote note = OptimNote::zero;
};
// The standard capacitors, at most limit of them, whose total comes nearest to the target.
// None when the target is not finite or beyond kMaxOptimTarget.
std::optional<OptimResult> optimizeStandardSteps(int limit, double target);

// f × √(1 / (p / 100)) for f > 0 and p > 0, else 0.
double calcTuningFreq(double freq, double detunePct);

// None when an input is not finite.
std::optional<CapVoltage> recommendCapVoltage(double vLine, double thdi, double thdv, double detunePct);

struct DetuneAdvice
{
    bool highThd = false;   // the high-THD text, else the low one
    bool practical7 = false; // the fixed 7 % line
};
DetuneAdvice detuneAdvice(double thdi, double thdv, double detunePct);

// "-" for a value that is not finite, else exactly that many decimals.
QString fmt(int decimals, double x);
// "-" for an empty list, else the entries joined by "  +  ".
QString joinPlus(const std::vector<double> &values, int decimals);
// The standard sizes in their plain form: "12.5, 25.0, 50.0, 75.0, 100.0".
QString stdSizesText();

// Every figure the page and the report show.
struct Figures
{
    double v = 0;
    double f = 0;
    double requiredQc = 0;
    double phi1Deg = 0;
    double phi2Deg = 0;
    PqRecord pq;
    ReactiveNature presentNature = ReactiveNature::neutral;
    double suggestedQc = 0;
    double netQ = 0;
    ReactiveNature resultingNature = ReactiveNature::neutral;
    double capCurrent = 0;
    double selectionCurrent = 0;
    double ufPerPhase = 0;
    std::vector<double> stepList; // empty when the step count is unreadable as a count
    double stepListTotal = 0;
    std::optional<int> stepLimit;
    std::optional<OptimResult> optim;
    double stepTarget = 0; // |total target|
    double tuningFreq = 0;
    std::optional<CapVoltage> capVoltage;
    DetuneAdvice advice;
    // A refused field withholds what is computed from it: its figures are not a number, and
    // these say that the natures and the advice are withheld too.
    bool pqWithheld = false;
    bool adviceWithheld = false;
};
// The report limits the suggested Qc to kReportQcLimit kvar; the page does not.
inline constexpr double kReportQcLimit = 1e12;
Figures compute(const Inputs &in, bool limitSuggestedQc = false);

} // namespace compensation
