/*
 * Builds the module efficiency page and runs its calculation. `calc` checks the visible fields,
 * works out the area from the typed value or from width and height, and stores the outcome in
 * `m_result` and `m_note`. `retranslate` then writes the labels and field messages and ends in
 * `refresh`, which shows or hides the result widgets. The order given by `fields()` is shared by
 * the messages, the values read and the reset defaults. `summaryText` combines the current field
 * texts with the stored result.
 */
#include "screens/green_energy/pv_panel_efficiency_screen.h"

#include "core/compare.h"
#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using pv_eff::DimUnit;

namespace {

// Indexed by `DimUnit` and also used to fill the drop-down, so the order here must match the enum:
// mm, cm, m.
const QString kUnitTexts[] = {u"mm"_qs, u"cm"_qs, u"m"_qs};

} // namespace

PvPanelEfficiencyScreen::PvPanelEfficiencyScreen(QWidget *parent)
    : pv::CalculatorScreen(parent, &AppLocalizations::pv_eff_title)
{
    ui::Card *inputs = inputsCard();
    QVBoxLayout *in = inputs->contentLayout();
    m_pmaxCtrl = ui::numberField(u"550"_qs);
    m_gCtrl = ui::numberField(u"1000"_qs);
    m_countCtrl = ui::numberField(u"1"_qs);
    for (ui::NumberField *f : {m_pmaxCtrl, m_gCtrl, m_countCtrl})
        in->addWidget(f);
    ui::SwitchRow direct = ui::switchRow(ui::styledLabel({0, 700}));
    m_directTitle = direct.title;
    m_direct = direct.toggle;
    in->addWidget(direct.row);
    m_areaCtrl = ui::numberField(QString());
    in->addWidget(m_areaCtrl);
    // Width, height and unit sit in one container, so `refresh` can swap them against the area
    // field with a single visibility change.
    m_dimensions = new QWidget;
    auto *dims = new QVBoxLayout(m_dimensions);
    dims->setContentsMargins(0, 0, 0, 0);
    dims->setSpacing(10);
    m_widthCtrl = ui::numberField(u"1134"_qs);
    m_heightCtrl = ui::numberField(u"2279"_qs);
    dims->addLayout(pv::widgetRow(m_widthCtrl, m_heightCtrl));
    m_unit = new ui::DropDown;
    for (const QString &t : kUnitTexts)
        m_unit->addItem(t);
    // The index is set before the signal is connected below; a `retranslate` at this point would
    // reach labels and rows that do not exist yet.
    m_unit->setCurrentIndex(0);
    dims->addWidget(m_unit);
    in->addWidget(m_dimensions);
    connect(m_direct, &QAbstractButton::toggled, this, [this] {
        // A field leaving the page takes its message with it.
        const QList<ui::NumberField *> fs = fields();
        // Indices 3 to 5 are the area, width and height. The first three fields stay on the page
        // in both modes and keep their messages.
        for (int i = 3; i < fs.size(); ++i)
            m_errors[i] = nullptr;
        retranslate();
    });
    connect(m_unit, &ui::DropDown::currentIndexChanged, this, &PvPanelEfficiencyScreen::retranslate);
    body()->addWidget(inputs);

    body()->addWidget(calculateResetRow(false));

    ui::Card *results = resultsCard();
    QVBoxLayout *out = results->contentLayout();
    for (int i = 0; i < 3; ++i) {
        auto *row = new pv::ResRow;
        m_rows << row;
        out->addWidget(row);
    }
    m_noteLabel = ui::styledLabel({12, 0, pv::greyText()});
    out->addWidget(m_noteLabel);
    m_noCalcLabel = ui::styledLabel({0, 0, pv::greyText()});
    out->addWidget(m_noCalcLabel);
    body()->addWidget(results);

    // A layout cannot be hidden, so the report buttons are wrapped in a widget that `refresh` can
    // show once there is a result.
    m_reportRow = new QWidget;
    // The text and subject are passed as callables, so they are built from the state and language
    // at the time of the call rather than at construction.
    m_reportRow->setLayout(reportActionsRow([this] { return summaryText(); },
                                            [] { return AppLocalizations::of().pv_eff_shareSubject(); }));
    body()->addWidget(m_reportRow);

    ui::Card *formula = ui::titledCard(m_formulaTitle = ui::styledLabel({16, 700}), pv::flatLook(14, 12, 10));
    m_formula = ui::styledLabel({0, 0, pv::blueGrey()});
    formula->contentLayout()->addWidget(m_formula);
    body()->addWidget(formula);

    // `retranslate` reads one entry per field, so the list needs its six slots before the first
    // time it runs.
    m_errors = QList<Message>(6, nullptr);
    finishPage();
}

