#pragma once

// Safety valve check and test sheet: the field-check judgments, the as-found and as-left test
// evaluations, and the number reading and writing of every output of the sheet.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace psv {

enum class PsvType { conventional, balanced, pilot };
enum class LeakResult { pass, fail, na };

// The colour and icon class of a verdict chip.
enum class Tone { Good, Warning, Bad, Missing, LeakNa, OverallPass, OverallFail };

// The catalogue text of a verdict.
enum class Message {
    NeedValues,
    OpGood,
    OpWarn,
    OpBad,
    AccGood,
    AccWarn,
    AccBad,
    BpGood,
    BpWarn,
    BpBad,
    NeedSet,
    SetPass,
    SetWarn,
    SetFail,
    NeedReseat,
    BdPass,
    BdWarn,
    BdFail,
    LeakPass,
    LeakFail,
    LeakNa,
    OverallPass,
    OverallFail,
    // A verdict withheld because a value it reads is refused: "—".
    Withheld,
};

struct Verdict
{
    Message message;
    Tone tone;
    bool ok = false;
    std::optional<double> bdPct{}; // the blowdown evaluation's measured blowdown in %
};

// One row of a test table as typed.
struct TestRow
{
    int no = 1;
    QString set, pop, reseat, note;
};

// The sheet's field texts and choices.
struct Sheet
{
    QString tag, service;
    QString set = u"10"_qs, op = u"8"_qs, acc = u"10"_qs, bd = u"7"_qs, bp = u"0"_qs;
    QString unit = u"bar(g)"_qs;
    PsvType type = PsvType::conventional;
    QString setTol = u"3"_qs, bdTol = u"1"_qs;
    QString medium, temp = u"20"_qs, notes;
    QString afDate;
    LeakResult afLeak = LeakResult::na;
    QString alDate;
    LeakResult alLeak = LeakResult::na;
    std::vector<TestRow> afRows{TestRow{}};
    std::vector<TestRow> alRows{TestRow{}};
};

// A typed number: trimmed, every "," read as ".", a decimal number ("NaN" and "Infinity"
// included); empty or unreadable: nothing.
std::optional<double> readValue(const QString &text);
// The same, nothing also for a value that is not finite.
std::optional<double> readFinite(const QString &text);

// "—" for nothing and for a value that is not finite, else 2 decimals with a decimal comma.
QString fmt(std::optional<double> value);
// A table cell of the CSV (decimal comma) or the PDF (decimal point): 3 decimals, empty for
// nothing and for a value that is not finite (refused as unreadable).
QString csvNumber(const QString &text);
QString pdfNumber(const QString &text);
// no;set;pop;reseat;note with every ";" of the note written ",".
QString toCsvLine(const TestRow &row);

// How the sheet's unit, free text, reads: a gauge or absolute form of bar, mbar, kPa, MPa, psi
// or kg/cm² ("bar(g)", "psig", "kPa" gauge; "bar(a)", "psia" absolute), or a unit it does not
// know, with one atmosphere in the unit.
struct UnitReading
{
    enum class Kind { Gauge, Absolute, Unknown };
    Kind kind = Kind::Unknown;
    double atmosphere = 0;
};
UnitReading readUnit(const QString &unit);
// Vacuum in the sheet's unit: minus one atmosphere in a gauge unit, 0 in an absolute one and in
// a unit the sheet does not know.
double vacuumIn(const QString &unit);
// Atmosphere in the sheet's unit: 0 in a gauge unit and in a unit the sheet does not know, one
// atmosphere in an absolute one.
double atmosphereIn(const QString &unit);

// Why the sheet refuses a typed value, said under its field; None where it takes it. Nothing is
// computed or judged from a refused value; what does not read it is computed as ever.
enum class Refusal {
    None,
    // Not a number, an infinity, or too large to hold ("NaN", "Infinity", "1e400").
    NotFinite,
    // A set pressure below atmosphere: the relieving pressure would fall below it and the
    // approximate reseat rise above it.
    BelowAtmosphere,
    // A set pressure below 0 in a unit the sheet does not know; a negative accumulation,
    // blowdown target or tolerance.
    Negative,
    // A blowdown target that puts the approximate reseat at or below vacuum (below `maxBd`).
    ReseatPastVacuum,
    // An operating or measured pressure below vacuum.
    BelowVacuum,
    // A row's reseat above its own set pressure.
    AboveSet,
    // A test temperature at or below absolute zero (-273.15 °C).
    NotAboveAbsoluteZero,
};

struct RefusedFields
{
    Refusal set = Refusal::None;
    Refusal op = Refusal::None;
    Refusal acc = Refusal::None;
    Refusal bd = Refusal::None;
    Refusal bp = Refusal::None;
    Refusal setTol = Refusal::None;
    Refusal bdTol = Refusal::None;
    Refusal temp = Refusal::None;
    // The blowdown target below which the approximate reseat stays above vacuum (%).
    double maxBd = 0;
    // The set, pop and reseat cells of each row of the two tables, in order.
    using Cells = std::array<Refusal, 3>;
    std::vector<Cells> afCells{}, alCells{};
    bool any() const;
};
RefusedFields refusedFields(const Sheet &s);
// Why one table cell (0 set, 1 pop, 2 reseat) of a row is refused.
Refusal cellRefusal(const Sheet &s, const TestRow &row, int cell);

// Nothing where a value they rest on is missing or refused; a value too large to hold (from
// huge inputs) is not finite, and judges nothing.
std::optional<double> relievingPressure(const Sheet &s);
std::optional<double> reseatApproxFromSet(const Sheet &s);

// Withheld ("—") where a value the judgment reads is refused.
Verdict judgeOperatingRatio(const Sheet &s);
Verdict judgeAccumulation(const Sheet &s);
Verdict judgeBackpressure(const Sheet &s);

std::optional<double> percentError(std::optional<double> measured, std::optional<double> reference);
std::optional<double> blowdownPctFrom(std::optional<double> set, std::optional<double> reseat);
// Withheld where the tolerance, or the blowdown target, they read is refused.
Verdict evaluateSet(std::optional<double> measured, std::optional<double> reference, const Sheet &s);
Verdict evaluateBlowdown(std::optional<double> reseat, std::optional<double> measuredSet, const Sheet &s);
Verdict evaluateLeak(LeakResult leak);
// Withheld where the set or blowdown result is.
Verdict overallVerdict(const Verdict &blowdown, const Verdict &leak, const Verdict &set);

// One bench test judged on the first row of its table; a value is nothing where it is missing
// or refused, and a verdict withheld where a value it reads is refused.
struct TestJudgement
{
    std::optional<double> reference, measuredSet, pop, reseat;
    std::optional<double> setError;
    Verdict set, blowdown, leak, overall;
};
TestJudgement judgeTest(const Sheet &s, const std::vector<TestRow> &rows, LeakResult leak);

// The fixed English type name of the reports.
QString typeName(PsvType type);

} // namespace psv
