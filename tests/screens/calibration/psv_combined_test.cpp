/*
 * Checks the safety valve sheet in three layers: the judgments computed from a Sheet, the report
 * and CSV texts built from it, and the screen that fills a Sheet while the user types. The model
 * tests set the texts in question and read back verdicts, refusals and optional pressures. The
 * screen tests share one fixture, which reads the visible chips in order, and follow values on to
 * the clipboard and the printed PDF. One rule runs through the layers: a refused value withholds
 * the verdicts that read it and leaves the others standing.
 */
#include "screens/calibration/psv_combined.h"
#include "screens/calibration/psv_combined_screen.h"

#include "core/field_rule.h"
#include "l10n/app_localizations.h"
#include "level_sheets_fixture.h"
#include "support/swipe_drag.h"
#include "pdf/poppler.h"
#include "platform/font_source.h"
#include "support/case_steps.h"
#include "support/line_height_check.h"
#include "support/outcome_recorder.h"
#include "support/result_rules.h"
#include "support/screen_fixture.h"
#include "support/title_check.h"
#include "ui/layout/flow_layout.h"
#include "ui/page/status_box.h"
#include "ui/text/wrap_label.h"
#include "ui/fields/text_field.h"
#include "ui/frame/tab_bar.h"

#include <QPointer>

#include <cmath>

using namespace psv;

namespace {

// Gives a default Sheet whose single as-found row has this measured set and reseat, with pop and
// note empty. Everything else keeps its start value: reference set 10, blowdown target 7 %,
// tolerances 3 % and 1 point. Changing those defaults in Sheet would change the outcome of the
// tests built on it.
Sheet withRow(const QString &set, const QString &reseat = {}, LeakResult leak = LeakResult::na)
{
    Sheet s;
    s.afRows = {TestRow{1, set, {}, reseat, {}}};
    s.afLeak = leak;
    return s;
}

// The sheet goes in beside its own rows because the reference pressure, the target and the
// tolerances are shared by both tests, while rows and leak belong to one of them.
TestJudgement asFound(const Sheet &s)
{
    return judgeTest(s, s.afRows, s.afLeak);
}

} // namespace

TEST(PsvModel, StartValuesAndFieldJudgments)
{
    const Sheet s;
    // Set 10 with 10 % accumulation relieves at 10 × 1.10 = 11; with a 7 % blowdown it reseats at
    // 10 × 0.93 = 9.3. fmt writes two decimals with a comma.
    EXPECT_EQ(fmt(relievingPressure(s)), u"11,00"_qs);
    EXPECT_EQ(fmt(reseatApproxFromSet(s)), u"9,30"_qs);
    EXPECT_EQ(judgeOperatingRatio(s).message, Message::OpGood);
    EXPECT_EQ(judgeAccumulation(s).message, Message::AccGood);
    EXPECT_EQ(judgeBackpressure(s).message, Message::BpGood);

    struct Case
    {
        // The first members are the typed texts and the valve type; those ending in an underscore
        // are the verdicts expected of them.
        QString acc, bp, op, set;
        PsvType type;
        Message acc_, bp_, op_;
    };
    // Accumulation passes from a warning at 21 to bad at 21.5. The other limits depend on the
    // valve type: a backpressure of 15 warns for a conventional valve and is good for the other
    // two, and 60 is bad except for a pilot valve, where it warns. An operating pressure of 9.5
    // against 10, 95 %, warns for the conventional type alone. Blank or unreadable text, or a set
    // of 0, asks for values; a value that is not finite withholds instead.
    const Case cases[] = {
        {u"21"_qs, u"15"_qs, u"9.5"_qs, u"10"_qs, PsvType::conventional, Message::AccWarn, Message::BpWarn, Message::OpWarn},
        {u"21.5"_qs, u"15"_qs, u"9.5"_qs, u"10"_qs, PsvType::balanced, Message::AccBad, Message::BpGood, Message::OpGood},
        {u"10"_qs, u"15"_qs, u"9.5"_qs, u"10"_qs, PsvType::pilot, Message::AccGood, Message::BpGood, Message::OpGood},
        {u"10"_qs, u"60"_qs, u"8"_qs, u"10"_qs, PsvType::conventional, Message::AccGood, Message::BpBad, Message::OpGood},
        {u"10"_qs, u"60"_qs, u"9.9"_qs, u"10"_qs, PsvType::balanced, Message::AccGood, Message::BpBad, Message::OpBad},
        {u"10"_qs, u"60"_qs, u"8"_qs, u"10"_qs, PsvType::pilot, Message::AccGood, Message::BpWarn, Message::OpGood},
        {u""_qs, u"x"_qs, u"8"_qs, u"0"_qs, PsvType::pilot, Message::NeedValues, Message::NeedValues, Message::NeedValues},
        // Not-a-number and infinities are refused: the judgments that read them are withheld.
        {u"NaN"_qs, u"Infinity"_qs, u"-Infinity"_qs, u"10"_qs, PsvType::conventional, Message::Withheld,
         Message::Withheld, Message::Withheld},
        {u"1e400"_qs, u"15"_qs, u"8"_qs, u"NaN"_qs, PsvType::conventional, Message::Withheld, Message::BpWarn,
         Message::Withheld},
        // A ratio too large to hold judges nothing.
        {u"10"_qs, u"0"_qs, u"1e300"_qs, u"1e-300"_qs, PsvType::conventional, Message::AccGood, Message::BpGood,
         Message::Withheld},
    };
    for (const Case &c : cases) {
        Sheet t;
        t.acc = c.acc;
        t.bp = c.bp;
        t.op = c.op;
        t.set = c.set;
        t.type = c.type;
        // The three judgments are asked one by one since a bad text withholds just what reads it:
        // NaN as the set pressure stops the operating ratio and leaves the backpressure warning
        // standing.
        EXPECT_EQ(judgeAccumulation(t).message, c.acc_) << c.acc.toStdString();
        EXPECT_EQ(judgeBackpressure(t).message, c.bp_) << c.bp.toStdString();
        EXPECT_EQ(judgeOperatingRatio(t).message, c.op_) << c.op.toStdString();
    }
    Sheet nan;
    nan.set = u"NaN"_qs;
    // An absent pressure is written by fmt as a long dash, not as a number.
    EXPECT_EQ(fmt(relievingPressure(nan)), u"\u2014"_qs);
}

// A set pressure below atmosphere, a negative accumulation or a negative blowdown target would
// put the relieving pressure below the set pressure or the reseat above it: those values are
// refused and the pressures resting on them show none. At atmosphere the three are one.
TEST(PsvModel, RelievingAndReseatKeepTheirSideOfTheSetPressure)
{
    using R = Refusal;
    struct Case
    {
        const char16_t *unit, *set, *acc, *bd;
        Refusal set_, acc_, bd_;
    };
    // A negative infinity, also one reached by overflow as in -1e400, is refused as below its
    // bound rather than as not finite; NaN and a positive overflow get NotFinite. The three
    // refusals are found independently, so one row may hold three of them.
    const Case cases[] = {
        {u"bar(g)", u"-0.5", u"10", u"7", R::BelowAtmosphere, R::None, R::None},
        {u"bar(g)", u"0", u"21", u"7", R::None, R::None, R::None},
        {u"bar(g)", u"0.1", u"10", u"7", R::None, R::None, R::None},
        {u"bar(g)", u"10", u"-5", u"7", R::None, R::Negative, R::None},
        {u"bar(g)", u"10", u"0", u"-1", R::None, R::None, R::Negative},
        {u"bar(g)", u"-1", u"-1", u"-1", R::BelowAtmosphere, R::Negative, R::Negative},
        {u"bar(g)", u"NaN", u"-Infinity", u"7", R::NotFinite, R::Negative, R::None},
        {u"bar(g)", u"Infinity", u"1e400", u"-1e400", R::NotFinite, R::NotFinite, R::Negative},
        {u"bar(g)", u"10", u"0", u"0", R::None, R::None, R::None},
        // Absolute units: atmosphere is the least set pressure.
        {u"bar(a)", u"0.5", u"10", u"7", R::BelowAtmosphere, R::None, R::None},
        {u"bar(a)", u"1.01325", u"10", u"7", R::None, R::None, R::None},
        {u"kPa(a)", u"90", u"10", u"7", R::BelowAtmosphere, R::None, R::None},
        {u"kPa(a)", u"101.325", u"10", u"7", R::None, R::None, R::None},
        {u"psi(a)", u"14", u"10", u"7", R::BelowAtmosphere, R::None, R::None},
        {u"psia", u"14.7", u"10", u"7", R::None, R::None, R::None},
        // A unit the sheet does not know: only below 0.
        {u"mmH2O", u"-1", u"10", u"7", R::Negative, R::None, R::None},
        {u"mmH2O", u"0.5", u"10", u"7", R::None, R::None, R::None},
    };
    for (const Case &c : cases) {
        Sheet s;
        s.unit = QString::fromUtf16(c.unit);
        s.set = QString::fromUtf16(c.set);
        s.acc = QString::fromUtf16(c.acc);
        s.bd = QString::fromUtf16(c.bd);
        SCOPED_TRACE(s.unit.toStdString() + " " + s.set.toStdString() + " / " + s.acc.toStdString() + " / "
                     + s.bd.toStdString());
        const RefusedFields r = refusedFields(s);
        EXPECT_EQ(r.set, c.set_);
        EXPECT_EQ(r.acc, c.acc_);
        EXPECT_EQ(r.bd, c.bd_);
        const std::optional<double> set = readFinite(s.set);
        const std::optional<double> relieving = relievingPressure(s);
        const std::optional<double> reseat = reseatApproxFromSet(s);
        // Present exactly when the set pressure is finite and neither it nor the accumulation is
        // refused. The target plays no part here, nor the accumulation in the reseat below.
        EXPECT_EQ(relieving.has_value(), set && c.set_ == R::None && c.acc_ == R::None);
        EXPECT_EQ(reseat.has_value(), set && c.set_ == R::None && c.bd_ == R::None);
        if (relieving && set) {
            EXPECT_GE(*relieving, *set);
        }
        if (reseat && set) {
            EXPECT_LE(*reseat, *set);
        }
        // A refused set pressure leaves this verdict alone, because the accumulation is judged
        // from its own percentage.
        EXPECT_EQ(judgeAccumulation(s).message == Message::Withheld, c.acc_ != R::None);
    }
}

