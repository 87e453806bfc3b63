/*
 * Fills three tabs with number fields and switches and turns their texts into result tiles through
 * the calculations of the hydro namespace. The constructor creates the widgets with default texts;
 * retranslate() then labels them and ends in refresh(), which recomputes power, pipe and turbine
 * in turn. Each refresh function reads its widgets anew, so no input or result is stored apart
 * from what the widgets show. They use the member pointers without null checks, so all three
 * builders have to run before the first refresh.
 */
#include "screens/green_energy/hydro_energy_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "screens/green_energy/energy_numbers.h"
#include "screens/green_energy/energy_page_parts.h"
#include "screens/green_energy/hydro_energy.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"

#include <QLabel>
#include <QVBoxLayout>

using energy::fmt;

namespace {

// Suffixes of the flow fields; each refresh function picks one of the two by its own tab's switch.
const QString kFlowUnit = u"m³/s"_qs;
const QString kLps = u"L/s"_qs;

// "0.100 m³/s  |  100.0 L/s"
QString flowText(double q)
{
    // q is in m³/s whatever unit was typed, so both units appear for either position of the
    // switch.
    return fmt(q, 3) + u" m³/s  |  "_qs + fmt(q * 1000, 1) + u" L/s"_qs;
}

// The heading of the alternatives: Turkish or English by the current language.
QString alternativesHeading()
{
    // The locale is read at each call, so the heading follows a language change through the
    // refresh() at the end of retranslate(). Lower-casing first lets "TR" and "tr_TR" match as
    // well.
    return localizationController().locale().languageCode.toLower().startsWith(u"tr"_qs) ? u"Alternatifler"_qs
                                                                                        : u"Alternatives"_qs;
}

// Only a Fixed note brings its own text; for the other keys note.text is ignored and the text
// comes from the current language.
QString noteText(const AppLocalizations &l, const hydro::NoteItem &note)
{
    switch (note.key) {
    case hydro::Note::HighHead:
        return l.hydro_turbine_note_high_head();
    case hydro::Note::HighHigh:
        return l.hydro_turbine_note_high_high();
    case hydro::Note::MediumHead:
        return l.hydro_turbine_note_medium_head();
    case hydro::Note::LowHead:
        return l.hydro_turbine_note_low_head();
    case hydro::Note::LowLow:
        return l.hydro_turbine_note_low_low();
    // Goes on to the return below the switch. Naming Fixed instead of using a default lets a
    // compiler warn when a new Note has no case here.
    case hydro::Note::Fixed:
        break;
    }
    return note.text;
}

} // namespace

// Each builder adds one page, in the order in which retranslate() passes the tab labels; the 3
// given to the base is the number of both. A new tab has to change all three places.
HydroEnergyScreen::HydroEnergyScreen(QWidget *parent)
    : energy::TabbedScreen(parent, 3)
{
    buildPowerTab();
    buildPipeTab();
    buildTurbineTab();
    finishPage();
}

// The common list lets retranslate() label these switches together, while each tab also keeps its
// own pointer because the unit is chosen per tab. Flipping a switch recomputes but does not
// convert the typed number: 0.10 is then read as 0.10 L/s, not as 100 L/s.
ui::Switch *HydroEnergyScreen::lpsSwitch()
{
    auto *toggle = new ui::Switch;
    connect(toggle, &QAbstractButton::toggled, this, &HydroEnergyScreen::refresh);
    m_lpsSwitches << toggle;
    return toggle;
}

