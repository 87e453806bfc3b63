/*
 * Declares a screen whose state lies in its input widgets: the builders create them once, and the
 * refresh functions read them and write the result tiles. The pointers are null until the
 * constructor has run the builders, and retranslate() and refresh() rely on that having happened.
 * The widgets belong to the page they are placed on, so the pointers here do not own them.
 */
#pragma once

#include "screens/green_energy/energy_page_parts.h"

#include <QList>

// Only pointers to these types are held here, so declarations are enough and the headers stay in
// the source file.
class QLabel;
class QVBoxLayout;

namespace ui {
class NumberField;
class Switch;
} // namespace ui

namespace energy {
class ChipWrap;
class HintBox;
class ResultTile;
} // namespace energy

// Small hydro plants on three tabs: electrical power from flow and head, the head loss and
// pressure drop of a pipe (Darcy–Weisbach or Hazen–Williams), and a first pick of the turbine
// type. Every edit or switch recomputes all three tabs.
class HydroEnergyScreen : public energy::TabbedScreen
{
    Q_OBJECT

public:
    explicit HydroEnergyScreen(QWidget *parent = nullptr);

    void retranslate() override;

private:
    void buildPowerTab();
    void buildPipeTab();
    void buildTurbineTab();
    // The slot of the unit switches and the method switch, and the last step of retranslate().
    void refresh() override;
    void refreshPower();
    void refreshPipe();
    void refreshTurbine();
    ui::Switch *lpsSwitch();

    ui::NumberField *m_powerFlow = nullptr;
    ui::Switch *m_powerLps = nullptr;
    ui::NumberField *m_powerHead = nullptr;
    ui::NumberField *m_powerEff = nullptr;
    ui::NumberField *m_powerRho = nullptr;

    // On means Darcy–Weisbach, off Hazen–Williams.
    ui::Switch *m_darcy = nullptr;
    ui::NumberField *m_pipeFlow = nullptr;
    ui::Switch *m_pipeLps = nullptr;
    ui::NumberField *m_pipeLength = nullptr;
    ui::NumberField *m_pipeDiameter = nullptr;
    ui::NumberField *m_pipeK = nullptr;
    ui::NumberField *m_pipeMu = nullptr;
    ui::NumberField *m_pipeRho = nullptr;
    ui::NumberField *m_pipeEps = nullptr;
    ui::NumberField *m_pipeC = nullptr;

    ui::NumberField *m_turbineFlow = nullptr;
    ui::Switch *m_turbineLps = nullptr;
    ui::NumberField *m_turbineHead = nullptr;

    // The same three switches as the m_…Lps members, gathered by lpsSwitch() for labelling.
    QList<ui::Switch *> m_lpsSwitches;

    energy::ResultTile *m_flowTile = nullptr;
    energy::ResultTile *m_powerTile = nullptr;
    energy::ResultTile *m_paramsTile = nullptr;
    energy::HintBox *m_headTip = nullptr;

    QLabel *m_methodTitle = nullptr;
    QLabel *m_darcyTitle = nullptr;
    QLabel *m_darcySub = nullptr;
    energy::HintBox *m_hazenNote = nullptr;
    QLabel *m_darcyParamsTitle = nullptr;
    // Holds the density, viscosity and roughness fields with their title, so that they show and
    // hide as one.
    QWidget *m_darcyParams = nullptr;
    QLabel *m_hazenParamsTitle = nullptr;
    energy::ResultTile *m_velocityTile = nullptr;
    energy::ResultTile *m_reynoldsTile = nullptr;
    energy::ResultTile *m_hfTile = nullptr;
    energy::ResultTile *m_hmTile = nullptr;
    energy::ResultTile *m_totalTile = nullptr;
    energy::ResultTile *m_dpTile = nullptr;
    energy::HintBox *m_pipeTip = nullptr;

    QLabel *m_recommendationTitle = nullptr;
    energy::ResultTile *m_qhTile = nullptr;
    QLabel *m_turbineTypeTitle = nullptr;
    energy::HintBox *m_quickPick = nullptr;
    QLabel *m_count = nullptr;
    energy::ChipWrap *m_primary = nullptr;
    QLabel *m_altTitle = nullptr;
    energy::ChipWrap *m_alt = nullptr;
    QLabel *m_notesTitle = nullptr;
    QVBoxLayout *m_notes = nullptr;
    // Grows to the largest number of notes shown so far and never shrinks; boxes beyond the
    // current notes are hidden.
    QList<energy::HintBox *> m_noteBoxes;
    energy::HintBox *m_finalNote = nullptr;
};