// Vacuum in the sheet's unit as typed, and the values that leave the sheet's rules: a target that
// puts the reseat at or below vacuum, a negative tolerance, a reseat above its set pressure, a
// pressure below vacuum. A refusal withholds only the verdicts that read the refused value.
TEST(PsvModel, ARefusalWithholdsOnlyWhatReadsIt)
{
    // Blanks around the unit are ignored and a unit without a suffix counts as gauge, so bar and
    // barg both put vacuum at −1.01325. Absolute units have it at 0, and so do an empty unit and
    // those not recognised, such as mmH2O or bar(x).
    const std::pair<const char16_t *, double> vacua[] = {
        {u"bar(g)", -1.01325}, {u" barg ", -1.01325}, {u"bar", -1.01325}, {u"bar(a)", 0},    {u"kPa(g)", -101.325},
        {u"kPa", -101.325},    {u"mbar", -1013.25},   {u"MPa g", -0.101325}, {u"psia", 0},    {u"", 0},
        {u"mmH2O", 0},         {u"bar(x)", 0},
    };
    for (const auto &[unit, vacuum] : vacua)
        EXPECT_NEAR(vacuumIn(QString::fromUtf16(unit)), vacuum, 1e-9) << QString::fromUtf16(unit).toStdString();
    EXPECT_NEAR(vacuumIn(u"psi(g)"_qs), -14.695943, 1e-6);
    EXPECT_NEAR(atmosphereIn(u"psi(a)"_qs), 14.695943, 1e-6);
    EXPECT_NEAR(atmosphereIn(u"kPa(a)"_qs), 101.325, 1e-9);
    // Gauge pressures count from atmosphere, which is therefore 0; an unknown unit gets 0 as well,
    // and the rule for its set pressure shrinks to refusing negative values.
    EXPECT_EQ(atmosphereIn(u"kPa(g)"_qs), 0);
    EXPECT_EQ(atmosphereIn(u"inHg"_qs), 0);

    const Message W = Message::Withheld;
    struct Case
    {
        // The columns are the sheet's reference, target and set tolerance, then the set and reseat
        // of the single as-found row.
        const char16_t *what, *unit, *set, *bd, *setTol, *rowSet, *rowReseat;
        // The as-found set, blowdown and overall verdicts.
        Message set_, blowdown_, overall_;
    };
    // The overall verdict is withheld as soon as the set or the blowdown verdict is, even when the
    // other one fails. In the row with the absolute reference, a set of 0.5 and a reseat of 0.45
    // give a blowdown of 10 % against 7 ± 1, a failure, yet the refused reference keeps the
    // overall result withheld. In the last row the error, about 1e300 / 1e-300, overflows, so the
    // set cannot be judged, while the blowdown of nearly 100 % can.
    const Case cases[] = {
        {u"at the start", u"bar(g)", u"10", u"7", u"3", u"10", u"9.3", Message::SetPass, Message::BdPass,
         Message::OverallPass},
        // 10 bar(g): the reseat 10 × (1 − target / 100) reaches −1.01325 bar(g) at 110.1325 %.
        {u"target past vacuum", u"bar(g)", u"10", u"150", u"3", u"10", u"9.3", Message::SetPass, W, W},
        {u"target on vacuum", u"bar(g)", u"10", u"110.1325", u"3", u"10", u"9.3", Message::SetPass, W, W},
        {u"target just above vacuum", u"bar(g)", u"10", u"110.13", u"3", u"10", u"9.3", Message::SetPass,
         Message::BdFail, Message::OverallFail},
        {u"absolute target on vacuum", u"bar(a)", u"10", u"100", u"3", u"10", u"9.3", Message::SetPass, W, W},
        {u"absolute target", u"bar(a)", u"10", u"99.9", u"3", u"10", u"9.3", Message::SetPass, Message::BdFail,
         Message::OverallFail},
        // A refused target gives no blowdown verdict, though the row's blowdown matches it.
        {u"negative target", u"bar(g)", u"10", u"-7", u"3", u"10", u"10.7", Message::SetPass, W, W},
        {u"reseat above the set", u"bar(g)", u"10", u"0", u"3", u"10", u"10.05", Message::SetPass, W, W},
        {u"reseat on the set", u"bar(g)", u"10", u"0", u"3", u"10", u"10", Message::SetPass, Message::BdPass,
         Message::OverallPass},
        {u"negative tolerance", u"bar(g)", u"10", u"7", u"-1", u"10", u"9.3", W, Message::BdPass, W},
        {u"tolerance 0", u"bar(g)", u"10", u"7", u"0", u"10", u"9.3", Message::SetPass, Message::BdPass,
         Message::OverallPass},
        {u"infinite tolerance", u"bar(g)", u"10", u"7", u"Infinity", u"10", u"9.3", W, Message::BdPass, W},
        // A refused reference heads no set verdict; the blowdown reads the row alone.
        {u"reference below atmosphere", u"bar(g)", u"-1", u"7", u"3", u"10", u"9.3", W, Message::BdPass, W},
        {u"absolute reference below atmosphere", u"bar(a)", u"0.5", u"7", u"3", u"0.5", u"0.45", W,
         Message::BdFail, W},
        // A measured set below vacuum, or not finite: neither verdict.
        {u"measured set below vacuum", u"bar(g)", u"10", u"7", u"3", u"-2", u"-2.1", W, W, W},
        {u"measured set not finite", u"bar(g)", u"10", u"7", u"3", u"NaN", u"9.3", W, W, W},
        {u"reseat not finite", u"bar(g)", u"10", u"7", u"3", u"10", u"1e400", Message::SetPass, W, W},
        {u"measured set too large to judge", u"bar(g)", u"1e-300", u"7", u"3", u"1e300", u"9.3", W,
         Message::BdFail, W},
    };
    for (const Case &c : cases) {
        Sheet s = withRow(QString::fromUtf16(c.rowSet), QString::fromUtf16(c.rowReseat));
        s.unit = QString::fromUtf16(c.unit);
        s.set = QString::fromUtf16(c.set);
        s.bd = QString::fromUtf16(c.bd);
        s.setTol = QString::fromUtf16(c.setTol);
        SCOPED_TRACE(QString::fromUtf16(c.what).toStdString());
        const TestJudgement j = asFound(s);
        EXPECT_EQ(j.set.message, c.set_);
        EXPECT_EQ(j.blowdown.message, c.blowdown_);
        EXPECT_EQ(j.overall.message, c.overall_);
        EXPECT_EQ(j.leak.message, Message::LeakNa);
        // The field-check judgments read neither the target nor the rows.
        EXPECT_NE(judgeAccumulation(s).message, W);
        EXPECT_NE(judgeBackpressure(s).message, W);
        if (const std::optional<double> reseat = reseatApproxFromSet(s)) {
            EXPECT_GT(*reseat, vacuumIn(s.unit));
        }
        if (j.reseat && j.measuredSet) {
            EXPECT_LE(*j.reseat, *j.measuredSet);
        }
        // A withheld verdict must not look like a pass or a fail: it has the Missing tone and ok
        // is false, so code that looks at ok alone cannot take it for a pass.
        for (const Verdict &v : {j.set, j.blowdown, j.overall}) {
            if (v.message == W) {
                EXPECT_EQ(v.tone, Tone::Missing);
                EXPECT_FALSE(v.ok);
            }
        }
    }

    // A reseat above the set: the reseat is refused, the set cell stands.
    Sheet s = withRow(u"10"_qs, u"10.05"_qs);
    s.bd = u"0"_qs;
    // There is one entry per row, and the cells stand in the order set, pop, reseat. The size is
    // asserted first because the next line indexes it.
    ASSERT_EQ(refusedFields(s).afCells.size(), 1u);
    EXPECT_EQ(refusedFields(s).afCells[0], (RefusedFields::Cells{Refusal::None, Refusal::None, Refusal::AboveSet}));
    // Refusing the reseat removes it and the blowdown made from it, but the measured set of 10
    // stays usable.
    EXPECT_FALSE(asFound(s).reseat);
    EXPECT_EQ(asFound(s).measuredSet, 10);
    EXPECT_FALSE(asFound(s).blowdown.bdPct);
    // A refused set pressure: no reference and no error against it.
    s = withRow(u"10"_qs, u"9.3"_qs);
    s.set = u"-1"_qs;
    EXPECT_FALSE(asFound(s).reference);
    EXPECT_FALSE(asFound(s).setError);
    EXPECT_EQ(judgeOperatingRatio(s).message, W);
    // A refused tolerance withholds its verdict; the measured blowdown still shows.
    s.set = u"10"_qs;
    s.bdTol = u"-1"_qs;
    EXPECT_EQ(asFound(s).blowdown.message, W);
    // (10 − 9.3) / 10 is 7 %. The figure needs no tolerance, so it survives the refusal of bdTol.
    EXPECT_EQ(fmt(asFound(s).blowdown.bdPct), u"7,00"_qs);
    s.bdTol = u"1"_qs;
    EXPECT_EQ(asFound(s).overall.message, Message::OverallPass);
    s.bd = u"150"_qs;
    // The bound on the target is the one that brings the reseat to vacuum: (10 + 1.01325) / 10 ×
    // 100 = 110.1325 %. The bound itself is refused too, as the row on vacuum in the table shows.
    EXPECT_NEAR(refusedFields(s).maxBd, 110.1325, 1e-9);
    EXPECT_EQ(refusedFields(s).bd, Refusal::ReseatPastVacuum);
    EXPECT_FALSE(reseatApproxFromSet(s));

    // Only the first row is judged: a second row's refused cells withhold nothing.
    s = withRow(u"10"_qs, u"9.3"_qs);
    // Row 2 reseats at 10.5, above its set of 10, and row 3 has a set below vacuum and a pop that
    // is no number, so the further rows hold three refusals between them.
    s.afRows.push_back({2, u"10"_qs, {}, u"10.5"_qs, {}});
    s.afRows.push_back({3, u"-5"_qs, u"NaN"_qs, {}, {}});
    const RefusedFields r = refusedFields(s);
    EXPECT_EQ(r.afCells[1][2], Refusal::AboveSet);
    EXPECT_EQ(r.afCells[2][0], Refusal::BelowVacuum);
    EXPECT_EQ(r.afCells[2][1], Refusal::NotFinite);
    // The refusals of the further rows are recorded cell by cell, but the verdicts look at row 1.
    EXPECT_EQ(asFound(s).overall.message, Message::OverallPass);
    EXPECT_EQ(judgeOperatingRatio(s).message, Message::OpGood);

    // The test temperature, free text: only a number at or below absolute zero, or not finite.
    const std::pair<const char16_t *, Refusal> temperatures[] = {
        {u"20", Refusal::None},         {u"20,5", Refusal::None},         {u"ambient", Refusal::None},
        {u"", Refusal::None},           {u"-273.1", Refusal::None},       {u"-273.15", Refusal::NotAboveAbsoluteZero},
        {u"-273.16", Refusal::NotAboveAbsoluteZero}, {u"-1000", Refusal::NotAboveAbsoluteZero},
        {u"-1e300", Refusal::NotAboveAbsoluteZero},  {u"-1e400", Refusal::NotAboveAbsoluteZero},
        {u"NaN", Refusal::NotFinite},   {u"1e400", Refusal::NotFinite},
    };
    // -1e400 overflows to minus infinity and so falls under the absolute zero rule, while 1e400
    // counts as not finite. The bound itself, -273.15, is refused too; words and empty text pass.
    for (const auto &[text, why] : temperatures) {
        Sheet t = withRow(u"10"_qs, u"9.3"_qs);
        t.temp = QString::fromUtf16(text);
        EXPECT_EQ(refusedFields(t).temp, why) << t.temp.toStdString();
        // No verdict reads it.
        EXPECT_EQ(asFound(t).overall.message, Message::OverallPass) << t.temp.toStdString();
    }
}

