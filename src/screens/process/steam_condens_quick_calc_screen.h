#pragma once

#include "screens/process/process_calculator_screen.h"
#include "screens/process/steam_condens_quick_calc.h"

#include <QString>

class QLabel;

namespace ui {
class Card;
class DropDown;
class NumberField;
class ResultRow;
class SegmentedButton;
} // namespace ui

// Steam and condensate quick calculation: a preset or typed gauge pressure, heat power from a
// steam flow or the steam flow for a heat load, and the condensate flow.
class SteamCondensQuickCalcScreen : public process::CalculatorScreen
{
    Q_OBJECT

public:
    explicit SteamCondensQuickCalcScreen(QWidget *parent = nullptr);

    void retranslate() override;

private:
    void calculate() override;
    void refresh();

    QLabel *m_infoTitle = nullptr;
    QLabel *m_infoText = nullptr;
    QLabel *m_pressureTitle = nullptr;
    QLabel *m_pressureHint = nullptr;
    ui::SegmentedButton *m_sourceButtons = nullptr;
    ui::DropDown *m_presetDrop = nullptr;
    ui::NumberField *m_pressureCtrl = nullptr;
    QLabel *m_modeTitle = nullptr;
    ui::SegmentedButton *m_modeButtons = nullptr;
    QLabel *m_inputTitle = nullptr;
    ui::NumberField *m_inputCtrl = nullptr;
    ui::Card *m_resultCard = nullptr;
    ui::ResultRow *m_tSatRow = nullptr;
    ui::ResultRow *m_hfgRow = nullptr;
    ui::ResultRow *m_qRow = nullptr;
    ui::ResultRow *m_steamRow = nullptr;
    ui::ResultRow *m_condensateRow = nullptr;
    QLabel *m_notesTitle = nullptr;
    QLabel *m_notesText = nullptr;

    bool m_calcQFromFlow = true;
    double m_presetPsig = 150;
    bool m_useCustomPressure = false;
    steam_calc::Results m_results;
};
