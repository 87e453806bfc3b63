/*
 * Builds the pump power calculator page, hands its raw field texts to pump_power::calculate() and
 * shows what comes back. The constructor creates the widgets with starting values, while
 * retranslate() supplies the captions. Picking a fluid or switching manual efficiencies only
 * changes which fields can be edited and, for a preset, the density text; the figures change when
 * calculate() runs. These paths all end in refresh(), which redraws from m_results and the
 * selection members and computes nothing itself.
 */
#include "screens/process/pump_hydraulic_power_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/process/process_initial_inputs.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace pump_power;

namespace {

constexpr int kMaxContent = 700;

QString errorText(Error error)
{
    // The keys stand in the order of the Error values, with null first for the value that has no
    // message.
    static const std::array<process::CatalogueKey, 7> keys{
        nullptr,
        &AppLocalizations::pump_msg_33,
        &AppLocalizations::pump_msg_34,
        &AppLocalizations::pump_msg_35,
        &AppLocalizations::pump_msg_36,
        &AppLocalizations::pump_msg_37,
        &AppLocalizations::pump_msg_38,
    };
    return process::keyText(keys, error);
}

QString bandNote(std::optional<Band> value)
{
    static const std::array<process::CatalogueKey, 4> keys{
        &AppLocalizations::pump_msg_39,
        &AppLocalizations::pump_msg_40,
        &AppLocalizations::pump_msg_41,
        &AppLocalizations::pump_msg_42,
    };
    // Without a band the note is empty, and refresh() hides the label on an empty note.
    return value ? process::keyText(keys, *value) : QString();
}

} // namespace