// The starting texts come from a default PowerInputs, so the page opens with the same values the
// calculation has as defaults. The flow field gets no unit here because refreshPower() sets it
// from the switch.
void HydroEnergyScreen::buildPowerTab()
{
    const hydro::PowerInputs defaults;
    QVBoxLayout *column = addTabPage();
    column->addWidget(inputsTitle());
    m_powerFlow = ui::numberField(defaults.flow);
    m_powerHead = ui::numberField(defaults.head, {.unit = u"m"_qs});
    column->addLayout(ui::sideBySide(m_powerFlow, m_powerHead, 12));
    m_powerLps = lpsSwitch();
    column->addWidget(m_powerLps);
    m_powerEff = ui::numberField(defaults.efficiency, {.unit = u"%"_qs});
    m_powerRho = ui::numberField(defaults.density, {.unit = u"kg/m³"_qs});
    column->addLayout(ui::sideBySide(m_powerEff, m_powerRho, 12));
    column->addWidget(resultsTitle());
    // Going through the addresses of the members lets one loop both create the tiles and store
    // them; the order of the list is the order on the page.
    for (energy::ResultTile **tile : {&m_flowTile, &m_powerTile, &m_paramsTile}) {
        *tile = new energy::ResultTile;
        column->addWidget(*tile);
    }
    m_headTip = new energy::HintBox(energy::HintBox::Border::Thin);
    column->addWidget(m_headTip);
    column->addStretch(1);
}

// Creates the widgets of both methods at once; refreshPipe() later shows one set and hides the
// other, so texts typed for one method survive a change to the other and back.
void HydroEnergyScreen::buildPipeTab()
{
    const hydro::PipeInputs defaults;
    QVBoxLayout *column = addTabPage();
    m_methodTitle = ui::sectionTitle();
    column->addWidget(m_methodTitle);
    const ui::SwitchRow method = ui::switchRow(ui::styledLabel({0, 700}), ui::styledLabel({13, 0, pv::greyText()}));
    m_darcy = method.toggle;
    m_darcyTitle = method.title;
    m_darcySub = method.subtitle;
    // Has to come before the connect below: checking the switch emits toggled, and refresh() would
    // then use tiles and turbine fields that are still null.
    m_darcy->setChecked(defaults.darcy);
    connect(m_darcy, &QAbstractButton::toggled, this, &HydroEnergyScreen::refresh);
    column->addWidget(method.row);
    m_hazenNote = new energy::HintBox(energy::HintBox::Border::Thin);
    column->addWidget(m_hazenNote);

    column->addWidget(inputsTitle());
    m_pipeFlow = ui::numberField(defaults.flow);
    m_pipeLength = ui::numberField(defaults.length, {.unit = u"m"_qs});
    column->addLayout(ui::sideBySide(m_pipeFlow, m_pipeLength, 12));
    m_pipeLps = lpsSwitch();
    column->addWidget(m_pipeLps);
    m_pipeDiameter = ui::numberField(defaults.diameterMm, {.unit = u"mm"_qs});
    m_pipeK = ui::numberField(defaults.minorK);
    column->addLayout(ui::sideBySide(m_pipeDiameter, m_pipeK, 12));

    // Darcy–Weisbach parameters, or the Hazen–Williams coefficient.
    m_darcyParams = new QWidget;
    // The title and the three fields share one container, so a single setVisible() hides them
    // together. Zero margins keep them in line with the fields outside it.
    auto *darcy = new QVBoxLayout(m_darcyParams);
    darcy->setContentsMargins(0, 0, 0, 0);
    darcy->setSpacing(10);
    m_darcyParamsTitle = ui::sectionTitle();
    darcy->addWidget(m_darcyParamsTitle);
    m_pipeRho = ui::numberField(defaults.density, {.unit = u"kg/m³"_qs});
    m_pipeMu = ui::numberField(defaults.viscosity, {.unit = u"Pa·s"_qs});
    darcy->addLayout(ui::sideBySide(m_pipeRho, m_pipeMu, 12));
    m_pipeEps = ui::numberField(defaults.roughnessMm, {.unit = u"mm"_qs});
    darcy->addWidget(m_pipeEps);
    column->addWidget(m_darcyParams);
    m_hazenParamsTitle = ui::sectionTitle();
    column->addWidget(m_hazenParamsTitle);
    m_pipeC = ui::numberField(defaults.hazenC);
    column->addWidget(m_pipeC);

    column->addWidget(resultsTitle());
    // The Reynolds tile has a fixed place in this order; when it is hidden for Hazen–Williams, the
    // layout closes the gap.
    for (energy::ResultTile **tile : {&m_velocityTile, &m_reynoldsTile, &m_hfTile, &m_hmTile, &m_totalTile, &m_dpTile}) {
        *tile = new energy::ResultTile;
        column->addWidget(*tile);
    }
    m_pipeTip = new energy::HintBox(energy::HintBox::Border::Thin);
    column->addWidget(m_pipeTip);
    column->addStretch(1);
}