TEST(PsvModel, SetAndBlowdownEvaluationsAtTheirBoundaries)
{
    // A decimal input on a boundary counts as on it (10.3 is 3 % in exact arithmetic).
    const std::pair<const char16_t *, Message> sets[] = {
        {u"10.29", Message::SetPass}, {u"10.3", Message::SetPass},  {u"9.7", Message::SetPass},
        {u"10.45", Message::SetWarn}, {u"10.46", Message::SetFail}, {u"", Message::NeedSet},
        {u"NaN", Message::Withheld},  {u"abc", Message::NeedSet},
    };
    // The reference is 10, so the readable sets are off by 2.9, 3, −3, 4.5 and 4.6 %. The sign
    // does not matter to the comparison: 3 passes either way, 4.5 still warns and 4.6 fails. Blank
    // and unreadable sets ask for a value, whereas NaN withholds.
    for (const auto &[set, message] : sets)
        EXPECT_EQ(asFound(withRow(QString::fromUtf16(set))).set.message, message) << QString::fromUtf16(set).toStdString();
    EXPECT_EQ(fmt(asFound(withRow(u"9.7"_qs)).setError), u"-3,00"_qs);
    EXPECT_EQ(fmt(asFound(withRow(u"10,2"_qs)).setError), u"2,00"_qs);

    // The target is 7 % with a tolerance of 1 point. A reseat of 9.2 gives 8 %, exactly 1 point
    // off, and must pass; in doubles 10 − 9.2 comes out slightly above 0.8, so a plain comparison
    // would miss the limit. 9.5 is 2 points off and 9.6 is 3.
    const std::pair<const char16_t *, Message> reseats[] = {
        {u"9.3", Message::BdPass}, {u"9.2", Message::BdPass}, {u"9.5", Message::BdWarn},
        {u"9.6", Message::BdFail}, {u"", Message::NeedReseat},
    };
    for (const auto &[reseat, message] : reseats)
        EXPECT_EQ(asFound(withRow(u"10"_qs, QString::fromUtf16(reseat))).blowdown.message, message)
            << QString::fromUtf16(reseat).toStdString();
    EXPECT_EQ(fmt(asFound(withRow(u"10"_qs, u"9.2"_qs)).blowdown.bdPct), u"8,00"_qs);

    // Emptied tolerances fall back to 3 and 1; an infinite one is refused (it would pass anything).
    Sheet s = withRow(u"10.35"_qs, u"9.47"_qs);
    // With the fallback tolerance of 3 the set error of 3.5 % warns. The blowdown is taken from
    // the measured set, not the reference: (10.35 − 9.47) / 10.35 = 8.5 %, 1.5 points from the
    // target, which warns with the fallback of 1.
    s.setTol = QString();
    s.bdTol = QString();
    EXPECT_EQ(asFound(s).set.message, Message::SetWarn);
    EXPECT_EQ(asFound(s).blowdown.message, Message::BdWarn);
    s.setTol = u"Infinity"_qs;
    s.bdTol = u"Infinity"_qs;
    EXPECT_EQ(asFound(s).set.message, Message::Withheld);
    EXPECT_EQ(asFound(s).blowdown.message, Message::Withheld);
    // The tolerances are made valid again first, so the missing verdict below can come from the
    // emptied target alone.
    s.setTol = QString();
    s.bdTol = QString();
    // An emptied target gives no blowdown verdict, the measured blowdown still shows.
    s.bd = QString();
    EXPECT_EQ(asFound(s).blowdown.message, Message::NeedReseat);
    EXPECT_EQ(fmt(asFound(s).blowdown.bdPct), u"8,50"_qs);
    // A measured set of zero or below has no blowdown (a reseat above it is refused).
    EXPECT_EQ(asFound(withRow(u"0"_qs, u"-0.5"_qs)).blowdown.message, Message::NeedReseat);
    // Here the reseat lies above the set and is refused, which withholds the verdict. At −0.5 the
    // reseat was valid, and a set of 0 merely gave no percentage to judge.
    EXPECT_EQ(asFound(withRow(u"0"_qs, u"9"_qs)).blowdown.message, Message::Withheld);

    // A negative reference is refused: no set verdict, and no error against it.
    Sheet neg = withRow(u"10"_qs);
    neg.set = u"-5"_qs;
    EXPECT_EQ(asFound(neg).set.message, Message::Withheld);
    EXPECT_EQ(fmt(asFound(neg).setError), u"\u2014"_qs);
    EXPECT_EQ(judgeOperatingRatio(neg).message, Message::Withheld);
}

TEST(PsvModel, OverallVerdictRestsOnTheFirstRowAndTheLeak)
{
    Sheet s = withRow(u"10"_qs, u"9.3"_qs);
    // Passing takes a set and a blowdown that both pass and a leak that has not failed. A leak
    // that was not tested does not stand in the way.
    EXPECT_EQ(asFound(s).overall.message, Message::OverallPass);
    EXPECT_EQ(asFound(s).overall.tone, Tone::OverallPass);
    EXPECT_EQ(asFound(s).leak.tone, Tone::LeakNa);
    s.afLeak = LeakResult::pass;
    EXPECT_EQ(asFound(s).overall.message, Message::OverallPass);
    s.afLeak = LeakResult::fail;
    EXPECT_EQ(asFound(s).overall.message, Message::OverallFail);
    // A set warning fails the test.
    EXPECT_EQ(asFound(withRow(u"10.4"_qs, u"9.3"_qs)).overall.message, Message::OverallFail);
    // Only the first row counts.
    Sheet two = withRow(u""_qs);
    // The second row would pass by itself, with 10 and 9.3. The blank cells of the first row still
    // decide, and missing measurements count as a failed test rather than a withheld one.
    two.afRows.push_back({2, u"10"_qs, u"10.1"_qs, u"9.3"_qs, {}});
    const TestJudgement j = asFound(two);
    EXPECT_EQ(j.set.message, Message::NeedSet);
    EXPECT_EQ(j.blowdown.message, Message::NeedReseat);
    EXPECT_EQ(j.leak.message, Message::LeakNa);
    EXPECT_EQ(j.overall.message, Message::OverallFail);
}

