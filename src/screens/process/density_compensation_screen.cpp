#include "screens/process/density_compensation_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/process/process_initial_inputs.h"
#include "screens/process/process_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/page/data_table.h"
#include "ui/page/result_value.h"
#include "ui/fields/drop_down.h"
#include "ui/kernel/icon.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace density_comp;

namespace {

ui::DataTable *compactTable()
{
    auto *table = new ui::DataTable;
    table->setTextPixelSize(12);
    table->setColumnSpacing(12);
    return table;
}

} // namespace

DensityCompensationScreen::DensityCompensationScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);
    const process::initial::DensityCompensation init;
    m_selectedFluid = init.fluidIndex;

    auto *column = new QWidget;
    auto *body = new QVBoxLayout(column);
    body->setContentsMargins(16, 16, 16, 24);
    body->setSpacing(14);

    m_fluidDrop = new ui::DropDown;
    for (int i = 0; i < int(fluids().size()); ++i)
        m_fluidDrop->addItem(QString(), i);
    m_fluidDrop->setCurrentIndex(m_selectedFluid);
    connect(m_fluidDrop, &ui::DropDown::currentIndexChanged, this, [this](int index) {
        if (index < 0 || index >= int(fluids().size()))
            return;
        m_selectedFluid = index;
        refresh();
    });
    m_molarMassCtrl = ui::numberField(init.molarMass);
    m_flowCtrl = ui::numberField(init.flow);
    m_opPressureCtrl = ui::numberField(init.opPressure);
    m_opTemperatureCtrl = ui::numberField(init.opTemperature);
    m_stdPressureCtrl = ui::numberField(init.stdPressure);
    m_stdTemperatureCtrl = ui::numberField(init.stdTemperature);
    body->addWidget(m_fluidDrop);
    body->addWidget(m_molarMassCtrl);
    body->addWidget(m_flowCtrl);
    body->addLayout(ui::sideBySide(m_opPressureCtrl, m_opTemperatureCtrl, 12));
    body->addLayout(ui::sideBySide(m_stdPressureCtrl, m_stdTemperatureCtrl, 12));

    m_calcButton = new ui::WrapButton;
    m_calcButton->setIcon(ui::Icon::material(u"play_arrow").toIcon(22, theme::colors().onPrimary));
    m_calcButton->setMinimumHeight(48);
    connect(m_calcButton, &QPushButton::clicked, this, &DensityCompensationScreen::calculate);
    body->addWidget(m_calcButton);
    addCalculateAction(m_calcButton);

    // The last successful calculation.
    m_resultCard = ui::card({.radius = 16, .spacing = 12});
    m_fluidLine = ui::resultLabel(0, QFont::Bold);
    m_molarMassLine = ui::resultLabel(0, QFont::Bold);
    m_conditions = compactTable();
    m_flows = compactTable();
    m_ratioLabel = ui::plainLabel();
    m_ratioLabel->setAlignment(Qt::AlignCenter);
    m_ratio = ui::resultLabel(24, QFont::Bold);
    m_ratio->setAlignment(Qt::AlignCenter);
    for (QWidget *w : std::initializer_list<QWidget *>{m_fluidLine, m_molarMassLine, m_conditions, m_flows,
                                                       ui::divider(), m_ratioLabel, m_ratio})
        m_resultCard->contentLayout()->addWidget(w);
    m_resultCard->hide();
    body->addWidget(m_resultCard);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

void DensityCompensationScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.dens_msg_1());
    m_fluidDrop->setLabel(l10n.dens_msg_2());
    QStringList names;
    for (const FluidItem &f : fluids())
        names << (l10n.*f.name)();
    m_fluidDrop->setItemTexts(names);
    m_molarMassCtrl->setLabel(l10n.dens_msg_3());
    m_flowCtrl->setLabel(l10n.dens_msg_4());
    m_opPressureCtrl->setLabel(l10n.dens_msg_5());
    m_opTemperatureCtrl->setLabel(l10n.dens_msg_6());
    m_stdPressureCtrl->setLabel(l10n.dens_msg_7());
    m_stdTemperatureCtrl->setLabel(l10n.dens_msg_8());
    m_calcButton->setText(ui::escapeMnemonic(l10n.dens_msg_9()));
    m_conditions->setHeader({l10n.dens_msg_13(), l10n.dens_msg_14(), l10n.dens_msg_15(), l10n.dens_msg_16()});
    m_flows->setHeader({l10n.dens_msg_19(), l10n.dens_msg_20(), l10n.dens_msg_21()});
    m_ratioLabel->setText(l10n.dens_msg_25());
    refresh();
}

void DensityCompensationScreen::calculate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const FluidItem &fluid = fluids()[std::size_t(m_selectedFluid)];
    Inputs in;
    in.flow = m_flowCtrl->text();
    in.stdPressure = m_stdPressureCtrl->text();
    in.stdTemperature = m_stdTemperatureCtrl->text();
    in.opPressure = m_opPressureCtrl->text();
    in.opTemperature = m_opTemperatureCtrl->text();
    in.manualMolarMass = m_molarMassCtrl->text();
    // A gas lies above absolute zero and at a pressure above zero (its density divides by both).
    bool refused = false;
    for (ui::NumberField *field : {m_stdTemperatureCtrl, m_opTemperatureCtrl}) {
        field->checkRule(process::readNumber(field->text()),
                         core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius));
        refused = refused || field->ruleRefused();
    }
    for (ui::NumberField *field : {m_stdPressureCtrl, m_opPressureCtrl}) {
        field->checkRule(process::readNumber(field->text()), core::FieldRule::positive());
        refused = refused || field->ruleRefused();
    }
    if (refused) {
        m_results.reset();
        refresh();
        return;
    }
    const auto results = density_comp::calculate(in, fluid.molarMass);
    if (!results) {
        ui::SnackBar::show(this, l10n.dens_msg_10());
        return;
    }
    m_results = results;
    m_resultFluidName = (l10n.*fluid.name)();
    refresh();
}

void DensityCompensationScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_molarMassCtrl->setVisible(!(fluids()[std::size_t(m_selectedFluid)].molarMass > 0));

    m_resultCard->setVisible(m_results.has_value());
    if (!m_results)
        return;
    const Results &r = *m_results;
    // A result past the largest number (huge inputs) reads as the dash with its word.
    const auto value = [&](double v, int decimals, QStringView unit = {}) {
        return std::isfinite(v) ? core::toFixed(v, decimals) + unit.toString() : ui::tooLargeResult(l10n);
    };
    m_fluidLine->setText(l10n.dens_msg_11(m_resultFluidName));
    m_molarMassLine->setText(l10n.dens_msg_12(core::toFixed(r.molarMass, 2)));
    m_conditions->setRows({
        {l10n.dens_msg_17(), value(r.opPressure, 3, u" bar"), value(r.opTemperature, 2, u" °C"),
         value(r.opDensity, 4, u" kg/m³")},
        {l10n.dens_msg_18(), value(r.stdPressure, 3, u" bar"), value(r.stdTemperature, 2, u" °C"),
         value(r.stdDensity, 4, u" kg/m³")},
    });
    const auto unit = [](double v, const QString &unit) { return std::isfinite(v) ? unit : QString(); };
    m_flows->setRows({
        {l10n.dens_msg_22(), value(r.flow, 3), u"m³/h"_qs},
        {l10n.dens_msg_23(), value(r.massFlow, 4), unit(r.massFlow, u"kg/h"_qs)},
        {l10n.dens_msg_24(), value(r.stdFlow, 4), unit(r.stdFlow, u"m³/h"_qs)},
    });
    m_ratio->setText(value(r.ratio, 4));
}
