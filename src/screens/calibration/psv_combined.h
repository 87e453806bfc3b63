#pragma once

// Safety valve check and test sheet: the field-check judgments, the as-found and as-left test
// evaluations, and the number reading and writing of every output of the sheet.

#include <QString>
#include <QStringList>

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
// The same, nothing also for a value that is not finite: no verdict rests on it.
std::optional<double> readFinite(const QString &text);

// "—" for nothing and for a value that is not finite, else 2 decimals with a decimal comma.
QString fmt(std::optional<double> value);
// A table cell of the CSV (decimal comma) or the PDF (decimal point): 3 decimals, empty for
// nothing, "NaN", "Infinity" or "-Infinity" as read.
QString csvNumber(const QString &text);
QString pdfNumber(const QString &text);
// no;set;pop;reseat;note with every ";" of the note written ",".
QString toCsvLine(const TestRow &row);

// Vacuum in the sheet's unit as typed: minus one atmosphere in a gauge unit of bar, mbar, kPa, MPa,
// psi or kg/cm² ("bar(g)", "psig", "kPa"), 0 in their absolute forms ("bar(a)", "psia") and in a
// unit it does not know.
double vacuumIn(const QString &unit);

// The field values the sheet refuses, each said under its field: a set pressure at or below 0
// (atmosphere, in the sheet's gauge units), a negative accumulation or blowdown target, which
// would put the relieving pressure below the set pressure or the reseat above it, a blowdown
// target that puts the reseat at or below vacuum, a negative tolerance, an operating or measured
// pressure below vacuum, and a test row whose reseat lies above its set pressure. While one is
// refused the sheet gives no verdict.
struct RefusedFields
{
    bool set = false;
    bool acc = false;
    bool bd = false;
    // The target leaves the reseat above vacuum only below `maxBd` (%).
    bool bdPastVacuum = false;
    double maxBd = 0;
    bool setTol = false;
    bool bdTol = false;
    bool op = false;
    // The indexes of the rows whose reseat lies above their set pressure.
    std::vector<int> afReseat{}, alReseat{};
    // The rows' set, pop and reseat cells below vacuum, as index × 3 + cell.
    std::vector<int> afBelowVacuum{}, alBelowVacuum{};
    bool any() const
    {
        return set || acc || bd || bdPastVacuum || setTol || bdTol || op || !afReseat.empty() || !alReseat.empty()
            || !afBelowVacuum.empty() || !alBelowVacuum.empty();
    }
};
RefusedFields refusedFields(const Sheet &s);
// Whether a typed pressure lies below vacuum in the sheet's unit (at 12 significant digits).
bool belowVacuum(const Sheet &s, const QString &text);
// Whether a row's reseat lies above its set pressure (both finite, compared at 12 significant
// digits).
bool reseatAboveSet(const TestRow &row);

// Nothing where a value they rest on is missing or refused.
std::optional<double> relievingPressure(const Sheet &s);
std::optional<double> reseatApproxFromSet(const Sheet &s);

Verdict judgeOperatingRatio(const Sheet &s);
Verdict judgeAccumulation(const Sheet &s);
Verdict judgeBackpressure(const Sheet &s);

std::optional<double> percentError(std::optional<double> measured, std::optional<double> reference);
std::optional<double> blowdownPctFrom(std::optional<double> set, std::optional<double> reseat);
Verdict evaluateSet(std::optional<double> measured, std::optional<double> reference, const Sheet &s);
Verdict evaluateBlowdown(std::optional<double> reseat, std::optional<double> measuredSet, const Sheet &s);
Verdict evaluateLeak(LeakResult leak);
Verdict overallVerdict(const Verdict &blowdown, const Verdict &leak, const Verdict &set);

// One bench test judged on the first row of its table.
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