// Chips, count and notes start out empty here; refreshTurbine() fills them.
void HydroEnergyScreen::buildTurbineTab()
{
    const hydro::TurbineInputs defaults;
    QVBoxLayout *column = addTabPage();
    column->addWidget(inputsTitle());
    m_turbineFlow = ui::numberField(defaults.flow);
    m_turbineHead = ui::numberField(defaults.head, {.unit = u"m"_qs});
    column->addLayout(ui::sideBySide(m_turbineFlow, m_turbineHead, 12));
    m_turbineLps = lpsSwitch();
    column->addWidget(m_turbineLps);
    m_recommendationTitle = ui::sectionTitle();
    column->addWidget(m_recommendationTitle);
    m_qhTile = new energy::ResultTile;
    column->addWidget(m_qhTile);
    m_turbineTypeTitle = ui::sectionTitle();
    column->addWidget(m_turbineTypeTitle);
    m_quickPick = new energy::HintBox(energy::HintBox::Border::Thin);
    column->addWidget(m_quickPick);
    m_count = ui::styledLabel({0, QFont::Bold});
    column->addWidget(m_count);
    m_primary = new energy::ChipWrap;
    column->addWidget(m_primary);
    m_altTitle = ui::styledLabel({0, QFont::Bold});
    column->addWidget(m_altTitle);
    m_alt = new energy::ChipWrap;
    column->addWidget(m_alt);
    m_notesTitle = ui::sectionTitle();
    column->addWidget(m_notesTitle);
    // An empty nested layout keeps the place between the notes' title and the final note, so boxes
    // added later land there and not at the end of the page.
    m_notes = new QVBoxLayout;
    m_notes->setSpacing(10);
    column->addLayout(m_notes);
    m_finalNote = new energy::HintBox(energy::HintBox::Border::Thin);
    column->addWidget(m_finalNote);
    column->addStretch(1);
}

void HydroEnergyScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    retranslateFrame(l.hydro_title(), {l.hydro_tab_power(), l.hydro_tab_pipe_loss(), l.hydro_tab_turbine()});
    // as_const makes the loop use the const iterators, which do not detach a shared QList.
    for (ui::Switch *toggle : std::as_const(m_lpsSwitches))
        toggle->setText(ui::escapeMnemonic(l.hydro_q_as_lps()));
    for (ui::NumberField *flow : {m_powerFlow, m_pipeFlow, m_turbineFlow})
        flow->setLabel(l.hydro_flow_q());
    for (ui::NumberField *head : {m_powerHead, m_turbineHead})
        head->setLabel(l.hydro_net_head_h());

    m_powerEff->setLabel(l.hydro_total_eff());
    m_powerEff->setHelperText(l.hydro_total_eff_helper());
    m_powerRho->setLabel(l.hydro_density_rho());
    m_powerRho->setHelperText(l.hydro_density_rho_helper());
    m_headTip->setText(l.hydro_net_head_tip());

    m_methodTitle->setText(l.hydro_method());
    m_darcyTitle->setText(l.hydro_method_darcy_title());
    m_darcySub->setText(l.hydro_method_darcy_sub());
    // The title is a separate label beside the switch, so the switch needs a name of its own for
    // screen readers.
    m_darcy->setAccessibleName(l.hydro_method_darcy_title());
    m_hazenNote->setText(l.hydro_method_hazen_note());
    m_pipeLength->setLabel(l.hydro_pipe_length_l());
    m_pipeDiameter->setLabel(l.hydro_inner_diameter_d());
    m_pipeK->setLabel(l.hydro_minor_k_total());
    m_pipeK->setHelperText(l.hydro_minor_k_total_helper());
    m_darcyParamsTitle->setText(l.hydro_darcy_params());
    m_pipeRho->setLabel(l.hydro_density_rho());
    m_pipeMu->setLabel(l.hydro_viscosity_mu());
    m_pipeMu->setHelperText(l.hydro_viscosity_mu_helper());
    m_pipeEps->setLabel(l.hydro_roughness_eps());
    m_pipeEps->setHelperText(l.hydro_roughness_eps_helper());
    m_hazenParamsTitle->setText(l.hydro_hazen_params());
    m_pipeC->setLabel(l.hydro_hazen_c());
    m_pipeC->setHelperText(l.hydro_hazen_c_helper());
    m_pipeTip->setText(l.hydro_pipe_tip());

    m_recommendationTitle->setText(l.hydro_recommendation());
    m_turbineTypeTitle->setText(l.hydro_turbine_type());
    m_quickPick->setText(l.hydro_turbine_quick_pick_note());
    m_notesTitle->setText(l.hydro_notes());
    m_finalNote->setText(l.hydro_final_note());
    // The tiles' titles, the prompt for valid input, the notes and the alternatives' heading are
    // set only in the refresh functions, so they would keep the old language without this call.
    refresh();
}

// Recomputes all tabs whichever one changed. The three calls share no data, so their order does
// not matter.
void HydroEnergyScreen::refresh()
{
    refreshPower();
    refreshPipe();
    refreshTurbine();
}

void HydroEnergyScreen::refreshPower()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_powerFlow->setSuffix(m_powerLps->isChecked() ? kLps : kFlowUnit);
    // The values fill PowerInputs by position: flow, switch, head, efficiency, density. Four of
    // them are strings, so a swapped pair would still compile.
    const hydro::Power p = hydro::calcQHP({m_powerFlow->text(), m_powerLps->isChecked(), m_powerHead->text(),
                                           m_powerEff->text(), m_powerRho->text()});
    m_flowTile->set(l.hydro_flow(), flowText(p.q), l.hydro_flow_sub());
    m_powerTile->set(l.hydro_estimated_power(), fmt(p.pKw, 2) + u" kW"_qs, l.hydro_power_formula());
    // Shows the values the calculation worked with, not the typed texts. eta is a fraction, so
    // 0.85 is multiplied by 100 and shown as 85.
    m_paramsTile->set(l.hydro_params_used(), u"H="_qs + fmt(p.h, 1) + u"m, η="_qs + fmt(p.eta * 100, 0)
                                                 + u"%, ρ="_qs + fmt(p.rho, 0));
}