PumpHydraulicPowerScreen::PumpHydraulicPowerScreen(QWidget *parent)
    : process::CalculatorScreen(parent, &AppLocalizations::pump_msg_1, &AppLocalizations::pump_msg_20)
{
    const process::initial::PumpHydraulicPower init;
    m_selectedFluid = init.fluidIndex;
    m_manualDensity = init.manualDensity;
    m_manualEfficiencies = init.manualEfficiencies;

    QVBoxLayout *body = startColumn(kMaxContent);
    m_purposeText = addTextCard(ui::plainLabel(), &m_purposeTitle);

    // Fluid and density.
    auto *fluid = ui::card({.radius = 16, .spacing = 10});
    m_fluidTitle = ui::titleLabel();
    m_fluidDrop = new ui::DropDown;
    // Items start with blank text and get their names in retranslate(). They are added in the
    // order of fluids(), because the drop-down index is used directly to index that table.
    for (int i = 0; i < int(fluids().size()); ++i)
        m_fluidDrop->addItem(QString(), i);
    // Set before the signal is connected, so the handler cannot run here: refresh() would meet
    // result widgets that are still null, and syncRhoMode() a density field not yet created.
    m_fluidDrop->setCurrentIndex(m_selectedFluid);
    m_fluidNote = ui::textLabel(ui::TextRole::BodySmall);
    m_densityCtrl = ui::numberField(init.density);
    fluid->contentLayout()->addWidget(m_fluidTitle);
    fluid->contentLayout()->addWidget(m_fluidDrop);
    fluid->contentLayout()->addWidget(m_fluidNote);
    fluid->contentLayout()->addWidget(m_densityCtrl);
    body->addWidget(fluid);
    // An index such as -1 for no selection is ignored, since refresh() indexes fluids() with
    // m_selectedFluid unchecked. syncRhoMode() goes first because refresh() reads the
    // m_manualDensity it sets.
    connect(m_fluidDrop, &ui::DropDown::currentIndexChanged, this, [this](int index) {
        if (index < 0 || index >= int(fluids().size()))
            return;
        m_selectedFluid = index;
        syncRhoMode();
        refresh();
    });

    // Operating point.
    auto *point = ui::card({.radius = 16, .spacing = 12});
    m_pointTitle = ui::titleLabel();
    m_flowCtrl = ui::numberField(init.flow);
    m_headCtrl = ui::numberField(init.head);
    point->contentLayout()->addWidget(m_pointTitle);
    point->contentLayout()->addWidget(m_flowCtrl);
    point->contentLayout()->addWidget(m_headCtrl);
    body->addWidget(point);

    // Efficiencies.
    auto *eff = ui::card({.radius = 16, .spacing = 10});
    m_effTitle = ui::titleLabel();
    m_manualEff = ui::switchRow(ui::titleLabel());
    {
        QFont f = m_manualEff.title->font();
        f.setWeight(QFont::Normal);
        m_manualEff.title->setFont(f);
    }
    m_manualEff.toggle->setChecked(m_manualEfficiencies);
    m_pumpEffCtrl = ui::numberField(init.pumpEfficiency);
    m_motorEffCtrl = ui::numberField(init.motorEfficiency);
    m_effNote = ui::textLabel(ui::TextRole::BodySmall);
    eff->contentLayout()->addWidget(m_effTitle);
    eff->contentLayout()->addWidget(m_manualEff.row);
    eff->contentLayout()->addLayout(ui::sideBySide(m_pumpEffCtrl, m_motorEffCtrl, 12));
    eff->contentLayout()->addWidget(m_effNote);
    body->addWidget(eff);
    // Only the fields' editability and the efficiency note follow the switch at once; the
    // displayed powers stay as they were until calculate() runs again.
    connect(m_manualEff.toggle, &ui::Switch::toggled, this, [this](bool on) {
        m_manualEfficiencies = on;
        refresh();
    });

    addActionButtons();
    addErrorCard(QFont::Normal);

    // Results.
    m_resultCard = addResultsCard(&AppLocalizations::pump_msg_21, 8);
    m_densityRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_flowRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_headRow = ui::resultRow({.valueWeight = QFont::Bold});
    // The echoed inputs and their divider share one container so that refresh() can hide them
    // together. Its margins are zero and its spacing matches the 8 given to the results card.
    m_inputRows = new QWidget;
    {
        auto *rows = new QVBoxLayout(m_inputRows);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(8);
        for (QWidget *w : std::initializer_list<QWidget *>{m_densityRow, m_flowRow, m_headRow, ui::divider()})
            rows->addWidget(w);
    }
    m_hydraulicRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_pumpEffRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_motorEffRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_shaftRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_motorRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_ratingRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_bandNote = ui::textLabel(ui::TextRole::BodySmall);
    m_resultCard->contentLayout()->addWidget(m_inputRows);
    for (ui::ResultRow *row : {m_hydraulicRow, m_pumpEffRow, m_motorEffRow})
        m_resultCard->contentLayout()->addWidget(row);
    m_resultCard->contentLayout()->addWidget(ui::divider());
    for (ui::ResultRow *row : {m_shaftRow, m_motorRow, m_ratingRow})
        m_resultCard->contentLayout()->addWidget(row);
    m_resultCard->contentLayout()->addWidget(m_bandNote);
    m_resultCard->hide();

    m_notesText = addTextCard(ui::plainLabel(), &m_notesTitle);
    finishPage();
}

void PumpHydraulicPowerScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    retranslateFrame();
    m_purposeTitle->setText(l10n.pump_msg_2());
    m_purposeText->setText(l10n.pump_msg_3());
    m_fluidTitle->setText(l10n.pump_msg_4());
    m_fluidDrop->setLabel(l10n.pump_msg_5());
    QStringList names;
    // Each name is a pointer to a catalogue method; keeping the order of fluids() puts every text
    // on its matching item.
    for (const Fluid &f : fluids())
        names << (l10n.*f.name)();
    m_fluidDrop->setItemTexts(names);
    m_densityCtrl->setLabel(l10n.pump_msg_6());
    m_densityCtrl->setHint(l10n.pump_msg_7());
    m_pointTitle->setText(l10n.pump_msg_8());
    m_flowCtrl->setLabel(l10n.pump_msg_9());
    m_flowCtrl->setHint(l10n.pump_msg_10());
    m_headCtrl->setLabel(l10n.pump_msg_11());
    m_headCtrl->setHint(l10n.pump_msg_12());
    m_effTitle->setText(l10n.pump_msg_13());
    m_manualEff.setTitle(l10n.pump_msg_14());
    m_pumpEffCtrl->setLabel(l10n.pump_msg_15());
    m_pumpEffCtrl->setHint(l10n.pump_msg_16());
    m_motorEffCtrl->setLabel(l10n.pump_msg_17());
    m_motorEffCtrl->setHint(l10n.pump_msg_18());
    m_effNote->setText(l10n.pump_msg_19());
    m_notesTitle->setText(l10n.pump_msg_31());
    m_notesText->setText(l10n.pump_msg_32());
    // Needed here because the fluid note and the result captions get their text in refresh().
    refresh();
}

