/*
 * Declares the page that works out Q from Cp, mass flow and ΔT. The class keeps its controls, the
 * chosen fluid, the manual switch, the last error text and the last result as private state, and
 * callers see only the constructor, retranslate() and the error text.
 */
#pragma once

#include "screens/process/heat_power_delta_t.h"
#include "screens/process/process_page_parts.h"
#include "ui/controls/switch.h"
#include "ui/frame/tool_screen.h"

#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ui {
class AppBar;
class Card;
class DropDown;
class NumberField;
class ResultRow;
} // namespace ui

// Heat power from a temperature difference: a preset fluid or a typed Cp, the mass flow and ΔT;
// Q in kW, kcal/h and BTU/h.
class HeatPowerDeltaTScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit HeatPowerDeltaTScreen(QWidget *parent = nullptr);

    void retranslate() override;

    // Returns a copy, so a string the caller keeps does not change when m_error does.
    QString errorMessage() const { return m_error; }

private:
    void chooseFluid(int index);
    void setManualCp(bool on);
    void syncCpFromFluid();
    void calculate();
    void refresh();

    ui::AppBar *m_appBar = nullptr;
    QVBoxLayout *m_body = nullptr;
    QLabel *m_infoTitle = nullptr;
    QLabel *m_infoText = nullptr;
    QLabel *m_fluidTitle = nullptr;
    ui::DropDown *m_fluidDrop = nullptr;
    QLabel *m_typicalCp = nullptr;
    ui::SwitchRow m_manual;
    ui::NumberField *m_cpCtrl = nullptr;
    QLabel *m_fluidNote = nullptr;
    QLabel *m_inputTitle = nullptr;
    ui::NumberField *m_flowCtrl = nullptr;
    ui::NumberField *m_dtCtrl = nullptr;
    QPushButton *m_calcButton = nullptr;
    ui::Card *m_errorCard = nullptr;
    QLabel *m_errorLabel = nullptr;
    ui::Card *m_resultCard = nullptr;
    QLabel *m_resultTitle = nullptr;
    ui::ResultRow *m_kwRow = nullptr;
    ui::ResultRow *m_kcalRow = nullptr;
    ui::ResultRow *m_btuRow = nullptr;
    QLabel *m_noteTitle = nullptr;
    QLabel *m_noteText = nullptr;

    // The page starts on the fluid at index 0 with manual Cp off.
    int m_fluidIndex = 0;
    bool m_manualCp = false;
    QString m_error;
    // Held by value, so it exists before the first calculation too.
    heat_power::Result m_result;
};