void HydroEnergyScreen::refreshPipe()
{
    const AppLocalizations &l = AppLocalizations::of();
    const bool darcy = m_darcy->isChecked();
    m_pipeFlow->setSuffix(m_pipeLps->isChecked() ? kLps : kFlowUnit);
    // The note, title and coefficient of Hazen–Williams are the exact opposite of the
    // Darcy–Weisbach container and the Reynolds tile, so one flag drives all five.
    m_hazenNote->setVisible(!darcy);
    m_darcyParams->setVisible(darcy);
    m_hazenParamsTitle->setVisible(!darcy);
    m_pipeC->setVisible(!darcy);
    m_reynoldsTile->setVisible(darcy);

    // Filled by position in the order of PipeInputs, where viscosity comes before density although
    // the page shows density first. The fields are strings, so the compiler would not notice a
    // swap.
    const hydro::PipeInputs in{darcy,          m_pipeFlow->text(), m_pipeLps->isChecked(), m_pipeLength->text(),
                               m_pipeDiameter->text(), m_pipeK->text(), m_pipeMu->text(), m_pipeRho->text(),
                               m_pipeEps->text(), m_pipeC->text()};
    // Both methods run; the page shows the chosen one.
    const hydro::Pipe hazen = hydro::calcPipeHazen(in);
    const hydro::Pipe darcyResult = hydro::calcPipeDarcy(in);
    // Both operands are const objects of the same type, so this binds to one of them without a
    // copy; the tiles below need not know the method.
    const hydro::Pipe &p = darcy ? darcyResult : hazen;
    m_velocityTile->set(l.hydro_flow_velocity(), flowText(p.q) + u"  |  v="_qs + fmt(p.v, 2) + u" m/s"_qs,
                        l.hydro_flow_velocity_sub());
    // Set for either method, as the tile is hidden when Hazen–Williams is chosen; Re and f belong
    // to Darcy–Weisbach alone.
    m_reynoldsTile->set(l.hydro_reynolds_f(), u"Re="_qs + fmt(p.Re, 0) + u"  |  f="_qs + fmt(p.f, 4),
                        l.hydro_reynolds_f_sub());
    m_hfTile->set(l.hydro_friction_loss_hf(), fmt(p.hf, 2) + u" m"_qs, l.hydro_friction_loss_hf_sub());
    m_hmTile->set(l.hydro_minor_loss_hm(), fmt(p.hm, 2) + u" m"_qs, l.hydro_minor_loss_hm_sub());
    m_totalTile->set(l.hydro_total_head_loss(), fmt(p.hTotal, 2) + u" m"_qs, l.hydro_total_head_loss_sub());
    m_dpTile->set(l.hydro_pressure_drop(), fmt(p.dpBar, 3) + u" bar"_qs, l.hydro_pressure_drop_sub());
}

// Shows the flow and head that selectTurbine() returns, then its picks, alternatives and notes.
// Parts with nothing to show are hidden along with their titles.
void HydroEnergyScreen::refreshTurbine()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_turbineFlow->setSuffix(m_turbineLps->isChecked() ? kLps : kFlowUnit);
    const hydro::Turbine t =
        hydro::selectTurbine({m_turbineFlow->text(), m_turbineLps->isChecked(), m_turbineHead->text()});
    m_qhTile->set(l.hydro_qh(), flowText(t.q) + u"  |  H="_qs + fmt(t.h, 1) + u" m"_qs);
    // Without a valid head and flow, the prompt takes the place of the picks as a single chip, so
    // the chip area is never left blank for that reason.
    const QStringList primary = t.valid ? t.primary : QStringList{l.hydro_turbine_enter_valid_qh()};
    m_count->setText(u"• "_qs + fmt(double(primary.size()), 0) + u' ' + l.common_results());
    m_primary->setTexts(primary);
    m_altTitle->setText(alternativesHeading());
    m_altTitle->setVisible(!t.alt.isEmpty());
    m_alt->setTexts(t.alt);

    m_notesTitle->setVisible(!t.notes.isEmpty());
    // Boxes are created on demand and then kept for reuse. This has to run before the loop below,
    // which walks the boxes and would drop any note that has none.
    while (m_noteBoxes.size() < t.notes.size()) {
        m_noteBoxes << new energy::HintBox(energy::HintBox::Border::Thin);
        // Adding the box to the layout gives it the page as parent before it is made visible; a
        // widget shown without a parent would open as a window of its own.
        m_notes->addWidget(m_noteBoxes.last());
    }
    // Runs over all boxes, not just the notes: after a pick with three notes, one with a single
    // note fills box 0 and hides boxes 1 and 2, which keep their old text unseen.
    for (qsizetype i = 0; i < m_noteBoxes.size(); ++i) {
        const bool shown = i < t.notes.size();
        if (shown)
            m_noteBoxes[i]->setText(u"• "_qs + noteText(l, t.notes[i]));
        m_noteBoxes[i]->setVisible(shown);
    }
}
