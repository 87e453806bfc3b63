#include "screens/green_energy/battery_storage_screen.h"

#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/flow_layout.h"
#include "ui/layout/lazy_pages.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/frame/swipe.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace battery;

namespace battery_storage_ui {

// A chemistry to tap: its name and its typical values; the chosen one has a thick primary
// border.
class ChemCard : public ui::Card
{
public:
    static constexpr int Width = 340;

    explicit ChemCard(BatteryChem chem)
        : m_chem(chem)
        , m_name(ui::styledLabel({15, 900}))
    {
        setRadius(14);
        setElevation(0);
        setPadding(12);
        setClickable(true);
        contentLayout()->setSpacing(4);
        contentLayout()->addWidget(m_name);
        for (int i = 0; i < 4; ++i) {
            m_lines << ui::styledLabel({13});
            contentLayout()->addWidget(m_lines.last());
        }
        setSelected(false);
    }

    BatteryChem chem() const { return m_chem; }

    void setTexts(const AppLocalizations &l)
    {
        const BatteryChemSpec v = specOf(m_chem);
        const QString name = nameText(m_chem, l);
        m_name->setText(name);
        m_lines[0]->setText(l.battery_label_cell() + u": "_qs + fmt(v.nominalV, 2) + u"V "_qs + l.battery_v_nom() + u" | "_qs
                            + fmt(v.fullV, 2) + u"V "_qs + l.battery_v_full());
        m_lines[1]->setText(l.battery_label_safety() + u": "_qs + safetyText(m_chem, l));
        m_lines[2]->setText(l.battery_label_energy_density() + u": "_qs + energyDensityText(m_chem, l));
        m_lines[3]->setText(l.battery_label_cycle_life() + u": "_qs + cycleLifeText(m_chem, l));
        setAccessibleName(name);
    }

    void setSelected(bool selected)
    {
        setBorderColor(selected ? theme::colors().primary : QColor(0, 0, 0, 31));
        setBorderWidth(selected ? 2 : 1);
    }

    QSize sizeHint() const override { return {Width, heightForWidth(Width)}; }

private:
    BatteryChem m_chem;
    QLabel *m_name;
    QList<QLabel *> m_lines;
};

} // namespace battery_storage_ui

using battery_storage_ui::ChemCard;

namespace {

using Key = QString (AppLocalizations::*)() const;

struct BmsText
{
    const char16_t *key;
    Key title;
    Key desc;
};

constexpr BmsText kBmsTexts[] = {
    {u"cell_balancing", &AppLocalizations::battery_bms_cell_balancing_title,
     &AppLocalizations::battery_bms_cell_balancing_desc},
    {u"over_voltage", &AppLocalizations::battery_bms_over_voltage_title,
     &AppLocalizations::battery_bms_over_voltage_desc},
    {u"under_voltage", &AppLocalizations::battery_bms_under_voltage_title,
     &AppLocalizations::battery_bms_under_voltage_desc},
    {u"over_current", &AppLocalizations::battery_bms_over_current_title,
     &AppLocalizations::battery_bms_over_current_desc},
    {u"short_circuit", &AppLocalizations::battery_bms_short_circuit_title,
     &AppLocalizations::battery_bms_short_circuit_desc},
    {u"temp_sensors", &AppLocalizations::battery_bms_temp_sensors_title,
     &AppLocalizations::battery_bms_temp_sensors_desc},
    {u"charge_cutoff", &AppLocalizations::battery_bms_charge_cutoff_title,
     &AppLocalizations::battery_bms_charge_cutoff_desc},
    {u"discharge_cutoff", &AppLocalizations::battery_bms_discharge_cutoff_title,
     &AppLocalizations::battery_bms_discharge_cutoff_desc},
    {u"fuse_or_breaker", &AppLocalizations::battery_bms_fuse_breaker_title,
     &AppLocalizations::battery_bms_fuse_breaker_desc},
    {u"proper_wiring_gauge", &AppLocalizations::battery_bms_wire_gauge_title,
     &AppLocalizations::battery_bms_wire_gauge_desc},
    {u"precharge", &AppLocalizations::battery_bms_precharge_title, &AppLocalizations::battery_bms_precharge_desc},
    {u"contactors", &AppLocalizations::battery_bms_contactors_title, &AppLocalizations::battery_bms_contactors_desc},
    {u"ip_rating", &AppLocalizations::battery_bms_ip_rating_title, &AppLocalizations::battery_bms_ip_rating_desc},
    {u"venting", &AppLocalizations::battery_bms_venting_title, &AppLocalizations::battery_bms_venting_desc},
    {u"logging_can_uart", &AppLocalizations::battery_bms_logging_title, &AppLocalizations::battery_bms_logging_desc},
};

const BmsText *bmsText(const QString &key)
{
    for (const BmsText &t : kBmsTexts)
        if (key == QStringView(t.key))
            return &t;
    return nullptr;
}

QString whole(double value)
{
    return fmt(value, 0);
}

} // namespace

