#pragma once

#include "screens/process/dp_sqrt_scaling.h"
#include "screens/process/process_calculator_screen.h"
#include "screens/process/process_page_parts.h"
#include "ui/controls/switch.h"

#include <QString>

class QLabel;

namespace ui {
class NumberField;
class ResultRow;
class TextField;
} // namespace ui

// Differential-pressure square-root scaling: the transmitter mode, the low-flow cut-off, the
// DP range, quick and percentage conversions and a plain-text report for the clipboard.
class DPSqrtScalingScreen : public process::CalculatorScreen
{
    Q_OBJECT

public:
    explicit DPSqrtScalingScreen(QWidget *parent = nullptr);

    void retranslate() override;

    // The report for the current results (what the copy action puts on the clipboard).
    QString buildReport() const;

private:
    dp_sqrt::Inputs inputs() const;
    QString dpUnit() const;
    QString flowUnit() const;
    void calculate() override;
    void copyReport() override;
    void refresh();

    QLabel *m_info = nullptr;
    ui::SwitchRow m_mode;
    ui::SwitchRow m_lowCut;
    ui::NumberField *m_lowCutCtrl = nullptr;
    QLabel *m_lowCutNote = nullptr;
    QLabel *m_configTitle = nullptr;
    ui::NumberField *m_lrvCtrl = nullptr;
    ui::NumberField *m_urvCtrl = nullptr;
    ui::NumberField *m_maxFlowCtrl = nullptr;
    ui::TextField *m_dpUnitCtrl = nullptr;
    ui::TextField *m_flowUnitCtrl = nullptr;
    QLabel *m_convertTitle = nullptr;
    ui::NumberField *m_dpInCtrl = nullptr;
    ui::NumberField *m_maInCtrl = nullptr;
    ui::NumberField *m_flowInCtrl = nullptr;
    QLabel *m_percentTitle = nullptr;
    ui::NumberField *m_pctDpInCtrl = nullptr;
    ui::NumberField *m_pctFlowInCtrl = nullptr;
    ui::ResultRow *m_flowFromDpRow = nullptr;
    ui::ResultRow *m_flowFromMaRow = nullptr;
    ui::ResultRow *m_maFromFlowRow = nullptr;
    ui::ResultRow *m_pctFlowRow = nullptr;
    ui::ResultRow *m_lowCutRow = nullptr;
    ui::ResultRow *m_pctDpRow = nullptr;
    QLabel *m_notes = nullptr;

    bool m_txSqrt = false;
    bool m_lowCutOn = true;
    dp_sqrt::Results m_results;
};
