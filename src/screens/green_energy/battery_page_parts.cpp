/*
 * Supplies the widgets and chemistry texts that the battery tools build their pages from.
 * Chemistry texts are found through a table of catalogue getters, so they follow whichever
 * AppLocalizations object is passed in. The field groups work in a fixed order: addTo() creates
 * the fields, after which setTexts() labels them and readInto() copies their raw texts into an
 * Inputs for the calculations. Nothing is parsed or checked here.
 */
#include "screens/green_energy/battery_page_parts.h"

#include "screens/green_energy/energy_page_parts.h"

#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>

namespace battery {

namespace {

using Key = QString (AppLocalizations::*)() const;

// Holds pointers to catalogue getters rather than strings, so one set of keys serves every
// language.
struct ChemKeys
{
    Key name, cycleLife, energyDensity, safety;
};

ChemKeys keysOf(BatteryChem chem)
{
    using L = AppLocalizations;
    switch (chem) {
    case BatteryChem::nmc:
        return {&L::battery_chem_nmc_name, &L::battery_chem_nmc_cycle, &L::battery_chem_nmc_energy,
                &L::battery_chem_nmc_safety};
    case BatteryChem::nca:
        return {&L::battery_chem_nca_name, &L::battery_chem_nca_cycle, &L::battery_chem_nca_energy,
                &L::battery_chem_nca_safety};
    case BatteryChem::leadAcid:
        return {&L::battery_chem_lead_name, &L::battery_chem_lead_cycle, &L::battery_chem_lead_energy,
                &L::battery_chem_lead_safety};
    case BatteryChem::sodiumIon:
        return {&L::battery_chem_naion_name, &L::battery_chem_naion_cycle, &L::battery_chem_naion_energy,
                &L::battery_chem_naion_safety};
    case BatteryChem::lfp:
        // LFP leaves the switch and takes the return below, which also serves a value outside the
        // enum. With no default label, compilers can warn when a new chemistry is not handled.
        break;
    }
    return {&L::battery_chem_lfp_name, &L::battery_chem_lfp_cycle, &L::battery_chem_lfp_energy,
            &L::battery_chem_lfp_safety};
}

} // namespace

QString nameText(BatteryChem chem, const AppLocalizations &l)
{
    // Calls the getter that the member pointer selects on the given catalogue; the three functions
    // below work the same way.
    return (l.*keysOf(chem).name)();
}

QString cycleLifeText(BatteryChem chem, const AppLocalizations &l)
{
    return (l.*keysOf(chem).cycleLife)();
}

QString energyDensityText(BatteryChem chem, const AppLocalizations &l)
{
    return (l.*keysOf(chem).energyDensity)();
}

QString safetyText(BatteryChem chem, const AppLocalizations &l)
{
    return (l.*keysOf(chem).safety)();
}

QString label(CellLayout layout, const AppLocalizations &l)
{
    return layout == CellLayout::grid ? l.battery_size_layout_grid() : l.battery_size_layout_hex();
}

// Items start with empty texts and carry the enum value as data, so the choice can be read without
// depending on the language. Call setChemItemTexts() before showing it.
ui::DropDown *chemDropDown()
{
    auto *drop = new ui::DropDown;
    for (BatteryChem chem : kChemistries)
        drop->addItem(QString(), int(chem));
    return drop;
}

// Walks kChemistries just as chemDropDown() does, so each name lands on the item with the matching
// data. The list has to be one made by that function.
void setChemItemTexts(ui::DropDown *drop, const AppLocalizations &l10n)
{
    QStringList names;
    for (BatteryChem chem : kChemistries)
        names << nameText(chem, l10n);
    drop->setItemTexts(names);
}

} // namespace battery

namespace battery {

namespace {

QHBoxLayout *pair(QWidget *a, QWidget *b)
{
    return ui::sideBySide(a, b, 12);
}

} // namespace

// Must run before setTexts() and readInto(), since the pointers are null until then. The starting
// texts come from a default Inputs, so the fields open with the values the calculations assume: 16
// in series, 1 parallel, 100 Ah.
void PackFields::addTo(QVBoxLayout *column)
{
    const Inputs initial;
    s = ui::numberField(initial.s);
    p = ui::numberField(initial.p);
    cellAh = ui::numberField(initial.cellAh, {.unit = u"Ah"_qs});
    cRate = ui::numberField(initial.cRate);
    bmsMargin = ui::numberField(initial.bmsMargin);
    column->addLayout(pair(s, p));
    column->addLayout(pair(cellAh, cRate));
    column->addWidget(bmsMargin);
}

void PackFields::setTexts(const AppLocalizations &l)
{
    s->setLabel(l.battery_series_s());
    p->setLabel(l.battery_parallel_p());
    cellAh->setLabel(l.battery_cell_capacity());
    cRate->setLabel(l.battery_cont_c_rate());
    bmsMargin->setLabel(l.battery_bms_margin());
    bmsMargin->setHelperText(l.battery_bms_margin_helper());
}

// Overwrites these five members and leaves the rest of the Inputs alone, so several field groups
// can fill the same object one after another.
void PackFields::readInto(Inputs &in) const
{
    in.s = s->text();
    in.p = p->text();
    in.cellAh = cellAh->text();
    in.cRate = cRate->text();
    in.bmsMargin = bmsMargin->text();
}

// Follows the same order of calls as PackFields::addTo(): the four pointers are null before this.
void RuntimeFields::addTo(QVBoxLayout *column)
{
    const Inputs initial;
    loadW = ui::numberField(initial.loadW, {.unit = u"W"_qs});
    invEff = ui::numberField(initial.invEff, {.unit = u"%"_qs});
    dod = ui::numberField(initial.dod, {.unit = u"%"_qs});
    reserve = ui::numberField(initial.reserve, {.unit = u"%"_qs});
    column->addWidget(loadW);
    column->addLayout(pair(invEff, dod));
    column->addWidget(reserve);
}

void RuntimeFields::setTexts(const AppLocalizations &l)
{
    loadW->setLabel(l.battery_ac_load());
    invEff->setLabel(l.battery_inverter_eff());
    dod->setLabel(l.battery_usable_dod());
    reserve->setLabel(l.battery_reserve());
}

// Percentages are copied as typed, 80 for 80 %; runtimeCalc() divides them by 100.
void RuntimeFields::readInto(Inputs &in) const
{
    in.loadW = loadW->text();
    in.invEff = invEff->text();
    in.dod = dod->text();
    in.reserve = reserve->text();
}

// Gives back two things: the new page through the pointer and its layout as the return value. The
// page has no parent yet, so the caller has to place it in one.
QVBoxLayout *tabColumn(QWidget **page)
{
    *page = new QWidget;
    return ui::columnLayout(*page, 16, 12);
}

// The list only refers to the tiles, and its index matches their position from the top. A count of
// zero or less adds nothing and returns an empty list.
QList<ResultTile *> addTiles(QVBoxLayout *column, int count)
{
    QList<ResultTile *> tiles;
    for (int i = 0; i < count; ++i) {
        tiles << new ResultTile;
        column->addWidget(tiles.last());
    }
    return tiles;
}

} // namespace battery