TEST(PsvModel, CsvLineAndTableNumbers)
{
    // Numbers are rewritten with three decimals and a comma, whichever separator was typed. The
    // semicolon parts the cells, so one inside the note becomes a comma and the line keeps its
    // five cells.
    EXPECT_EQ(toCsvLine({1, u"10.15"_qs, u""_qs, u"9,4"_qs, u"ok; sealed"_qs}), u"1;10,150;;9,400;ok, sealed"_qs);
    // A value that is not finite is refused as unreadable: its cell stays empty.
    EXPECT_EQ(toCsvLine({3, u"NaN"_qs, u"Infinity"_qs, u"-1e400"_qs, u" x "_qs}), u"3;;;; x "_qs);
    EXPECT_EQ(pdfNumber(u"1e400"_qs), QString());
    // Text that is no number leaves the cell empty, including 1.234,5 with its two separators;
    // blanks around a number are dropped, though a note keeps its own.
    EXPECT_EQ(toCsvLine({2, u"1.234,5"_qs, u"bar"_qs, u" 7 "_qs, {}}), u"2;;;7,000;"_qs);
    // The PDF table uses a point where the CSV uses a comma.
    EXPECT_EQ(pdfNumber(u"10,5"_qs), u"10.500"_qs);
    EXPECT_EQ(pdfNumber(u"x"_qs), QString());
    EXPECT_EQ(fmt(std::nullopt), u"\u2014"_qs);
}

TEST(PsvReport, TextAtTheStartValuesInEnglish)
{
    level_sheets::useLanguage("en");
    Sheet s;
    // The default medium depends on the language, so the bare Sheet is given the English one by
    // hand.
    s.medium = u"Air/N2"_qs;
    // The whole report is compared, which fixes the order of the sections, the blank lines between
    // them and what is left out: no tag, service, date or notes appear while those are empty. Both
    // tests read FAIL because nothing was measured.
    const QStringList expected{
        u"PSV / PRV TEST REPORT"_qs,
        QString(43, u'='),
        u"Type: Conventional"_qs,
        u"Unit: bar(g)"_qs,
        QString(),
        u"--- Field Configuration ---"_qs,
        u"Set Pressure: 10,00 bar(g)"_qs,
        u"Operating Pressure: 8,00 bar(g)"_qs,
        u"Accumulation: 10,00 %"_qs,
        u"Blowdown (Target): 7,00 %"_qs,
        u"Backpressure: 0,00 %"_qs,
        u"Relieving Pressure: 11,00 bar(g)"_qs,
        u"Reseat (Approx): 9,30 bar(g)"_qs,
        QString(),
        u"--- Test Conditions ---"_qs,
        u"Medium: Air/N2"_qs,
        u"Temperature: 20 °C"_qs,
        u"Set Tolerance (±%): ±3,00 %"_qs,
        u"Blowdown Tolerance (± points): ±1,00"_qs,
        QString(),
        u"--- As-Found ---"_qs,
        u"Overall Result: FAIL"_qs,
        u"Set (Measured): — bar(g) | Error: — %"_qs,
        u"Pop (Measured): — bar(g)"_qs,
        u"Reseat (Measured): — bar(g) | Blowdown: — %"_qs,
        u"Leak: N/A"_qs,
        QString(),
        u"--- As-Left ---"_qs,
        u"Overall Result: FAIL"_qs,
        u"Set (Measured): — bar(g) | Error: — %"_qs,
        u"Pop (Measured): — bar(g)"_qs,
        u"Reseat (Measured): — bar(g) | Blowdown: — %"_qs,
        u"Leak: N/A"_qs,
        QString(),
        u"--- AS-FOUND Table ---"_qs,
        u"No;Set;Pop;Reseat;Note"_qs,
        u"1;;;;"_qs,
        QString(),
        u"--- AS-LEFT Table ---"_qs,
        u"No;Set;Pop;Reseat;Note"_qs,
        u"1;;;;"_qs,
        QString(),
        u"Warning: This screen is not for design/sizing purposes. Results depend on field measurements and entered tolerances."_qs,
    };
    EXPECT_EQ(buildReportText(s, AppLocalizations::of()), expected.join(u'\n') + u'\n');
    level_sheets::useLanguage("tr");
}

TEST(PsvReport, OptionalLinesUnitTablesAndCsv)
{
    level_sheets::useLanguage("en");
    const AppLocalizations &l = AppLocalizations::of();
    Sheet s;
    s.tag = u" PSV-7 "_qs;
    s.service = u"Steam"_qs;
    // A blank unit reads as missing: the report puts a dash after the values where the unit would
    // be.
    s.unit = u"  "_qs;
    // An unreadable tolerance makes its whole line disappear from the report, unlike a negative
    // one, which keeps the line with a dash.
    s.setTol = u"abc"_qs;
    s.temp = u"20,5"_qs;
    s.notes = u" spring replaced \n"_qs;
    s.afDate = u"2025-12-28"_qs;
    // Row 1 mixes a point and a comma, row 2 is empty and row 3 has a set alone. The summary lines
    // take their values from row 1, while the table lists the further rows too.
    s.afRows = {{1, u"10.15"_qs, u"10,3"_qs, u"9.4"_qs, u"a;b"_qs}, {2, {}, {}, {}, {}}, {3, u"1"_qs, {}, {}, {}}};
    s.afLeak = LeakResult::fail;
    const QStringList lines = buildReportText(s, l).split(u'\n');
    EXPECT_EQ(lines[2], u"Tag: PSV-7"_qs);
    EXPECT_EQ(lines[3], u"Service: Steam"_qs);
    EXPECT_TRUE(lines.contains(u"Unit: —"_qs));
    EXPECT_TRUE(lines.contains(u"Set Pressure: 10,00 —"_qs));
    EXPECT_TRUE(lines.contains(u"Temperature: 20,5 °C"_qs));
    EXPECT_FALSE(buildReportText(s, l).contains(u"Set Tolerance"_qs));
    EXPECT_TRUE(lines.contains(u"Date: 2025-12-28"_qs));
    // (10.15 − 10) / 10 is 1.5 %, and for the reseat line (10.15 − 9.4) / 10.15 is 7.39 %.
    EXPECT_TRUE(lines.contains(u"Set (Measured): 10,15 — | Error: 1,50 %"_qs));
    EXPECT_TRUE(lines.contains(u"Pop (Measured): 10,30 —"_qs));
    EXPECT_TRUE(lines.contains(u"Reseat (Measured): 9,40 — | Blowdown: 7,39 %"_qs));
    EXPECT_TRUE(lines.contains(u"Leak: Leak FAIL"_qs));
    EXPECT_TRUE(lines.contains(u"1;10,150;10,300;9,400;a,b"_qs));
    EXPECT_TRUE(lines.contains(u"3;1,000;;;"_qs));
    const qsizetype notes = lines.indexOf(u"--- Notes ---"_qs);
    // indexOf gives −1 when the heading is absent, so this must hold before the lines after it are
    // indexed.
    ASSERT_GT(notes, 0);
    EXPECT_EQ(lines[notes + 1], u"spring replaced"_qs);
    EXPECT_EQ(lines[notes + 2], QString());
    s.temp = u"ambient"_qs;
    EXPECT_TRUE(buildReportText(s, l).contains(u"Temperature: ambient °C\n"_qs));

    EXPECT_EQ(buildCsv(s.afRows, u"AS-FOUND"_qs, s.unit),
              u"AS-FOUND (unit: )\nNo;Set;Pop;Reseat;Note\n1;10,150;10,300;9,400;a,b\n2;;;;\n3;1,000;;;\n"_qs);
    EXPECT_EQ(buildCsv({TestRow{}}, u"AS-LEFT"_qs, u" kPa(g) "_qs), u"AS-LEFT (unit: kPa(g))\nNo;Set;Pop;Reseat;Note\n1;;;;\n"_qs);
    level_sheets::useLanguage("tr");
}

namespace {

// Extends the shared sheet fixture with fakes for the clipboard and the printer and with a reader
// for the verdict chips. The base SetUp has to run first, since it provides the screen that is
// resized here.
class PsvScreenTest : public level_sheets::SheetTest<PsvCombinedScreen>, protected testing_ui::ReportFakes
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        screen->resize(800, 1400);
    }
    // The order matters to the callers, which compare whole lists: operating ratio, accumulation
    // and backpressure on the Field tab; overall, set, blowdown and leak on a test tab. Hidden
    // tabs, Info boxes and the workshop note are left out.
    QStringList chips()
    {
        QStringList out;
        for (ui::StatusBox *b : screen->findChildren<ui::StatusBox *>())
            if (b->isVisibleTo(screen.get()) && b->kind() != ui::StatusBox::Kind::Info
                && !b->text().startsWith(u"Workshop note"_qs))
                out << b->text();
        return out;
    }
};

} // namespace