BatteryStorageScreen::BatteryStorageScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_tab(ui::pillTabs(6, this))
    , m_pages(new ui::LazyPages(this))
{
    setUpAppBar(m_appBar);
    for (const BmsItem &item : kBmsItems)
        m_bmsChecks.emplace_back(QString::fromUtf16(item.key), item.initial);

    m_tab->setScrollable(true);
    using Build = QWidget *(BatteryStorageScreen::*)();
    const Build builds[] = {&BatteryStorageScreen::buildChemistryTab, &BatteryStorageScreen::buildPackTab,
                            &BatteryStorageScreen::buildRuntimeTab,   &BatteryStorageScreen::buildChargeTab,
                            &BatteryStorageScreen::buildBmsTab,       &BatteryStorageScreen::buildSizeTab};
    for (int i = 0; i < int(std::size(builds)); ++i)
        m_pages->addLazyPage([this, i, build = builds[i]](QWidget *holder) {
            QWidget *page = ui::centredScrollPage(holder, (this->*build)(), 760);
            retranslateTab(i, AppLocalizations::of());
            refresh();
            return page;
        });
    connect(m_tab, &ui::TabBar::currentChanged, m_pages, &ui::LazyPages::showPage);
    ui::swipeBetweenTabs(m_pages, m_tab);
    setPage({m_appBar, m_tab}, m_pages);
    retranslate();
}

BatteryStorageScreen::~BatteryStorageScreen() = default;

void BatteryStorageScreen::watch(ui::NumberField *field)
{
    connect(field, &ui::TextField::textChanged, this, &BatteryStorageScreen::refresh);
}

QWidget *BatteryStorageScreen::buildChemistryTab()
{
    QWidget *page = nullptr;
    QVBoxLayout *column = tabColumn(&page);
    m_chemTitle = ui::sectionTitle();
    column->addWidget(m_chemTitle);
    auto *cards = new QWidget;
    auto *flow = new ui::FlowLayout(cards, 12, 12);
    flow->setContentsMargins(0, 0, 0, 0);
    for (BatteryChem chem : kChemistries) {
        auto *card = new ChemCard(chem);
        connect(card, &ui::Card::clicked, this, [this, chem] { setChem(chem); });
        flow->addWidget(card);
        m_chemCards << card;
    }
    column->addWidget(cards);
    m_selectedTitle = ui::sectionTitle();
    column->addWidget(m_selectedTitle);
    m_chemTiles = addTiles(column, 4);
    m_chemHint = new HintBox;
    column->addWidget(m_chemHint);
    column->addStretch(1);
    return page;
}

QWidget *BatteryStorageScreen::buildPackTab()
{
    QWidget *page = nullptr;
    QVBoxLayout *column = tabColumn(&page);
    m_packInputsTitle = ui::sectionTitle();
    column->addWidget(m_packInputsTitle);
    m_chemDrop = chemDropDown();
    connect(m_chemDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        if (m_chemDrop->currentIndex() >= 0)
            setChem(BatteryChem(m_chemDrop->currentData().toInt()));
    });
    column->addWidget(m_chemDrop);
    m_pack.addTo(column);
    for (ui::NumberField *f : {m_pack.s, m_pack.p, m_pack.cellAh, m_pack.cRate, m_pack.bmsMargin})
        watch(f);
    m_packResultsTitle = ui::sectionTitle();
    column->addWidget(m_packResultsTitle);
    m_packTiles = addTiles(column, 6);
    column->addStretch(1);
    return page;
}

