#pragma once

#include "screens/measurement/tank_calculator.h"
#include "ui/frame/tool_screen.h"

#include <QString>

class QLabel;
class QWidget;

namespace ui {
class AppBar;
class DropDown;
class HubButton;
class Switch;
class NumberField;
} // namespace ui

// Fluid volume, total volume, fill percentage and mass of a tank of one of three shapes, from a
// typed level or a level transmitter's signal, on Calculate.
class TankCalculatorScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit TankCalculatorScreen(QWidget *parent = nullptr);

    void retranslate() override;

    QString result() const { return m_result; }
    tank::TankType tankType() const { return m_type; }
    bool transmitterMode() const { return m_transmitter; }

private:
    void setType(tank::TankType type);
    void setTransmitter(bool on);
    void arrangeInputs();
    void calculate();
    // Refuses under its field each value the shape's formulas cannot take; whether one is.
    bool refused();
    void setResult(const QString &text);

    ui::AppBar *m_appBar = nullptr;
    ui::DropDown *m_typeDropDown = nullptr;
    ui::NumberField *m_dim1Ctrl = nullptr;
    ui::NumberField *m_dim2Ctrl = nullptr;
    ui::NumberField *m_dim3Ctrl = nullptr;
    QLabel *m_inputTypeLabel = nullptr;
    ui::Switch *m_modeSwitch = nullptr;
    ui::NumberField *m_levelCtrl = nullptr;
    QWidget *m_transmitterBox = nullptr;
    ui::NumberField *m_signalCtrl = nullptr;
    ui::NumberField *m_signalMinCtrl = nullptr;
    ui::NumberField *m_signalMaxCtrl = nullptr;
    ui::NumberField *m_levelMinCtrl = nullptr;
    ui::NumberField *m_levelMaxCtrl = nullptr;
    ui::NumberField *m_densityCtrl = nullptr;
    ui::HubButton *m_calculateButton = nullptr;
    QLabel *m_resultLabel = nullptr;

    tank::TankType m_type = tank::TankType::dikdortgen;
    bool m_transmitter = false;
    QString m_result;
};
