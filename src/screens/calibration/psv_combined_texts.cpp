#include "screens/calibration/psv_combined_texts.h"

#include "core/field_rule.h"
#include "l10n/app_localizations.h"
#include "screens/shown_bound.h"
#include "ui/fields/text_field.h"
#include "ui/page/result_value.h"

#include <cmath>

namespace psv {

QString messageText(Message m, const AppLocalizations &l)
{
    switch (m) {
    case Message::NeedValues: return l.psv_need_values();
    case Message::OpGood: return l.psv_judge_op_good();
    case Message::OpWarn: return l.psv_judge_op_warn();
    case Message::OpBad: return l.psv_judge_op_bad();
    case Message::AccGood: return l.psv_judge_acc_good();
    case Message::AccWarn: return l.psv_judge_acc_warn();
    case Message::AccBad: return l.psv_judge_acc_bad();
    case Message::BpGood: return l.psv_judge_bp_good();
    case Message::BpWarn: return l.psv_judge_bp_warn();
    case Message::BpBad: return l.psv_judge_bp_bad();
    case Message::NeedSet: return l.psv_eval_need_set();
    case Message::SetPass: return l.psv_eval_set_pass();
    case Message::SetWarn: return l.psv_eval_set_warn();
    case Message::SetFail: return l.psv_eval_set_fail();
    case Message::NeedReseat: return l.psv_eval_need_reseat();
    case Message::BdPass: return l.psv_eval_bd_pass();
    case Message::BdWarn: return l.psv_eval_bd_warn();
    case Message::BdFail: return l.psv_eval_bd_fail();
    case Message::LeakPass: return l.psv_leak_pass();
    case Message::LeakFail: return l.psv_leak_fail();
    case Message::LeakNa: return l.psv_leak_na();
    case Message::OverallPass: return l.psv_overall_pass();
    case Message::OverallFail: return l.psv_overall_fail();
    case Message::Withheld: break;
    }
    return u"\u2014"_qs;
}

QString reportUnit(const Sheet &s)
{
    const QString u = s.unit.trimmed();
    return u.isEmpty() ? u"\u2014"_qs : u;
}

QString shownResult(const AppLocalizations &l, std::optional<double> value, const QString &suffix)
{
    if (value && !std::isfinite(*value))
        return ui::tooLargeResult(l);
    return fmt(value) + suffix;
}

QString refusalText(const Sheet &s, const RefusedFields &r, Refusal why, const AppLocalizations &l)
{
    // The sheet writes its numbers with a decimal comma, the bounds of its rules too.
    const auto rule = [&l](const core::FieldRule &rule) { return ui::ruleMessage(l, rule.withDecimalComma()); };
    switch (why) {
    case Refusal::None:
        return {};
    case Refusal::NotFinite:
        return rule(core::FieldRule::finite());
    case Refusal::BelowAtmosphere:
        return l.psv_set_below_atm();
    case Refusal::Negative:
        return rule(core::FieldRule::notNegative());
    case Refusal::ReseatPastVacuum:
        return rule(core::FieldRule::below(screens::shownBound(r.maxBd, false), u"%"_qs));
    case Refusal::BelowVacuum: {
        const double vacuum = vacuumIn(s.unit);
        if (vacuum == 0)
            return rule(core::FieldRule::notNegative());
        return rule(core::FieldRule::atLeast(screens::shownPressureBound(vacuum, true), s.unit.trimmed()));
    }
    case Refusal::AboveSet:
        return l.psv_reseat_above_set();
    case Refusal::NotAboveAbsoluteZero:
        break;
    }
    return rule(core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius));
}

Refusals refusalTexts(const Sheet &s, const RefusedFields &r, const AppLocalizations &l)
{
    const auto text = [&](Refusal why) { return refusalText(s, r, why, l); };
    Refusals t{text(r.set), text(r.op), text(r.acc), text(r.bd), text(r.bp), text(r.setTol), text(r.bdTol),
               text(r.temp), {}, {}};
    // The accumulation and the target say so in their own words.
    if (r.acc == Refusal::Negative)
        t.acc = l.psv_acc_negative();
    if (r.bd == Refusal::Negative)
        t.bd = l.psv_blow_negative();
    const auto cells = [&](const std::vector<RefusedFields::Cells> &in, std::vector<std::array<QString, 3>> &out) {
        for (const RefusedFields::Cells &c : in)
            out.push_back({text(c[0]), text(c[1]), text(c[2])});
    };
    cells(r.afCells, t.afCells);
    cells(r.alCells, t.alCells);
    return t;
}

} // namespace psv
