#pragma once

#include "screens/measurement/control_valve_calculator.h"
#include "ui/frame/tool_screen.h"

class QVBoxLayout;
class QLabel;

namespace ui {
class AppBar;
class DropDown;
class HubButton;
class Switch;
class NumberField;
class StatusBox;
} // namespace ui

// The Kv/Kvs control-valve calculator: required Kv from a flow, flow at an opening, Cv ↔ Kv.
class ControlValveCalculatorScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit ControlValveCalculatorScreen(QWidget *parent = nullptr);

    void retranslate() override;

    // The text in the result area (empty before the first Calculate).
    QString result() const { return m_result; }

private:
    void calculate();
    void setMode(control_valve::Mode mode);
    void arrangeFields();
    // A result, or a message about the input in its place.
    void setResult(const QString &text, bool error = false);
    control_valve::Inputs inputs() const;

    ui::AppBar *m_appBar = nullptr;
    ui::DropDown *m_modeDropDown = nullptr;
    ui::DropDown *m_unitDropDown = nullptr;
    ui::Switch *m_densitySwitch = nullptr;
    ui::NumberField *m_flowCtrl = nullptr;
    ui::NumberField *m_p1Ctrl = nullptr;
    ui::NumberField *m_p2Ctrl = nullptr;
    ui::NumberField *m_densityCtrl = nullptr;
    ui::NumberField *m_kvCtrl = nullptr;
    ui::NumberField *m_cvValueCtrl = nullptr;
    ui::NumberField *m_openingCtrl = nullptr;
    ui::NumberField *m_rangeabilityCtrl = nullptr;
    ui::DropDown *m_characteristicDropDown = nullptr;
    QVBoxLayout *m_fields = nullptr;
    ui::HubButton *m_calculateButton = nullptr;
    QLabel *m_resultLabel = nullptr;
    ui::StatusBox *m_errorBox = nullptr;
    QLabel *m_note = nullptr;

    control_valve::Mode m_mode = control_valve::Mode::FlowToKv;
    control_valve::PressureUnit m_pressureUnit = control_valve::PressureUnit::Bar;
    control_valve::Characteristic m_characteristic = control_valve::Characteristic::Linear;
    bool m_useDensity = false;
    QString m_result;
};
