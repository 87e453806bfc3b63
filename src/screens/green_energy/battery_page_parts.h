#pragma once

// Page pieces of the two battery tools: chemistry texts and drop-down, their fields, result
// tiles and hint boxes.

#include "screens/green_energy/battery_storage.h"
#include "screens/green_energy/energy_page_parts.h"

#include <QList>
#include <QString>

class AppLocalizations;
class QLabel;

namespace ui {
class DropDown;
class NumberField;
class TabBar;
} // namespace ui

namespace battery {

// The chemistry's texts from the catalogue.
QString nameText(BatteryChem chem, const AppLocalizations &l10n);
QString cycleLifeText(BatteryChem chem, const AppLocalizations &l10n);
QString energyDensityText(BatteryChem chem, const AppLocalizations &l10n);
QString safetyText(BatteryChem chem, const AppLocalizations &l10n);
QString label(CellLayout layout, const AppLocalizations &l10n);

// The five chemistries by name, the chemistry's index as data; the texts come with
// setChemItemTexts.
ui::DropDown *chemDropDown();
void setChemItemTexts(ui::DropDown *drop, const AppLocalizations &l10n);

using energy::HintBox;
using energy::ResultTile;

} // namespace battery

class QVBoxLayout;

namespace battery {

// The pack's fields: S and P side by side, cell capacity and C-rate side by side, then the BMS
// margin, seeded with the initial texts.
struct PackFields
{
    ui::NumberField *s = nullptr;
    ui::NumberField *p = nullptr;
    ui::NumberField *cellAh = nullptr;
    ui::NumberField *cRate = nullptr;
    ui::NumberField *bmsMargin = nullptr;

    void addTo(QVBoxLayout *column);
    void setTexts(const AppLocalizations &l10n);
    void readInto(Inputs &in) const;
};

// The runtime's fields: the AC load, inverter efficiency and usable depth side by side, then
// the reserve.
struct RuntimeFields
{
    ui::NumberField *loadW = nullptr;
    ui::NumberField *invEff = nullptr;
    ui::NumberField *dod = nullptr;
    ui::NumberField *reserve = nullptr;

    void addTo(QVBoxLayout *column);
    void setTexts(const AppLocalizations &l10n);
    void readInto(Inputs &in) const;
};

// A tab's page: a column with 16 around and 12 between.
QVBoxLayout *tabColumn(QWidget **page);

// count result tiles added to the column, in order.
QList<ResultTile *> addTiles(QVBoxLayout *column, int count);

} // namespace battery
