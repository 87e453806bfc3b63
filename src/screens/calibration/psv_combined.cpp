/*
 * Reads the texts of a valve test sheet, decides which of them are refused and turns the rest into
 * verdicts. refusedFields() is the gate: calculations and judgements consult it first, and a
 * refused input withholds what depends on it, whereas an empty one leads to a request for values.
 * readUnit() supplies the vacuum and atmosphere that the pressure limits rest on. judgeTest()
 * combines set, blowdown and leak for the first row of a table into the overall verdict. Nothing
 * is cached and the sheet is not changed, so the calls may come in any order.
 */
#include "screens/calibration/psv_combined.h"

#include "core/compare.h"
#include "core/decimal_text.h"
#include "screens/calibration/calibration_numbers.h"

#include <cmath>

namespace psv {
namespace {

using Value = std::optional<double>;

// For values that are missing, or a set pressure of zero; withheld() stands for values that were
// entered but cannot be judged. Neither counts as ok.
Verdict need()
{
    return {Message::NeedValues, Tone::Missing, false};
}

// Three classes by two upper limits, each limit included.
Verdict classify(double v, double good, double warn, Message g, Message w, Message b)
{
    // Expects good to be no larger than warn. A value within neither limit ends as Bad, so callers
    // rule out non-finite values first. Only the Good class sets ok.
    if (core::lessOrEqual12(v, good))
        return {g, Tone::Good, true};
    if (core::lessOrEqual12(v, warn))
        return {w, Tone::Warning, false};
    return {b, Tone::Bad, false};
}

Verdict withheld()
{
    return {Message::Withheld, Tone::Missing, false};
}

// An unreadable or non-finite text gives an empty cell, where fmt() gives a dash.
QString tableNumber(const QString &text, bool comma)
{
    const Value v = readFinite(text);
    if (!v)
        return {};
    return comma ? core::toFixedComma(*v, 3) : core::toFixed(*v, 3);
}

} // namespace

Value readValue(const QString &text)
{
    return calibration::readNumber(text);
}

// Infinity and not-a-number count as absent here. refusal() uses readValue() instead, because it
// must tell them from an empty field.
Value readFinite(const QString &text)
{
    const Value v = readValue(text);
    if (v && std::isfinite(*v))
        return v;
    return std::nullopt;
}

QString fmt(Value value)
{
    if (!value || !std::isfinite(*value))
        return u"\u2014"_qs;
    return core::toFixedComma(*value, 2);
}

QString csvNumber(const QString &text)
{
    return tableNumber(text, true);
}

QString pdfNumber(const QString &text)
{
    return tableNumber(text, false);
}

// Cells are separated by semicolons because the numbers carry a decimal comma. A semicolon in the
// note would open a sixth column, so it is replaced, on a copy: "ok; dry" becomes "ok, dry".
QString toCsvLine(const TestRow &row)
{
    const QStringList cells{QString::number(row.no), csvNumber(row.set), csvNumber(row.pop), csvNumber(row.reseat),
                            QString(row.note).replace(u';', u',')};
    return cells.join(u';');
}

// The unit is lowercased and stripped of spaces and round brackets; what follows the base name
// then decides the kind. "Bar (g)" becomes "barg" and is gauge, as is plain "bar"; "psia" leaves
// "a" and is absolute, with an atmosphere of about 14.696.
UnitReading readUnit(const QString &unit)
{
    struct Base
    {
        const char16_t *name;
        // One atmosphere expressed in this unit, so typed pressures can be compared with the
        // limits without conversion.
        double atmosphere;
    };
    // Longest names first, so that "mbar" is not read as "bar".
    static const Base bases[] = {
        {u"kgf/cm2", 1.01325 / 0.980665}, {u"kgf/cm²", 1.01325 / 0.980665}, {u"kg/cm2", 1.01325 / 0.980665},
        {u"kg/cm²", 1.01325 / 0.980665},  {u"mbar", 1013.25},               {u"bar", 1.01325},
        {u"kpa", 101.325},                {u"mpa", 0.101325},               {u"psi", 1.01325 / 0.0689476},
    };
    QString u = unit.toLower();
    u.remove(u' ').remove(u'(').remove(u')');
    for (const Base &b : bases) {
        const QStringView name(b.name);
        if (!u.startsWith(name))
            continue;
        const QStringView rest = QStringView(u).mid(name.size());
        if (rest.isEmpty() || rest == u"g")
            return {UnitReading::Kind::Gauge, b.atmosphere};
        if (rest == u"a")
            return {UnitReading::Kind::Absolute, b.atmosphere};
        // A known name with another ending, such as "bar x", is not guessed at.
        break;
    }
    return {};
}

// Perfect vacuum as it reads in this unit: −1.01325 in bar gauge, 0 in bar absolute. An
// unrecognised unit also gives 0, so there a negative pressure counts as below vacuum.
double vacuumIn(const QString &unit)
{
    const UnitReading u = readUnit(unit);
    return u.kind == UnitReading::Kind::Gauge ? -u.atmosphere : 0;
}

// The reading at atmosphere: 1.01325 in bar absolute, 0 in a gauge or unrecognised unit.
double atmosphereIn(const QString &unit)
{
    const UnitReading u = readUnit(unit);
    return u.kind == UnitReading::Kind::Absolute ? u.atmosphere : 0;
}

bool RefusedFields::any() const
{
    for (Refusal r : {set, op, acc, bd, bp, setTol, bdTol, temp})
        if (r != Refusal::None)
            return true;
    for (const std::vector<Cells> *table : {&afCells, &alCells})
        for (const Cells &cells : *table)
            for (Refusal r : cells)
                if (r != Refusal::None)
                    return true;
    return false;
}

namespace {

// Why a value the sheet reads is refused: `why` where `refuse` holds of it (an infinity past
// the bound included), else NotFinite for a value that is not finite.
template<typename Refuse>
Refusal refusal(const QString &text, Refusal why, Refuse refuse)
{
    const Value v = readValue(text);
    // An empty or unreadable text is not refused; the verdicts treat it as missing.
    if (!v)
        return Refusal::None;
    // Tested before the bound, because ordinary comparisons with not-a-number are false and the
    // bound would miss it.
    if (std::isnan(*v))
        return Refusal::NotFinite;
    if (refuse(*v))
        return why;
    return std::isfinite(*v) ? Refusal::None : Refusal::NotFinite;
}

Refusal notNegative(const QString &text)
{
    return refusal(text, Refusal::Negative, [](double v) { return v < 0; });
}

// The test never holds, so the None passed as the reason is never used; only non-finite values are
// refused.
Refusal finiteOnly(const QString &text)
{
    return refusal(text, Refusal::None, [](double) { return false; });
}

Refusal pressure(const Sheet &s, const QString &text)
{
    const double vacuum = vacuumIn(s.unit);
    return refusal(text, Refusal::BelowVacuum, [vacuum](double v) { return core::less12(v, vacuum); });
}

bool refused(Refusal r)
{
    return r != Refusal::None;
}

} // namespace

// Cell 0 is the set pressure, 1 the pop and 2 the reseat; refusedFields() and judgeTest() index
// their Cells in the same order.
Refusal cellRefusal(const Sheet &s, const TestRow &row, int cell)
{
    const QString &text = cell == 0 ? row.set : cell == 1 ? row.pop : row.reseat;
    const Refusal own = pressure(s, text);
    if (refused(own) || cell != 2)
        return own;
    // A reseat above its own set pressure: the set cell as typed stands, the reseat is refused.
    const Value set = readFinite(row.set);
    const Value reseat = readFinite(row.reseat);
    if (set && reseat && !refused(pressure(s, row.set)) && core::greater12(*reseat, *set))
        return Refusal::AboveSet;
    return Refusal::None;
}

RefusedFields refusedFields(const Sheet &s)
{
    RefusedFields r;
    const UnitReading unit = readUnit(s.unit);
    // At atmosphere the relieving pressure, the set pressure and the approximate reseat are one.
    const bool known = unit.kind != UnitReading::Kind::Unknown;
    const double floor = unit.kind == UnitReading::Kind::Absolute ? unit.atmosphere : 0;
    r.set = refusal(s.set, known ? Refusal::BelowAtmosphere : Refusal::Negative,
                    [floor](double v) { return core::less12(v, floor); });
    r.op = pressure(s, s.op);
    r.acc = notNegative(s.acc);
    r.bd = notNegative(s.bd);
    r.bp = finiteOnly(s.bp);
    r.setTol = notNegative(s.setTol);
    r.bdTol = notNegative(s.bdTol);
    // The test temperature is free text: only a number below its rule is refused.
    r.temp = refusal(s.temp, Refusal::NotAboveAbsoluteZero, [](double v) { return !core::greater12(v, -273.15); });
    // The approximate reseat set × (1 − target / 100) stays above vacuum below this target.
    const Value set = readFinite(s.set);
    const Value bd = readFinite(s.bd);
    if (set && !refused(r.set) && *set > 0 && bd && !refused(r.bd)) {
        // A set of 10 bar gauge gives 100 × (1 + 0.101325) = 110.1325 %; in absolute units the
        // limit is 100 %. A target equal to the limit is refused too, since the reseat would then
        // lie at vacuum itself. The set must be above zero because it is the divisor.
        r.maxBd = 100 * (1 - vacuumIn(s.unit) / *set);
        if (!core::less12(*bd, r.maxBd))
            r.bd = Refusal::ReseatPastVacuum;
    }
    const auto cellsOf = [&s](const std::vector<TestRow> &rows) {
        std::vector<RefusedFields::Cells> out;
        for (const TestRow &row : rows)
            out.push_back({cellRefusal(s, row, 0), cellRefusal(s, row, 1), cellRefusal(s, row, 2)});
        return out;
    };
    r.afCells = cellsOf(s.afRows);
    r.alCells = cellsOf(s.alRows);
    return r;
}

// A set of 10 with 10 % accumulation gives 11. There is no value when either input is missing or
// refused.
Value relievingPressure(const Sheet &s)
{
    const RefusedFields r = refusedFields(s);
    const Value set = readFinite(s.set);
    const Value acc = readFinite(s.acc);
    if (!set || !acc || refused(r.set) || refused(r.acc))
        return std::nullopt;
    return *set * (1 + *acc / 100);
}

// A set of 10 with a 7 % blowdown target gives 9.3. A target that would put the reseat past vacuum
// is among the refusals, so it gives no value.
Value reseatApproxFromSet(const Sheet &s)
{
    const RefusedFields r = refusedFields(s);
    const Value set = readFinite(s.set);
    const Value bd = readFinite(s.bd);
    if (!set || !bd || refused(r.set) || refused(r.bd))
        return std::nullopt;
    return *set * (1 - *bd / 100);
}

// Operating at 9.2 against a set of 10 gives 0.92, a warning for a conventional valve but good for
// the other types.
Verdict judgeOperatingRatio(const Sheet &s)
{
    const RefusedFields r = refusedFields(s);
    if (refused(r.set) || refused(r.op))
        return withheld();
    const Value set = readFinite(s.set);
    const Value op = readFinite(s.op);
    if (!set || !op || *set <= 0)
        return need();
    const double ratio = *op / *set;
    // Two finite pressures can still overflow here when the set pressure is extremely small.
    if (!std::isfinite(ratio))
        return withheld();
    const bool conventional = s.type == PsvType::conventional;
    return classify(ratio, conventional ? 0.90 : 0.95, conventional ? 0.95 : 0.98, Message::OpGood, Message::OpWarn,
                    Message::OpBad);
}

Verdict judgeAccumulation(const Sheet &s)
{
    if (refused(refusedFields(s).acc))
        return withheld();
    const Value acc = readFinite(s.acc);
    if (!acc)
        return need();
    // Good up to 10 % and a warning up to 21 %, so 16 % is a warning.
    return classify(*acc, 10, 21, Message::AccGood, Message::AccWarn, Message::AccBad);
}

Verdict judgeBackpressure(const Sheet &s)
{
    if (refused(refusedFields(s).bp))
        return withheld();
    const Value bp = readFinite(s.bp);
    if (!bp)
        return need();
    // These are the conventional limits, replaced below for the other two types: 25 % is bad here
    // but good for a balanced valve.
    double good = 10, warn = 20;
    if (s.type == PsvType::balanced) {
        good = 30;
        warn = 50;
    } else if (s.type == PsvType::pilot) {
        good = 50;
        warn = 70;
    }
    return classify(*bp, good, warn, Message::BpGood, Message::BpWarn, Message::BpBad);
}

// Signed, positive when the measured value is high: 10.2 against 10 gives 2 %.
Value percentError(Value measured, Value reference)
{
    if (!measured || !reference || *reference == 0)
        return std::nullopt;
    return (*measured - *reference) / *reference * 100;
}

// A set of 10 with a reseat of 9.3 gives 7 %. The negated comparison also turns away a set that is
// not a number.
Value blowdownPctFrom(Value set, Value reseat)
{
    if (!set || !reseat || !(*set > 0))
        return std::nullopt;
    return (*set - *reseat) / *set * 100;
}

// Judges the error without its sign. At a tolerance of 3, an error of 2 % passes, 4 % warns (the
// limit is 1.5 × 3 = 4.5) and 5 % fails. Whether the reference itself is refused is not looked at
// here; judgeTest() settles that before calling.
Verdict evaluateSet(Value measured, Value reference, const Sheet &s)
{
    if (refused(refusedFields(s).setTol))
        return withheld();
    // An empty tolerance counts as 3; a refused one has already returned.
    const double tol = readFinite(s.setTol).value_or(3);
    const auto finite = [](Value v) { return v && std::isfinite(*v); };
    if (!finite(measured) || !finite(reference) || *reference <= 0)
        return {Message::NeedSet, Tone::Missing, false};
    const double err = std::fabs(*measured - *reference) / *reference * 100;
    if (!std::isfinite(err))
        return withheld();
    if (core::lessOrEqual12(err, tol))
        return {Message::SetPass, Tone::Good, true};
    if (core::lessOrEqual12(err, 1.5 * tol))
        return {Message::SetWarn, Tone::Warning, false};
    return {Message::SetFail, Tone::Bad, false};
}

// Judges the distance from the target on either side. With target 7 and tolerance 1, a measured
// 7.5 passes, 8.5 warns (the limit is 2 × 1) and 9.5 fails.
Verdict evaluateBlowdown(Value reseat, Value measuredSet, const Sheet &s)
{
    // The measured blowdown reads the row alone: it shows also where its verdict is withheld.
    const Value bd = blowdownPctFrom(measuredSet, reseat);
    const RefusedFields r = refusedFields(s);
    if (refused(r.bd) || refused(r.bdTol))
        return {Message::Withheld, Tone::Missing, false, bd};
    const Value target = readFinite(s.bd);
    const double tol = readFinite(s.bdTol).value_or(1);
    if (!bd || !target)
        return {Message::NeedReseat, Tone::Missing, false, bd};
    if (!std::isfinite(*bd))
        return {Message::Withheld, Tone::Missing, false, bd};
    const double dev = std::fabs(*bd - *target);
    if (core::lessOrEqual12(dev, tol))
        return {Message::BdPass, Tone::Good, true, bd};
    if (core::lessOrEqual12(dev, 2 * tol))
        return {Message::BdWarn, Tone::Warning, false, bd};
    return {Message::BdFail, Tone::Bad, false, bd};
}

// LeakResult::na still sets ok, so it does not hold back an overall pass.
Verdict evaluateLeak(LeakResult leak)
{
    switch (leak) {
    case LeakResult::pass:
        return {Message::LeakPass, Tone::Good, true};
    case LeakResult::fail:
        return {Message::LeakFail, Tone::Bad, false};
    case LeakResult::na:
        break;
    }
    return {Message::LeakNa, Tone::LeakNa, true};
}

// Withheld is tested before failure, since a part that could not be judged leaves the outcome
// open. Otherwise all three need ok, which a warning lacks: a set error of 4 % at tolerance 3
// makes the whole test fail, and so does a missing value.
Verdict overallVerdict(const Verdict &blowdown, const Verdict &leak, const Verdict &set)
{
    if (set.message == Message::Withheld || blowdown.message == Message::Withheld)
        return withheld();
    if (set.ok && blowdown.ok && leak.ok)
        return {Message::OverallPass, Tone::OverallPass, true};
    return {Message::OverallFail, Tone::OverallFail, false};
}

// A refused pop withholds nothing, because no verdict reads it; it is only left out of the
// judgement.
TestJudgement judgeTest(const Sheet &s, const std::vector<TestRow> &rows, LeakResult leak)
{
    TestJudgement j;
    const RefusedFields r = refusedFields(s);
    const bool referenceRefused = refused(r.set);
    if (!referenceRefused)
        j.reference = readFinite(s.set);
    // Only the first row is judged; a refused cell counts as none and withholds what reads it.
    RefusedFields::Cells cells{};
    if (!rows.empty()) {
        const TestRow &row = rows.front();
        cells = {cellRefusal(s, row, 0), cellRefusal(s, row, 1), cellRefusal(s, row, 2)};
        const auto cell = [&cells](const QString &text, int i) { return refused(cells[size_t(i)]) ? Value() : readFinite(text); };
        j.measuredSet = cell(row.set, 0);
        j.pop = cell(row.pop, 1);
        j.reseat = cell(row.reseat, 2);
    }
    const bool setRefused = refused(cells[0]);
    // A refused reference needs no test here: j.reference is then empty and percentError() gives
    // no value.
    if (!setRefused)
        j.setError = percentError(j.measuredSet, j.reference);
    j.set = referenceRefused || setRefused ? withheld() : evaluateSet(j.measuredSet, j.reference, s);
    // Measured blowdown compares the row's own set and reseat, so a refused reference pressure
    // does not withhold it.
    j.blowdown = setRefused || refused(cells[2]) ? withheld() : evaluateBlowdown(j.reseat, j.measuredSet, s);
    j.leak = evaluateLeak(leak);
    j.overall = overallVerdict(j.blowdown, j.leak, j.set);
    return j;
}

// Fixed English names, not taken from the translations. The last return also covers a value
// outside the enumeration.
QString typeName(PsvType type)
{
    switch (type) {
    case PsvType::balanced:
        return u"Balanced Bellows"_qs;
    case PsvType::pilot:
        return u"Pilot Operated"_qs;
    case PsvType::conventional:
        break;
    }
    return u"Conventional"_qs;
}

} // namespace psv