TEST_F(PsvScreenTest, FieldAndTestTabsAtStartAndWhileTyping)
{
    EXPECT_EQ(chips(), (QStringList{u"Operating/Set Good"_qs, u"Accumulation Good"_qs, u"Backpressure Good"_qs}));
    EXPECT_TRUE(shows(u"11,00 bar(g)"_qs));
    EXPECT_TRUE(shows(u"9,30 bar(g)"_qs));

    screen->showTab(1);
    // A test tab shows a failed overall result before anything is typed, as missing measurements
    // do not pass.
    EXPECT_EQ(chips(), (QStringList{u"OVERALL FAIL"_qs, u"No Set reference/measurement"_qs, u"No Reseat/BD"_qs, u"N/A"_qs}));
    EXPECT_TRUE(shows(u"10,00 bar(g)"_qs));
    EXPECT_TRUE(shows(u"— bar(g)"_qs));
    EXPECT_TRUE(shows(u"— %"_qs));
    type(u"Set 1"_qs, u"10,2"_qs);
    EXPECT_TRUE(chips().contains(u"Set PASS"_qs));
    EXPECT_TRUE(shows(u"2,00 %"_qs));
    // The blowdown is measured from the typed 10,2: (10.2 − 9.5) / 10.2 = 6.9 %, within 7 ± 1.
    // With a set of 10 the same reseat would give 5 % and a warning.
    type(u"Reseat 1"_qs, u"9.5"_qs);
    EXPECT_TRUE(chips().contains(u"Blowdown PASS"_qs));
    EXPECT_TRUE(chips().contains(u"OVERALL PASS"_qs));
    choose(u"Leak"_qs, u"Leak FAIL"_qs);
    EXPECT_TRUE(chips().contains(u"OVERALL FAIL"_qs));

    // The tolerances are common to both tests.
    type(u"Set Tolerance (±%)"_qs, u"1"_qs);
    EXPECT_TRUE(chips().contains(u"Set FAIL"_qs));
    screen->showTab(2);
    // The As-Left tab has its own edit for the same value. Typing in either one must reach the
    // other and the sheet, so the checks go both ways.
    QLineEdit *twin = testing_ui::find<QLineEdit>(page(), u"Set Tolerance (±%)"_qs);
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->text(), u"1"_qs);
    EXPECT_EQ(screen->sheet().setTol, u"1"_qs);
    type(u"Set Tolerance (±%)"_qs, u"5"_qs);
    screen->showTab(1);
    EXPECT_EQ(testing_ui::find<QLineEdit>(page(), u"Set Tolerance (±%)"_qs)->text(), u"5"_qs);

    // An emptied unit leaves a blank after the value.
    screen->showTab(0);
    type(u"Unit (bar(g) / kPa(g) / psi(g))"_qs, QString());
    EXPECT_TRUE(shows(u"11,00 "_qs));

    // The type changes the backpressure limits.
    type(u"Backpressure"_qs, u"15"_qs);
    EXPECT_TRUE(chips().contains(u"Backpressure Warning"_qs));
    choose(u"Type"_qs, u"Pilot Operated"_qs);
    EXPECT_TRUE(chips().contains(u"Backpressure Good"_qs));
}

TEST_F(PsvScreenTest, RefusedFieldValuesAreSaidUnderTheirFields)
{
    const auto errorOf = [this](const QString &field) { return screen_test::errorUnder(screen.get(), field); };
    type(u"Set Pressure"_qs, u"-0,5"_qs);
    type(u"Accumulation"_qs, u"-5"_qs);
    // −0,5 bar(g) is a possible pressure, above vacuum, but no set pressure, so the message speaks
    // of atmosphere.
    EXPECT_EQ(errorOf(u"Set Pressure"_qs), u"The set pressure cannot be below atmospheric pressure.");
    EXPECT_EQ(errorOf(u"Accumulation"_qs), u"The accumulation cannot be negative.");
    EXPECT_EQ(errorOf(u"Blowdown (Target)"_qs), QString());
    EXPECT_TRUE(shows(u"Relieving Pressure"_qs));
    // The formulas alone would give −0,5 × 1,10 = −0,55 at the opening accumulation and −0,5 ×
    // 0,93 ≈ −0,47 for the reseat, which would lie above the set. Neither may reach the page.
    EXPECT_FALSE(shows(u"-0,55 bar(g)"_qs));
    EXPECT_FALSE(shows(u"-0,47 bar(g)"_qs));
    // The ratio and the accumulation are withheld; the backpressure reads neither.
    EXPECT_EQ(chips(), (QStringList{u"—"_qs, u"—"_qs, u"Backpressure Good"_qs}));
    type(u"Set Pressure"_qs, u"10"_qs);
    type(u"Accumulation"_qs, u"10"_qs);
    EXPECT_EQ(errorOf(u"Set Pressure"_qs), QString());
    EXPECT_EQ(errorOf(u"Accumulation"_qs), QString());
    EXPECT_TRUE(shows(u"11,00 bar(g)"_qs));

    // A value that is not a finite number is refused under its field, the page's own bound past
    // which an infinity lies named instead.
    type(u"Backpressure"_qs, u"NaN"_qs);
    type(u"Operating Pressure"_qs, u"-Infinity"_qs);
    EXPECT_EQ(errorOf(u"Backpressure"_qs), u"Must be a valid number.");
    // The bound is vacuum in the sheet's unit, since an operating pressure may lie below
    // atmosphere.
    EXPECT_EQ(errorOf(u"Operating Pressure"_qs), u"Must be at least -1,01325 bar(g).");
    EXPECT_EQ(chips(), (QStringList{u"—"_qs, u"Accumulation Good"_qs, u"—"_qs}));
    const QString report = screen->reportText();
    // In the report a refused value turns into a dash, and the reason follows on the next line.
    EXPECT_TRUE(report.contains(u"Backpressure: — %\nMust be a valid number.\n"_qs)) << qPrintable(report);
    EXPECT_FALSE(report.contains(u"NaN"_qs));
    EXPECT_FALSE(report.contains(u"Infinity"_qs));
}

// A refused value as a technician meets it: said under its field, "—" where it is shown, and
// every verdict that reads it withheld ("—") on the page, in the copy and in the PDF; the
// verdicts that do not read it stand.
TEST_F(PsvScreenTest, ARefusedValueWithholdsTheVerdictsThatReadIt)
{
    const auto errorOf = [this](const QString &field) { return screen_test::errorUnder(screen.get(), field); };
    type(u"Blowdown (Target)"_qs, u"-7"_qs);
    screen->showTab(1);
    type(u"Set 1"_qs, u"10"_qs);
    // 10,7 against 10 is a blowdown of −7 %, equal to the refused target, so a plain comparison of
    // the two would find no deviation.
    type(u"Reseat 1"_qs, u"10,7"_qs);
    EXPECT_EQ(errorOf(u"Blowdown (Target)"_qs), u"The blowdown cannot be negative.");
    // The set verdict reads no target; the blowdown and the overall result are withheld.
    EXPECT_EQ(chips(), (QStringList{u"—"_qs, u"Set PASS"_qs, u"—"_qs, u"N/A"_qs}));
    QString report = screen->reportText();
    // Both tests read the one target, so the As-Left result is withheld too, although nothing was
    // typed there.
    EXPECT_EQ(report.count(u"Overall Result: —\n"_qs), 2) << qPrintable(report);
    EXPECT_TRUE(report.contains(u"Blowdown (Target): — %\nThe blowdown cannot be negative.\n"_qs));
    // The text report has no line for the set verdict, so no PASS may be left in it; the PDF does
    // have that line and keeps it below.
    EXPECT_FALSE(report.contains(u"PASS"_qs));
    press(u"PDF"_qs);
    ASSERT_EQ(printer.jobs().size(), 1);
    QStringList lines = printedLines();
    EXPECT_EQ(lines.count(u"Overall Result —"_qs), 2) << qPrintable(lines.join(u'\n'));
    EXPECT_EQ(lines.count(u"Blowdown evaluation —"_qs), 2) << qPrintable(lines.join(u'\n'));
    EXPECT_TRUE(lines.contains(u"Set evaluation Set PASS"_qs));
    // (The reader may join "—" and "%".)
    EXPECT_TRUE(lines.join(u'\n').contains(u"\nBlowdown (Target) —"_qs)) << qPrintable(lines.join(u'\n'));
    EXPECT_TRUE(lines.contains(u"The blowdown cannot be negative."_qs));
    EXPECT_FALSE(lines.contains(u"Overall Result PASS"_qs));

    // A target that puts the reseat below vacuum, its bound with the page's decimal comma.
    type(u"Blowdown (Target)"_qs, u"150"_qs);
    EXPECT_EQ(errorOf(u"Blowdown (Target)"_qs), u"Must be less than 110,1325 %.");
    screen->showTab(0);
    EXPECT_FALSE(shows(u"-5,00 bar(g)"_qs));
    EXPECT_TRUE(shows(u"— bar(g)"_qs));
    EXPECT_EQ(chips(), (QStringList{u"Operating/Set Good"_qs, u"Accumulation Good"_qs, u"Backpressure Good"_qs}));

    // A reseat above the set pressure, then one below it.
    type(u"Blowdown (Target)"_qs, u"0"_qs);
    screen->showTab(1);
    // With a target of 0 the reseat may equal the set but not exceed it. The target itself stays
    // valid, and the message stands under the reseat cell.
    type(u"Reseat 1"_qs, u"10,05"_qs);
    EXPECT_EQ(errorOf(u"Blowdown (Target)"_qs), QString());
    EXPECT_EQ(errorOf(u"Reseat 1"_qs), u"The reseat pressure cannot be above the set pressure.");
    EXPECT_EQ(chips(), (QStringList{u"—"_qs, u"Set PASS"_qs, u"—"_qs, u"N/A"_qs}));
    EXPECT_TRUE(screen->reportText().contains(u"The reseat pressure cannot be above the set pressure."_qs));
    type(u"Blowdown (Target)"_qs, u"7"_qs);
    type(u"Reseat 1"_qs, u"9,3"_qs);
    EXPECT_EQ(errorOf(u"Reseat 1"_qs), QString());
    EXPECT_EQ(chips(), (QStringList{u"OVERALL PASS"_qs, u"Set PASS"_qs, u"Blowdown PASS"_qs, u"N/A"_qs}));

    // A negative set tolerance, in both test tabs and in German: the set verdict is withheld.
    type(u"Set Tolerance (±%)"_qs, u"-1"_qs);
    EXPECT_EQ(errorOf(u"Set Tolerance (±%)"_qs), u"Must not be negative.");
    // The withheld set verdict takes the overall result with it, while the blowdown still passes
    // by its own tolerance.
    EXPECT_EQ(chips(), (QStringList{u"—"_qs, u"—"_qs, u"Blowdown PASS"_qs, u"N/A"_qs}));
    report = screen->reportText();
    EXPECT_FALSE(report.contains(u"±-1,00"_qs));
    EXPECT_TRUE(report.contains(u"Set Tolerance (±%): —\nMust not be negative.\n"_qs)) << qPrintable(report);
    level_sheets::useLanguage("de");
    screen->retranslate();
    const AppLocalizations &de = AppLocalizations::of();
    // The message is looked for on the other test tab, which shows the same tolerance, and is
    // compared with the text of the rule itself.
    screen->showTab(2);
    EXPECT_EQ(errorOf(de.psv_set_tol()), ui::ruleMessage(de, core::FieldRule::notNegative()));
    level_sheets::useLanguage("en");
    screen->retranslate();
    type(u"Set Tolerance (±%)"_qs, u"3"_qs);
    screen->showTab(1);
    EXPECT_TRUE(chips().contains(u"OVERALL PASS"_qs));

    // A set pressure refused on the Field tab heads neither test.
    screen->showTab(0);
    type(u"Set Pressure"_qs, u"-1"_qs);
    screen->showTab(1);
    // Had the refused −1 been used as the reference, the tab would show it and the error would be
    // (10 + 1) / −1 = −1100 %.
    EXPECT_FALSE(shows(u"-1,00 bar(g)"_qs));
    EXPECT_EQ(screen_test::rowValue(screen.get(), u"Set Pressure"_qs), u"— bar(g)");
    EXPECT_FALSE(shows(u"-1100,00 %"_qs));
    EXPECT_EQ(chips(), (QStringList{u"—"_qs, u"—"_qs, u"Blowdown PASS"_qs, u"N/A"_qs}));
}

