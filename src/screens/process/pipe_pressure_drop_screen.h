#pragma once

#include "screens/process/pipe_pressure_drop.h"
#include "screens/process/process_calculator_screen.h"

#include <QString>

class QLabel;

namespace ui {
class Card;
class DropDown;
class NumberField;
class ResultRow;
} // namespace ui

// Straight-pipe pressure drop: a preset fluid, the inner diameter, the length and the flow give
// velocity, Reynolds number, regime and the friction loss in Pa, bar and as a head.
class PipePressureDropScreen : public process::CalculatorScreen
{
    Q_OBJECT

public:
    explicit PipePressureDropScreen(QWidget *parent = nullptr);

    void retranslate() override;

private:
    void calculate() override;
    void refresh();

    QLabel *m_info = nullptr;
    QLabel *m_fluidTitle = nullptr;
    ui::DropDown *m_fluidDrop = nullptr;
    QLabel *m_fluidProps = nullptr;
    QLabel *m_fluidNote = nullptr;
    QLabel *m_inputTitle = nullptr;
    ui::NumberField *m_diameterCtrl = nullptr;
    ui::NumberField *m_lengthCtrl = nullptr;
    ui::NumberField *m_flowRateCtrl = nullptr;
    ui::Card *m_resultCard = nullptr;
    ui::ResultRow *m_velocityRow = nullptr;
    ui::ResultRow *m_reynoldsRow = nullptr;
    ui::ResultRow *m_regimeRow = nullptr;
    ui::ResultRow *m_dpPaRow = nullptr;
    ui::ResultRow *m_dpBarRow = nullptr;
    ui::ResultRow *m_dpHeadRow = nullptr;
    QLabel *m_notes = nullptr;

    int m_selectedFluid = 0;
    QString m_regime;
    pipe_drop::Results m_results;
};
