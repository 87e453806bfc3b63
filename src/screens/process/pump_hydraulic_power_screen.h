/*
 * Declares the calculator page and the state it keeps between redraws. The constructor creates the
 * widgets; calculate() reads the fields and replaces m_results, and refresh() shows that result
 * together with the current selection. retranslate() also ends in refresh(), so a language change
 * redraws stored figures without computing them again.
 */
#pragma once

#include "screens/process/process_calculator_screen.h"
#include "screens/process/process_page_parts.h"
#include "screens/process/pump_hydraulic_power.h"
#include "ui/controls/switch.h"

#include <QString>

class QLabel;

namespace ui {
class Card;
class DropDown;
class NumberField;
class ResultRow;
} // namespace ui

// Pump hydraulic power: a preset or typed density, flow and head; shaft and motor power with
// typed or assumed efficiencies, and the recommended motor rating.
class PumpHydraulicPowerScreen : public process::CalculatorScreen
{
    Q_OBJECT

public:
    explicit PumpHydraulicPowerScreen(QWidget *parent = nullptr);

    void retranslate() override;

private:
    // Derives m_manualDensity from m_selectedFluid and, for a preset, overwrites the density
    // field; refresh() has to follow to update the field's editability.
    void syncRhoMode();
    void calculate() override;
    void refresh();

    QLabel *m_purposeTitle = nullptr;
    QLabel *m_purposeText = nullptr;
    QLabel *m_fluidTitle = nullptr;
    ui::DropDown *m_fluidDrop = nullptr;
    QLabel *m_fluidNote = nullptr;
    ui::NumberField *m_densityCtrl = nullptr;
    QLabel *m_pointTitle = nullptr;
    ui::NumberField *m_flowCtrl = nullptr;
    ui::NumberField *m_headCtrl = nullptr;
    QLabel *m_effTitle = nullptr;
    ui::SwitchRow m_manualEff;
    ui::NumberField *m_pumpEffCtrl = nullptr;
    ui::NumberField *m_motorEffCtrl = nullptr;
    QLabel *m_effNote = nullptr;
    ui::Card *m_resultCard = nullptr;
    QWidget *m_inputRows = nullptr;
    ui::ResultRow *m_densityRow = nullptr;
    ui::ResultRow *m_flowRow = nullptr;
    ui::ResultRow *m_headRow = nullptr;
    ui::ResultRow *m_hydraulicRow = nullptr;
    ui::ResultRow *m_pumpEffRow = nullptr;
    ui::ResultRow *m_motorEffRow = nullptr;
    ui::ResultRow *m_shaftRow = nullptr;
    ui::ResultRow *m_motorRow = nullptr;
    ui::ResultRow *m_ratingRow = nullptr;
    QLabel *m_bandNote = nullptr;
    QLabel *m_notesTitle = nullptr;
    QLabel *m_notesText = nullptr;

    // Index into fluids(), used unchecked by refresh(), so it must stay within that table.
    int m_selectedFluid = 0;
    bool m_manualDensity = false;
    bool m_manualEfficiencies = false;
    QString m_efficiencyNote; // in the language of the calculation
    // Replaced as a whole by each calculation, so no value of an earlier one lingers.
    pump_power::Results m_results;
};