QWidget *BatteryStorageScreen::buildRuntimeTab()
{
    QWidget *page = nullptr;
    QVBoxLayout *column = tabColumn(&page);
    m_loadTitle = ui::sectionTitle();
    column->addWidget(m_loadTitle);
    m_runtime.addTo(column);
    for (ui::NumberField *f : {m_runtime.loadW, m_runtime.invEff, m_runtime.dod, m_runtime.reserve})
        watch(f);
    m_runtimeResultsTitle = ui::sectionTitle();
    column->addWidget(m_runtimeResultsTitle);
    m_runtimeTiles = addTiles(column, 5);
    column->addStretch(1);
    return page;
}

QWidget *BatteryStorageScreen::buildChargeTab()
{
    const Inputs initial;
    QWidget *page = nullptr;
    QVBoxLayout *column = tabColumn(&page);
    m_chargeTitle = ui::sectionTitle();
    column->addWidget(m_chargeTitle);
    m_chargerWCtrl = ui::numberField(initial.chargerW, {.unit = u"W"_qs});
    m_chargerEffCtrl = ui::numberField(initial.chargerEff, {.unit = u"%"_qs});
    m_fromSocCtrl = ui::numberField(initial.fromSoc, {.unit = u"%"_qs});
    m_toSocCtrl = ui::numberField(initial.toSoc, {.unit = u"%"_qs});
    m_ccLimitCtrl = ui::numberField(initial.ccLimit, {.unit = u"A"_qs});
    column->addWidget(m_chargerWCtrl);
    column->addWidget(m_chargerEffCtrl);
    column->addLayout(ui::sideBySide(m_fromSocCtrl, m_toSocCtrl, 12));
    const ui::SwitchRow limit = ui::switchRow(ui::styledLabel({0, 700}));
    m_useCcLimitTitle = limit.title;
    m_useCcLimit = limit.toggle;
    m_useCcLimit->setChecked(initial.useCcLimit);
    connect(m_useCcLimit, &ui::Switch::toggled, this, &BatteryStorageScreen::refresh);
    column->addWidget(limit.row);
    column->addWidget(m_ccLimitCtrl);
    for (ui::NumberField *f : {m_chargerWCtrl, m_chargerEffCtrl, m_fromSocCtrl, m_toSocCtrl, m_ccLimitCtrl})
        watch(f);
    m_chargeResultsTitle = ui::sectionTitle();
    column->addWidget(m_chargeResultsTitle);
    m_chargeTiles = addTiles(column, 6);
    column->addStretch(1);
    return page;
}

QWidget *BatteryStorageScreen::buildBmsTab()
{
    QWidget *page = nullptr;
    QVBoxLayout *column = tabColumn(&page);
    m_checklistTitle = ui::sectionTitle();
    column->addWidget(m_checklistTitle);
    m_statusTile = new ResultTile;
    column->addWidget(m_statusTile);
    for (std::size_t i = 0; i < m_bmsChecks.size(); ++i) {
        const ui::SwitchRow row = ui::switchRow(ui::styledLabel({0, 700}), ui::styledLabel({13, 0, pv::greyText()}));
        row.toggle->setChecked(m_bmsChecks[i].second);
        connect(row.toggle, &ui::Switch::toggled, this, [this, i](bool on) {
            m_bmsChecks[i].second = on;
            refresh();
        });
        m_bmsTitles << row.title;
        m_bmsDescs << row.subtitle;
        m_bmsSwitches << row.toggle;
        column->addWidget(row.row);
    }
    m_bmsHint = new HintBox;
    column->addWidget(m_bmsHint);
    column->addStretch(1);
    return page;
}