// The position in this list is a contract: `calc` treats 2 as the whole-number count, 3 as the
// area and 4 and 5 as the sides, and `reset` keeps its defaults in the same order. A new or moved
// field means changing those places and the size of `m_errors` too.
QList<ui::NumberField *> PvPanelEfficiencyScreen::fields() const
{
    return {m_pmaxCtrl, m_gCtrl, m_countCtrl, m_areaCtrl, m_widthCtrl, m_heightCtrl};
}

DimUnit PvPanelEfficiencyScreen::unit() const
{
    // A negative index means that nothing is selected and falls back to millimetres. Other indices
    // are cast directly, which relies on the item order matching the enum.
    const int i = m_unit->currentIndex();
    return i < 0 ? DimUnit::mm : DimUnit(i);
}

// Doubles as the general redraw: the area switch, the unit drop-down, `calc` and `reset` all end
// here, so labels, messages and results are updated together.
void PvPanelEfficiencyScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    retranslateFrame();
    m_pmaxCtrl->setLabel(l.pv_eff_pmaxField());
    m_gCtrl->setLabel(l.pv_eff_gField());
    m_countCtrl->setLabel(l.pv_eff_countField());
    m_directTitle->setText(l.pv_eff_directAreaSwitch());
    m_areaCtrl->setLabel(l.pv_eff_areaField());
    // The side labels carry the chosen unit, which is why a change of unit has to run this method
    // again.
    const QString unitText = kUnitTexts[int(unit())];
    m_widthCtrl->setLabel(l.pv_eff_widthField() + u" ("_qs + unitText + u')');
    m_heightCtrl->setLabel(l.pv_eff_heightField() + u" ("_qs + unitText + u')');
    m_unit->setLabel(l.pv_eff_dimUnitField());
    m_formulaTitle->setText(l.pv_common_formula());
    m_formula->setText(l.pv_eff_formulaBlock());
    const QList<ui::NumberField *> fs = fields();
    // Messages are kept as pointers to localization methods and looked up here, so a message
    // already on the page follows a change of language. A null pointer clears the field's message.
    for (int i = 0; i < fs.size(); ++i)
        fs[i]->setErrorText(m_errors[i] ? (l.*m_errors[i])() : QString());
    refresh();
}

// Every field is checked before the method gives up, so several messages can appear at once. With
// an invalid field the stored result is left as it was.
void PvPanelEfficiencyScreen::calc()
{
    pv::dropFocus(this);
    const bool direct = m_direct->isChecked();
    const QList<ui::NumberField *> fs = fields();
    QList<double> values(fs.size(), 0);
    std::optional<qint64> count;
    bool valid = true;
    for (int i = 0; i < fs.size(); ++i) {
        Message error = nullptr;
        // The first three fields count in both modes. For the rest, direct mode accepts index 3
        // alone, while measured mode accepts 4 and 5, where both sides of the second comparison
        // are false.
        const bool shown = i < 3 || (i == 3) == direct;
        if (shown && i == 2) {
            count = pv::readWhole(fs[i]->text());
            if (!count)
                error = &AppLocalizations::pv_common_required;
            else if (*count <= 0)
                error = &AppLocalizations::pv_common_mustBeGT0;
        } else if (shown) {
            const std::optional<double> v = pv::readDecimal(fs[i]->text());
            if (!v)
                error = &AppLocalizations::pv_common_required;
            else if (!(*v > 0))
                error = &AppLocalizations::pv_common_mustBeGT0;
            // An unreadable number leaves 0 in its slot, but its error stops the method before the
            // slot is used.
            values[i] = v.value_or(0);
        }
        // Written for hidden fields as well: their error is null, which removes a message left
        // from an earlier run.
        m_errors[i] = error;
        valid = valid && !error;
    }
    if (!valid) {
        retranslate();
        return;
    }
    // The sides are converted to metres first: 1134 mm by 2279 mm becomes 1.134 × 2.279, about
    // 2.5844 m². A directly typed area is taken as m² already.
    const double area = direct ? values[3] : pv_eff::areaOf(values[4], values[5], unit());
    // `count` holds a value here, since index 2 is checked in both modes and a missing count has
    // already ended the method.
    const pv_eff::Result result = pv_eff::calculate(values[0], values[1], area, *count);
    // No panel turns more than the sunlight falling on it into power; a Pmax beyond a double's
    // range shows as "-".
    if (std::isfinite(values[0]) && (!std::isfinite(result.efficiency) || core::greater12(result.efficiency, 100))) {
        // For example, 550 W on 0.5 m² at 1000 W/m² would be 110 %. The message goes to the Pmax
        // field, and the earlier result is dropped so that it does not stand beside the rejected
        // input.
        m_errors[0] = &AppLocalizations::pv_eff_errAbove100;
        m_result.reset();
        m_note.clear();
        retranslate();
        return;
    }
    // Stored before `retranslate`, because the `refresh` at its end reads the result and the note.
    m_result = result;
    const AppLocalizations &l = AppLocalizations::of();
    m_note = direct ? l.pv_eff_note_directArea() : l.pv_eff_note_wh();
    retranslate();
    ui::SnackBar::show(this, l.pv_common_calculated());
}

