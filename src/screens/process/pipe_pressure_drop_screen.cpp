/*
 * Builds the pipe page from the shared calculator blocks and connects it to the pipe_drop
 * functions. The constructor creates the cards and ends with finishPage(), which calls
 * retranslate() and through it refresh(). Calculate stores a new result with its message and
 * regime text, then refresh() writes them to the widgets. Picking another fluid only runs
 * refresh(), so the stored results remain those of the last calculation.
 */
#include "screens/process/pipe_pressure_drop_screen.h"

#include "l10n/app_localizations.h"
#include "screens/process/process_initial_inputs.h"
#include "screens/process/process_page_parts.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace pipe_drop;

namespace {

constexpr int kMaxContent = 720;

// The keys follow the order of Error's values, with a null entry in the place of None. A new error
// needs its key at the same position.
QString errorText(Error error)
{
    static const std::array<process::CatalogueKey, 6> keys{
        nullptr,
        &AppLocalizations::pipe_msg_11,
        &AppLocalizations::pipe_msg_12,
        &AppLocalizations::pipe_msg_13,
        &AppLocalizations::pipe_msg_14,
        &AppLocalizations::pipe_msg_15,
    };
    return process::keyText(keys, error);
}

// The keys follow the order of Regime: laminar, turbulent, transition. Without a regime, as after
// a failed validation, the text is empty and refresh() shows "-".
QString regimeText(std::optional<Regime> value)
{
    static const std::array<process::CatalogueKey, 3> keys{
        &AppLocalizations::pipe_msg_16,
        &AppLocalizations::pipe_msg_17,
        &AppLocalizations::pipe_msg_18,
    };
    return value ? process::keyText(keys, *value) : QString();
}

} // namespace

PipePressureDropScreen::PipePressureDropScreen(QWidget *parent)
    : process::CalculatorScreen(parent, &AppLocalizations::pipe_msg_1, &AppLocalizations::pipe_msg_10)
{
    const process::initial::PipePressureDrop init;
    m_selectedFluid = init.fluidIndex;

    QVBoxLayout *body = startColumn(kMaxContent);
    m_info = addTextCard(ui::plainLabel());

    // Fluid.
    auto *fluid = ui::card({.radius = 16, .spacing = 10});
    m_fluidTitle = ui::titleLabel();
    m_fluidDrop = new ui::DropDown;
    // The items start without text and carry their index in fluids(); retranslate() names them in
    // the same order.
    for (int i = 0; i < int(fluids().size()); ++i)
        m_fluidDrop->addItem(QString(), i);
    // Set before the signal is connected, because the handler calls refresh(), which writes to
    // result rows that are created further down.
    m_fluidDrop->setCurrentIndex(m_selectedFluid);
    m_fluidProps = ui::plainLabel();
    ui::setTextColor(m_fluidProps, theme::lightScheme().secondary);
    m_fluidNote = ui::textLabel(ui::TextRole::BodySmall);
    fluid->contentLayout()->addWidget(m_fluidTitle);
    fluid->contentLayout()->addWidget(m_fluidDrop);
    fluid->contentLayout()->addWidget(m_fluidProps);
    fluid->contentLayout()->addWidget(m_fluidNote);
    body->addWidget(fluid);
    connect(m_fluidDrop, &ui::DropDown::currentIndexChanged, this, [this](int index) {
        // The index is used unchecked to access fluids() in calculate() and refresh(), so one
        // outside the list, such as -1 for no selection, must not be stored.
        if (index < 0 || index >= int(fluids().size()))
            return;
        m_selectedFluid = index;
        refresh();
    });

    // Pipe and flow.
    auto *input = ui::card({.radius = 16, .spacing = 12});
    m_inputTitle = ui::titleLabel();
    m_diameterCtrl = ui::numberField(init.diameter);
    m_lengthCtrl = ui::numberField(init.length);
    m_flowRateCtrl = ui::numberField(init.flowRate);
    input->contentLayout()->addWidget(m_inputTitle);
    input->contentLayout()->addLayout(ui::sideBySide(m_diameterCtrl, m_lengthCtrl, 12));
    input->contentLayout()->addWidget(m_flowRateCtrl);
    body->addWidget(input);

    addActionButtons();
    addErrorCard(QFont::Normal);

    // Results.
    m_resultCard = addResultsCard(&AppLocalizations::pipe_msg_19, 8);
    m_velocityRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_reynoldsRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_regimeRow = ui::resultRow({.valueWeight = QFont::Bold, .wrapValue = true});
    m_dpPaRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_dpBarRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_dpHeadRow = ui::resultRow({.valueWeight = QFont::Bold});
    for (ui::ResultRow *row : {m_velocityRow, m_reynoldsRow, m_regimeRow})
        m_resultCard->contentLayout()->addWidget(row);
    m_resultCard->contentLayout()->addWidget(ui::divider());
    for (ui::ResultRow *row : {m_dpPaRow, m_dpBarRow, m_dpHeadRow})
        m_resultCard->contentLayout()->addWidget(row);
    // Stays hidden until a calculation yields a pressure drop; refresh() decides this from then
    // on.
    m_resultCard->hide();

    m_notes = addTextCard(ui::plainLabel());
    // Must come last: it calls retranslate(), which uses the widgets created above without null
    // checks.
    finishPage();
}

void PipePressureDropScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    retranslateFrame();
    m_info->setText(l10n.pipe_msg_2());
    m_fluidTitle->setText(l10n.pipe_msg_3());
    m_fluidDrop->setLabel(l10n.pipe_msg_4());
    QStringList names;
    for (const Fluid &f : fluids())
        names << (l10n.*f.name)();
    // The names must be in the order of fluids(), as the item at each position stands for the
    // fluid with that index.
    m_fluidDrop->setItemTexts(names);
    m_inputTitle->setText(l10n.pipe_msg_6());
    m_diameterCtrl->setLabel(l10n.pipe_msg_7());
    m_lengthCtrl->setLabel(l10n.pipe_msg_8());
    m_flowRateCtrl->setLabel(l10n.pipe_msg_9());
    m_diameterCtrl->setHint(l10n.pipe_hint_diameter());
    m_lengthCtrl->setHint(l10n.pipe_hint_length());
    m_flowRateCtrl->setHint(l10n.pipe_hint_flow());
    m_notes->setText(l10n.pipe_msg_25());
    // The fluid's properties and note and the row labels also depend on the language, and
    // refresh() is what writes them.
    refresh();
}

void PipePressureDropScreen::calculate()
{
    const Fluid &fluid = fluids()[std::size_t(m_selectedFluid)];
    // Replaces the whole result, so after a failed validation no value of an earlier run is left
    // and refresh() hides the results card.
    m_results = pipe_drop::calculate(m_diameterCtrl->text(), m_lengthCtrl->text(), m_flowRateCtrl->text(), fluid.rho,
                                     fluid.mu);
    // The error and the regime are stored as finished texts, so after a language change they keep
    // the old language until the next calculation. A successful run stores an empty error text,
    // which hides the error card.
    setError(errorText(m_results.error));
    m_regime = regimeText(m_results.regime);
    refresh();
}

void PipePressureDropScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const Fluid &fluid = fluids()[std::size_t(m_selectedFluid)];
    // The viscosity is multiplied by 1000, from Pa·s to mPa·s: 0.000018 would round to 0,000 at
    // three decimals but appears as 0,018.
    m_fluidProps->setText(l10n.pipe_msg_5(fmt(fluid.rho, 1), fmt(fluid.mu * 1000, 3)));
    m_fluidNote->setText((l10n.*fluid.note)());

    showError();
    // The pressure drop is filled in only after every check has passed, so its presence marks a
    // complete result.
    m_resultCard->setVisible(m_results.dpPa.has_value());
    m_velocityRow->set(l10n.pipe_msg_20(), fmt(m_results.velocity, 3) + u" m/s"_qs);
    m_reynoldsRow->set(l10n.pipe_msg_21(), fmt(m_results.reynolds, 0));
    m_regimeRow->set(l10n.pipe_msg_22(), m_regime.isEmpty() ? u"-"_qs : m_regime);
    m_dpPaRow->set(l10n.pipe_msg_23(), fmt(m_results.dpPa, 3) + u" Pa"_qs);
    m_dpBarRow->set(l10n.pipe_msg_24(), fmt(m_results.dpBar, 4) + u" bar"_qs);
    m_dpHeadRow->set(l10n.pipe_msg_24(), fmt(m_results.dpHead, 3) + u" mSS"_qs);
}
