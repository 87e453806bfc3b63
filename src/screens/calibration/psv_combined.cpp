#include "screens/calibration/psv_combined.h"

#include "core/compare.h"
#include "core/decimal_text.h"
#include "screens/calibration/calibration_numbers.h"

#include <cmath>

namespace psv {
namespace {

using Value = std::optional<double>;

Verdict need()
{
    return {Message::NeedValues, Tone::Missing, false};
}

// Three classes by two upper limits, each limit included.
Verdict classify(double v, double good, double warn, Message g, Message w, Message b)
{
    if (core::lessOrEqual12(v, good))
        return {g, Tone::Good, true};
    if (core::lessOrEqual12(v, warn))
        return {w, Tone::Warning, false};
    return {b, Tone::Bad, false};
}

QString tableNumber(const QString &text, bool comma)
{
    const Value v = readValue(text);
    if (!v)
        return {};
    return comma ? core::toFixedComma(*v, 3) : core::toFixed(*v, 3);
}

} // namespace

Value readValue(const QString &text)
{
    return calibration::readNumber(text);
}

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

QString toCsvLine(const TestRow &row)
{
    const QStringList cells{QString::number(row.no), csvNumber(row.set), csvNumber(row.pop), csvNumber(row.reseat),
                            QString(row.note).replace(u';', u',')};
    return cells.join(u';');
}

double vacuumIn(const QString &unit)
{
    struct Base
    {
        const char16_t *name;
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
            return -b.atmosphere;
        break;
    }
    return 0;
}

bool belowVacuum(const Sheet &s, const QString &text)
{
    const Value v = readFinite(text);
    return v && core::less12(*v, vacuumIn(s.unit));
}

bool reseatAboveSet(const TestRow &row)
{
    const Value set = readFinite(row.set);
    const Value reseat = readFinite(row.reseat);
    return set && reseat && core::greater12(*reseat, *set);
}

RefusedFields refusedFields(const Sheet &s)
{
    const Value set = readFinite(s.set);
    const Value acc = readFinite(s.acc);
    const Value bd = readFinite(s.bd);
    const Value setTol = readFinite(s.setTol);
    const Value bdTol = readFinite(s.bdTol);
    RefusedFields r;
    r.set = set && *set <= 0;
    r.acc = acc && *acc < 0;
    r.bd = bd && *bd < 0;
    // The approximate reseat set × (1 − target / 100) stays above vacuum below this target.
    if (set && !r.set && bd && !r.bd) {
        r.maxBd = 100 * (1 - vacuumIn(s.unit) / *set);
        r.bdPastVacuum = !core::less12(*bd, r.maxBd);
    }
    r.setTol = setTol && *setTol < 0;
    r.bdTol = bdTol && *bdTol < 0;
    const auto belowVacuum = [&s](const QString &text) { return psv::belowVacuum(s, text); };
    r.op = belowVacuum(s.op);
    const auto rowsOf = [&](const std::vector<TestRow> &rows, std::vector<int> &reseat, std::vector<int> &below) {
        for (int i = 0; i < int(rows.size()); ++i) {
            const TestRow &row = rows[size_t(i)];
            if (reseatAboveSet(row))
                reseat.push_back(i);
            const QString *cells[] = {&row.set, &row.pop, &row.reseat};
            for (int c = 0; c < 3; ++c)
                if (belowVacuum(*cells[c]))
                    below.push_back(3 * i + c);
        }
    };
    rowsOf(s.afRows, r.afReseat, r.afBelowVacuum);
    rowsOf(s.alRows, r.alReseat, r.alBelowVacuum);
    return r;
}

Value relievingPressure(const Sheet &s)
{
    const Value set = readValue(s.set);
    const Value acc = readValue(s.acc);
    const RefusedFields refused = refusedFields(s);
    if (!set || !acc || refused.set || refused.acc)
        return std::nullopt;
    return *set * (1 + *acc / 100);
}

Value reseatApproxFromSet(const Sheet &s)
{
    const Value set = readValue(s.set);
    const Value bd = readValue(s.bd);
    const RefusedFields refused = refusedFields(s);
    if (!set || !bd || refused.set || refused.bd || refused.bdPastVacuum)
        return std::nullopt;
    return *set * (1 - *bd / 100);
}

Verdict judgeOperatingRatio(const Sheet &s)
{
    const Value set = readFinite(s.set);
    const Value op = readFinite(s.op);
    if (!set || !op || *set <= 0 || refusedFields(s).any())
        return need();
    const double ratio = *op / *set;
    if (!std::isfinite(ratio))
        return need();
    const bool conventional = s.type == PsvType::conventional;
    return classify(ratio, conventional ? 0.90 : 0.95, conventional ? 0.95 : 0.98, Message::OpGood, Message::OpWarn,
                    Message::OpBad);
}

Verdict judgeAccumulation(const Sheet &s)
{
    const Value acc = readFinite(s.acc);
    if (!acc || refusedFields(s).any())
        return need();
    return classify(*acc, 10, 21, Message::AccGood, Message::AccWarn, Message::AccBad);
}

Verdict judgeBackpressure(const Sheet &s)
{
    const Value bp = readFinite(s.bp);
    if (!bp || refusedFields(s).any())
        return need();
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

Value percentError(Value measured, Value reference)
{
    if (!measured || !reference || *reference == 0)
        return std::nullopt;
    return (*measured - *reference) / *reference * 100;
}

Value blowdownPctFrom(Value set, Value reseat)
{
    if (!set || !reseat || !(*set > 0))
        return std::nullopt;
    return (*set - *reseat) / *set * 100;
}

Verdict evaluateSet(Value measured, Value reference, const Sheet &s)
{
    const double tol = readFinite(s.setTol).value_or(3);
    const auto finite = [](Value v) { return v && std::isfinite(*v); };
    if (!finite(measured) || !finite(reference) || *reference <= 0)
        return {Message::NeedSet, Tone::Missing, false};
    if (tol < 0)
        return need();
    const double err = std::fabs(*measured - *reference) / *reference * 100;
    if (!std::isfinite(err))
        return {Message::NeedSet, Tone::Missing, false};
    if (core::lessOrEqual12(err, tol))
        return {Message::SetPass, Tone::Good, true};
    if (core::lessOrEqual12(err, 1.5 * tol))
        return {Message::SetWarn, Tone::Warning, false};
    return {Message::SetFail, Tone::Bad, false};
}

Verdict evaluateBlowdown(Value reseat, Value measuredSet, const Sheet &s)
{
    const Value target = readFinite(s.bd);
    const double tol = readFinite(s.bdTol).value_or(1);
    Value bd = blowdownPctFrom(measuredSet, reseat);
    if (bd && !std::isfinite(*bd))
        bd.reset();
    if (!bd || !target)
        return {Message::NeedReseat, Tone::Missing, false, bd};
    const RefusedFields refused = refusedFields(s);
    if (refused.bd || refused.bdPastVacuum || refused.bdTol)
        return {Message::NeedValues, Tone::Missing, false, bd};
    const double dev = std::fabs(*bd - *target);
    if (core::lessOrEqual12(dev, tol))
        return {Message::BdPass, Tone::Good, true, bd};
    if (core::lessOrEqual12(dev, 2 * tol))
        return {Message::BdWarn, Tone::Warning, false, bd};
    return {Message::BdFail, Tone::Bad, false, bd};
}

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

Verdict overallVerdict(const Verdict &blowdown, const Verdict &leak, const Verdict &set)
{
    if (set.ok && blowdown.ok && leak.ok)
        return {Message::OverallPass, Tone::OverallPass, true};
    return {Message::OverallFail, Tone::OverallFail, false};
}

TestJudgement judgeTest(const Sheet &s, const std::vector<TestRow> &rows, LeakResult leak)
{
    TestJudgement j;
    const RefusedFields refused = refusedFields(s);
    // A refused set pressure heads no test; a refused reseat gives no blowdown.
    if (!refused.set)
        j.reference = readValue(s.set);
    if (!rows.empty()) {
        // A cell below vacuum, or a reseat above the set pressure, counts as none.
        const TestRow &row = rows.front();
        const auto cell = [&s](const QString &text) { return belowVacuum(s, text) ? Value() : readValue(text); };
        j.measuredSet = cell(row.set);
        j.pop = cell(row.pop);
        if (!reseatAboveSet(row))
            j.reseat = cell(row.reseat);
    }
    j.setError = percentError(j.measuredSet, j.reference);
    j.set = evaluateSet(j.measuredSet, j.reference, s);
    j.blowdown = evaluateBlowdown(j.reseat, j.measuredSet, s);
    j.leak = evaluateLeak(leak);
    j.overall = overallVerdict(j.blowdown, j.leak, j.set);
    // No verdict while a value of the sheet is refused (the leak result chosen included); what
    // asks for a missing value still asks.
    if (refused.any()) {
        if (j.set.tone != Tone::Missing)
            j.set = need();
        if (j.blowdown.tone != Tone::Missing)
            j.blowdown = {Message::NeedValues, Tone::Missing, false, j.blowdown.bdPct};
        j.leak = need();
        j.overall = need();
    }
    return j;
}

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
