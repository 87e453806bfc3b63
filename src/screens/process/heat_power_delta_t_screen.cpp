#include "screens/process/heat_power_delta_t_screen.h"

#include "l10n/app_localizations.h"
#include "screens/process/process_initial_inputs.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/page/result_row.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace heat_power;

namespace {

constexpr int kPadding = 16;
constexpr int kMaxContent = 700;

QString errorText(Error error)
{
    const AppLocalizations &l10n = AppLocalizations::of();
    switch (error) {
    case Error::None:
        return {};
    case Error::MassFlow:
        return l10n.heat_msg_24();
    case Error::DeltaT:
        return l10n.heat_msg_25();
    case Error::Cp:
        return l10n.heat_msg_26();
    }
    return {};
}

} // namespace

HeatPowerDeltaTScreen::HeatPowerDeltaTScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);
    const process::initial::HeatPowerDeltaT init;
    m_fluidIndex = init.fluidIndex;
    m_manualCp = init.manualCp;

    auto *column = new QWidget;
    m_body = ui::wideMarginColumn(this, column, kMaxContent);

    // Purpose.
    auto *info = ui::card({.radius = 16, .spacing = 10});
    m_infoTitle = ui::titleLabel();
    m_infoText = ui::plainLabel();
    info->contentLayout()->addWidget(m_infoTitle);
    info->contentLayout()->addWidget(m_infoText);
    m_body->addWidget(info);

    // Fluid and Cp.
    auto *fluid = ui::card({.radius = 16, .spacing = 10});
    m_fluidTitle = ui::titleLabel();
    m_fluidDrop = new ui::DropDown;
    for (int i = 0; i < int(fluids().size()); ++i)
        m_fluidDrop->addItem(QString(), i);
    m_fluidDrop->setCurrentIndex(m_fluidIndex);
    m_typicalCp = ui::plainLabel();
    ui::setTextColor(m_typicalCp, theme::lightScheme().secondary);
    m_manual = ui::switchRow(ui::titleLabel());
    {
        QFont f = m_manual.title->font();
        f.setWeight(QFont::Normal);
        m_manual.title->setFont(f);
    }
    m_manual.toggle->setChecked(m_manualCp);
    m_cpCtrl = ui::numberField(init.cp);
    m_fluidNote = ui::textLabel(ui::TextRole::BodySmall);
    fluid->contentLayout()->addWidget(m_fluidTitle);
    fluid->contentLayout()->addWidget(m_fluidDrop);
    fluid->contentLayout()->addWidget(m_typicalCp);
    fluid->contentLayout()->addWidget(m_manual.row);
    fluid->contentLayout()->addWidget(m_cpCtrl);
    fluid->contentLayout()->addWidget(m_fluidNote);
    m_body->addWidget(fluid);
    connect(m_fluidDrop, &ui::DropDown::currentIndexChanged, this, &HeatPowerDeltaTScreen::chooseFluid);
    connect(m_manual.toggle, &ui::Switch::toggled, this, &HeatPowerDeltaTScreen::setManualCp);

    // Inputs.
    auto *input = ui::card({.radius = 16, .spacing = 12});
    m_inputTitle = ui::titleLabel();
    m_flowCtrl = ui::numberField(init.flow);
    m_dtCtrl = ui::numberField(init.dt);
    input->contentLayout()->addWidget(m_inputTitle);
    input->contentLayout()->addWidget(m_flowCtrl);
    input->contentLayout()->addWidget(m_dtCtrl);
    m_body->addWidget(input);

    m_calcButton = ui::calculateButton();
    connect(m_calcButton, &QPushButton::clicked, this, &HeatPowerDeltaTScreen::calculate);
    addCalculateAction(m_calcButton);
    m_body->addWidget(m_calcButton);

    m_errorCard = ui::errorCard(&m_errorLabel);
    m_body->addWidget(m_errorCard);

    // Results.
    m_resultCard = ui::card({.radius = 16, .spacing = 8});
    m_resultTitle = ui::titleLabel();
    m_kwRow = new ui::ResultRow;
    m_kcalRow = new ui::ResultRow;
    m_btuRow = new ui::ResultRow;
    m_resultCard->contentLayout()->addWidget(m_resultTitle);
    for (ui::ResultRow *row : {m_kwRow, m_kcalRow, m_btuRow})
        m_resultCard->contentLayout()->addWidget(row);
    m_resultCard->hide();
    m_body->addWidget(m_resultCard);

    // Notes.
    auto *notes = ui::card({.radius = 16, .spacing = 10});
    m_noteTitle = ui::titleLabel();
    m_noteText = ui::plainLabel();
    notes->contentLayout()->addWidget(m_noteTitle);
    notes->contentLayout()->addWidget(m_noteText);
    m_body->addWidget(notes);
    m_body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column, kMaxContent + 2 * kPadding));
    retranslate();
}

void HeatPowerDeltaTScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.heat_msg_1());
    m_infoTitle->setText(l10n.heat_msg_2());
    m_infoText->setText(l10n.heat_msg_3());
    m_fluidTitle->setText(l10n.heat_msg_4());
    m_fluidDrop->setLabel(l10n.heat_msg_5());
    QStringList names;
    for (const Fluid &f : fluids())
        names << (l10n.*f.name)();
    m_fluidDrop->setItemTexts(names);
    m_manual.setTitle(l10n.heat_msg_7());
    m_cpCtrl->setLabel(l10n.heat_msg_8());
    m_cpCtrl->setHint(l10n.heat_msg_9());
    m_inputTitle->setText(l10n.heat_msg_18());
    m_flowCtrl->setLabel(l10n.heat_msg_19());
    m_flowCtrl->setHint(l10n.heat_msg_20());
    m_dtCtrl->setLabel(l10n.heat_msg_21());
    m_dtCtrl->setHint(l10n.heat_msg_22());
    m_calcButton->setText(ui::escapeMnemonic(l10n.heat_msg_23()));
    m_resultTitle->setText(l10n.heat_msg_27());
    m_noteTitle->setText(l10n.heat_msg_30());
    m_noteText->setText(l10n.heat_msg_31());
    refresh();
}

void HeatPowerDeltaTScreen::chooseFluid(int index)
{
    if (index < 0 || index >= int(fluids().size()))
        return;
    m_fluidIndex = index;
    syncCpFromFluid();
    refresh();
}

void HeatPowerDeltaTScreen::setManualCp(bool on)
{
    m_manualCp = on;
    if (!on)
        syncCpFromFluid();
    refresh();
}

void HeatPowerDeltaTScreen::syncCpFromFluid()
{
    if (!m_manualCp)
        m_cpCtrl->setText(cpText(fluids()[std::size_t(m_fluidIndex)].cp));
}

void HeatPowerDeltaTScreen::calculate()
{
    m_result = heat_power::calculate(m_flowCtrl->text(), m_dtCtrl->text(), m_cpCtrl->text());
    m_error = errorText(m_result.error);
    refresh();
}

void HeatPowerDeltaTScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const Fluid &fluid = fluids()[std::size_t(m_fluidIndex)];
    m_typicalCp->setText(l10n.heat_msg_6(cpText(fluid.cp)));
    m_fluidNote->setText((l10n.*fluid.note)());
    m_cpCtrl->setReadOnly(!m_manualCp);

    m_errorLabel->setText(m_error);
    m_errorCard->setVisible(!m_error.isEmpty());
    m_resultCard->setVisible(m_result.kW.has_value());
    m_kwRow->set(l10n.heat_msg_28(), formatPower(m_result.kW, 2) + u" kW"_qs);
    m_kcalRow->set(l10n.heat_msg_29(), formatPower(m_result.kcalH, 0) + u" kcal/h"_qs);
    m_btuRow->set(l10n.heat_msg_29(), formatPower(m_result.btuH, 0) + u" BTU/h"_qs);
}