QWidget *BatteryStorageScreen::buildSizeTab()
{
    const Inputs initial;
    QWidget *page = nullptr;
    QVBoxLayout *column = tabColumn(&page);
    m_sizeTitle = ui::sectionTitle();
    column->addWidget(m_sizeTitle);
    m_layoutDrop = new ui::DropDown;
    for (CellLayout layout : {CellLayout::grid, CellLayout::hex})
        m_layoutDrop->addItem(QString(), int(layout));
    m_layoutDrop->setCurrentData(int(m_layout));
    connect(m_layoutDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        if (m_layoutDrop->currentIndex() >= 0 && CellLayout(m_layoutDrop->currentData().toInt()) != m_layout) {
            m_layout = CellLayout(m_layoutDrop->currentData().toInt());
            refresh();
        }
    });
    column->addWidget(m_layoutDrop);
    const ui::SwitchRow useSp = ui::switchRow(ui::styledLabel({0, 700}), ui::styledLabel({13, 0, pv::greyText()}));
    m_useSpTitle = useSp.title;
    m_useSpSub = useSp.subtitle;
    m_useSpCount = useSp.toggle;
    m_useSpCount->setChecked(initial.useSpCount);
    connect(m_useSpCount, &ui::Switch::toggled, this, &BatteryStorageScreen::refresh);
    column->addWidget(useSp.row);
    m_cellCountCtrl = ui::numberField(initial.cellCount);
    m_cellDiaCtrl = ui::numberField(initial.cellDia, {.unit = u"mm"_qs});
    m_cellLenCtrl = ui::numberField(initial.cellLen, {.unit = u"mm"_qs});
    m_gapCtrl = ui::numberField(initial.gap, {.unit = u"mm"_qs});
    m_perRowCtrl = ui::numberField(initial.perRow);
    m_packFactorCtrl = ui::numberField(initial.packFactor);
    column->addWidget(m_cellCountCtrl);
    column->addLayout(ui::sideBySide(m_cellDiaCtrl, m_cellLenCtrl, 12));
    column->addLayout(ui::sideBySide(m_gapCtrl, m_perRowCtrl, 12));
    column->addWidget(m_packFactorCtrl);
    for (ui::NumberField *f : {m_cellCountCtrl, m_cellDiaCtrl, m_cellLenCtrl, m_gapCtrl, m_perRowCtrl, m_packFactorCtrl})
        watch(f);
    m_hexNote = new HintBox;
    column->addWidget(m_hexNote);
    m_sizeResultsTitle = ui::sectionTitle();
    column->addWidget(m_sizeResultsTitle);
    m_sizeTiles = addTiles(column, 6);
    m_sizeHint = new HintBox;
    column->addWidget(m_sizeHint);
    column->addStretch(1);
    return page;
}

void BatteryStorageScreen::setChem(BatteryChem chem)
{
    if (chem == m_chem)
        return;
    m_chem = chem;
    refresh();
}

QString BatteryStorageScreen::bmsLabel(const QString &key)
{
    const BmsText *t = bmsText(key);
    return t ? (AppLocalizations::of().*(t->title))() : key;
}

QString BatteryStorageScreen::bmsDesc(const QString &key)
{
    const BmsText *t = bmsText(key);
    return t ? (AppLocalizations::of().*(t->desc))() : QString();
}

Inputs BatteryStorageScreen::inputs() const
{
    // A tab not built yet holds the initial inputs its fields would start with.
    Inputs in;
    in.chem = m_chem;
    if (m_pack.s)
        m_pack.readInto(in);
    if (m_runtime.loadW)
        m_runtime.readInto(in);
    if (m_chargeTitle) {
        in.chargerW = m_chargerWCtrl->text();
        in.chargerEff = m_chargerEffCtrl->text();
        in.fromSoc = m_fromSocCtrl->text();
        in.toSoc = m_toSocCtrl->text();
        in.ccLimit = m_ccLimitCtrl->text();
        in.useCcLimit = m_useCcLimit->isChecked();
    }
    if (m_sizeTitle) {
        in.cellDia = m_cellDiaCtrl->text();
        in.cellLen = m_cellLenCtrl->text();
        in.gap = m_gapCtrl->text();
        in.perRow = m_perRowCtrl->text();
        in.packFactor = m_packFactorCtrl->text();
        in.cellCount = m_cellCountCtrl->text();
        in.useSpCount = m_useSpCount->isChecked();
    }
    in.layout = m_layout;
    return in;
}

void BatteryStorageScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.battery_title());
    const QString tabs[] = {l.battery_tab_chemistry(), l.battery_tab_pack(), l.battery_tab_runtime(),
                            l.battery_tab_charge(),    l.battery_tab_bms(),     l.battery_tab_size()};
    int index = 0;
    for (const QString &text : tabs)
        m_tab->setTabText(index++, text);
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->isBuilt(i))
            retranslateTab(i, l);
    refresh();
}

