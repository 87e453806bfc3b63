#pragma once

// Page pieces of the two battery tools: chemistry texts and drop-down, headings, number
// fields, result tiles and hint boxes.

#include "screens/green_energy/battery_storage.h"
#include "ui/card.h"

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

// A bold heading (16 pixels, heaviest weight) with space above and below.
QLabel *sectionTitle();
// A field that takes any text, seeded with the initial text, the unit shown inside its end.
ui::NumberField *numField(const QString &initial, const QString &suffix = {});

// The five chemistries by name, the chemistry's index as data; the texts come with
// setChemItemTexts.
ui::DropDown *chemDropDown();
void setChemItemTexts(ui::DropDown *drop, const AppLocalizations &l10n);

// A thinly bordered tile: the label in bold with an optional muted subtitle under it at the
// start, the value at the end (under the label in a narrow tile), large and bold, wrapping.
class ResultTile : public ui::Card
{
public:
    explicit ResultTile(QWidget *parent = nullptr);
    void set(const QString &label, const QString &value, const QString &subtitle = {});
    QString value() const;

private:
    class Body;
    Body *m_body;
};

// A full-width, lightly tinted box holding a note.
class HintBox : public ui::Card
{
public:
    explicit HintBox(QWidget *parent = nullptr);
    void setText(const QString &text);

private:
    QLabel *m_text;
};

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
// count tabs with empty labels, the chosen one on a pill filled in the primary colour.
void addTabs(ui::TabBar *bar, int count);

// count result tiles added to the column, in order.
QList<ResultTile *> addTiles(QVBoxLayout *column, int count);

} // namespace battery
