#pragma once

#include "screens/electronic/electronic_page.h"

class QLabel;

namespace ui {
class DropDown;
class NumberField;
class SegmentedButton;
} // namespace ui

// Battery runtime: the stored and usable energy of a battery and how long it runs a constant load.
class BatteryRuntimeScreen : public electronic::CalculatorScreen
{
    Q_OBJECT

public:
    explicit BatteryRuntimeScreen(QWidget *parent = nullptr);

private:
    void refresh() override;

    ui::NumberField *m_voltageCtrl = nullptr;
    ui::NumberField *m_capacityCtrl = nullptr;
    ui::NumberField *m_loadCtrl = nullptr;
    ui::NumberField *m_efficiencyCtrl = nullptr;
    QLabel *m_energy = nullptr;
    QLabel *m_runtimeLabel = nullptr;
    QLabel *m_runtime = nullptr;
};
