/*
 * Declares the page that estimates the motor's values on request and keeps the last outcome. The
 * widgets are created in the constructor, and m_results and m_error hold what refresh() displays.
 */
#pragma once

#include "screens/electric/vfd_motor_speed.h"
#include "ui/frame/tool_screen.h"

class QLabel;
class QHBoxLayout;

namespace ui {
class AppBar;
class Card;
class DropDown;
class HubButton;
class NumberField;
class ResultRow;
class Switch;
} // namespace ui

// Drive motor speed and slip estimate: synchronous and shaft speed, slip, output power, line
// current and torque of a motor on a variable-frequency drive, on Calculate.
class VfdMotorSpeedScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit VfdMotorSpeedScreen(QWidget *parent = nullptr);

    void retranslate() override;

    // Empty before the first calculation and after a failed one.
    const std::optional<vfd::Results> &results() const { return m_results; }
    QString errorText() const { return m_error; }

protected:
    // Adjusts the side margins of m_frame to the window width.
    void resizeEvent(QResizeEvent *event) override;

private:
    // Reads the fields and stores the outcome, then calls refresh().
    void calculate();
    // Redraws from the stored state and the switch, without calculating.
    void refresh();

    ui::AppBar *m_appBar = nullptr;
    QHBoxLayout *m_frame = nullptr;
    QLabel *m_info = nullptr;
    QLabel *m_vfdTitle = nullptr;
    ui::NumberField *m_ratedFreqCtrl = nullptr;
    ui::NumberField *m_opFreqCtrl = nullptr;
    ui::DropDown *m_polesDrop = nullptr;
    QLabel *m_polesCaption = nullptr;
    QLabel *m_slipTitle = nullptr;
    ui::Switch *m_manualSwitch = nullptr;
    ui::NumberField *m_slipCtrl = nullptr;
    ui::NumberField *m_loadCtrl = nullptr;
    QLabel *m_slipNote = nullptr;
    QLabel *m_motorTitle = nullptr;
    ui::NumberField *m_powerCtrl = nullptr;
    ui::NumberField *m_voltageCtrl = nullptr;
    ui::NumberField *m_pfCtrl = nullptr;
    ui::NumberField *m_effCtrl = nullptr;
    ui::HubButton *m_calculateButton = nullptr;
    ui::Card *m_errorCard = nullptr;
    QLabel *m_errorLabel = nullptr;
    ui::Card *m_resultCard = nullptr;
    QLabel *m_resultTitle = nullptr;
    // Filled in the constructor; the order is that of the rows in refresh().
    ui::ResultRow *m_rows[7] = {};
    QLabel *m_note = nullptr;

    // Follows the drop-down's item data.
    int m_poles = 4;
    std::optional<vfd::Results> m_results;
    // The message shown; empty means no error.
    QString m_error;
};