void BatteryStorageScreen::retranslateTab(int index, const AppLocalizations &l)
{
    switch (index) {
    case 0:
        m_chemTitle->setText(l.battery_chem_title());
        for (ChemCard *card : std::as_const(m_chemCards))
            card->setTexts(l);
        m_selectedTitle->setText(l.battery_selected());
        m_chemHint->setText(l.battery_chem_hint());
        break;
    case 1:
        m_packInputsTitle->setText(l.common_inputs());
        m_chemDrop->setLabel(l.battery_label_chemistry());
        setChemItemTexts(m_chemDrop, l);
        m_pack.setTexts(l);
        m_packResultsTitle->setText(l.common_results());
        break;
    case 2:
        m_loadTitle->setText(l.battery_load_section());
        m_runtime.setTexts(l);
        m_runtimeResultsTitle->setText(l.common_results());
        break;
    case 3:
        m_chargeTitle->setText(l.battery_charge_inputs());
        m_chargerWCtrl->setLabel(l.battery_charger_power());
        m_chargerEffCtrl->setLabel(l.battery_charger_eff());
        m_fromSocCtrl->setLabel(l.battery_from_soc());
        m_toSocCtrl->setLabel(l.battery_to_soc());
        m_useCcLimitTitle->setText(l.battery_apply_cc_limit());
        m_ccLimitCtrl->setLabel(l.battery_cc_limit());
        m_chargeResultsTitle->setText(l.common_results());
        break;
    case 4:
        m_checklistTitle->setText(l.battery_checklist());
        for (qsizetype i = 0; i < m_bmsTitles.size(); ++i) {
            m_bmsTitles[i]->setText(bmsLabel(m_bmsChecks[std::size_t(i)].first));
            m_bmsDescs[i]->setText(bmsDesc(m_bmsChecks[std::size_t(i)].first));
        }
        m_bmsHint->setText(l.battery_bms_final_hint());
        break;
    case 5:
        m_sizeTitle->setText(l.battery_size_inputs());
        m_layoutDrop->setLabel(l.battery_size_layout());
        m_layoutDrop->setItemTexts({label(CellLayout::grid, l), label(CellLayout::hex, l)});
        m_useSpTitle->setText(l.battery_size_use_sp());
        m_cellCountCtrl->setLabel(l.battery_size_cell_count());
        m_cellCountCtrl->setHelperText(l.battery_size_cell_count_hint());
        m_cellDiaCtrl->setLabel(l.battery_size_diameter());
        m_cellLenCtrl->setLabel(l.battery_size_length());
        m_gapCtrl->setLabel(l.battery_size_gap());
        m_gapCtrl->setHelperText(l.battery_size_gap_hint());
        m_perRowCtrl->setLabel(l.battery_size_per_row());
        m_perRowCtrl->setHelperText(l.battery_size_per_row_hint());
        m_packFactorCtrl->setLabel(l.battery_size_pack_factor());
        m_packFactorCtrl->setHelperText(l.battery_size_pack_factor_hint());
        m_hexNote->setText(l.battery_size_hex_note());
        m_sizeResultsTitle->setText(l.common_results());
        m_sizeHint->setText(l.battery_size_hint());
        break;
    }
}

void BatteryStorageScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    const Inputs in = inputs();
    const BatteryChemSpec v = specOf(m_chem);
    const QString chemName = nameText(m_chem, l);
    const QString hours = u" "_qs + l.battery_unit_hours();
    const PackResult pack = packCalc(in);

    // Only the tabs built so far show their results.
    if (m_chemTitle) {
        for (ChemCard *card : std::as_const(m_chemCards))
            card->setSelected(card->chem() == m_chem);
        m_chemTiles[0]->set(l.battery_type(), chemName);
        m_chemTiles[1]->set(l.battery_nominal(), fmt(v.nominalV, 2) + u" V"_qs);
        m_chemTiles[2]->set(l.battery_full_cv(), fmt(v.fullV, 2) + u" V"_qs);
        m_chemTiles[3]->set(l.battery_lower_limit(), fmt(v.minV, 2) + u" V"_qs);
    }

    if (m_packInputsTitle) {
        m_chemDrop->setCurrentData(int(m_chem));
        m_packTiles[0]->set(l.battery_voltages(),
                            l.battery_v_nom() + u": "_qs + fmt(pack.vNom, 1) + u"V | "_qs + l.battery_v_full() + u": "_qs
                                + fmt(pack.vFull, 1) + u"V | "_qs + l.battery_v_min() + u": "_qs + fmt(pack.vMin, 1)
                                + u"V"_qs,
                            whole(pack.s) + u"S — "_qs + chemName);
        m_packTiles[1]->set(l.battery_capacity(), fmt(pack.packAh, 1) + u" Ah (P="_qs + whole(pack.p) + u")"_qs);
        m_packTiles[2]->set(l.battery_energy(), fmt(pack.kwhNom, 2) + u" kWh"_qs);
        m_packTiles[3]->set(l.battery_cont_current_est(), fmt(pack.iCont, 0) + u" A"_qs);
        m_packTiles[4]->set(l.battery_cont_power_nom(), fmt(pack.pContKwNom, 2) + u" kW"_qs);
        m_packTiles[5]->set(l.battery_suggest_bms_current(), fmt(pack.bmsA, 0) + u" A"_qs);
    }

    if (m_loadTitle) {
        const RuntimeResult run = runtimeCalc(in);
        m_runtimeTiles[0]->set(l.battery_nominal_energy(), fmt(pack.kwhNom, 2) + u" kWh"_qs);
        m_runtimeTiles[1]->set(l.battery_usable_energy(), fmt(run.usableKwh, 2) + u" kWh"_qs);
        m_runtimeTiles[2]->set(l.battery_dc_required_power(), fmt(run.dcW, 0) + u" W"_qs);
        m_runtimeTiles[3]->set(l.battery_estimated_runtime(), fmt(run.hours, 2) + hours);
        m_runtimeTiles[4]->set(l.battery_current_nom(),
                               fmt(run.iNom, 0) + u" A @ "_qs + fmt(pack.vNom, 1) + u"V"_qs);
    }

    if (m_chargeTitle) {
        m_ccLimitCtrl->setVisible(in.useCcLimit);
        const ChargeResult charge = chargeCalc(in);
        m_chargeTiles[0]->set(l.battery_pack(),
                              fmt(pack.kwhNom, 2) + u" kWh | Vnom="_qs + fmt(pack.vNom, 1) + u"V"_qs);
        m_chargeTiles[1]->set(l.battery_energy_to_charge(), fmt(charge.needKwhIdeal, 2) + u" kWh"_qs);
        m_chargeTiles[2]->set(l.battery_dc_power_into_batt(), fmt(charge.chargerDCW / 1000, 2) + u" kW"_qs);
        m_chargeTiles[3]->set(l.battery_charge_current_approx(), fmt(charge.dcA, 0) + u" A"_qs);
        m_chargeTiles[4]->set(l.battery_time_ideal(), fmt(charge.hoursIdeal, 2) + hours);
        m_chargeTiles[5]->set(l.battery_time_rough_cv(), fmt(charge.hoursRealish, 2) + hours, l.battery_cv_slows());
    }

    if (m_checklistTitle) {
        int on = 0;
        for (const auto &[key, checked] : m_bmsChecks)
            on += checked ? 1 : 0;
        m_statusTile->set(l.battery_status(), QString::number(on) + u" / "_qs + QString::number(m_bmsChecks.size()));
    }

    if (m_sizeTitle) {
        m_useSpSub->setText(in.useSpCount ? l.battery_size_count_auto() : l.battery_size_count_manual());
        m_cellCountCtrl->setVisible(!in.useSpCount);
        m_hexNote->setVisible(m_layout == CellLayout::hex);
        m_layoutDrop->setCurrentData(int(m_layout));
        const SizeResult size = sizeCalc(in);
        m_sizeTiles[0]->set(l.battery_size_cell_count_res(), whole(size.cellCount));
        m_sizeTiles[1]->set(l.battery_size_cell_volume(), fmt(size.cellVolCm3, 2) + u" cm³"_qs);
        m_sizeTiles[2]->set(l.battery_size_total_cells_volume(), fmt(size.totalCellsL, 3) + u" L"_qs,
                            l.battery_size_total_cells_volume_sub());
        m_sizeTiles[3]->set(l.battery_size_pack_volume_est(), fmt(size.packVolL, 3) + u" L"_qs,
                            l.battery_size_pack_factor_used() + u": "_qs + fmt(size.packFactor, 2));
        m_sizeTiles[4]->set(l.battery_size_dims_est(),
                            fmt(size.widthMm, 0) + u" × "_qs + fmt(size.depthMm, 0) + u" × "_qs
                                + fmt(size.heightMm, 0) + u" mm"_qs,
                            l.battery_size_dims_sub() + u": "_qs + label(m_layout, l) + u" — "_qs
                                + l.battery_size_row_layout(whole(size.perRow), whole(size.rows)));
        m_sizeTiles[5]->set(l.battery_size_pitch(),
                            u"X: "_qs + fmt(size.pitchX, 2) + u" mm | Y: "_qs + fmt(size.pitchY, 2) + u" mm"_qs);
    }
}