void PvPanelEfficiencyScreen::reset()
{
    // In the order of `fields()`; the area has no default and becomes empty.
    const QString defaults[] = {u"550"_qs, u"1000"_qs, u"1"_qs, QString(), u"1134"_qs, u"2279"_qs};
    const QList<ui::NumberField *> fs = fields();
    for (int i = 0; i < fs.size(); ++i)
        fs[i]->setText(defaults[i]);
    m_errors = QList<Message>(6, nullptr);
    {
        // Both controls would call `retranslate` through their signals while the old result is
        // still stored. Blocking them leaves the single redraw at the end, after the state has
        // been cleared.
        const QSignalBlocker a(m_direct);
        const QSignalBlocker b(m_unit);
        m_direct->setChecked(false);
        m_unit->setCurrentIndex(0);
    }
    m_result.reset();
    m_note.clear();
    retranslate();
}

// Derives the visibility of the widgets from two facts, the position of the area switch and
// whether a result is stored, so callers change the state first and then come here.
void PvPanelEfficiencyScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    const bool direct = m_direct->isChecked();
    m_areaCtrl->setVisible(direct);
    m_dimensions->setVisible(!direct);
    const bool has = m_result.has_value();
    for (pv::ResRow *r : m_rows)
        r->setVisible(has);
    // The result may be dereferenced only inside this branch; without one the rows keep their old
    // text but are hidden.
    if (has) {
        m_rows[0]->set(l.pv_eff_area(), pv::fixedOrDash(m_result->area, 4) + u" m²"_qs);
        m_rows[1]->set(l.pv_eff_eta(), pv::fixedOrDash(m_result->efficiency, 2) + u" %"_qs);
        m_rows[2]->set(l.pv_eff_powerAtG(), pv::fixedOrDash(m_result->power, 1) + u" W"_qs);
    }
    m_noteLabel->setText(m_note);
    m_noteLabel->setVisible(has && !m_note.isEmpty());
    m_noCalcLabel->setText(l.pv_common_noCalcYet());
    m_noCalcLabel->setVisible(!has);
    m_reportRow->setVisible(has);
}

// Inputs come from the fields as they read now, while the figures come from the last calculation.
// The area is reported as calculated, in m², without the width and height behind it.
QString PvPanelEfficiencyScreen::summaryText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString dash = u"—"_qs;
    // Picks one figure through a pointer to member and yields an empty optional when nothing is
    // stored, so the report can be built without a result.
    const auto part = [this](double pv_eff::Result::*member) {
        return m_result ? std::optional<double>((*m_result).*member) : std::nullopt;
    };
    core::TextReport r(l.pv_eff_reportTitle());
    r.text(dash);
    r.line(l.pv_eff_pmax(), core::echoedNumber(m_pmaxCtrl->text().trimmed()), u"W"_qs);
    r.line(l.pv_eff_g(), core::echoedNumber(m_gCtrl->text().trimmed()), u"W/m²"_qs);
    r.line(l.pv_eff_area(), pv::fixedOrDash(part(&pv_eff::Result::area), 4), u"m²"_qs);
    r.line(l.pv_eff_eta(), pv::fixedOrDash(part(&pv_eff::Result::efficiency), 2), u"%"_qs);
    r.line(l.pv_eff_count(), core::echoedNumber(m_countCtrl->text().trimmed()));
    r.line(l.pv_eff_powerAtG(), pv::fixedOrDash(part(&pv_eff::Result::power), 1), u"W"_qs);
    r.text(dash).text(m_note).text(dash).text(l.pv_eff_formulaBlock());
    return r.toText(core::TextReport::Ending::None);
}