// A refusal in one place withholds nothing elsewhere: a second row's reseat above its set, and a
// refused As-Left cell, leave the Field tab's and the As-Found verdicts standing.
TEST_F(PsvScreenTest, ARefusalElsewhereLeavesTheOtherVerdicts)
{
    const auto errorOf = [this](const QString &field) { return screen_test::errorUnder(screen.get(), field); };
    screen->showTab(1);
    type(u"Set 1"_qs, u"10"_qs);
    type(u"Reseat 1"_qs, u"9,3"_qs);
    press(u"Add Row"_qs);
    type(u"Set 2"_qs, u"10"_qs);
    type(u"Reseat 2"_qs, u"10,5"_qs);
    EXPECT_EQ(errorOf(u"Reseat 2"_qs), u"The reseat pressure cannot be above the set pressure.");
    EXPECT_EQ(chips(), (QStringList{u"OVERALL PASS"_qs, u"Set PASS"_qs, u"Blowdown PASS"_qs, u"N/A"_qs}));
    screen->showTab(0);
    EXPECT_EQ(chips(), (QStringList{u"Operating/Set Good"_qs, u"Accumulation Good"_qs, u"Backpressure Good"_qs}));

    // The As-Left test: a refused cell withholds its own verdicts, with "—", not "Enter value".
    screen->showTab(2);
    type(u"Set 1"_qs, u"10"_qs);
    // −3 lies below the gauge vacuum of −1,01325. The set of the same row stays judged, and the
    // blowdown and the overall result turn to dashes.
    type(u"Reseat 1"_qs, u"-3"_qs);
    EXPECT_EQ(errorOf(u"Reseat 1"_qs), u"Must be at least -1,01325 bar(g).");
    EXPECT_EQ(chips(), (QStringList{u"—"_qs, u"Set PASS"_qs, u"—"_qs, u"N/A"_qs}));
    EXPECT_FALSE(chips().contains(u"Enter value"_qs));
    screen->showTab(1);
    EXPECT_EQ(chips(), (QStringList{u"OVERALL PASS"_qs, u"Set PASS"_qs, u"Blowdown PASS"_qs, u"N/A"_qs}));
    const QString report = screen->reportText();
    // Both sections are looked up with their headings, because the result line is worded alike in
    // the two and a bare search could find the wrong one.
    EXPECT_TRUE(report.contains(u"--- As-Found ---\nOverall Result: PASS\n"_qs)) << qPrintable(report);
    EXPECT_TRUE(report.contains(u"--- As-Left ---\nOverall Result: —\n"_qs)) << qPrintable(report);
    EXPECT_TRUE(report.contains(u"Reseat (Measured): — bar(g) | Blowdown: — %\nMust be at least -1,01325 bar(g).\n"_qs))
        << qPrintable(report);
    press(u"PDF"_qs);
    ASSERT_EQ(printer.jobs().size(), 1);
    const QStringList lines = printedLines();
    EXPECT_EQ(lines.count(u"Overall Result PASS"_qs), 1) << qPrintable(lines.join(u'\n'));
    EXPECT_EQ(lines.count(u"Overall Result —"_qs), 1);
    EXPECT_TRUE(lines.contains(u"Must be at least -1,01325 bar(g)."_qs));
}

// The test temperature is free text: a number at or below absolute zero, or not finite, is
// refused under the field and reads "—" in the report; any other text is written as typed, a
// zero without its sign. No verdict reads it.
TEST_F(PsvScreenTest, TheTestTemperatureKeepsAboveAbsoluteZero)
{
    const auto errorOf = [this](const QString &field) { return screen_test::errorUnder(screen.get(), field); };
    screen->showTab(1);
    // A passing row is typed first, so that a verdict touched by the temperature would show as a
    // change.
    type(u"Set 1"_qs, u"10"_qs);
    type(u"Reseat 1"_qs, u"9,3"_qs);
    const QString absoluteZero = u"Must be above absolute zero (-273,15 °C)."_qs;
    struct Case
    {
        // error is a keyword, not the message: above and valid are turned into the two full texts
        // in the loop, and an empty one means that no message is expected.
        const char16_t *typed, *line, *error;
    };
    const Case cases[] = {
        {u"-273.16", u"Temperature: — °C", u"above"},  {u"-1000", u"Temperature: — °C", u"above"},
        {u"-1e300", u"Temperature: — °C", u"above"},   {u"-273,15", u"Temperature: — °C", u"above"},
        {u"-1e400", u"Temperature: — °C", u"above"},   {u"NaN", u"Temperature: — °C", u"valid"},
        {u"1e400", u"Temperature: — °C", u"valid"},    {u"-0", u"Temperature: 0 °C", u""},
        {u"-0,00", u"Temperature: 0,00 °C", u""},      {u"-273.1", u"Temperature: -273.1 °C", u""},
        {u"20,5", u"Temperature: 20,5 °C", u""},       {u"ambient", u"Temperature: ambient °C", u""},
    };
    for (const Case &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        type(u"Temperature"_qs, typed);
        const QString error = QStringView(c.error) == u"above" ? absoluteZero
                              : QStringView(c.error) == u"valid" ? u"Must be a valid number."_qs
                                                                   : QString();
        EXPECT_EQ(errorOf(u"Temperature"_qs), error);
        EXPECT_EQ(chips(), (QStringList{u"OVERALL PASS"_qs, u"Set PASS"_qs, u"Blowdown PASS"_qs, u"N/A"_qs}));
        const QString report = screen->reportText();
        // The line end after the value is part of the search, so a stray ending would be noticed,
        // and a refusal must be followed directly by its message.
        const QString line = QString::fromUtf16(c.line) + u'\n' + (error.isEmpty() ? QString() : error + u'\n');
        EXPECT_TRUE(report.contains(line)) << qPrintable(report);
        EXPECT_FALSE(report.contains(u"Temperature: -0"_qs));
        press(u"Copy Report"_qs);
        EXPECT_EQ(clipboard.text(), report);
    }
    // The As-Left tab shows the same field with the same message.
    type(u"Temperature"_qs, u"-300"_qs);
    screen->showTab(2);
    EXPECT_EQ(errorOf(u"Temperature"_qs), absoluteZero);
}