void PumpHydraulicPowerScreen::syncRhoMode()
{
    // The last entry of fluids() stands for a typed density: in a table of five, index 4 is manual
    // and 0 to 3 are presets, so a new preset has to go before the last entry. Manual mode keeps
    // the previous text as a starting point; a preset overwrites whatever was typed.
    m_manualDensity = m_selectedFluid == int(fluids().size()) - 1;
    if (!m_manualDensity)
        m_densityCtrl->setText(densityText(fluids()[std::size_t(m_selectedFluid)].rho));
}

void PumpHydraulicPowerScreen::calculate()
{
    // Texts are passed unparsed, which leaves reading and checking them to
    // pump_power::calculate(). The efficiency texts go along even with the switch off, together
    // with the flag.
    Inputs in;
    in.fluid = m_selectedFluid;
    in.density = m_densityCtrl->text();
    in.flow = m_flowCtrl->text();
    in.head = m_headCtrl->text();
    in.manualEfficiencies = m_manualEfficiencies;
    in.pumpEfficiency = m_pumpEffCtrl->text();
    in.motorEfficiency = m_motorEffCtrl->text();
    m_results = pump_power::calculate(in);
    setError(errorText(m_results.error));
    m_efficiencyNote = bandNote(m_results.band);
    refresh();
}

void PumpHydraulicPowerScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_fluidNote->setText((l10n.*fluids()[std::size_t(m_selectedFluid)].note)());
    m_densityCtrl->setEnabled(m_manualDensity);
    m_pumpEffCtrl->setEnabled(m_manualEfficiencies);
    m_motorEffCtrl->setEnabled(m_manualEfficiencies);
    m_effNote->setVisible(!m_manualEfficiencies);

    showError();
    // Hydraulic power decides on the whole card: a calculation without it leaves no old figures on
    // view.
    m_resultCard->setVisible(m_results.hydraulicKw.has_value());
    // These test whether a value is present, not whether it is non-zero, and one known input is
    // enough to show the block.
    m_inputRows->setVisible(m_results.density || m_results.flow || m_results.head);
    // A missing value becomes a dash but keeps its unit. The second argument is the number of
    // decimals, so a flow of 12.5 reads 12.50 m³/h.
    m_densityRow->set(l10n.pump_msg_22(), core::fixedOrDash(m_results.density, 0) + u" kg/m³"_qs);
    m_flowRow->set(l10n.pump_msg_23(), core::fixedOrDash(m_results.flow, 2) + u" m³/h"_qs);
    m_headRow->set(l10n.pump_msg_24(), core::fixedOrDash(m_results.head, 2) + u" m"_qs);
    m_hydraulicRow->set(l10n.pump_msg_25(), core::fixedOrDash(m_results.hydraulicKw, 2) + u" kW"_qs);
    m_pumpEffRow->set(l10n.pump_msg_26(), fmtPercent(m_results.pumpEff) + u" %"_qs);
    m_motorEffRow->set(l10n.pump_msg_27(), fmtPercent(m_results.motorEff) + u" %"_qs);
    m_shaftRow->set(l10n.pump_msg_28(), core::fixedOrDash(m_results.shaftKw, 2) + u" kW"_qs);
    m_motorRow->set(l10n.pump_msg_29(), core::fixedOrDash(m_results.motorKw, 2) + u" kW"_qs);
    m_ratingRow->set(l10n.pump_msg_30(), core::fixedOrDash(m_results.ratingKw, 1) + u" kW"_qs);
    m_bandNote->setText(m_efficiencyNote);
    m_bandNote->setVisible(!m_efficiencyNote.isEmpty());
}
