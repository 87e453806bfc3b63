#pragma once

#include "screens/electronic/electronic_page.h"

class QLabel;

namespace ui {
class DropDown;
class NumberField;
class SegmentedButton;
} // namespace ui

// The series resistor of a Zener shunt regulator: its resistance and power, and the Zener diode's power.
class ZenerResistorScreen : public electronic::CalculatorScreen
{
    Q_OBJECT

public:
    explicit ZenerResistorScreen(QWidget *parent = nullptr);

private:
    void refresh() override;

    ui::NumberField *m_vinCtrl = nullptr;
    ui::NumberField *m_vzCtrl = nullptr;
    ui::NumberField *m_iloadCtrl = nullptr;
    ui::NumberField *m_izCtrl = nullptr;
    QLabel *m_rs = nullptr;
    QLabel *m_prs = nullptr;
    QLabel *m_pz = nullptr;
};