// In an absolute unit the least set pressure is atmosphere, as 0 is in a gauge unit; below it the
// set pressure is refused, and nothing it heads is judged, on the page or in the PDF. An operating
// pressure below atmosphere (vacuum service) is judged.
TEST_F(PsvScreenTest, AbsoluteUnitsTakeNoSetPressureBelowAtmosphere)
{
    const auto errorOf = [this](const QString &field) { return screen_test::errorUnder(screen.get(), field); };
    struct Case
    {
        const char16_t *unit, *set;
        bool refused;
    };
    // The limits are tried from both sides in three absolute units and one gauge unit; 14.7 psi(a)
    // is just above atmosphere, which lies at about 14.696.
    const Case cases[] = {
        {u"bar(a)", u"0.5", true},     {u"kPa(a)", u"90", true},     {u"psi(a)", u"14", true},
        {u"bar(g)", u"-0.5", true},    {u"bar(a)", u"1.01325", false}, {u"kPa(a)", u"101.325", false},
        {u"psi(a)", u"14.7", false},   {u"bar(g)", u"0", false},
    };
    for (const Case &c : cases) {
        const QString set = QString::fromUtf16(c.set);
        SCOPED_TRACE(QString::fromUtf16(c.unit).toStdString() + " " + set.toStdString());
        screen = std::make_unique<PsvCombinedScreen>();
        screen->resize(800, 1400);
        screen->show();
        type(u"Unit (bar(g) / kPa(g) / psi(g))"_qs, QString::fromUtf16(c.unit));
        type(u"Set Pressure"_qs, set);
        type(u"Operating Pressure"_qs, u"0"_qs);
        screen->showTab(1);
        type(u"Set 1"_qs, u"10"_qs);
        type(u"Reseat 1"_qs, u"9,3"_qs);
        EXPECT_EQ(errorOf(u"Set Pressure"_qs),
                  c.refused ? u"The set pressure cannot be below atmospheric pressure."_qs : QString());
        if (c.refused) {
            // The blowdown reads the row alone.
            EXPECT_EQ(chips(), (QStringList{u"—"_qs, u"—"_qs, u"Blowdown PASS"_qs, u"N/A"_qs}));
            // Back on the Field tab the operating ratio is withheld, since it divides by the set
            // pressure; the two percentages are judged as before.
            screen->showTab(0);
            EXPECT_EQ(chips(), (QStringList{u"—"_qs, u"Accumulation Good"_qs, u"Backpressure Good"_qs}));
            press(u"PDF"_qs);
            const QStringList lines = printedLines();
            EXPECT_EQ(lines.count(u"Overall Result —"_qs), 2) << qPrintable(lines.join(u'\n'));
            EXPECT_EQ(lines.count(u"Set evaluation —"_qs), 2);
            EXPECT_FALSE(lines.contains(u"Set evaluation Set PASS"_qs));
            EXPECT_TRUE(lines.contains(u"The set pressure cannot be below atmospheric pressure."_qs));
        } else {
            // A dash as a chip marks a withheld verdict; a chip that asks for a value, as with a
            // set of 0, is allowed here.
            EXPECT_FALSE(chips().contains(u"—"_qs));
            screen->showTab(0);
            EXPECT_FALSE(chips().contains(u"—"_qs));
        }
    }

    // Vacuum service: an operating pressure below atmosphere is judged.
    for (const auto &[unit, op] : {std::pair{u"bar(g)"_qs, u"-0,5"_qs}, std::pair{u"bar(a)"_qs, u"0,5"_qs}}) {
        SCOPED_TRACE(unit.toStdString());
        screen->showTab(0);
        type(u"Unit (bar(g) / kPa(g) / psi(g))"_qs, unit);
        type(u"Set Pressure"_qs, u"10"_qs);
        type(u"Operating Pressure"_qs, op);
        EXPECT_EQ(errorOf(u"Operating Pressure"_qs), QString());
        EXPECT_EQ(chips(), (QStringList{u"Operating/Set Good"_qs, u"Accumulation Good"_qs, u"Backpressure Good"_qs}));
    }
    // Below vacuum it is refused.
    type(u"Operating Pressure"_qs, u"-0,5"_qs);
    // The unit is still bar(a) from the loop, where vacuum is 0. That is why −0,5, valid a moment
    // ago in bar(g), is refused now and the message speaks of a negative value.
    EXPECT_EQ(errorOf(u"Operating Pressure"_qs), u"Must not be negative.");
    EXPECT_EQ(chips().first(), u"—"_qs);
}

// The same on the German page: a test temperature at or below absolute zero and a set pressure
// below atmosphere in an absolute unit are refused in German, with the bound written with a
// comma; the report, its copy and the PDF say "—" and no verdict the refusal heads.
TEST_F(PsvScreenTest, RefusalsOnTheGermanPage)
{
    // The fields are fetched by their English labels before the language changes. The pointers are
    // used after it, so retranslate must keep the widgets.
    ui::TextField *unit = screen_test::fieldNamed(page(), u"Unit (bar(g) / kPa(g) / psi(g))"_qs);
    ui::TextField *set = screen_test::fieldNamed(page(), u"Set Pressure"_qs);
    screen->showTab(1);
    ui::TextField *temperature = screen_test::fieldNamed(page(), u"Temperature"_qs);
    type(u"Set 1"_qs, u"10"_qs);
    type(u"Reseat 1"_qs, u"9,3"_qs);
    ASSERT_TRUE(unit && set && temperature);
    level_sheets::useLanguage("de");
    screen->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    // Built from the rule rather than copied, then checked for the comma bound, so a message
    // without the bound would not pass unnoticed.
    const QString absoluteZero = ui::ruleMessage(
        l, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius).withDecimalComma());
    ASSERT_TRUE(absoluteZero.contains(u"-273,15"_qs)) << qPrintable(absoluteZero);
    for (const char16_t *typed : {u"-273,16", u"-1000", u"-1e300", u"-1e400"}) {
        SCOPED_TRACE(QString::fromUtf16(typed).toStdString());
        testing_ui::replaceText(temperature->edit(), QString::fromUtf16(typed), false);
        testing_ui::settle();
        EXPECT_EQ(temperature->errorText(), absoluteZero);
        const QString report = screen->reportText();
        EXPECT_TRUE(report.contains(u": — °C\n"_qs)) << qPrintable(report);
        EXPECT_FALSE(report.contains(QString::fromUtf16(typed) + u" °C"_qs)) << qPrintable(report);
        EXPECT_TRUE(chips().contains(l.psv_overall_pass()));
    }
    testing_ui::replaceText(temperature->edit(), u"-0"_qs, false);
    testing_ui::settle();
    EXPECT_EQ(temperature->errorText(), QString());
    EXPECT_FALSE(screen->reportText().contains(u"-0 °C"_qs));

    for (const auto &[absolute, below] : {std::pair{u"bar(a)"_qs, u"0,5"_qs}, {u"kPa(a)"_qs, u"90"_qs},
                                          {u"psi(a)"_qs, u"14"_qs}}) {
        SCOPED_TRACE(absolute.toStdString());
        testing_ui::replaceText(unit->edit(), absolute, false);
        testing_ui::replaceText(set->edit(), below, false);
        testing_ui::settle();
        EXPECT_EQ(set->errorText(), l.psv_set_below_atm());
        // Other chips may still show, such as the blowdown, which reads the row alone; what must
        // not appear is a pass for the set or the overall result.
        for (const QString &chip : chips())
            EXPECT_TRUE(chip != l.psv_overall_pass() && chip != l.psv_eval_set_pass()) << qPrintable(chip);
        press(l.psv_pdf());
        const QStringList lines = printedLines();
        EXPECT_TRUE(lines.contains(l.psv_set_below_atm())) << qPrintable(lines.join(u'\n'));
        EXPECT_FALSE(lines.join(u'\n').contains(l.psv_overall_pass())) << qPrintable(lines.join(u'\n'));
        // PDF and text report are swept together for anything that looks like a failed number,
        // since a refused value must not leak through a formula.
        for (const QString &line : lines + screen->reportText().split(u'\n'))
            EXPECT_FALSE(testing_ui::showsNotANumber(line)) << qPrintable(line);
    }
}

TEST_F(PsvScreenTest, RowsKeepTheirNumbersAndTheLastRowStays)
{
    screen->showTab(1);
    // Each row's delete is named by the row's number.
    press(u"Delete 1"_qs);
    // Deleting the only row leaves one, so there is still a first row to judge.
    EXPECT_EQ(screen->sheet().afRows.size(), 1u);
    press(u"Add Row"_qs);
    press(u"Add Row"_qs);
    type(u"Note 3"_qs, u"third"_qs);
    ASSERT_EQ(screen->sheet().afRows.size(), 3u);
    QList<QAbstractButton *> deletes;
    // Visibility keeps out the delete buttons of the other test tab, which carry the same kind of
    // name.
    for (QAbstractButton *b : screen->findChildren<QAbstractButton *>())
        if (b->accessibleName().startsWith(u"Delete ") && b->isVisibleTo(screen.get()))
            deletes << b;
    ASSERT_EQ(deletes.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(deletes[i]->accessibleName(), u"Delete %1"_qs.arg(i + 1));
    // QPointer turns null when its object is destroyed. Surviving the deletion of row 2 proves
    // that row 3 is renumbered in place and not rebuilt.
    const QPointer<QAbstractButton> third = deletes[2];
    deletes[1]->click();
    testing_ui::settle();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->accessibleName(), u"Delete 2"_qs);
    Sheet s = screen->sheet();
    ASSERT_EQ(s.afRows.size(), 2u);
    EXPECT_EQ(s.afRows[1].no, 2);
    EXPECT_EQ(s.afRows[1].note, u"third"_qs);
    press(u"Add Row"_qs);
    s = screen->sheet();
    // The next number follows the last row, 2 + 1, and does not go on from the highest number used
    // before, which would give 4.
    EXPECT_EQ(s.afRows.back().no, 3);
    EXPECT_EQ(s.alRows.size(), 1u);
}

// The test table's "No" column is 36 px wide, in the header and in every row, the numbers
// standing under the heading.
TEST_F(PsvScreenTest, NumberColumnIsThirtySixPixelsWide)
{
    screen->showTab(1);
    press(u"Add Row"_qs);
    QList<QLabel *> column;
    for (QLabel *l : screen->findChildren<QLabel *>())
        if (l->isVisibleTo(screen.get()) && (l->text() == u"No"_qs || l->text() == u"1"_qs || l->text() == u"2"_qs))
            column << l;
    ASSERT_GE(column.size(), 3);
    for (const QLabel *l : column) {
        EXPECT_EQ(l->width(), 36) << qPrintable(l->text());
        EXPECT_EQ(l->mapTo(screen.get(), QPoint()).x(), column.first()->mapTo(screen.get(), QPoint()).x()) << qPrintable(l->text());
    }
}

