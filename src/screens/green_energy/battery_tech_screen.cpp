#include "screens/green_energy/battery_tech_screen.h"

#include "l10n/app_localizations.h"
#include "ui/frame/app_bar.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/frame/swipe.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace battery;

BatteryTechScreen::BatteryTechScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_tab(ui::pillTabs(3, this))
    , m_pages(new QStackedWidget(this))
{
    setUpAppBar(m_appBar);
    for (QWidget *page : {buildChemistryTab(), buildPackTab(), buildRuntimeTab()})
        m_pages->addWidget(ui::centredScrollPage(m_pages, page, 760));
    connect(m_tab, &ui::TabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    ui::swipeBetweenTabs(m_pages, m_tab);
    setPage({m_appBar, m_tab}, m_pages);
    retranslate();
}

BatteryTechScreen::~BatteryTechScreen() = default;

QWidget *BatteryTechScreen::buildChemistryTab()
{
    QWidget *page = nullptr;
    QVBoxLayout *column = tabColumn(&page);
    m_chooseTitle = ui::sectionTitle();
    column->addWidget(m_chooseTitle);
    m_typeDrop = chemDropDown();
    column->addWidget(m_typeDrop);
    m_typicalTitle = ui::sectionTitle();
    column->addWidget(m_typicalTitle);
    m_voltageTiles = addTiles(column, 3);
    m_usageTitle = ui::sectionTitle();
    column->addWidget(m_usageTitle);
    m_usageTiles = addTiles(column, 3);
    m_summaryHint = new HintBox;
    column->addWidget(m_summaryHint);
    column->addStretch(1);
    return page;
}

QWidget *BatteryTechScreen::buildPackTab()
{
    QWidget *page = nullptr;
    QVBoxLayout *column = tabColumn(&page);
    m_packInputsTitle = ui::sectionTitle();
    column->addWidget(m_packInputsTitle);
    m_chemDrop = chemDropDown();
    column->addWidget(m_chemDrop);
    m_pack.addTo(column);
    m_packResultsTitle = ui::sectionTitle();
    column->addWidget(m_packResultsTitle);
    m_packTiles = addTiles(column, 6);
    m_sanityHint = new HintBox;
    column->addWidget(m_sanityHint);
    column->addStretch(1);
    return page;
}

QWidget *BatteryTechScreen::buildRuntimeTab()
{
    QWidget *page = nullptr;
    QVBoxLayout *column = tabColumn(&page);
    m_loadTitle = ui::sectionTitle();
    column->addWidget(m_loadTitle);
    m_runtime.addTo(column);
    m_runtimeResultsTitle = ui::sectionTitle();
    column->addWidget(m_runtimeResultsTitle);
    m_runtimeTiles = addTiles(column, 5);
    m_runtimeHint = new HintBox;
    column->addWidget(m_runtimeHint);
    column->addStretch(1);

    // Both drop-downs show and set the one chemistry; every field computes again.
    for (ui::DropDown *drop : {m_typeDrop, m_chemDrop})
        connect(drop, &ui::DropDown::currentIndexChanged, this, [this, drop] {
            if (drop->currentIndex() >= 0)
                setChem(BatteryChem(drop->currentData().toInt()));
        });
    for (ui::NumberField *f : {m_pack.s, m_pack.p, m_pack.cellAh, m_pack.cRate, m_pack.bmsMargin, m_runtime.loadW,
                               m_runtime.invEff, m_runtime.dod, m_runtime.reserve})
        connect(f, &ui::TextField::textChanged, this, &BatteryTechScreen::refresh);
    return page;
}

void BatteryTechScreen::setChem(BatteryChem chem)
{
    if (chem == m_chem)
        return;
    m_chem = chem;
    refresh();
}

Inputs BatteryTechScreen::inputs() const
{
    Inputs in;
    in.chem = m_chem;
    m_pack.readInto(in);
    m_runtime.readInto(in);
    return in;
}

void BatteryTechScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.batterytech_title());
    m_tab->setTabText(0, l.battery_tab_chemistry());
    m_tab->setTabText(1, l.battery_tab_pack());
    m_tab->setTabText(2, l.battery_tab_runtime());

    m_chooseTitle->setText(l.batterytech_choose_chem());
    m_typeDrop->setLabel(l.batterytech_battery_type());
    setChemItemTexts(m_typeDrop, l);
    m_typicalTitle->setText(l.batterytech_typical_electrical());
    m_usageTitle->setText(l.batterytech_usage_character());
    m_summaryHint->setText(l.batterytech_quick_summary_hint());

    m_packInputsTitle->setText(l.batterytech_pack_inputs());
    m_chemDrop->setLabel(l.battery_label_chemistry());
    setChemItemTexts(m_chemDrop, l);
    m_pack.setTexts(l);
    m_pack.cRate->setHelperText(l.batterytech_crate_helper());
    m_packResultsTitle->setText(l.common_results());
    m_sanityHint->setText(l.batterytech_pack_sanity_hint());

    m_loadTitle->setText(l.battery_load_section());
    m_runtime.setTexts(l);
    m_runtime.reserve->setHelperText(l.batterytech_reserve_helper());
    m_runtimeResultsTitle->setText(l.common_results());
    m_runtimeHint->setText(l.batterytech_runtime_hint());

    refresh();
}

void BatteryTechScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    const Inputs in = inputs();
    const BatteryChemSpec v = specOf(m_chem);
    const QString chemName = nameText(m_chem, l);

    m_typeDrop->setCurrentData(int(m_chem));
    m_chemDrop->setCurrentData(int(m_chem));
    m_voltageTiles[0]->set(l.batterytech_nom_cell_v(), fmt(v.nominalV, 2) + u" V"_qs);
    m_voltageTiles[1]->set(l.batterytech_full_cv_cell_v(), fmt(v.fullV, 2) + u" V"_qs, l.batterytech_full_cv_sub());
    m_voltageTiles[2]->set(l.batterytech_lower_limit(), fmt(v.minV, 2) + u" V"_qs, l.batterytech_lower_limit_sub());
    m_usageTiles[0]->set(l.battery_label_safety(), safetyText(m_chem, l), l.batterytech_usage_generalization_sub());
    m_usageTiles[1]->set(l.battery_label_energy_density(), energyDensityText(m_chem, l), l.batterytech_ranges_vary_sub());
    m_usageTiles[2]->set(l.battery_label_cycle_life(), cycleLifeText(m_chem, l), l.batterytech_cyclelife_drivers_sub());

    const PackResult pack = packCalc(in);
    m_packTiles[0]->set(l.batterytech_pack_voltages(),
                        l.battery_v_nom() + u": "_qs + fmt(pack.vNom, 1) + u"V  |  "_qs + l.battery_v_full() + u": "_qs
                            + fmt(pack.vFull, 1) + u"V  |  "_qs + l.battery_v_min() + u": "_qs + fmt(pack.vMin, 1) + u"V"_qs,
                        fmt(pack.s, 0) + u"S — "_qs + chemName);
    m_packTiles[1]->set(l.battery_capacity(), fmt(pack.packAh, 1) + u" Ah  (P="_qs + fmt(pack.p, 0) + u")"_qs,
                        l.batterytech_ah_parallel_sub());
    m_packTiles[2]->set(l.battery_energy(), fmt(pack.kwhNom, 2) + u" kWh"_qs, l.batterytech_nominal_basis_sub());
    m_packTiles[3]->set(l.batterytech_est_cont_current(), fmt(pack.iCont, 0) + u" A"_qs,
                        l.batterytech_crate_times_ah_sub());
    m_packTiles[4]->set(l.battery_cont_power_nom(), fmt(pack.pContKwNom, 2) + u" kW"_qs, l.batterytech_p_v_i_sub());
    m_packTiles[5]->set(l.battery_suggest_bms_current(), fmt(pack.bmsA, 0) + u" A"_qs,
                        l.batterytech_with_margin_sub());

    const RuntimeResult run = runtimeCalc(in);
    m_runtimeTiles[0]->set(l.batterytech_pack_nominal_energy(), fmt(pack.kwhNom, 2) + u" kWh"_qs);
    m_runtimeTiles[1]->set(l.battery_usable_energy(), fmt(run.usableKwh, 2) + u" kWh"_qs,
                           l.batterytech_after_dod_reserve_sub());
    m_runtimeTiles[2]->set(l.batterytech_dc_required(), fmt(run.dcW, 0) + u" W"_qs, l.batterytech_ac_over_eta_sub());
    m_runtimeTiles[3]->set(l.battery_estimated_runtime(), fmt(run.hours, 2) + u" "_qs + l.battery_unit_hours(),
                           l.batterytech_realworld_sub());
    m_runtimeTiles[4]->set(l.battery_current_nom(), fmt(run.iNom, 0) + u" A @ "_qs + fmt(pack.vNom, 1) + u"V"_qs,
                           l.batterytech_i_p_over_v_sub());
}
