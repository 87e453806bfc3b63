/*
 * Lets the user pick a pressure source and a direction of calculation, then shows the steam line
 * estimate for them. The two segmented buttons and the preset list write their choice into members
 * as they change, while the typed texts are read only in calculate(). That method hands everything
 * to steam_calc::calculate(), keeps the outcome in m_results and calls refresh(), which shows or
 * hides the result card. Segments and presets are created without text and labelled by position in
 * retranslate(), so the order in the constructor and there must stay the same.
 */
#include "screens/process/steam_condens_quick_calc_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/process/process_initial_inputs.h"
#include "screens/process/process_page_parts.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/controls/segmented_button.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace steam_calc;

namespace {

constexpr int kMaxContent = 700;

// The result lines: the value in bold, 8 of space above and below.
const ui::ResultRowStyle kResultRow{.valueWeight = QFont::Bold, .verticalPadding = 8};

QString psigText(double psig)
{
    // Rounded to whole psi, so 150 reads "150" without decimals.
    return QString::number(psig, 'f', 0);
}

} // namespace

SteamCondensQuickCalcScreen::SteamCondensQuickCalcScreen(QWidget *parent)
    : process::CalculatorScreen(parent, &AppLocalizations::steam_msg_1, &AppLocalizations::steam_msg_19)
{
    const process::initial::SteamCondensQuickCalc init;
    m_calcQFromFlow = init.calcQFromFlow;
    m_presetPsig = init.presetPsig;
    m_useCustomPressure = init.useCustomPressure;

    QVBoxLayout *body = startColumn(kMaxContent);
    m_infoText = addTextCard(ui::plainLabel(), &m_infoTitle);

    // Pressure: a preset or the user's own value.
    auto *pressure = ui::card({.radius = 16, .spacing = 10});
    m_pressureTitle = ui::titleLabel();
    m_pressureHint = ui::mutedLabel();
    m_sourceButtons = new ui::SegmentedButton;
    // The data of each segment is the value for m_useCustomPressure: false for the preset list,
    // true for a typed pressure.
    m_sourceButtons->addSegment(QString(), false, ui::Icon::material(u"list"));
    m_sourceButtons->addSegment(QString(), true, ui::Icon::material(u"edit"));
    // Set before the signal is connected, so the handler does not call refresh() while the result
    // widgets are still null.
    m_sourceButtons->setCurrentData(m_useCustomPressure);
    m_presetDrop = new ui::DropDown;
    for (const SteamPoint &row : steamTable())
        m_presetDrop->addItem(QString(), row.psig);
    // The preset is chosen by its psig value, not by its position in the list.
    m_presetDrop->setCurrentData(m_presetPsig);
    m_pressureCtrl = ui::numberField(init.pressure);
    for (QWidget *w : std::initializer_list<QWidget *>{m_pressureTitle, m_pressureHint, m_sourceButtons, m_presetDrop,
                                                       m_pressureCtrl})
        pressure->contentLayout()->addWidget(w);
    body->addWidget(pressure);
    connect(m_sourceButtons, &ui::SegmentedButton::currentIndexChanged, this, [this] {
        // Changes only which pressure field is on view. The results stay as they are until the
        // next calculation.
        m_useCustomPressure = m_sourceButtons->currentData().toBool();
        refresh();
    });
    connect(m_presetDrop, &ui::DropDown::currentIndexChanged, this, [this](int index) {
        // Without a current item there is no data to read, and converting it would store 0 as the
        // pressure; the last preset is kept instead.
        if (index < 0)
            return;
        m_presetPsig = m_presetDrop->currentData().toDouble();
    });

    // Calculation mode.
    auto *mode = ui::card({.radius = 16, .spacing = 10});
    m_modeTitle = ui::titleLabel();
    m_modeButtons = new ui::SegmentedButton;
    // Here the data is the value for m_calcQFromFlow: true takes a steam flow and gives heat
    // power, false the reverse.
    m_modeButtons->addSegment(QString(), true, ui::Icon::material(u"swap_vert"));
    m_modeButtons->addSegment(QString(), false, ui::Icon::material(u"bolt"));
    m_modeButtons->setCurrentData(m_calcQFromFlow);
    mode->contentLayout()->addWidget(m_modeTitle);
    mode->contentLayout()->addWidget(m_modeButtons);
    body->addWidget(mode);
    connect(m_modeButtons, &ui::SegmentedButton::currentIndexChanged, this, [this] {
        m_calcQFromFlow = m_modeButtons->currentData().toBool();
        // The old number was in the other unit, kg/h against kW, so it is replaced by a starting
        // value for the new direction. The lambda may use m_inputCtrl although it is created
        // further down, because it runs only on a later change.
        m_inputCtrl->setText(m_calcQFromFlow ? u"1000"_qs : u"700"_qs);
        // The label and hint of the input depend on the direction and are set in retranslate(), so
        // a plain refresh() would leave the old ones.
        retranslate();
    });

    auto *input = ui::card({.radius = 16, .spacing = 10});
    m_inputTitle = ui::titleLabel();
    m_inputCtrl = ui::numberField(init.input);
    input->contentLayout()->addWidget(m_inputTitle);
    input->contentLayout()->addWidget(m_inputCtrl);
    body->addWidget(input);

    addActionButtons();
    addErrorCard(QFont::Normal);

    m_resultCard = addResultsCard(&AppLocalizations::steam_msg_22, 4);
    m_tSatRow = ui::resultRow(kResultRow);
    m_hfgRow = ui::resultRow(kResultRow);
    m_qRow = ui::resultRow(kResultRow);
    m_steamRow = ui::resultRow(kResultRow);
    // This row holds a mass and a volume flow in one value, so it may wrap where the others do
    // not.
    m_condensateRow = ui::resultRow({.valueWeight = QFont::Bold, .wrapValue = true, .verticalPadding = 8});
    for (QWidget *w : std::initializer_list<QWidget *>{m_tSatRow, m_hfgRow, ui::divider(), m_qRow, m_steamRow,
                                                       m_condensateRow})
        m_resultCard->contentLayout()->addWidget(w);
    // Stays hidden until a calculation has given values.
    m_resultCard->hide();

    m_notesText = addTextCard(ui::plainLabel(), &m_notesTitle);
    finishPage();
}

void SteamCondensQuickCalcScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    retranslateFrame();
    m_infoTitle->setText(l10n.steam_msg_2());
    m_infoText->setText(l10n.steam_msg_3());
    m_pressureTitle->setText(l10n.steam_msg_4());
    m_sourceButtons->setAccessibleName(l10n.steam_msg_4());
    m_pressureHint->setText(l10n.steam_msg_5());
    m_sourceButtons->setSegmentLabel(0, l10n.steam_msg_6());
    m_sourceButtons->setSegmentLabel(1, l10n.steam_msg_7());
    m_presetDrop->setLabel(l10n.steam_msg_8());
    QStringList presets;
    // Built from the same table in the same order as the items, so each text lands on the item
    // that holds its psig.
    for (const SteamPoint &row : steamTable())
        presets << l10n.steam_msg_9(psigText(row.psig));
    m_presetDrop->setItemTexts(presets);
    m_pressureCtrl->setLabel(l10n.steam_msg_8());
    m_pressureCtrl->setHint(l10n.steam_msg_10());
    m_modeTitle->setText(l10n.steam_msg_11());
    m_modeButtons->setAccessibleName(l10n.steam_msg_11());
    m_modeButtons->setSegmentLabel(0, l10n.steam_msg_12());
    m_modeButtons->setSegmentLabel(1, l10n.steam_msg_13());
    m_inputTitle->setText(l10n.steam_msg_16());
    // The direction decides what the number means: a steam flow when heat is wanted, otherwise a
    // heat load.
    m_inputCtrl->setLabel(m_calcQFromFlow ? l10n.steam_msg_14() : l10n.steam_msg_15());
    m_inputCtrl->setHint(m_calcQFromFlow ? l10n.steam_msg_17() : l10n.steam_msg_18());
    m_notesTitle->setText(l10n.steam_msg_28());
    m_notesText->setText(l10n.steam_msg_29());
    refresh();
}

void SteamCondensQuickCalcScreen::calculate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    Inputs in;
    in.calcQFromFlow = m_calcQFromFlow;
    in.input = m_inputCtrl->text();
    in.useCustomPressure = m_useCustomPressure;
    in.presetPsig = m_presetPsig;
    in.pressure = m_pressureCtrl->text();
    // Both pressures are passed along, and the flag decides which one counts, so unreadable text
    // in the hidden field causes no error while a preset is in use. The qualified name avoids the
    // member of the same name.
    m_results = steam_calc::calculate(in);
    // An empty text stands for no error and replaces the message of an earlier attempt. It is set
    // before refresh(), which calls showError().
    setError(m_results.error == Error::Input      ? l10n.steam_msg_20()
             : m_results.error == Error::Pressure ? l10n.steam_msg_21()
                                                  : QString());
    refresh();
}

void SteamCondensQuickCalcScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    // Just one of the two pressure fields is visible at a time.
    m_presetDrop->setVisible(!m_useCustomPressure);
    m_pressureCtrl->setVisible(m_useCustomPressure);

    showError();
    // Both values are filled together on success and are empty after an error, so a refused input
    // also takes the previous results off the page.
    m_resultCard->setVisible(m_results.qKw && m_results.steamKgH);
    m_tSatRow->set(l10n.steam_msg_23(), core::fixedOrDash(m_results.tSatC, 2) + u" °C"_qs);
    m_hfgRow->set(l10n.steam_msg_24(), core::fixedOrDash(m_results.hfgKjKg, 2) + u" kJ/kg"_qs);
    m_qRow->set(l10n.steam_msg_25(), core::fixedOrDash(m_results.qKw, 2) + u" kW"_qs);
    m_steamRow->set(l10n.steam_msg_26(), core::fixedOrDash(m_results.steamKgH, 2) + u" kg/h"_qs);
    // Mass and volume of the same flow side by side: 1000 kg/h next to 1 m³/h.
    m_condensateRow->set(l10n.steam_msg_27(), core::fixedOrDash(m_results.steamKgH, 2) + u" kg/h  ≈  "_qs
                                                  + core::fixedOrDash(m_results.condensateM3H, 3) + u" m³/h"_qs);
}