TEST_F(PsvScreenTest, DefaultMediumFollowsTheLanguageUntilTyped)
{
    EXPECT_EQ(screen->sheet().medium, u"Air/N2"_qs);
    level_sheets::useLanguage("tr");
    screen->retranslate();
    EXPECT_EQ(screen->sheet().medium, u"Hava/N2"_qs);
    level_sheets::useLanguage("de");
    screen->retranslate();
    EXPECT_EQ(screen->sheet().medium, u"Luft / N2"_qs);
    level_sheets::useLanguage("en");
    screen->retranslate();
    EXPECT_EQ(screen->sheet().medium, u"Air/N2"_qs);
    screen->showTab(2);
    type(u"Medium"_qs, u"Water"_qs);
    level_sheets::useLanguage("de");
    screen->retranslate();
    // Once typed, the text belongs to the user, and a change of language must not overwrite it.
    EXPECT_EQ(screen->sheet().medium, u"Water"_qs);
    level_sheets::useLanguage("en");
    screen->retranslate();
    screen->showTab(1);
    EXPECT_EQ(testing_ui::find<QLineEdit>(page(), u"Medium"_qs)->text(), u"Water"_qs);
}

TEST_F(PsvScreenTest, CopyActionsPutTheReportAndCsvOnTheClipboard)
{
    screen->showTab(1);
    type(u"Set 1"_qs, u"10.15"_qs);
    screen->showTab(2);
    type(u"Note 1"_qs, u"x;y"_qs);
    screen->showTab(3);
    QLabel *shown = nullptr;
    // The label's text may carry zero-width spaces (U+200B), at which a long line can break, and
    // it lacks the final line end. Both differences are taken out before the comparison; the
    // report text itself has no such characters.
    for (QLabel *label : screen->findChildren<QLabel *>())
        if (label->isVisibleTo(screen.get()) && QString(label->text()).remove(QChar(0x200B)) + u'\n' == screen->reportText())
            shown = label;
    ASSERT_TRUE(shown);
    testing_ui::expectLineHeight(shown, 1.25);
    press(u"Copy"_qs);
    EXPECT_EQ(clipboard.text(), screen->reportText());
    EXPECT_TRUE(clipboard.text().contains(u"1;10,150;;;\n"_qs));
    ASSERT_TRUE(ui::SnackBar::current());
    EXPECT_EQ(ui::SnackBar::current()->text(), u"Copied"_qs);
    press(u"Copy AS-LEFT CSV"_qs);
    EXPECT_EQ(clipboard.text(), u"AS-LEFT (unit: bar(g))\nNo;Set;Pop;Reseat;Note\n1;;;;x,y\n"_qs);
    press(u"Copy AS-FOUND CSV"_qs);
    EXPECT_EQ(clipboard.text(), u"AS-FOUND (unit: bar(g))\nNo;Set;Pop;Reseat;Note\n1;10,150;;;\n"_qs);
    screen->showTab(0);
    press(u"Copy Report"_qs);
    EXPECT_EQ(clipboard.text(), screen->reportText());
    EXPECT_EQ(clipboard.writes(), 4);
}

TEST_F(PsvScreenTest, PdfReportReadBack)
{
    // The printer offers Letter, yet the document keeps 595 x 842 points, which is A4: the page
    // size does not follow the printer.
    printer.setOfferedFormat(pdf::PageFormat::letter());
    screen->showTab(0);
    press(u"PDF"_qs);
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_EQ(poppler::pageSize(printer.jobs()[0].bytes), u"595 x 842"_qs);
    QStringList lines = printedLines();
    // Captures lines by reference, so the same lambda sees the second document once lines is
    // assigned again.
    const auto has = [&lines](const QString &t) { return lines.contains(t); };
    EXPECT_TRUE(lines.first().startsWith(u"PSV / PRV Test Report "_qs));
    EXPECT_TRUE(has(u"Tag: —"_qs));
    EXPECT_TRUE(has(u"Service: —"_qs));
    EXPECT_TRUE(has(u"Type: Conventional"_qs));
    EXPECT_TRUE(has(u"Unit: bar(g)"_qs));
    EXPECT_TRUE(has(u"Set Pressure 10,00 bar(g)"_qs));
    EXPECT_TRUE(has(u"Accumulation 10,00 %"_qs));
    EXPECT_TRUE(has(u"Relieving Pressure 11,00 bar(g)"_qs));
    EXPECT_TRUE(has(u"Reseat (Approx) 9,30 bar(g)"_qs));
    EXPECT_EQ(lines.count(u"Overall Result FAIL"_qs), 2);
    EXPECT_EQ(lines.count(u"Set evaluation No Set reference/measurement"_qs), 2);
    EXPECT_EQ(lines.count(u"Blowdown evaluation No Reseat/BD"_qs), 2);
    EXPECT_EQ(lines.count(u"Leak N/A"_qs), 2);
    EXPECT_EQ(lines.count(u"No Set Pop Reseat Note"_qs), 2);
    EXPECT_FALSE(has(u"Notes"_qs));
    EXPECT_TRUE(lines.last().startsWith(u"Warning: This screen"_qs) || lines.join(u' ').contains(u"Warning: This screen"_qs));

    // A measured set with a comma, a note with a semicolon, notes, many rows.
    screen->showTab(1);
    type(u"Set 1"_qs, u"10,15"_qs);
    type(u"Note 1"_qs, u"a;b"_qs);
    // With the first row this makes 46, enough to push the table onto a second page; the number 46
    // is sought alone because that row is empty.
    for (int i = 0; i < 45; ++i)
        press(u"Add Row"_qs);
    type(u"Notes"_qs, u"Ring adjusted"_qs);
    screen->printPdf();
    ASSERT_EQ(printer.jobs().size(), 2);
    EXPECT_GE(printer.jobs()[1].pages, 2);
    lines = printedLines();
    // The PDF keeps the semicolon, which parts nothing there, and writes the number with a point
    // and three decimals.
    EXPECT_TRUE(has(u"1 10.150 a;b"_qs));
    EXPECT_TRUE(has(u"Set evaluation Set PASS"_qs));
    EXPECT_TRUE(has(u"Notes"_qs));
    EXPECT_TRUE(has(u"Ring adjusted"_qs));
    EXPECT_TRUE(has(u"46"_qs));

    // No fonts, no document, and the page is told why.
    platform::FakeFontSource fonts;
    // One missing font is enough to stop the document. The scope object puts this source in place
    // for the rest of the test.
    fonts.setMissingAsset(u"NotoSans-Bold.ttf"_qs);
    platform::ScopedFontSource scope(fonts);
    const testing_ui::OutcomeRecorder recorder;
    screen->printPdf();
    // Still two jobs: nothing was sent to the printer, and the one outcome told gives the fonts as
    // the reason.
    EXPECT_EQ(printer.jobs().size(), 2);
    ASSERT_EQ(recorder.told.size(), 1);
    EXPECT_EQ(recorder.told[0].kind, platform::ReportOutcome::Kind::NotMade);
    EXPECT_EQ(recorder.told[0].failure, platform::ReportFailure::FontsUnreadable);
}

TEST_F(PsvScreenTest, SwipingOrTappingChangesTheTab)
{
    testing_ui::settle();
    testing_ui::expectSwipesBetweenTabs(screen.get());
}

// Beside its three actions the title is never cut: in the languages whose title is longest at
// 360 px it scales down, on two lines where needed.
TEST_F(PsvScreenTest, LongTitlesBesideTheActionsAreWhole)
{
    for (const char *language : {"az", "es", "ru"}) {
        SCOPED_TRACE(language);
        level_sheets::useLanguage(language);
        // The same screen is translated in place, so a title size left over from the language
        // before would show here.
        screen->retranslate();
        testing_ui::expectOneLineTitle(screen.get(), testing_ui::TitleAt::Centre);
    }
    level_sheets::useLanguage("en");
}

// A verdict chip keeps its text on one line wherever the row holds it so, as its neighbours do
// ("Betrieb/Ansprechdruck geeignet" among one-line chips); it wraps only where it is wider
// than the row.
TEST_F(PsvScreenTest, VerdictChipsAreOneLineWhereTheRowHoldsThem)
{
    for (const char *language : {"de", "en", "tr", "es", "fr", "it", "uk", "az", "hi", "ar", "ru", "zh"}) {
        level_sheets::useLanguage(language);
        screen->retranslate();
        for (const int width : {360, 800, 1366}) {
            screen->resize(width, 1400);
            for (const int tab : {0, 1}) {
                SCOPED_TRACE(testing::Message() << language << " at " << width << " px, tab " << tab);
                screen->showTab(tab);
                testing_ui::settle();
                int chipsSeen = 0;
                for (ui::StatusBox *chip : screen->findChildren<ui::StatusBox *>()) {
                    // The rule concerns chips laid out in a flow row on the tab in view; boxes in
                    // other layouts are passed over.
                    if (!chip->isVisibleTo(screen.get()) || !chip->parentWidget()
                        || !dynamic_cast<ui::FlowLayout *>(chip->parentWidget()->layout()))
                        continue;
                    ++chipsSeen;
                    const auto *text = chip->findChild<ui::WrapLabel *>(u"statusText"_qs);
                    ASSERT_TRUE(text);
                    // The chip's width less its text's width is the room taken beside the text. If
                    // the whole text and that margin exceed the row, wrapping is allowed: a 300 px
                    // text with a 40 px margin does not fit a row of 328 px.
                    if (text->oneLineWidth() + (chip->width() - text->width()) > chip->parentWidget()->width())
                        continue;
                    // At 2^20 px the text has room for one line, so equal heights mean that it
                    // takes one line at its real width too.
                    EXPECT_EQ(text->heightForWidth(text->width()), text->heightForWidth(1 << 20)) << qPrintable(chip->text());
                }
                // Guards against a pass with no chip examined, as after a change of the row's
                // layout class.
                EXPECT_GE(chipsSeen, 3);
            }
        }
    }
    level_sheets::useLanguage("en");
}
