#pragma once

#include "screens/proses/dp_sqrt_scaling.h"
#include "screens/proses/process_page_parts.h"
#include "ui/tool_screen.h"

#include <QString>

class QLabel;
class QPushButton;

namespace ui {
class AppBar;
class Card;
class IconButton;
class NumberField;
class ResultRow;
class TextField;
} // namespace ui

// Differential-pressure square-root scaling: the transmitter mode, the low-flow cut-off, the
// DP range, quick and percentage conversions and a plain-text report for the clipboard.
class DPSqrtScalingScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit DPSqrtScalingScreen(QWidget *parent = nullptr);

    void retranslate() override;

    // The validation message of the last calculation, in the language it was set in.
    QString errorMessage() const { return m_errorMsg; }
    // The report for the current results (what the copy action puts on the clipboard).
    QString buildReport() const;

private:
    dp_sqrt::Inputs inputs() const;
    QString dpUnit() const;
    QString flowUnit() const;
    void calculateAll();
    void copyReport();
    void refresh();

    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_copyAction = nullptr;
    ui::IconButton *m_calcAction = nullptr;
    QLabel *m_info = nullptr;
    process::SwitchHeader m_mode;
    process::SwitchHeader m_lowCut;
    ui::NumberField *m_lowCutCtrl = nullptr;
    QLabel *m_lowCutNote = nullptr;
    QLabel *m_configTitle = nullptr;
    ui::NumberField *m_lrvCtrl = nullptr;
    ui::NumberField *m_urvCtrl = nullptr;
    ui::NumberField *m_maxFlowCtrl = nullptr;
    ui::TextField *m_dpUnitCtrl = nullptr;
    ui::TextField *m_flowUnitCtrl = nullptr;
    QPushButton *m_calcButton = nullptr;
    QPushButton *m_copyButton = nullptr;
    ui::Card *m_errorCard = nullptr;
    QLabel *m_errorLabel = nullptr;
    QLabel *m_convertTitle = nullptr;
    ui::NumberField *m_dpInCtrl = nullptr;
    ui::NumberField *m_maInCtrl = nullptr;
    ui::NumberField *m_flowInCtrl = nullptr;
    QLabel *m_percentTitle = nullptr;
    ui::NumberField *m_pctDpInCtrl = nullptr;
    ui::NumberField *m_pctFlowInCtrl = nullptr;
    QLabel *m_resultsTitle = nullptr;
    ui::ResultRow *m_flowFromDpRow = nullptr;
    ui::ResultRow *m_flowFromMaRow = nullptr;
    ui::ResultRow *m_maFromFlowRow = nullptr;
    ui::ResultRow *m_pctFlowRow = nullptr;
    ui::ResultRow *m_lowCutRow = nullptr;
    ui::ResultRow *m_pctDpRow = nullptr;
    QLabel *m_notes = nullptr;

    bool m_txSqrt = false;
    bool m_lowCutOn = true;
    QString m_errorMsg;
    dp_sqrt::Results m_results;
};
